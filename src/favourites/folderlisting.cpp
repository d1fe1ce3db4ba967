/*
 * Reads one folder of the favourites tree for the panel. BuildListing keeps the sub-folders and
 * the ".dbl" files whose record reads with an Ident other than -1. It then sorts folders first
 * and, within each group, by cp1252 lowercase name. FolderSignature joins the raw entry names so a
 * caller can tell that the folder changed.
 */
#include "favourites/folderlisting.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/cp1252.h"
#include "common/favouritefile.h"
#include "common/letters.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".dbl";

bool HasFavouriteExtension(const std::string& name) {
  return name.size() >= kExtension.size() &&
         common::LowerCp1252(std::string_view(name).substr(name.size() - kExtension.size())) == kExtension;
}

std::string CaseFolded(const std::string& utf8) { return common::LowerCp1252(common::Utf8ToCp1252Lossy(utf8)); }

std::vector<fs::directory_entry> Entries(const std::string& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  // An unreadable folder gives an empty list, and an error part-way keeps what came before it.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
  return entries;
}

}  // namespace

std::vector<ListingEntry> BuildListing(const std::string& folder) {
  std::vector<ListingEntry> listing;
  for (const fs::directory_entry& entry : Entries(folder)) {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    // is_directory follows links, so a link to a folder is listed as a folder.
    if (entry.is_directory(error)) {
      listing.push_back({name, kKindFolder});
    } else if (HasFavouriteExtension(name)) {
      const common::FavouriteRecord record = common::ReadFavouriteFile(entry.path());
      if (record.Ident == -1) continue;
      listing.push_back({name.substr(0, name.size() - kExtension.size()),
                         record.Notes.empty() ? kKindFavourite : kKindFavouriteWithNotes});
    }
  }
  // stable_sort keeps the system's order for names that fold alike, such as "Été" and "été".
  std::stable_sort(listing.begin(), listing.end(), [](const ListingEntry& a, const ListingEntry& b) {
    if ((a.Kind == kKindFolder) != (b.Kind == kKindFolder)) return a.Kind == kKindFolder;
    return CaseFolded(a.Name) < CaseFolded(b.Name);
  });
  return listing;
}

std::string FolderSignature(const std::string& folder) {
  std::string signature;
  // "/" cannot occur in a name, so the joined names stay distinct: "ab" + "c" and "a" + "bc" sign
  // differently.
  for (const fs::directory_entry& entry : Entries(folder)) signature += entry.path().filename().string() + '/';
  return signature;
}

}  // namespace favourites
