/*
 * Turns the four per-field UTF-8 source files of the day-in-history data into records at fixed
 * positions. ReadText loads a whole file, ParseTdhSource walks it line by line, skipping blank and
 * '#' lines, and passes each line to ParseLine to split and check it. ParseTdhSource also rejects
 * a second event for the same day. CompileTdhSources then checks each event's document against the
 * known idents and stores the entry in the slot that TdhRecordNumber gives for its field, month
 * and day; days without an event keep a default entry.
 */
#include "datatool/tdhsource.h"

#include <fstream>
#include <sstream>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

// Splits on '|' and trims each piece. A trailing '|' adds no empty field, because getline stops at
// the end of input, so "a|b|" gives two fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(TrimBlanks(field));
  return fields;
}

// The emptiness test is needed because find_first_not_of on "" returns npos, which would make an
// empty field count as digits.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A number of at most `width` digits and nothing else; -1 otherwise.
int DigitsValue(const std::string& text, std::size_t width) {
  // The width is checked on the raw text, so leading zeros count: "0031" fails a width of 2. Nine
  // digits at most keeps the value within int.
  if (!AllDigits(text) || text.size() > width) return -1;
  return static_cast<int>(common::ReadNumber(text));
}

TdhSourceEvent ParseLine(const std::string& line, const std::filesystem::path& file, int n) {
  const auto fields = Fields(line);
  // A text that itself contains '|' splits into more than four fields and is rejected here.
  if (fields.size() != 4) FailAt(file, n, "attendu : MM-JJ | année | texte | document");
  const std::string& date = fields[0];
  TdhSourceEvent event;
  // Month and day stay 0 unless the date has the MM-DD shape, and a non-numeric part gives -1.
  // Either way IsCalendarDay rejects them, so one message covers both shape and range: "2-30"
  // keeps 0/0, and "02-30" reads as 2/30, which February does not have.
  if (date.size() == 5 && date[2] == '-') {
    event.month = DigitsValue(date.substr(0, 2), 2);
    event.day = DigitsValue(date.substr(3, 2), 2);
  }
  if (!IsCalendarDay(event.month, event.day)) FailAt(file, n, "date invalide : " + date);
  // A missing, non-numeric or five-digit year gives -1 and fails the range check below. Any year
  // that passes fits the int16_t it is later cast to.
  const int year = DigitsValue(fields[1], 4);
  if (year < 1 || year > 1999) FailAt(file, n, "année hors de 1 à 1999 : " + fields[1]);
  // The length check comes after conversion, so it counts cp1252 bytes, one per character.
  const auto text = common::Utf8ToCp1252(fields[2]);
  if (!text) FailAt(file, n, "texte hors du jeu de caractères 1252");
  if (text->empty()) FailAt(file, n, "texte vide");
  if (text->size() > companion::kTdhTextWidth) FailAt(file, n, "texte de plus de 250 caractères");
  // IDENT 0 passes here; CompileTdhSources treats 0 as "no article" and skips its lookup.
  const int document = DigitsValue(fields[3], 9);
  if (document < 0) FailAt(file, n, "numéro de document invalide : " + fields[3]);
  event.entry = {*text, static_cast<std::int16_t>(year), document};
  return event;
}

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode keeps the bytes exactly as stored for the UTF-8 conversion.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": fichier illisible");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool IsCalendarDay(int month, int day) {
  // February allows 29, so 02-29 is accepted whatever the year.
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

std::vector<TdhSourceEvent> ParseTdhSource(const std::string& text, const std::filesystem::path& file) {
  std::vector<TdhSourceEvent> events;
  // The (month, day) pairs already seen in this file; emplace reports false for a repeated pair.
  std::set<std::pair<int, int>> days;
  std::istringstream in(text);
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    const std::string line = TrimBlanks(raw);
    if (line.empty() || line.front() == '#') continue;
    TdhSourceEvent event = ParseLine(line, file, n);
    // The quoted date is the line's first five characters: ParseLine has just accepted a
    // five-character date at the start of the trimmed line.
    if (!days.emplace(event.month, event.day).second) FailAt(file, n, "deuxième événement pour le " + line.substr(0, 5));
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<companion::TdhEntry> CompileTdhSources(const std::filesystem::path& folder,
                                                   const std::set<std::int32_t>& idents) {
  // Every slot starts default-constructed, so fields without a file and days without an event stay
  // blank.
  std::vector<companion::TdhEntry> records(companion::kTdhRecordCount);
  for (int field = 0; field < companion::kTdhFields; ++field) {
    const auto file = folder / kTdhSourceFiles[field];
    // A missing file leaves its whole field blank rather than failing.
    if (!std::filesystem::exists(file)) continue;
    for (auto& event : ParseTdhSource(ReadText(file), file)) {
      const auto document = event.entry.Document;
      // Only document 0 skips the lookup in `idents`.
      if (document != 0 && !idents.count(document))
        throw SourceError(file.string() + ": " + std::to_string(event.month) + "-" + std::to_string(event.day) +
                          " : le document " + std::to_string(document) + " est absent");
      // Record numbers here start at 1, hence the -1 when indexing the vector.
      const int record = companion::TdhRecordNumber(field, event.month, event.day);
      records[static_cast<std::size_t>(record - 1)] = std::move(event.entry);
    }
  }
  return records;
}

}  // namespace datatool
