/*
 * Reads and writes the unit table's fixed-size records: a 30-byte name padded with spaces, the
 * value as the 8 bytes of a double with the low byte first, and two zero bytes. UnitFile keeps the
 * stream open with the file's size, ReadRecord seeks to a record by number, and ListFrom walks
 * records until "*" or the end of the file. Categories and Units turn those lists into their own
 * types. WriteUnitFile encodes every record and writes the file in one step.
 */
#include "tools/unitfile.h"

#include <bit>
#include <cmath>

#include "common/atomicfile.h"

namespace tools {
namespace {

// Only spaces are trimmed; a name of nothing but spaces becomes empty.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string EncodeUnitRecord(const UnitRecord& record) {
  // Longer names are cut to 30 bytes, shorter ones padded with spaces.
  std::string out = record.Name.substr(0, kUnitNameWidth);
  out.resize(kUnitNameWidth, ' ');
  const auto bits = std::bit_cast<std::uint64_t>(record.Value);
  // Bytes go out low byte first whatever the host's byte order.
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  out.append(2, '\0');
  return out;
}

UnitRecord DecodeUnitRecord(std::string_view bytes) {
  // Input shorter than a record gives an empty name and 0.
  if (bytes.size() < kUnitRecordSize) return {};
  std::uint64_t bits = 0;
  // Bytes 37 down to 30 are shifted in, so byte 30 ends up as the lowest byte.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[kUnitNameWidth + i]);
  return {std::string(bytes.substr(0, kUnitNameWidth)), std::bit_cast<double>(bits)};
}

UnitFile::UnitFile(const std::string& path) : in_(path, std::ios::binary) {
  if (!in_) throw UnitFileError(path + " : fichier illisible");
  in_.seekg(0, std::ios::end);
  // The size is taken by seeking to the end; tellg gives -1 when that fails.
  size_ = static_cast<std::int64_t>(in_.tellg());
  if (size_ < 0) throw UnitFileError(path + " : fichier illisible");
}

std::optional<UnitRecord> UnitFile::ReadRecord(std::int64_t record) {
  // Only whole records count: a 100-byte file holds records 1 and 2, and its last 20 bytes are
  // never read.
  if (record < 1 || record > size_ / kUnitRecordSize) return std::nullopt;
  char bytes[kUnitRecordSize];
  // Clears any end-of-file or failure state left by an earlier read so that this seek can succeed.
  in_.clear();
  in_.seekg((record - 1) * kUnitRecordSize);
  if (!in_.read(bytes, sizeof bytes)) return std::nullopt;
  return DecodeUnitRecord(std::string_view(bytes, sizeof bytes));
}

std::vector<UnitRecord> UnitFile::ListFrom(std::int64_t first) {
  std::vector<UnitRecord> list;
  for (std::int64_t r = first;; ++r) {
    auto record = ReadRecord(r);
    // The name is compared trimmed, so a space-padded "*" ends the list; a record that cannot be
    // read ends it too.
    if (!record || Trimmed(record->Name) == kListEnd) return list;
    record->Name = Trimmed(record->Name);
    list.push_back(std::move(*record));
  }
}

std::vector<UnitCategory> UnitFile::Categories() {
  std::vector<UnitCategory> categories;
  for (auto& record : ListFrom(1)) {
    // A first unit that is no record number leads to no units at all.
    const double first = record.Value;
    // The range is checked before the cast, so NaN or a huge value is never converted; 2.7 becomes
    // record 2.
    const bool valid = std::isfinite(first) && first >= 1 && first <= static_cast<double>(size_ / kUnitRecordSize);
    categories.push_back({std::move(record.Name), valid ? static_cast<std::int64_t>(first) : 0});
  }
  return categories;
}

std::vector<Unit> UnitFile::Units(std::int64_t first) {
  std::vector<Unit> units;
  // Categories stores 0 for an invalid first unit, which yields no units here.
  if (first < 1) return units;
  for (auto& record : ListFrom(first)) units.push_back({std::move(record.Name), record.Value});
  return units;
}

void WriteUnitFile(const std::string& path, const std::vector<UnitRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kUnitRecordSize);
  for (const UnitRecord& record : records) bytes += EncodeUnitRecord(record);
  common::WriteFileAtomically(path, bytes);
}

}  // namespace tools
