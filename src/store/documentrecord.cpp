/*
 * Pads texts into the record's fixed-width fields and strips that padding back off.
 */
#include "store/documentrecord.h"

namespace store {

std::string FixedWidth(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string TrimmedTitle(const DocumentRecord& record) {
  // Trailing blanks and NULs both go, so an all-NUL or all-blank title yields an empty string.
  const auto end = record.Title.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string::npos ? std::string() : record.Title.substr(0, end + 1);
}

}  // namespace store
