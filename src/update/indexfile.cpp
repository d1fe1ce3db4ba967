/*
 * Splits the index text into fields and pairs them. FieldReader returns one field per call to Next
 * and remembers whether the last separator was a line break, so empty lines yield no field.
 * ParseIndex takes fields alternately as name and description until the end marker or the end of
 * the text.
 */
#include "update/indexfile.h"

#include <optional>

namespace update {
namespace {

constexpr std::string_view kEndMarker = "###";

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // `a, "b,c"` yields "a", then "b,c". Two commas in a row give an empty field, and so does a line
  // of only blanks, since only truly empty lines are skipped.
  std::optional<std::string> Next() {
    SkipEmptyLines();
    if (at_ >= text_.size()) return std::nullopt;
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    std::string field;
    if (at_ < text_.size() && text_[at_] == '"') {
      // A quote that is never closed runs to the end of the text.
      const std::size_t close = text_.find('"', at_ + 1);
      const std::size_t end = close == std::string_view::npos ? text_.size() : close;
      field = text_.substr(at_ + 1, end - at_ - 1);
      // With no closing quote `at_` goes one past the end, which every later bound check treats as
      // the end of the text.
      at_ = end + 1;
      // Whatever follows the closing quote up to the separator is dropped.
      while (at_ < text_.size() && text_[at_] != ',' && !IsLineBreak(text_[at_])) ++at_;
    } else {
      const std::size_t start = at_;
      while (at_ < text_.size() && text_[at_] != ',' && !IsLineBreak(text_[at_])) ++at_;
      field = Trimmed(text_.substr(start, at_ - start));
    }
    ConsumeSeparator();
    return field;
  }

 private:
  // A line break right after a line break separates nothing: blank lines hold no field.
  void SkipEmptyLines() {
    while (afterLineBreak_ && at_ < text_.size() && IsLineBreak(text_[at_])) ++at_;
  }

  // "\r\n" counts as one line break; a lone "\r" or "\n" is also one.
  void ConsumeSeparator() {
    afterLineBreak_ = false;
    if (at_ >= text_.size()) return;
    if (text_[at_] == ',') {
      ++at_;
      return;
    }
    afterLineBreak_ = true;
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  // Starts as if after a line break, so empty lines at the top are skipped.
  bool afterLineBreak_ = true;
};

}  // namespace

std::vector<IndexPair> ParseIndex(std::string_view text) {
  std::vector<IndexPair> pairs;
  FieldReader reader(text);
  while (true) {
    std::optional<std::string> name = reader.Next();
    // The marker is looked for only where a name is expected.
    if (!name || *name == kEndMarker) break;
    std::optional<std::string> description = reader.Next();
    if (!description) break;
    pairs.push_back({std::move(*name), std::move(*description)});
  }
  return pairs;
}

}  // namespace update
