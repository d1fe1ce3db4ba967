// Slide-show scripts, read and run on the main window.
#include <QLabel>

#include "media/placeholderpicture.h"
#include "views/mediafixture.h"
#include "views/slidescript.h"
#include "views/sourcesize.h"

namespace views {
namespace {

using Strings = std::vector<std::string>;

// The do-while takes at least one token, so an empty script yields one empty token.
Strings Tokens(std::string text) {
  SlideScript script(std::move(text));
  Strings tokens;
  do tokens.push_back(script.NextSlideToken());
  while (!script.AtEnd());
  return tokens;
}

TEST(SlideScript, TokensEndAtColonsAndCarriageReturnsOnly) {
  struct Case {
    std::string text;
    Strings tokens;
  };
  // Blanks around a token are trimmed and blanks inside kept. A line feed alone is dropped rather
  // than ending a token. Two colons in a row give an empty token, and a trailing blank line gives
  // a last empty token.
  const Case cases[] = {
      {"bmp:loire1\r\ncap:Chambord, vu du parc\r\nwait:2.5\r\n",
       {"bmp", "loire1", "cap", "Chambord, vu du parc", "wait", "2.5"}},
      {"  BMP :  a b  :Cap:xy", {"BMP", "a b", "Cap", "xy"}},
      {"cap:un\nseul\r\n", {"cap", "unseul"}},  // a line feed alone ends nothing
      {"bmp::ab", {"bmp", "", "ab"}},
      {"wait:1\r\n\r\n", {"wait", "1", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(SlideScript, CommandWordsAreKnownInAnyCase) {
  EXPECT_EQ(SlideCommand("WAIT"), "wait");
  EXPECT_EQ(SlideCommand("Bmp"), "bmp");
  EXPECT_EQ(SlideCommand("lnk"), "lnk");
  EXPECT_EQ(SlideCommand("bmpx"), "");
  EXPECT_EQ(SlideCommand("Chambord"), "");
}

TEST(SlideScript, WaitsAreWholeMillisecondsAndNothingPositiveIsNoWait) {
  // Seconds are rounded to the nearest millisecond: 1000.4 gives 1000 and 0.5 gives 1. A leading
  // number is read even with text after it. Anything not positive or unreadable gives 0, and
  // values too large stop at the int maximum.
  const std::pair<const char*, int> cases[] = {{"2.5", 2500}, {"10", 10000},   {" 1.0004 ", 1000},
                                               {"0.0005", 1},  {"0", 0},        {"-3", 0},
                                               {"abc", 0},     {"", 0},         {"3 s", 3000},
                                               {"1e12", 2147483647}};
  for (const auto& [text, ms] : cases) EXPECT_EQ(WaitMilliseconds(text), ms) << text;
}

TEST(SourceSize, WidthAndHeightFollowLeftAndTop) {
  // The third and fourth numbers are width and height; missing ones are 0.
  const std::tuple<const char*, int, int> cases[] = {
      {"0 0 320 240", 320, 240}, {"10 20 640 480", 640, 480}, {"0 0 320", 320, 0}, {"#", 0, 0}, {"", 0, 0}};
  for (const auto& [reply, width, height] : cases) {
    const SourceSize size = ParseSourceSize(reply);
    EXPECT_EQ(size.width, width) << reply;
    EXPECT_EQ(size.height, height) << reply;
  }
}

class SlideShowTest : public MediaViewsTest {
 protected:
  QLabel& Picture() const { return Control<QLabel>("SlidePic"); }
  QLabel& Caption() const { return Control<QLabel>("SlideCap"); }
  // The script is carried as the body of a slide-show document.
  void Start(const std::string& script) { slides.Enter(Document(store::kSlideShow, "", script)); }
};

TEST_F(SlideShowTest, APictureWithItsCaptionCommaIncludedHoldsForItsWait) {
  // The show plays its sound, adds "Image suivante" to the sidebar and holds on the first caption
  // for 2.5 s, which is 2500 ms.
  Start("snd:loire\r\nbmp:chambord\r\ncap:Chambord, vu du parc\r\nwait:2.5\r\nbmp:blois\r\n");
  EXPECT_EQ(sounds.calls, Strings{"PlayBackgroundSound loire"});
  EXPECT_EQ(sidebarCommands, Strings{"Image suivante"});
  EXPECT_TRUE(Picture().isVisible());
  // The pictures are missing: the placeholder stands in.
  EXPECT_EQ(Picture().size(), QSize(media::kPlaceholderWidth, media::kPlaceholderHeight));
  EXPECT_TRUE(Caption().isVisible());
  EXPECT_EQ(Caption().text(), "Chambord, vu du parc");
  EXPECT_TRUE(Timer("SlideTimer").isActive());
  EXPECT_EQ(Timer("SlideTimer").interval(), 2500);
  EXPECT_EQ(sidebarBuilds, 0);
}

TEST_F(SlideShowTest, ThePictureIsCentredAndAWideCaptionEndsAtItsRightEdge) {
  // The caption is wider than the picture, so it starts left of it and ends at the picture's right
  // edge, 45/15 = 3 pixels below it.
  Start("bmp:x:cap:Un très long commentaire, bien plus large que l'image qu'il accompagne:wait:1");
  const QRect picture = Picture().geometry();
  const QRect caption = Caption().geometry();
  EXPECT_GT(caption.width(), picture.width());
  EXPECT_LT(caption.x(), picture.x());
  EXPECT_EQ(caption.right(), picture.right());
  EXPECT_EQ(caption.top(), picture.bottom() + 1 + 45 / 15);
  const QWidget* band = Control("BackHead");
  // The expected centre is worked in fifteenths of a pixel, with the band width times 15, and
  // divided back by 15, within 1 pixel.
  EXPECT_NEAR(picture.center().x(), band->x() + (100 + band->width() * 15 - 200) / 2 / 15, 1);
}

TEST_F(SlideShowTest, TheClockShowsTheNextSlideAndStopsItself) {
  Start("bmp:a:cap:Un:wait:1:cap:Deux:wait:3");
  // A tick shows the next caption and rearms the clock with the next wait, 3000 ms.
  Tick(Timer("SlideTimer"));
  EXPECT_EQ(Caption().text(), "Deux");
  EXPECT_EQ(Timer("SlideTimer").interval(), 3000);
  EXPECT_TRUE(Timer("SlideTimer").isActive());
}

TEST_F(SlideShowTest, AWaitOfNothingHoldsUntilImageSuivante) {
  Start("bmp:a:cap:Un:wait:0:cap:Deux:wait:4");
  // A wait of 0 leaves the clock stopped, so running the event loop shows nothing new.
  EXPECT_FALSE(Timer("SlideTimer").isActive());
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Caption().text(), "Un");
  // NextSlide moves on by hand and starts the clock for the next wait.
  slides.NextSlide();
  EXPECT_EQ(Caption().text(), "Deux");
  EXPECT_TRUE(Timer("SlideTimer").isActive());
}

TEST_F(SlideShowTest, ImageSuivanteCutsAWaitShort) {
  Start("bmp:a:cap:Un:wait:60:cap:Deux:wait:60");
  slides.NextSlide();
  EXPECT_EQ(Caption().text(), "Deux");
}

TEST_F(SlideShowTest, TheEndOfTheScriptTakesImageSuivanteAwayAndLeavesTheLastSlide) {
  // After the last wait the show ends: the sidebar is rebuilt once without "Image suivante", the
  // slide stays on screen and the clock stops.
  Start("bmp:a:cap:Fin:wait:1\r\n");
  EXPECT_EQ(sidebarBuilds, 0);
  Tick(Timer("SlideTimer"));
  EXPECT_EQ(sidebarBuilds, 1);
  EXPECT_TRUE(Picture().isVisible());
  EXPECT_TRUE(Caption().isVisible());
  EXPECT_FALSE(Timer("SlideTimer").isActive());
}

TEST_F(SlideShowTest, ALinkOpensItsDocumentOnceTheShowHasReturned) {
  // A show that links to itself starts over from the event loop, never from
  // inside its own run.
  const store::DocumentRecord document = Document(store::kSlideShow, "", "bmp:a:lnk:900");
  // running is true only inside an Enter call, so a show callback made from within Enter fails the
  // check.
  bool running = false;
  context.showDocument = [&](std::int32_t ident) {
    EXPECT_FALSE(running);
    shown.push_back(ident);
    running = true;
    // Entering again from the callback queues one more link, to be opened on the next pass of the
    // event loop.
    slides.Enter(document);
    running = false;
  };
  running = true;
  slides.Enter(document);
  running = false;
  EXPECT_TRUE(shown.empty());
  // The link opens only when the event loop runs, after Enter has returned.
  QApplication::processEvents();
  EXPECT_EQ(shown, std::vector<std::int32_t>{900});
  // The second pass opens the link that the re-entered show queued.
  QApplication::processEvents();
  EXPECT_EQ(shown, (std::vector<std::int32_t>{900, 900}));
}

TEST_F(SlideShowTest, LeavingStopsTheClockClearsThePictureAndDropsAPendingLink) {
  Start("bmp:a:cap:Un:lnk:42");
  // Leaving drops the queued link, so the event loop opens nothing.
  slides.Leave();
  QApplication::processEvents();
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(Picture().isVisible());
  EXPECT_TRUE(Picture().pixmap().isNull());
  EXPECT_FALSE(Caption().isVisible());
  EXPECT_FALSE(Timer("SlideTimer").isActive());
  // Leaving stops every sound.
  EXPECT_EQ(sounds.calls, Strings{"StopAllSounds"});
}

TEST_F(SlideShowTest, AResizePlacesTheSlideAgainWithoutRestartingTheShow) {
  const store::DocumentRecord document = Document(store::kSlideShow, "", "snd:s:bmp:a:cap:Un:wait:5:cap:Deux");
  slides.Enter(document);
  const QPoint before = Picture().pos();
  window.resize(1000, 760);
  QApplication::processEvents();
  // Refresh neither replays the sound nor restarts the script. The picture moves with the larger
  // window, and the caption stays right-aligned to it.
  slides.Refresh(document);
  EXPECT_EQ(sounds.calls, Strings{"PlayBackgroundSound s"});
  EXPECT_EQ(Caption().text(), "Un");
  EXPECT_TRUE(Timer("SlideTimer").isActive());
  EXPECT_GT(Picture().x(), before.x());
  EXPECT_GT(Picture().y(), before.y());
  EXPECT_EQ(Caption().geometry().right(), Picture().geometry().right());
}

}  // namespace
}  // namespace views
