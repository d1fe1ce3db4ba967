#pragma once
// "varelo99.eur": the unit converter's table, 40-byte records. The category
// records come first, from record 1, up to a record named "*"; each holds the
// record number of its first unit. A category's units follow from there, each
// with its factor (its size in the category's base unit), up to a "*" record.
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr const char* kUnitFile = "varelo99.eur";
inline constexpr int kUnitRecordSize = 40;
inline constexpr int kUnitNameWidth = 30;
inline constexpr std::string_view kListEnd = "*";

// A category (value: the record number of its first unit) or a unit (value:
// its factor); the name is cp1252, as stored.
struct UnitRecord {
  std::string Name;
  double Value = 0;

  bool operator==(const UnitRecord&) const = default;
};

struct UnitCategory {
  std::string Name;  // trimmed
  std::int64_t FirstUnit = 0;
};

struct Unit {
  std::string Name;  // trimmed
  double Factor = 0;
};

class UnitFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 40 bytes of one record, and back; the last two bytes are not read.
std::string EncodeUnitRecord(const UnitRecord& record);
UnitRecord DecodeUnitRecord(std::string_view bytes);

class UnitFile {
 public:
  // Opens `path` for reading; throws UnitFileError naming it.
  explicit UnitFile(const std::string& path);

  // Record `record` (1-based); none when it does not lie whole inside the file.
  std::optional<UnitRecord> ReadRecord(std::int64_t record);
  // The categories in file order. A list without its "*" ends with the file.
  std::vector<UnitCategory> Categories();
  // The units from record `first` on, in file order, likewise.
  std::vector<Unit> Units(std::int64_t first);

 private:
  std::vector<UnitRecord> ListFrom(std::int64_t first);

  std::ifstream in_;
  std::int64_t size_ = 0;
};

// The records in order as the file `path`, complete or not at all. Throws
// std::system_error.
void WriteUnitFile(const std::string& path, const std::vector<UnitRecord>& records);

}  // namespace tools
