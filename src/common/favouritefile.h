#pragma once
// The ".dbl" favourite file that both programs write and the viewer reads:
// the magic "[KORMAGIC]", the document's Ident (int32), its DocType (uint8),
// the length of the notes (16 bits) and the notes in code page 1252.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kFavouriteMagic = "[KORMAGIC]";
inline constexpr std::size_t kFavouriteHeaderSize = 17;
// The length field is read as a signed 16-bit number by older readers: longer
// notes are cut here rather than wrapped into a wrong (negative) length.
inline constexpr std::size_t kMaxFavouriteNotes = 32767;

struct FavouriteRecord {
  std::int32_t Ident = -1;  // -1: the bytes were not a favourite
  std::uint8_t DocType = 0;
  std::string Notes;
};

// Bytes after the notes are ignored; a missing or foreign magic, or a file
// shorter than its fixed part, gives Ident -1. Notes the file claims but does
// not hold are cut to what is there.
FavouriteRecord ParseFavourite(std::string_view bytes);
// Notes past kMaxFavouriteNotes are left out.
std::string FavouriteBytes(const FavouriteRecord& record);

// Ident -1 when the file cannot be read or is no favourite.
FavouriteRecord ReadFavouriteFile(const std::filesystem::path& path);
// Written beside the target and renamed over it, so a crash leaves the old
// file or the new one, never a torn one. Throws std::system_error.
void WriteFavouriteFile(const std::filesystem::path& path, const FavouriteRecord& record);

// False when the name holds one of / \ < > | * ? : or the double quote.
bool IsValidFavouriteName(std::string_view name);

}  // namespace common
