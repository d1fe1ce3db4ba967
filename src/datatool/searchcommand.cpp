/*
 * Runs one full-text search from the command line. The UTF-8 criteria are converted to code page
 * 1252, the theme tree for `theme` is read, and the search runs over the keyword and full-text
 * files. StreamFeedback relays the search's messages, and each result record is printed with its
 * keyword.
 */
#include "datatool/searchcommand.h"

#include "common/cp1252.h"
#include "datatool/keywordcommand.h"
#include "datatool/sourcedocument.h"
#include "search/fulltextsearch.h"

namespace datatool {
namespace {

// Writes each numbered message of the search as a text line and ignores progress reports.
class StreamFeedback : public search::SearchFeedback {
 public:
  explicit StreamFeedback(std::ostream& messages) : messages_(messages) {}
  void Message(int number, const std::string& text) override {
    messages_ << "message " << number << ": " << text << '\n';
  }
  void Progress(int) override {}

 private:
  std::ostream& messages_;
};

}  // namespace

int RunSearchCommand(const std::string& dataFolder, const std::string& criteriaUtf8, bool any, int theme,
                     int media, std::ostream& out, std::ostream& messages) {
  const auto criteria = common::Utf8ToCp1252(criteriaUtf8);
  if (!criteria) throw SourceError("« " + criteriaUtf8 + " » : caractère hors du code page 1252");
  search::SearchToolState state;
  try {
    state.ThemeTree = ReadThemeTreeFor(dataFolder, theme);
  } catch (const UnknownTheme& e) {
    messages << "varelo99-data : " << e.what() << '\n';
    return 2;
  }
  state.ThemeIndex = theme;
  state.MediaFilter = media;
  const store::KeywordFiles keywords(dataFolder);
  const store::FullTextFile index(dataFolder);
  StreamFeedback feedback(messages);
  const auto mode = any ? search::FullTextMode::kAny : search::FullTextMode::kAll;
  if (search::RunFullTextSearch(*criteria, mode, state, keywords, index, feedback) != search::SearchEnd::kCompleted)
    return 2;
  // Results are read from slot 1 up to ResultEnd, exclusive; slot 0 is never printed.
  for (std::int32_t k = 1; k < state.ResultEnd; ++k) {
    const std::int32_t record = state.ResultList[static_cast<std::size_t>(k)];
    const std::string keyword = keywords.ReadKeyword(record).Keyword;
    // Trailing spaces of the fixed-width keyword are trimmed. An all-space keyword gives npos,
    // which plus one wraps to 0, so an empty keyword is printed.
    out << record << '\t' << common::Cp1252ToUtf8(keyword.substr(0, keyword.find_last_not_of(' ') + 1)) << '\n';
  }
  // A ResultEnd above 1 means at least one result was printed.
  return state.ResultEnd > 1 ? 0 : 2;
}

}  // namespace datatool
