/*
 * Tests the index parser and the name check that decides which index entries may become local
 * files. Parsed turns ParseIndex's pairs into plain string pairs so each case can compare with a
 * literal vector. Each case table is checked entry by entry, with its input printed on failure.
 */
#include "update/indexfile.h"

#include <gtest/gtest.h>

#include "update/articlename.h"

namespace update {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parsed(std::string_view text) {
  Pairs out;
  for (const IndexPair& pair : ParseIndex(text)) out.emplace_back(pair.Name, pair.Description);
  return out;
}

// Commas and line ends both separate fields. Fields are trimmed and may be quoted. A "###" name
// ends the list, an unpaired last name is dropped, and an unclosed quote runs to the end of the
// text.
TEST(IndexFile, FieldsAndEndsAsTheServerWritesThem) {
  const struct {
    const char* text;
    Pairs expected;
  } cases[] = {
      {"astro,\"Astronomie, nouvelles notices\"\r\nhisto,Histoire\r\n###,fin\r\nlater,never",
       {{"astro", "Astronomie, nouvelles notices"}, {"histo", "Histoire"}}},
      {"  astro  ,  Astronomie  \n", {{"astro", "Astronomie"}}},
      {"astro\nAstronomie\nhisto\nHistoire", {{"astro", "Astronomie"}, {"histo", "Histoire"}}},
      {"\"a b\" , \"x\" trailing\n\n\nc,d\n", {{"a b", "x"}, {"c", "d"}}},
      {"a,,b,c", {{"a", ""}, {"b", "c"}}},
      {"###\n", {}},
      {"", {}},
      {"alone", {}},
      {"a,\"open quote, to the end", {{"a", "open quote, to the end"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.text), c.expected) << c.text;
}

// 200 bytes is the longest name accepted and 201 is refused. Empty names, separators, "..", a
// leading dot and control bytes are refused.
TEST(ArticleName, OnlyPlainNamesMayBecomeFiles) {
  const struct {
    std::string name;
    bool safe;
  } cases[] = {
      {"astro", true},
      {"Notice 12 (été)", true},
      {std::string(200, 'a'), true},
      {std::string(201, 'a'), false},
      {std::string(10000, 'a'), false},
      {"", false},
      {"../evil", false},
      {"..", false},
      {"a..b", false},
      {"/etc/x", false},
      {"sub/x", false},
      {"sub\\x", false},
      {".hidden", false},
      {"line\nbreak", false},
      {std::string("nul\0x", 5), false},
      {"del\x7f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeArticleName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace update
