// Arbitrary bytes as a ".dbl" favourite file. A file read as a favourite must
// come back the same from the writer's bytes, its notes never longer than the
// file holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/favouritefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const common::FavouriteRecord record = common::ParseFavourite(bytes);
  if (record.Ident == -1) return 0;
  if (record.Notes.size() + common::kFavouriteHeaderSize > size) __builtin_trap();
  if (record.Notes.size() > common::kMaxFavouriteNotes) return 0;
  const common::FavouriteRecord again = common::ParseFavourite(common::FavouriteBytes(record));
  if (again.Ident != record.Ident || again.DocType != record.DocType || again.Notes != record.Notes) __builtin_trap();
  return 0;
}
