#pragma once
// What one folder of the favourites tree holds, as the panel lists it.
#include <cstdint>
#include <string>
#include <vector>

namespace favourites {

inline constexpr std::uint8_t kKindFolder = 0;
inline constexpr std::uint8_t kKindFavourite = 1;
inline constexpr std::uint8_t kKindFavouriteWithNotes = 2;

struct ListingEntry {
  std::string Name;  // UTF-8, as on disk; a favourite's without ".dbl"
  std::uint8_t Kind = kKindFolder;
  bool operator==(const ListingEntry&) const = default;
};

// Folders, then the ".dbl" files that are favourites, each group by name
// without regard to case. Names are kept whole, so every entry addresses its
// file; the file ".dbl" is listed with an empty name.
std::vector<ListingEntry> BuildListing(const std::string& folder);

// The names of the folder's entries in the order the system returns them:
// any file added, removed or renamed changes it.
std::string FolderSignature(const std::string& folder);

}  // namespace favourites
