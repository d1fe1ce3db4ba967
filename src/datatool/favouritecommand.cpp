/*
 * Prints a favourite file's identifier, type and notes in readable form.
 */
#include "datatool/favouritecommand.h"

#include "common/cp1252.h"
#include "common/favouritefile.h"
#include "hypertext/plaintext.h"

namespace datatool {

int RunFavouriteCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const common::FavouriteRecord record = common::ReadFavouriteFile(file);
  // An Ident of -1 is taken to mean the file is not a favourite.
  if (record.Ident == -1) {
    err << "varelo99-data : " << file.string() << " n'est pas un favori\n";
    return 1;
  }
  // int{} makes the byte DocType print as a number rather than as a character.
  out << "Ident: " << record.Ident << "\nDocType: " << int{record.DocType} << "\nNotes:\n"
      << common::Cp1252ToUtf8(hypertext::WithLineFeeds(record.Notes));
  return 0;
}

}  // namespace datatool
