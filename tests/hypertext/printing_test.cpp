/*
 * Tests article and picture printing against a FakePrinter that forwards metrics and text to the
 * fake surface and notes pages, rules, pictures, the job's end and aborts in the same call log.
 * Each test prints through PrintFixture's services, then reads that log. The checks cover word
 * positions per page for page breaks, and the frame of title, page number, rules and footer on
 * each page. They also cover link icons and colours, inline pictures, cancellation through the
 * page callback, and the centring and scaling of a lone picture.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "hypertext/layoutfixture.h"
#include "hypertext/printing.h"

namespace hypertext {
namespace {

// A printer on the fake surface's round metrics that writes down its pages,
// lines and the end of its job next to what the surface draws.
class FakePrinter : public platform::Printer {
 public:
  FakePrinter(int width, int height) : surface_(width, height) {}

  int TwipsPerPixelX() const override { return surface_.TwipsPerPixelX(); }
  int TwipsPerPixelY() const override { return surface_.TwipsPerPixelY(); }
  int ScaleWidth() const override { return surface_.ScaleWidth(); }
  int ScaleHeight() const override { return surface_.ScaleHeight(); }
  void SetFont(const platform::FontRequest& font) override { surface_.SetFont(font); }
  void SetForeColor(std::uint32_t rgb) override { surface_.SetForeColor(rgb); }
  int TextWidth(std::string_view text) const override { return surface_.TextWidth(text); }
  int TextHeight(std::string_view text) const override { return surface_.TextHeight(text); }
  void PrintText(int x, int y, std::string_view text) override { surface_.PrintText(x, y, text); }
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) override { surface_.FillRect(x1, y1, x2, y2, rgb); }
  void DrawImage(int x, int y, const std::string& key) override { surface_.DrawImage(x, y, key); }
  platform::TwipSize ImageSize(const std::string& key) const override { return surface_.ImageSize(key); }
  // Lines and framed pictures are noted as text rather than drawn, so the tests can compare
  // coordinates and pen widths directly.
  void DrawLine(int x1, int y1, int x2, int y2, int pen) override {
    Note("line " + Pair(x1, y1) + " " + Pair(x2, y2) + " pen " + std::to_string(pen));
  }
  void DrawImageIn(int x, int y, int w, int h, const std::string& key) override {
    Note("picture " + Pair(x, y) + " " + Pair(w, h) + " " + key);
  }
  void NewPage() override { Note("page"); }
  void EndDoc() override { Note("end"); }
  void Abort() override { Note("abort"); }

  std::vector<std::string>& Calls() { return surface_.calls; }
  // The words drawn, page by page, as "x,y word".
  std::vector<std::vector<std::string>> WordsByPage(const std::string& flags = "-") {
    // Page 0 collects everything before the first "page" call; each later "page" opens the next
    // vector.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& call : Calls()) {
      if (call == "page") pages.emplace_back();
      std::istringstream in(call);
      std::string kind, at, callFlags, colour, word;
      in >> kind >> at >> callFlags >> colour;
      // getline keeps the blank after the colour field, so at + word reads "900,1000 m10x " with
      // the word's own trailing blank; the default flags "-" select regular text only.
      std::getline(in, word);
      if (kind == "text" && callFlags == flags) pages.back().push_back(at + word);
    }
    return pages;
  }

 private:
  static std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
  // Noted calls go into the surface's own log, keeping them in order with its text and image
  // calls.
  void Note(std::string call) { surface_.calls.push_back(std::move(call)); }
  testsupport::FakeSurface surface_;
};

struct PrintFixture {
  // Every call builds its services from the same members, so successive prints with one fixture
  // share them.
  LayoutServices Services() { return {messages, pictures, effects, module}; }
  bool Print(FakePrinter& printer, std::string body, const PageDone& pageDone = {}) {
    return PrintArticle(printer, Services(), "Titre", std::move(body), pageDone);
  }
  RecordingMessages messages;
  FakePictures pictures;
  RecordingEffects effects;
  ModuleState module;
};

// Fourteen words of five characters, two to a line of 1200 twips: seven lines
// from y = 1000 in steps of 240, the last one from 2440 to 2680.
std::string SevenLines() {
  std::string text;
  // Words m10x to m23x are each five bytes, or 500 twips. A third word would make a line of 1500
  // twips, more than the 1200 between the margins, so each line holds two.
  for (int i = 10; i < 24; ++i) text += "m" + std::to_string(i) + "x ";
  return text;
}

TEST(Printing, ALineMovesToTheNextPageOnceItsBottomPassesTheBottomMargin) {
  const struct {
    int pageHeight;
    std::vector<std::vector<std::string>> pages;
  } cases[] = {
      // The last line ends exactly at ScaleHeight - 1200 = 2680: it stays.
      {3880, {{"900,1000 m10x ", "1400,1000 m11x ", "900,1240 m12x ", "1400,1240 m13x ", "900,1480 m14x ",
               "1400,1480 m15x ", "900,1720 m16x ", "1400,1720 m17x ", "900,1960 m18x ", "1400,1960 m19x ",
               "900,2200 m20x ", "1400,2200 m21x ", "900,2440 m22x ", "1400,2440 m23x "}}},
      // One twip lower, the whole line starts the next page at the top margin.
      {3879, {{"900,1000 m10x ", "1400,1000 m11x ", "900,1240 m12x ", "1400,1240 m13x ", "900,1480 m14x ",
               "1400,1480 m15x ", "900,1720 m16x ", "1400,1720 m17x ", "900,1960 m18x ", "1400,1960 m19x ",
               "900,2200 m20x ", "1400,2200 m21x "},
              {"900,1000 m22x ", "1400,1000 m23x "}}},
  };
  for (const auto& c : cases) {
    PrintFixture f;
    // A page 3000 wide leaves 900-twip margins on both sides; the height decides where the bottom
    // margin falls.
    FakePrinter printer(3000, c.pageHeight);
    ASSERT_TRUE(f.Print(printer, SevenLines()));
    auto pages = printer.WordsByPage();
    // The page number is regular text too; leave it out.
    for (auto& page : pages) std::erase_if(page, [](const std::string& s) { return s.find(" Page ") != s.npos; });
    EXPECT_EQ(pages, c.pages) << c.pageHeight;
    // Every completed job ends with EndDoc.
    EXPECT_EQ(printer.Calls().back(), "end");
  }
}

TEST(Printing, EveryPageHasItsFrameInItsFonts) {
  PrintFixture f;
  FakePrinter printer(3000, 3879);
  ASSERT_TRUE(f.Print(printer, SevenLines()));
  std::vector<std::string> frame;
  // Keeps only the frame's calls: title, page number, footer, rules, page breaks and the job's
  // end.
  for (const std::string& call : printer.Calls())
    if (call.find("Titre") != call.npos || call.find("Page") != call.npos || call.find("Savoria") != call.npos ||
        call.starts_with("line") || call == "page" || call == "end")
      frame.push_back(call);
  // Title bold italic, page number regular and right-aligned level with it,
  // rules 30 twips above the text and the bottom margin, footer italic.
  const std::vector<std::string> page = {
      "text 900,730 bi #000000 Titre", "line 900,970 2100,970 pen 7", "line 900,2649 2100,2649 pen 7",
      "text 900,2679 i #000000 Savoria 1999"};
  auto expected = std::vector<std::string>{page[0], "text 1500,730 - #000000 Page 1", page[1], page[2], page[3],
                                           "page", page[0], "text 1500,730 - #000000 Page 2", page[1], page[2],
                                           page[3], "end"};
  EXPECT_EQ(frame, expected);
}

TEST(Printing, PageNumbersStartAgainWithEveryJob) {
  PrintFixture f;
  for (int job = 0; job < 2; ++job) {
    // At height 3000 the bottom margin is 1800, so three lines fit a page: the third ends at 1720,
    // and the fourth would end at 1960. The seven lines therefore need three pages.
    FakePrinter printer(3000, 3000);
    ASSERT_TRUE(f.Print(printer, SevenLines()));
    std::vector<std::string> numbers;
    for (const std::string& call : printer.Calls())
      if (const auto at = call.find(" Page "); at != call.npos) numbers.push_back(call.substr(at + 1));
    EXPECT_EQ(numbers, (std::vector<std::string>{"Page 1", "Page 2", "Page 3"})) << job;
  }
}

TEST(Printing, AnEmptyArticlePrintsItsFrameAloneOnOnePage) {
  PrintFixture f;
  // A job printed first with the same fixture must leave nothing behind. The empty article still
  // starts at page 1 and draws only its frame, with the rule and footer placed from the 6000-twip
  // height.
  FakePrinter previous(3000, 6000);
  ASSERT_TRUE(f.Print(previous, "Un texte imprimé avant"));
  FakePrinter printer(3000, 6000);
  ASSERT_TRUE(f.Print(printer, ""));
  const std::vector<std::string> expected = {
      "text 900,730 bi #000000 Titre",        "text 1500,730 - #000000 Page 1",
      "line 900,970 2100,970 pen 7",          "line 900,4770 2100,4770 pen 7",
      "text 900,4800 i #000000 Savoria 1999", "end"};
  EXPECT_EQ(printer.Calls(), expected);
}

TEST(Printing, LinksPrintInTheirColourWithTheirIcon) {
  PrintFixture f;
  FakePrinter printer(3000, 6000);
  ASSERT_TRUE(f.Print(printer, "<BMP:7@Carte>"));
  // Icons sit (240 - 12 x 15) / 2 = 30 twips down the line, text 12 pixels right.
  const auto& calls = printer.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "image 900,1030 icon2"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "text 1080,1000 u #0000c0 Carte"), calls.end());
}

TEST(Printing, InlinePicturesKeepTheirPlaceAndSize) {
  PrintFixture f;
  // Registers the picture size that the fake provider returns for ident 7.
  f.pictures.documents[7] = {600, 450};
  FakePrinter printer(3000, 6000);
  ASSERT_TRUE(f.Print(printer, "a<PIP:7>b"));
  // "a" spans 900 to 1000, so the picture starts at 1000 at its registered size, under key pip0.
  EXPECT_NE(std::find(printer.Calls().begin(), printer.Calls().end(), "picture 1000,1000 600,450 pip0"),
            printer.Calls().end());
}

TEST(Printing, ACancelAfterAPageAbandonsTheJob) {
  PrintFixture f;
  FakePrinter printer(3000, 3000);
  std::vector<int> asked;
  // The callback gets each finished page's number. Returning true after page 1 and false after
  // page 2 makes Print return false and abort the job, leaving only the one page break between
  // those pages.
  EXPECT_FALSE(f.Print(printer, SevenLines(), [&](int page) {
    asked.push_back(page);
    return page < 2;
  }));
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_EQ(printer.Calls().back(), "abort");
  EXPECT_EQ(std::count(printer.Calls().begin(), printer.Calls().end(), "page"), 1);
}

TEST(Printing, APicturePageCentresThePictureAndFitsALargeOneBetweenTheRules) {
  const struct {
    platform::TwipSize size;
    const char* picture;
  } cases[] = {
      {{1200, 900}, "picture 900,2550 1200,900 big"},
      // Twice as wide as the 1200 twips between the margins: half the size.
      {{2400, 600}, "picture 900,2850 1200,300 big"},
      // Twice as tall as the 3800 twips between the rules.
      {{400, 7600}, "picture 1400,1100 200,3800 big"},
  };
  for (const auto& c : cases) {
    FakePrinter printer(3000, 6000);
    // The picture is centred on the page at 1500,3000, so 1200 x 900 lands at 900,2550. A picture
    // wider than 1200 or taller than the 3800 between the rules is scaled by one factor to fit, so
    // 2400 x 600 halves to 1200 x 300 at 900,2850.
    PrintPicturePage(printer, "Carte", "big", c.size);
    const std::vector<std::string> expected = {
        "text 900,730 bi #000000 Carte",        "line 900,970 2100,970 pen 2", "line 900,4770 2100,4770 pen 2",
        "text 900,4800 - #000000 Savoria 1999", c.picture,                     "end"};
    EXPECT_EQ(printer.Calls(), expected) << c.picture;
  }
}

}  // namespace
}  // namespace hypertext
