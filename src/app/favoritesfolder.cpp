/*
 * Picks the favourites folder. For example, when the registry value names no existing folder,
 * chosen becomes the data folder plus a separator and "Savoria" is made below it; if that fails,
 * the data folder is returned as it was passed in.
 */
#include "app/favoritesfolder.h"

#include <filesystem>
#include <system_error>

#include "common/registry.h"
#include "common/settings.h"

namespace app {
namespace {

bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::string LocateFavoritesFolder(platform::Registry& registry, const std::string& dataFolder) {
  std::string chosen = common::RegReadString(registry, common::kShellFoldersKey, "Favorites");
  if (!IsFolder(chosen)) chosen = dataFolder;
  chosen = common::WithTrailingSeparator(chosen);
  const std::string favorites = chosen + "Savoria/";
  if (IsFolder(favorites)) return favorites;
  std::error_code error;
  std::filesystem::create_directory(chosen + "Savoria", error);
  return error || !IsFolder(favorites) ? dataFolder : favorites;
}

}  // namespace app
