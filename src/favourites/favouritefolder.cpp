/*
 * Keeps the panel's place in the favourites tree: `subFolder_` under `root_`, plus the listing and
 * signature cached when the panel last read it. Navigation edits `subFolder_` and then calls
 * Rebuild, and Changed compares a fresh signature with the cached one. File operations use POSIX
 * calls on paths built from Current(). A failure is shown through `prompt_` with texts from the
 * string table, and the operation returns false.
 */
#include "favourites/favouritefolder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "common/atomicfile.h"
#include "common/letters.h"
#include "common/stringtable.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;

std::string Text(int number) { return std::string(common::LoadResString(number)); }

// "." and ".." are valid favourite names but would address the folder itself
// or the one above it.
bool IsPlainName(const std::string& name) {
  return common::IsValidFavouriteName(name) && name != "." && name != "..";
}

bool EndsWithFavouriteExtension(const std::string& path) {
  return path.size() >= 4 && common::LowerCp1252(std::string_view(path).substr(path.size() - 4)) == ".dbl";
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // Both paths go through weakly_canonical, so "a/./b" and "a/b" compare equal.
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error) && !error;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

FavouriteFolder::FavouriteFolder(std::string root, UserPrompt& prompt) : root_(std::move(root)), prompt_(prompt) {}

void FavouriteFolder::EnterFolder(const std::string& name) {
  // A rejected name is ignored and the listing is left as it was.
  if (!IsPlainName(name)) return;
  subFolder_ += name + "/";
  Rebuild();
}

bool FavouriteFolder::GoUp() {
  if (subFolder_.empty()) return false;
  // The search starts before the trailing slash: "a/b/" finds index 1 and becomes "a/", and "a/"
  // finds none and becomes empty.
  const auto slash = subFolder_.find_last_of('/', subFolder_.size() - 2);
  subFolder_.resize(slash == std::string::npos ? 0 : slash + 1);
  Rebuild();
  return true;
}

void FavouriteFolder::Rebuild() {
  // The signature is read from the same folder as the listing, so Changed reports later edits.
  listing_ = BuildListing(Current());
  signature_ = FolderSignature(Current());
}

bool FavouriteFolder::Changed() const { return FolderSignature(Current()) != signature_; }

bool FavouriteFolder::CreateFolder(const std::string& name) {
  const std::string path = Current() + name;
  std::error_code error;
  // create_directory gives false for a folder that already exists, so that case also brings the
  // warning.
  if (IsPlainName(name) && fs::create_directory(path, error)) return true;
  prompt_.Notice(Text(common::kStrFavFolderFailed) + path + Text(common::kStrFavFolderFailedEnd), PromptIcon::Warning);
  return false;
}

// The new name must not reach out of the folder, and must not take the place
// of a favourite that is already there.
bool FavouriteFolder::RenameFavourite(const std::string& oldName, const std::string& newName) {
  // RENAME_NOREPLACE makes the call fail when the new file exists. The listing is not rebuilt
  // here.
  if (common::IsValidFavouriteName(newName) &&
      ::renameat2(AT_FDCWD, FavouritePath(oldName).c_str(), AT_FDCWD, FavouritePath(newName).c_str(),
                  RENAME_NOREPLACE) == 0)
    return true;
  prompt_.Notice(Text(common::kStrFavRenameFailed), PromptIcon::Information);
  return false;
}

bool FavouriteFolder::DeleteFavourite(const std::string& name) {
  const std::string path = FavouritePath(name);
  // unlink removes a symbolic link itself, not what it points to.
  if (::unlink(path.c_str()) == 0) return true;
  prompt_.Notice(Text(common::kStrFavDeleteFailed) + path + Text(common::kStrFavDeleteFailedEnd),
                 PromptIcon::Warning);
  return false;
}

bool FavouriteFolder::RemoveEntry(const fs::path& entry) { return ::unlink(entry.c_str()) == 0; }

void FavouriteFolder::ReportLocked(const fs::path& entry) {
  // The third argument is the caption shown with the message.
  prompt_.Notice(Text(common::kStrFavLockedFile) + entry.filename().string() + Text(common::kStrFavLockedFolder) +
                     entry.parent_path().string() + Text(common::kStrFavLockedEnd),
                 PromptIcon::Warning, "Erreur pendant la suppression");
}

bool FavouriteFolder::DeleteFolder(const fs::path& folder) {
  return DeleteTree(WithoutTrailingSlash(folder.string()));
}

// Each entry is visited once: a sub-folder that stays, like a file that stays,
// ends the walk instead of being enumerated again and again. Symbolic links
// are removed as links, so the walk never leaves the tree.
bool FavouriteFolder::DeleteTree(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  // The listing is gathered before any removal, so deleting does not disturb the iteration.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
  for (const fs::directory_entry& entry : entries) {
    const bool realFolder = entry.symlink_status(error).type() == fs::file_type::directory;
    if (realFolder ? !DeleteTree(entry.path()) : !RemoveEntry(entry.path())) {
      // A failed sub-folder has already reported its own entry, so only a file is reported here.
      if (!realFolder) ReportLocked(entry.path());
      return false;
    }
  }
  // rmdir fails when anything is left, such as entries added since the listing or ones a listing
  // error skipped.
  if (::rmdir(folder.c_str()) == 0) return true;
  ReportLocked(folder);
  return false;
}

bool FavouriteFolder::MoveOne(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  // Only a move across file systems (EXDEV) falls back to copying.
  if (errno != EXDEV) return false;
  // Another file system: the copy is complete on disk before the source goes.
  std::ifstream in(from, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An error other than reaching the end of the file abandons the copy before anything is written.
  if (!in.good() && !in.eof()) return false;
  try {
    common::WriteFileAtomically(to, bytes, 0664);
  } catch (const std::system_error&) {
    return false;
  }
  // If the source cannot be removed, the file is left in both places and false is returned.
  return ::unlink(from.c_str()) == 0;
}

void FavouriteFolder::MoveFavourites(const std::vector<std::string>& files, const std::string& target) {
  for (const std::string& file : files) {
    // Anything without the extension is skipped without a message.
    if (!EndsWithFavouriteExtension(file)) continue;
    const fs::path from(file);
    const fs::path to = fs::path(target) / from.filename();
    std::error_code error;
    // A file already in the target folder is left in place, but the listing is still rebuilt.
    if (!SameFile(from.parent_path(), to.parent_path())) {
      // Declining stops the whole batch after a rebuild, so the listing shows the moves already
      // made.
      if (fs::exists(to, error) &&
          !prompt_.AskYesNo(Text(common::kStrFavExists) + from.filename().string() + Text(common::kStrFavExistsEnd),
                            PromptIcon::Information)) {
        Rebuild();
        return;
      }
      // A failed move ends the batch; earlier moves have already been rebuilt into the listing.
      if (!MoveOne(from, to)) {
        prompt_.Notice(Text(common::kStrFavMoveFailed), PromptIcon::Warning);
        return;
      }
    }
    Rebuild();
  }
}

bool FavouriteFolder::SaveFavourite(const std::string& path, const common::FavouriteRecord& record) {
  try {
    common::WriteFavouriteFile(path, record);
  } catch (const std::system_error&) {
    prompt_.Notice(Text(common::kStrFavWriteFailed) + path + Text(common::kStrFavWriteFailedEnd), PromptIcon::Warning);
    return false;
  }
  // Checked only after a successful write, so the notice never follows a failure message.
  if (record.Notes.size() > common::kMaxFavouriteNotes)
    prompt_.Notice(Text(common::kStrFavNotesCut), PromptIcon::Information);
  return true;
}

}  // namespace favourites
