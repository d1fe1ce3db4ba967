/*
 * Reads and writes the fixed 260-byte records of the day-in-history file. TdhRecordNumber maps
 * field, month and day to a 1-based record number, ReadRecord turns that into a byte offset and
 * reads the record, and DecodeTdhEntry splits the bytes. EncodeTdhEntry and WriteTdhFile build the
 * same layout in the other direction. Numbers are stored low byte first.
 */
#include "companion/tdhfile.h"

#include "common/atomicfile.h"

namespace companion {
namespace {

constexpr int kDaysPerMonthSlot = 31;

// Reads count bytes, low byte first: {0x34, 0x12} with count 2 gives 0x1234.
std::uint32_t GetBytes(const unsigned char* p, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

void PutBytes(std::string& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int TdhRecordNumber(int field, int month, int day) {
  if (field < 0 || field >= kTdhFields || month < 1 || month > 12 || day < 1 || day > kDaysPerMonthSlot) return 0;
  // Field 1, 1 October gives 375 + 310 + 1 = 686. Day 1 of January is block + 32, so the first 31
  // numbers of a block are never addressed. 31 December of field s is s × 375 + 403, still below s
  // × 375 + 407, the next field's first addressed record.
  return field * kTdhFieldBlock + month * kDaysPerMonthSlot + day;
}

std::string EncodeTdhEntry(const TdhEntry& entry) {
  // Longer text is cut and shorter text padded with blanks to exactly 250 bytes, so the record is
  // always 250 + 2 + 4 + 4 = 260 bytes.
  std::string out = entry.Text.substr(0, kTdhTextWidth);
  out.resize(kTdhTextWidth, ' ');
  PutBytes(out, static_cast<std::uint16_t>(entry.Year), 2);
  PutBytes(out, static_cast<std::uint32_t>(entry.Document), 4);
  out.append(4, '\0');
  return out;
}

TdhEntry DecodeTdhEntry(std::string_view record) {
  if (record.size() < kTdhRecordSize) return {};
  const auto* p = reinterpret_cast<const unsigned char*>(record.data());
  return {std::string(record.substr(0, kTdhTextWidth)),
          static_cast<std::int16_t>(static_cast<std::uint16_t>(GetBytes(p + kTdhTextWidth, 2))),
          static_cast<std::int32_t>(GetBytes(p + kTdhTextWidth + 2, 4))};
}

std::string TrimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only ' ' counts as blank: "  ab  " gives "ab", and all blanks give the empty string.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

TdhFile::TdhFile(const std::string& path) : in_(path, std::ios::binary) {
  if (!in_) throw TdhFileError(path + " : fichier illisible");
  in_.seekg(0, std::ios::end);
  // The size is measured once by seeking to the end. tellg gives -1 when that fails, which is
  // caught below.
  size_ = static_cast<std::int64_t>(in_.tellg());
  if (size_ < 0) throw TdhFileError(path + " : fichier illisible");
}

std::optional<TdhEntry> TdhFile::Read(int field, int month, int day) {
  const int record = TdhRecordNumber(field, month, day);
  if (record == 0) return std::nullopt;
  return ReadRecord(record);
}

std::optional<TdhEntry> TdhFile::ReadRecord(std::int64_t record) {
  if (record < 1) return std::nullopt;
  const std::int64_t offset = (record - 1) * kTdhRecordSize;
  // Record 686 starts at offset 685 × 260 = 178100 and needs a file of at least 178360 bytes.
  if (offset + kTdhRecordSize > size_) return std::nullopt;
  char bytes[kTdhRecordSize];
  // A failed read earlier leaves fail or eof set, and the seek below would then do nothing;
  // clear() resets the stream first.
  in_.clear();
  in_.seekg(offset);
  if (!in_.read(bytes, sizeof bytes)) return std::nullopt;
  return DecodeTdhEntry(std::string_view(bytes, sizeof bytes));
}

void WriteTdhFile(const std::string& path, const std::vector<TdhEntry>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kTdhRecordSize);
  for (const TdhEntry& entry : records) bytes += EncodeTdhEntry(entry);
  common::WriteFileAtomically(path, bytes);
}

}  // namespace companion
