/*
 * Works out and creates the folder where downloaded articles are kept.
 */
#include "update/internetfolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/settings.h"

namespace update {
namespace {

std::string UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. With HOME unset too, the result is "/.local/share".
  if (data != nullptr && *data == '/') return data;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share";
}

}  // namespace

std::string DownloadFolder(std::string_view setting) {
  if (!setting.empty()) return common::WithTrailingSeparator(std::string(setting));
  return common::WithTrailingSeparator(UserDataFolder()) + "Varelo99/Internet/";
}

bool EnsureFolder(const std::string& folder) {
  std::error_code error;
  // The creation error is not checked: is_directory decides, so a folder that already exists
  // counts as success.
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

}  // namespace update
