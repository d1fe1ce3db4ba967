/*
 * Reads and writes the fixed 17-byte favourite header followed by its notes: the magic at bytes
 * 0..9, Ident at 10..13, DocType at 14, the notes length at 15..16, then the notes. Parsing and
 * building work on bytes in memory only. The file functions wrap them in a bounded read and an
 * atomic write.
 */
#include "common/favouritefile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/atomicfile.h"
#include "common/letters.h"

namespace common {
namespace {

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // Bytes are taken from last to first, so 01 02 gives 0x0201 = 513.
  for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// A favourite is a few bytes plus notes; more than this is no favourite of ours.
constexpr std::size_t kLargestFavourite = kFavouriteHeaderSize + 65535;

}  // namespace

FavouriteRecord ParseFavourite(std::string_view bytes) {
  FavouriteRecord record;
  // The magic is compared after LowerCp1252 on both sides, so letter case does not matter.
  if (bytes.size() < kFavouriteHeaderSize ||
      LowerCp1252(bytes.substr(0, kFavouriteMagic.size())) != LowerCp1252(kFavouriteMagic))
    return record;
  record.Ident = static_cast<std::int32_t>(LittleEndian(bytes.substr(10, 4)));
  record.DocType = static_cast<std::uint8_t>(bytes[14]);
  const std::size_t length = LittleEndian(bytes.substr(15, 2));
  // substr stops at the end of the bytes, so a length larger than what follows yields the shorter
  // notes.
  record.Notes = std::string(bytes.substr(kFavouriteHeaderSize, length));
  return record;
}

std::string FavouriteBytes(const FavouriteRecord& record) {
  const std::string_view notes = std::string_view(record.Notes).substr(0, kMaxFavouriteNotes);
  std::string bytes(kFavouriteMagic);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(record.Ident), 4);
  bytes.push_back(static_cast<char>(record.DocType));
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(notes.size()), 2);
  bytes += notes;
  return bytes;
}

FavouriteRecord ReadFavouriteFile(const std::filesystem::path& path) {
  // A pipe or device named ".dbl" would block the reader or never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // 17 bytes plus the largest 16-bit length covers any favourite; gcount then trims the buffer to
  // what was actually read.
  std::string bytes(kLargestFavourite, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseFavourite(bytes);
}

void WriteFavouriteFile(const std::filesystem::path& path, const FavouriteRecord& record) {
  // Whatever the umask, nobody else may rewrite what a reader wrote.
  WriteFileAtomically(path, FavouriteBytes(record), 0664);
}

bool IsValidFavouriteName(std::string_view name) {
  // An empty name passes.
  return name.find_first_of("/\\<>|*?:\"") == std::string_view::npos;
}

}  // namespace common
