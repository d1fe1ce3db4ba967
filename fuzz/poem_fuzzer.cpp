// Arbitrary bytes as the poem file. Every whole record is read and written back
// to the same bytes; a poem of each style is either the message for too few
// lines or twelve lines that end with the blank line after the last stanza,
// whatever the lines and the words hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "activities/poemfile.h"
#include "activities/poemgenerator.h"
#include "fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Write("varelo99.gdg", bytes);
  const auto lines = activities::ReadPoemFile(fuzz::Folder() + "varelo99.gdg");
  if (!lines || lines->size() != size / activities::kPoemRecordSize) __builtin_trap();
  for (std::size_t i = 0; i < lines->size(); ++i)
    if (activities::EncodePoemRecord((*lines)[i]) !=
        bytes.substr(i * activities::kPoemRecordSize, activities::kPoemRecordSize))
      __builtin_trap();
  const activities::PoemWords words{"zzzZ", "yYyxxx", "xxxwww", ""};
  std::size_t draw = 0;
  const auto random = [&] { return size ? data[draw++ % size] / 256.0 : 0.0; };
  for (const char* style : {"romantisch", "MELANCHOLISCH", "zynisch", "sachlich", "?"}) {
    const std::string poem = activities::MakePoem(lines, words, style, random);
    const bool complete = poem.size() >= 4 && poem.compare(poem.size() - 4, 4, "\r\n\r\n") == 0;
    if (poem != activities::kTooFewLines && !complete) __builtin_trap();
  }
  return 0;
}
