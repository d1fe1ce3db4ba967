#pragma once
// "varelo99.tdh": the day-in-history events, 260-byte records. Field s (0 to
// 3) owns the record numbers s × 375 + 1 to s × 375 + 375; day d of month m is
// record s × 375 + m × 31 + d. Each record holds the event's text (250 bytes,
// cp1252, blank-padded), its year (int16) and the document about it (int32).
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

inline constexpr const char* kTdhFile = "varelo99.tdh";
inline constexpr int kTdhRecordSize = 260;
inline constexpr int kTdhTextWidth = 250;
inline constexpr int kTdhFields = 4;
inline constexpr int kTdhFieldBlock = 375;
// The highest record number any field, month and day can address.
inline constexpr int kTdhRecordCount = (kTdhFields - 1) * kTdhFieldBlock + 12 * 31 + 31;

struct TdhEntry {
  std::string Text;  // cp1252, as stored (blank-padded)
  std::int16_t Year = 0;
  std::int32_t Document = 0;

  bool operator==(const TdhEntry&) const = default;
};

// A day-in-history file that cannot be opened or is too short for a record.
class TdhFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 0 for a field, month or day out of range (no record has number 0).
int TdhRecordNumber(int field, int month, int day);

// The 260 bytes of one record, and back; the last four bytes are not read.
std::string EncodeTdhEntry(const TdhEntry& entry);
TdhEntry DecodeTdhEntry(std::string_view record);

// The text without its padding and blanks at either end.
std::string TrimmedText(std::string_view text);

class TdhFile {
 public:
  // Opens `path` for reading; throws TdhFileError naming it.
  explicit TdhFile(const std::string& path);

  // The entry of that field and day; none when the record lies outside the file.
  std::optional<TdhEntry> Read(int field, int month, int day);
  // Record `record` (1-based); none when it does not lie whole inside the file.
  std::optional<TdhEntry> ReadRecord(std::int64_t record);
  std::int64_t Size() const { return size_; }

 private:
  std::ifstream in_;
  std::int64_t size_ = 0;
};

// The records in order, record 1 first, as the file `path`, complete or not at
// all. Throws std::system_error.
void WriteTdhFile(const std::string& path, const std::vector<TdhEntry>& records);

}  // namespace companion
