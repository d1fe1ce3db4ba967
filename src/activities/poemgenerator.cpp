/*
 * Builds a poem from the poem file's lines. The lines of one style are sorted into twelve slots (3
 * stanzas × 4 lines), and one line is drawn from each slot with the caller's random source. Each
 * line's blank padding is trimmed, and then the letter triples are replaced by the chosen words.
 * An unknown style word falls back to style 0. A failed read, or a slot with no line, returns a
 * fixed message instead of a poem.
 */
#include "activities/poemgenerator.h"

#include <array>

#include "common/letters.h"

namespace activities {
namespace {

constexpr int kStanzas = 3;
constexpr int kLinesPerStanza = 4;
// The position in this array is the style number stored in each record.
constexpr std::array<std::string_view, 4> kStyleWords = {"romantisch", "melancholisch", "zynisch", "sachlich"};

using Slots = std::array<std::vector<const PoemLine*>, kStanzas * kLinesPerStanza>;

Slots SortIntoSlots(const std::vector<PoemLine>& lines, int style) {
  Slots slots;
  for (const PoemLine& line : lines)
    if (line.style == style && line.stanza >= 1 && line.stanza <= kStanzas && line.line >= 1 &&
        line.line <= kLinesPerStanza)
      slots[(line.stanza - 1) * kLinesPerStanza + line.line - 1].push_back(&line);
  return slots;
}

std::size_t Draw(std::size_t count, const std::function<double()>& random) {
  const double r = random();
  const auto index = static_cast<std::size_t>(r * static_cast<double>(count));
  return r >= 0.0 && index < count ? index : 0;  // a source out of range picks the first line
}

std::string ReplaceOne(const std::string& text, char letter, const std::string& word) {
  std::string out;
  std::size_t at = 0;
  // Scans left to right, lower-casing each character, so "XxX" matches as well. A matched triple
  // is replaced and skipped whole, so "xxxx" becomes the word followed by "x".
  while (at < text.size()) {
    if (at + 3 <= text.size() && common::LowerCp1252(text[at]) == letter &&
        common::LowerCp1252(text[at + 1]) == letter && common::LowerCp1252(text[at + 2]) == letter) {
      out += word;
      at += 3;
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

std::optional<int> KnownPoemStyle(const std::string& word) {
  const std::string lower = common::LowerCp1252(word);
  for (std::size_t i = 0; i < kStyleWords.size(); ++i)
    if (lower == kStyleWords[i]) return static_cast<int>(i);
  return std::nullopt;
}

int PoemStyle(const std::string& word) { return KnownPoemStyle(word).value_or(0); }

std::string ReplacePlaceholders(std::string text, const PoemWords& words) {
  text = ReplaceOne(text, 'x', words.weather);
  text = ReplaceOne(text, 'w', words.season);
  text = ReplaceOne(text, 'y', words.colour);
  return ReplaceOne(text, 'z', words.name);
}

std::string MakePoem(const std::optional<std::vector<PoemLine>>& lines, const PoemWords& words,
                     const std::string& styleWord, const std::function<double()>& random) {
  // No value means the file could not be read. A missing file arrives as an empty list instead and
  // ends at the slot check with kTooFewLines.
  if (!lines) return kPoemFault;
  const Slots slots = SortIntoSlots(*lines, PoemStyle(styleWord));
  // Every one of the twelve slots must hold a line, so Draw below never indexes an empty slot.
  for (const auto& slot : slots)
    if (slot.empty()) return kTooFewLines;
  std::string poem;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string& text = slots[i][Draw(slots[i].size(), random)]->text;
    // Stored text is blank-padded to the field width.
    poem += common::TrimBlanks(text);
    poem += "\r\n";
    // After lines i = 3, 7 and 11, an extra CRLF leaves a blank line between stanzas and one at
    // the end.
    if (i % kLinesPerStanza == kLinesPerStanza - 1) poem += "\r\n";
  }
  return ReplacePlaceholders(std::move(poem), words);
}

}  // namespace activities
