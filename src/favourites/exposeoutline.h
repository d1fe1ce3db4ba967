#pragma once
// The outline of a report ("exposé") made from the favourites tree: a heading
// per folder indented by its depth, and under it the folder's favourites as
// links to their articles, with their notes when asked for.
#include <filesystem>
#include <string>
#include <vector>

namespace favourites {

// The walk goes no deeper below the favourites folder than this.
inline constexpr int kMaxExposeDepth = 16;

struct ExposeOptions {
  bool showFavourites = true;
  bool showNotes = true;  // only together with showFavourites
};

struct ExposeFolder {
  std::filesystem::path relative;  // empty for the favourites folder itself
  int depth = 0;
};

// The favourites folder, then each folder below it before its next sibling,
// siblings by name without regard to case. A symbolic link is followed only
// to a folder inside the favourites folder not listed yet.
std::vector<ExposeFolder> ExposeFolders(const std::filesystem::path& root);

// The article body (cp1252, CR LF line ends). Names and notes never add
// markup: their "<" and ">" are written as the tags for the literal signs.
std::string BuildExposeOutline(const std::filesystem::path& root, const ExposeOptions& options);

}  // namespace favourites
