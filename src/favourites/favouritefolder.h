#pragma once
// The favourites tree as the panel walks it: the folder shown, its listing, and
// the file and folder operations with the messages they owe the user. Every
// path inside the tree ends its folders with "/".
#include <filesystem>
#include <string>
#include <vector>

#include "common/favouritefile.h"
#include "favourites/folderlisting.h"
#include "favourites/userprompt.h"

namespace favourites {

class FavouriteFolder {
 public:
  FavouriteFolder(std::string root, UserPrompt& prompt);
  virtual ~FavouriteFolder() = default;
  FavouriteFolder(const FavouriteFolder&) = delete;
  FavouriteFolder& operator=(const FavouriteFolder&) = delete;

  const std::string& Root() const { return root_; }
  // Relative to the root: empty, or folder names each followed by "/".
  const std::string& SubFolder() const { return subFolder_; }
  std::string Current() const { return root_ + subFolder_; }
  std::string FavouritePath(const std::string& name) const { return Current() + name + ".dbl"; }

  void EnterFolder(const std::string& name);
  // False at the root, where there is nothing above.
  bool GoUp();

  const std::vector<ListingEntry>& Listing() const { return listing_; }
  void Rebuild();
  // True when the folder's signature differs from the one of the last listing.
  bool Changed() const;

  bool CreateFolder(const std::string& name);
  bool RenameFavourite(const std::string& oldName, const std::string& newName);
  bool DeleteFavourite(const std::string& name);
  // Removes the folder and everything in it; the first entry that stays ends
  // the deletion with a message.
  bool DeleteFolder(const std::filesystem::path& folder);
  // Moves the ".dbl" files among `files` into `target` (a folder path ending
  // in "/"), asking before one replaces another; rebuilds after each.
  void MoveFavourites(const std::vector<std::string>& files, const std::string& target);
  // Writes the favourite, telling the user when it could not be saved or when
  // its notes were cut to what the format holds.
  bool SaveFavourite(const std::string& path, const common::FavouriteRecord& record);

 protected:
  // Unlinks one entry, never following a symbolic link; tests make it fail.
  virtual bool RemoveEntry(const std::filesystem::path& entry);

 private:
  bool DeleteTree(const std::filesystem::path& folder);
  void ReportLocked(const std::filesystem::path& entry);
  bool MoveOne(const std::filesystem::path& from, const std::filesystem::path& to);

  std::string root_;
  std::string subFolder_;
  UserPrompt& prompt_;
  std::vector<ListingEntry> listing_;
  std::string signature_;
};

}  // namespace favourites
