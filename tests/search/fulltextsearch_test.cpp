#include "search/fulltextsearch.h"

#include <gtest/gtest.h>
#include <sstream>

#include "common/stringtable.h"
#include "datatool/fulltextbuilder.h"
#include "datatool/keywordbuilder.h"
#include "datatool/searchcommand.h"
#include "store/littleendian.h"
#include "support/tempfolder.h"

namespace search {
namespace {

struct Article {
  std::string title;  // cp1252
  std::uint8_t domain;
  std::string body;
  std::vector<std::string> moreKeywords;
};

struct Recorder : SearchFeedback {
  void Message(int number, const std::string& text) override {
    messages.push_back(number);
    texts.push_back(text);
  }
  void Progress(int value) override { progress.push_back(value); }
  std::vector<int> messages;
  std::vector<std::string> texts;
  std::vector<int> progress;
};

// Articles at positions 1, 2, ... with their keywords; theme node 1 lists
// everything, node 2 only domain 1.
class FullTextIndex {
 public:
  explicit FullTextIndex(const std::vector<Article>& articles) {
    std::vector<datatool::KeywordSource> sources;
    std::vector<datatool::ArticleText> texts;
    for (std::size_t i = 0; i < articles.size(); ++i) {
      const Article& a = articles[i];
      const auto position = static_cast<std::int32_t>(i + 1);
      sources.push_back({a.title, position, store::kArticle, a.domain, 0});
      for (const auto& k : a.moreKeywords) sources.push_back({k, position, store::kArticle, a.domain, 0});
      texts.push_back({position, store::kArticle, a.domain, 0, &a.body});
    }
    std::vector<store::TreeRecord> nodes(2);
    nodes[0].Level = 1;
    nodes[1].Level = 2;
    nodes[1].DomainFilter = 1;
    datatool::KeywordIndex index = datatool::BuildKeywordIndex(sources, nodes);
    const auto fullText = datatool::BuildFullTextIndex(texts, index.keywords, nodes[0]);
    std::copy(fullText.Buckets.begin(), fullText.Buckets.end(), index.buckets.begin());
    store::WriteKeywordFiles(folder_.slash(), index.keywords, index.buckets);
    store::WriteFullTextFile(folder_.slash(), fullText.Bytes);
    keywords = store::KeywordFiles(folder_.slash());
    file = store::FullTextFile(folder_.slash());
    store::WriteTreeFile(folder_.slash() + store::kThemeTreeStem + ".out", nodes);
    state.ThemeTree = {store::TreeRecord{}, nodes[0], nodes[1]};
  }

  // Rewrites the keyword record named by posting `k` (from 0) of `word`.
  void SetPostingRecord(const std::string& word, int k, std::int32_t record) {
    const std::int32_t first = LookupWord(word, keywords, file);
    ASSERT_NE(first, -1) << word;
    std::string bytes = testsupport::ReadFile(folder_.path() / store::kFullTextFile);
    store::SetLong(bytes, static_cast<std::size_t>(first - 1 + k * store::kPostingSize + 3), record);
    file = store::FullTextFile();
    store::WriteFullTextFile(folder_.slash(), bytes);
    file = store::FullTextFile(folder_.slash());
  }

  SearchEnd Search(const std::string& text, FullTextMode mode = FullTextMode::kAll) {
    feedback = Recorder{};
    return RunFullTextSearch(text, mode, state, keywords, file, feedback);
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> titles;
    for (std::int32_t k = 1; k < state.ResultEnd; ++k) {
      const std::string keyword = keywords.ReadKeyword(state.ResultList[static_cast<std::size_t>(k)]).Keyword;
      titles.push_back(keyword.substr(0, keyword.find_last_not_of(' ') + 1));
    }
    return titles;
  }
  std::int32_t Count() const { return state.ResultEnd > 0 ? state.ResultEnd - 1 : 0; }

