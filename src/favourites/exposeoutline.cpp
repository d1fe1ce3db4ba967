/*
 * Builds an exposé outline from the favourites tree. ExposeFolders walks the canonical root
 * depth-first into a flat list of relative paths with depths. BuildExposeOutline turns each entry
 * into an indented heading and, when asked, lists the folder's ".dbl" favourites as article links.
 * Folders and files are ordered by their cp1252 lowercase names. A `seen` set of canonical paths,
 * seeded with the root, keeps any folder from being walked twice.
 */
#include "favourites/exposeoutline.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "common/cp1252.h"
#include "common/favouritefile.h"
#include "common/letters.h"
#include "common/stringtable.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

std::string SortKey(const fs::path& path) {
  return common::LowerCp1252(common::Utf8ToCp1252Lossy(path.filename().string()));
}

// What the walk may enter or read: a link only when it stays inside the root.
bool StaysInside(const fs::directory_entry& entry, const fs::path& root) {
  std::error_code error;
  // An entry that is not a link is kept unless its status could not be read.
  if (!entry.is_symlink(error)) return !error;
  const fs::path target = fs::canonical(entry.path(), error);
  if (error) return false;
  // Compares whole path components: a target under "/fav/a" passes for root "/fav", but "/favx"
  // does not.
  const auto [end, unused] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  return end == root.end();
}

// The entries of `folder` that pass `keep`, by name without regard to case.
template <typename Keep>
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder, const fs::path& root, Keep keep) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  // An error while listing ends the loop and keeps the entries gathered so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (StaysInside(*it, root) && keep(*it)) entries.push_back(*it);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return SortKey(a.path()) < SortKey(b.path()); });
  return entries;
}

bool IsFolder(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error);
}

void Walk(const fs::path& root, const fs::path& relative, int depth, std::set<fs::path>& seen,
          std::vector<ExposeFolder>& folders) {
  // A folder is listed before its children. At the depth limit it is still listed but not entered.
  folders.push_back({relative, depth});
  if (depth >= kMaxExposeDepth) return;
  for (const auto& entry : SortedEntries(root / relative, root, IsFolder)) {
    std::error_code error;
    // Skips a folder whose canonical path is already in `seen` or cannot be resolved, such as a
    // link back to a listed folder.
    if (!seen.insert(fs::canonical(entry.path(), error)).second || error) continue;
    Walk(root, relative / entry.path().filename(), depth + 1, seen, folders);
  }
}

// "<" and ">" as the signs, never as tags.
std::string Literal(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '<' ? "<SKA>" : c == '>' ? "<SGA>" : std::string(1, c);
  return out;
}

// A link's text ends at the first ">", where no tag can stand: the signs
// become the single angle quotes.
std::string LinkText(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '<', '\x8B');
  std::replace(out.begin(), out.end(), '>', '\x9B');
  return out;
}

bool IsFavouriteFile(const fs::directory_entry& entry) {
  std::error_code error;
  const std::string name = entry.path().filename().string();
  // The extension test ignores case, so ".DBL" counts too.
  return entry.is_regular_file(error) && name.size() >= 4 &&
         common::LowerCp1252(std::string_view(name).substr(name.size() - 4)) == ".dbl";
}

std::string Favourites(const fs::path& root, const fs::path& folder, const ExposeOptions& options) {
  std::string lines;
  for (const auto& entry : SortedEntries(folder, root, IsFavouriteFile)) {
    const common::FavouriteRecord record = common::ReadFavouriteFile(entry.path());
    // A record whose Ident is -1 gets no link.
    if (record.Ident == -1) continue;
    const std::string name = common::Utf8ToCp1252Lossy(entry.path().filename().string());
    // Drops the four extension bytes, which converting to cp1252 leaves at four, and writes the
    // link as "<ART:ident@text>".
    lines += "<EZ+><ART:" + std::to_string(record.Ident) + "@" + LinkText(name.substr(0, name.size() - 4)) +
             "><EZ->" + std::string(kLineEnd);
    // Notes are indented one level more than their link.
    if (options.showNotes && !record.Notes.empty())
      lines += "<EZ+><EZ+>" + Literal(record.Notes) + "<EZ-><EZ->" + std::string(kLineEnd);
  }
  return lines;
}

std::string Repeat(std::string_view tag, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += tag;
  return out;
}

}  // namespace

std::vector<ExposeFolder> ExposeFolders(const fs::path& root) {
  std::error_code error;
  const fs::path canonicalRoot = fs::canonical(root, error);
  // When the root cannot be resolved, the outline still gets its root heading, with no folders
  // under it.
  if (error) return {{fs::path(), 0}};
  std::vector<ExposeFolder> folders;
  std::set<fs::path> seen = {canonicalRoot};
  Walk(canonicalRoot, fs::path(), 0, seen, folders);
  return folders;
}

std::string BuildExposeOutline(const fs::path& root, const ExposeOptions& options) {
  std::string body = "<IMG:rm>" + std::string(kLineEnd) +
                     common::Utf8ToCp1252Lossy(common::LoadResString(common::kStrExposeIntroduction)) + std::string(kLineEnd);
  std::error_code error;
  const fs::path canonicalRoot = fs::canonical(root, error);
  for (const ExposeFolder& folder : ExposeFolders(root)) {
    // The root's heading comes from the string table; other folders use their own name.
    const std::string name = folder.depth == 0 ? common::Utf8ToCp1252Lossy(common::LoadResString(common::kStrExposeRoot))
                                               : common::Utf8ToCp1252Lossy(folder.relative.filename().string());
    body += Repeat("<EZ+>", folder.depth) + "<U2+>" + Literal(name) + "<U2->" + std::string(kLineEnd);
    // When the root cannot be resolved, headings are written without favourites.
    if (options.showFavourites && !error) body += Favourites(canonicalRoot, canonicalRoot / folder.relative, options);
    // Takes back the last line end so that the closing tags end the heading's or last favourite's
    // line: at depth 2 "…<U2->" becomes "…<U2-><EZ-><EZ->" followed by CR LF.
    body.resize(body.size() - kLineEnd.size());
    body += Repeat("<EZ->", folder.depth) + std::string(kLineEnd);
  }
  return body;
}

}  // namespace favourites