  testsupport::TempFolder folder_{"ftr"};
  store::KeywordFiles keywords;
  store::FullTextFile file;
  SearchToolState state;
  Recorder feedback;
};

using Titles = std::vector<std::string>;
using Messages = std::vector<int>;

// "Zebu" comes before "Z\xe8" "bre" in the keyword file (plain letters first)
// but after it in the alphabet: that tells a sorted result from a merged one.
const std::vector<Article>& SmallCorpus() {
  static const std::vector<Article> articles = {
      {"Volcan", 1, "Le volcan crache une lave br\xfb" "lante. Voir <ART:2@la lave>.", {"Etna"}},
      {"Lave", 2, "La lave refroidie devient basalte.", {}},
      {"Basalte", 1, "Le basalte est une roche noire.", {}},
      {"Z\xe8" "bre", 2, "Le z\xe8" "bre vit loin de tout volcan.", {}},
      {"Zebu", 1, "Le zebu vit loin, lui aussi.", {}},
  };
  return articles;
}

TEST(FullTextSearch, AllWordsMergeInKeywordFileOrder) {
  FullTextIndex index(SmallCorpus());
  EXPECT_EQ(index.Search("Volcan, LAVE"), SearchEnd::kCompleted);
  EXPECT_EQ(index.Results(), (Titles{"Etna", "Volcan"}));  // both keywords of the article
  EXPECT_EQ(index.feedback.messages, Messages{});
  EXPECT_EQ(index.feedback.progress, (std::vector<int>{50, 100, 200, 300, 400}));

  // One criterion: its postings as stored, not sorted by keyword.
  index.Search("loin");
  EXPECT_EQ(index.Results(), (Titles{"Zebu", "Z\xe8" "bre"}));
  // The scope filters the first word's postings.
  index.state.ThemeIndex = 2;
  index.Search("loin");
  EXPECT_EQ(index.Results(), Titles{"Zebu"});
  index.Search("vit, loin");
  EXPECT_EQ(index.Results(), Titles{"Zebu"});
}

TEST(FullTextSearch, AnyWordSortsByKeywordAndDropsRepeats) {
  FullTextIndex index(SmallCorpus());
  EXPECT_EQ(index.Search("lave, basalte", FullTextMode::kAny), SearchEnd::kCompleted);
  EXPECT_EQ(index.Results(), (Titles{"Basalte", "Etna", "Lave", "Volcan"}));
  EXPECT_EQ(index.feedback.progress, (std::vector<int>{50, 100, 200, 200, 400}));
  index.Search("loin", FullTextMode::kAny);
  EXPECT_EQ(index.Results(), (Titles{"Z\xe8" "bre", "Zebu"}));
  // Unknown words are passed over in silence; none known leaves nothing.
  index.Search("xyzzy, lave", FullTextMode::kAny);
  EXPECT_EQ(index.Results(), (Titles{"Etna", "Lave", "Volcan"}));
  EXPECT_EQ(index.feedback.messages, Messages{});
  index.Search("xyzzy, plugh", FullTextMode::kAny);
  EXPECT_EQ(index.Count(), 0);
  EXPECT_EQ(index.feedback.messages, Messages{common::kStrNothingFound});
  // The media filter of the articles is "Articles": pictures find none.
  index.state.MediaFilter = 2;
  index.Search("lave", FullTextMode::kAny);
  EXPECT_EQ(index.Count(), 0);
}

TEST(FullTextSearch, RefusalsKeepThePreviousResults) {
  FullTextIndex index(SmallCorpus());
  const struct {
    std::string text;
    FullTextMode mode;
    Messages messages;
  } cases[] = {
      {"volcan,", FullTextMode::kAll, {common::kStrCriterionTooShort}},
      {"volcan,", FullTextMode::kAny, {common::kStrCriterionTooShort}},
      {"volcan, l", FullTextMode::kAll, {common::kStrCriterionTooShort}},
      {"volcan, xyzzy", FullTextMode::kAll, {common::kStrNoEntryForWord}},
      {"lave refroidie", FullTextMode::kAll, {common::kStrNoEntryForWord}},  // one criterion, not two
      {std::string(30, ','), FullTextMode::kAny, {common::kStrTooManyCriteria}},
  };
  for (const auto& c : cases) {
    index.Search("lave, volcan");
    ASSERT_EQ(index.Count(), 2);
    EXPECT_EQ(index.Search(c.text, c.mode), SearchEnd::kRefused) << c.text;
    EXPECT_EQ(index.Results(), (Titles{"Etna", "Volcan"})) << c.text;
    EXPECT_EQ(index.feedback.messages, c.messages) << c.text;
    EXPECT_EQ(index.feedback.progress.back(), kProgressDone);
  }
  // A refusal after a search that found nothing is followed by "nothing found".
  index.Search("xyzzy", FullTextMode::kAny);
  index.Search("a", FullTextMode::kAny);
  EXPECT_EQ(index.feedback.messages, (Messages{common::kStrCriterionTooShort, common::kStrNothingFound}));
  // Two letters are enough.
  EXPECT_EQ(index.Search("le"), SearchEnd::kCompleted);
  EXPECT_EQ(index.Count(), 5);
}

TEST(FullTextSearch, NoTextAndInternetArticlesReadNothing) {
  FullTextIndex index(SmallCorpus());
  index.Search("volcan");
  index.state.InternetArticles = true;
  EXPECT_EQ(index.Search("volcan"), SearchEnd::kNotRun);
  EXPECT_EQ(index.feedback.messages, Messages{common::kStrNoInternetFullText});
  EXPECT_TRUE(index.feedback.progress.empty());
  index.state.InternetArticles = false;
  EXPECT_EQ(index.Search("   "), SearchEnd::kNotRun);
  EXPECT_EQ(index.feedback.messages, Messages{common::kStrNoSearchText});
  EXPECT_EQ(index.Count(), 3);
}

TEST(FullTextSearch, CriteriaAreKeptLowerCaseForTheHitMarks) {
  FullTextIndex index(SmallCorpus());
  index.Search("  Volcan ,  LAVE  ");
  EXPECT_EQ(index.state.Criteria, (std::vector<std::string>{"volcan", "lave"}));
  EXPECT_EQ(SplitCriteria("a, b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitCriteria(", ,"), (std::vector<std::string>{"", "", ""}));
}

// Words with 999 .. 2000 postings over 2,100 articles.
const std::vector<Article>& LargeCorpus() {
  static const std::vector<Article> articles = [] {
    std::vector<Article> all;
    for (int i = 0; i < 2100; ++i) {
      std::string body = "texte";
      if (i < 1000) body += " alpha";
      if (i >= 1000 && i < 2000) body += " beta";
      if (i < 2000) body += " gamma";
      if (i < 1999) body += " delta";
      if (i < 999) body += " epsilon";
      char title[16];
      std::snprintf(title, sizeof title, "Titre %04d", 2099 - i);
      all.push_back({title, static_cast<std::uint8_t>(1 + i % 2), body, {}});
    }
    return all;
  }();
  return articles;
}

TEST(FullTextSearch, TwoThousandIsTheLimit) {
  FullTextIndex index(LargeCorpus());
  // A word with 2,000 postings is refused; 1,999 are accepted.
  EXPECT_EQ(index.Search("delta, gamma"), SearchEnd::kRefused);
  EXPECT_EQ(index.feedback.messages, (Messages{common::kStrTooFrequentBefore, common::kStrNothingFound}));
  EXPECT_EQ(index.feedback.texts.front(),
            "Le nombre d'occurrences du terme \"gamma\" \xc3\xa9tant tr\xc3\xa8s \xc3\xa9lev\xc3\xa9,\n\nil ne "
            "constitue pas un crit\xc3\xa8re de recherche efficace. Veuillez choisir un terme plus pr\xc3\xa9" "cis.");
  EXPECT_EQ(index.feedback.progress, (std::vector<int>{50, 400}));
  EXPECT_EQ(index.Search("delta, epsilon"), SearchEnd::kCompleted);
  EXPECT_EQ(index.Count(), 999);

  // Exactly 2,000 passing postings: the 2,000th stops the collection.
  EXPECT_EQ(index.Search("alpha, beta", FullTextMode::kAny), SearchEnd::kCompleted);
  EXPECT_EQ(index.feedback.messages, Messages{common::kStrTooManyHits});
  EXPECT_EQ(index.Count(), 2000);
  const Titles titles = index.Results();
  EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end()));
  // 1,999 are collected in full, then the repeats are dropped.
  EXPECT_EQ(index.Search("alpha, epsilon", FullTextMode::kAny), SearchEnd::kCompleted);
  EXPECT_EQ(index.feedback.messages, Messages{});
  EXPECT_EQ(index.Count(), 1000);
}

// A posting that names no keyword record would reach the list, which reads
// the record when it draws the row: every way through the search, merged or
// collected, sorted or too short to sort, refuses such an index instead.
TEST(FullTextSearch, PostingsOutsideTheKeywordFileGiveTheDamagedIndexMessage) {
  const struct {
    std::string text;
    FullTextMode mode;
  } searches[] = {
      {"refroidie", FullTextMode::kAll},        // the first word's postings, unmerged
      {"lave, refroidie", FullTextMode::kAll},  // met while merging
      {"refroidie", FullTextMode::kAny},        // a single hit is not sorted
      {"lave, refroidie", FullTextMode::kAny},  // several hits are
  };
  FullTextIndex index(SmallCorpus());
  for (const std::int32_t bad : {index.keywords.KeywordCount() + 1, 0, -2, INT32_MAX}) {
    // "refroidie" has one posting only, the damaged one.
    index.SetPostingRecord("refroidie", 0, bad);
    for (const auto& s : searches) {
      const std::string what = s.text + " record " + std::to_string(bad);
      index.Search("basalte");
      ASSERT_EQ(index.Count(), 2);
      EXPECT_EQ(index.Search(s.text, s.mode), SearchEnd::kRefused) << what;
      EXPECT_EQ(index.feedback.messages, Messages{common::kStrIndexUnreadable}) << what;
      EXPECT_EQ(index.Results(), (Titles{"Basalte", "Lave"})) << what;
      EXPECT_EQ(index.feedback.progress.back(), kProgressDone) << what;
    }
  }
  // The last record of the keyword file is a record like any other.
  index.SetPostingRecord("refroidie", 0, index.keywords.KeywordCount());
  EXPECT_EQ(index.Search("refroidie"), SearchEnd::kCompleted);
  EXPECT_EQ(index.Count(), 1);
}

// The data tool searches one node of the theme tree; a node the tree does not
// show is said so, not searched as though no theme were chosen.
TEST(SearchCommand, ThemesTheTreeDoesNotShowExitTwoWithAMessage) {
  FullTextIndex index(SmallCorpus());
  for (const int theme : {0, 3, 99, -1}) {
    std::ostringstream out, messages;
    EXPECT_EQ(datatool::RunSearchCommand(index.folder_.slash(), "volcan", false, theme, 0, out, messages), 2)
        << theme;
    EXPECT_EQ(out.str(), "") << theme;
    EXPECT_EQ(messages.str(), "varelo99-data : l'arbre des th\xc3\xa8mes n'a pas de n\xc5\x93ud " +
                                  std::to_string(theme) + " (n\xc5\x93uds 1 \xc3\xa0 2)\n");
  }
  std::ostringstream out, messages;
  EXPECT_EQ(datatool::RunSearchCommand(index.folder_.slash(), "loin", false, 2, 0, out, messages), 0);
  EXPECT_EQ(out.str(), "5\tZebu\n");
}

TEST(LookupWord, WalksOneBucketComparingWholeWords) {
  FullTextIndex index(SmallCorpus());
  for (const char* word : {"volcan", "VOLCAN", "br\xfb" "lante", "BR\xdb" "LANTE", "la", "lave"})
    EXPECT_NE(LookupWord(word, index.keywords, index.file), -1) << word;
  for (const char* word : {"volca", "volcans", "brulante", "lav\xe9", "xyzzy", "", "crache une"})
    EXPECT_EQ(LookupWord(word, index.keywords, index.file), -1) << word;
  EXPECT_EQ(FullTextBucket("ab"), 2);
  EXPECT_EQ(FullTextBucket("\xe9t\xe9"), (5 - 1) * 26 + 20);
  EXPECT_EQ(FullTextBucket("z"), 25 * 26 + 1);
}

TEST(LookupWord, ADamagedChainEnds) {
  testsupport::TempFolder folder("ftr");
  std::string entry = "\x02xy";
  store::PutLong(entry, 1);  // points back at itself
  entry.append(7, '\xff');
  store::WriteFullTextFile(folder.slash(), entry);
  std::vector<store::BucketEntry> buckets(676);
  buckets[FullTextBucket("ab") - 1] = {1, 1000};
  store::WriteKeywordFiles(folder.slash(), {}, buckets);
  const store::KeywordFiles keywords(folder.slash());
  const store::FullTextFile file(folder.slash());
  EXPECT_EQ(LookupWord("ab", keywords, file), -1);
}

}  // namespace
}  // namespace search
