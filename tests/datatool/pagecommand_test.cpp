/*
 * Tests the page tool. hyperpage::ReadPageScript reads a script, which is printed one item per
 * line in a fixed order: picture, sound, tip, window, numbered spots, the memory game, objects,
 * then animations. Names are lower-cased. The tool also runs against the sample data, and a page's
 * four-band picture is drawn from its script and a text description.
 */
#include "datatool/pagecommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datatool/pagepictures.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

TEST(PageCommand, PrintsEveryItemInOrder) {
  const auto page = hyperpage::ReadPageScript(
      "OBJ:2,0,400,30,20,2,3:anm:rock:2,5,6,90:anm:step:2,1,2,3,200,1,50,endanm:anm:frwd:7,0,0,10:"
      "msp:0,0,10,10,2,sil,tic:SFI:fini:mmx:3:mem:sok:bravo:sko:rate:"
      "exe:3,3,6,6,PBike_f,sil,sil:ror:2,2,8,8,-3,7,Lune,h,c:lnk:1,2,3,4,74739,sil,FXCLICK:"
      "win:10,20,300,350,4005:tip:1,2,3,4:snd:Vent:BMP:Accueil:bmp:accueil2");
  std::ostringstream out;
  PrintPageScript(page, out);
  // Spots keep script order and are numbered from 1. rock with delay 90 expands to frames 1 2 3 2
  // at 90 each, step prints its frame@delay pairs, and frwd with no frames prints an empty list.
  EXPECT_EQ(out.str(),
            "picture accueil2\n"
            "sound vent\n"
            "tip 1 2 3 4\n"
            "window 10 20 300 350 4005\n"
            "spot 1 msp 0 0 10 10 2 sil tic\n"
            "spot 2 exe 3 3 6 6 pbike_f sil sil\n"
            "spot 3 ror 2 2 8 8 -3 7 lune h c\n"
            "spot 4 lnk 1 2 3 4 74739 sil fxclick\n"
            "memory\n"
            "pairs 3\n"
            "sounds bravo rate fini\n"
            "object 2 0 400 30 20 2 3\n"
            "animation rock 2 5 6: 1@90 2@90 3@90 2@90\n"
            "animation step 2 1 2: 3@200 1@50\n"
            "animation frwd 7 0 0:\n");
}

TEST(PageCommand, SamplePagesReadAsTheirAuthorsMeant) {
  std::ostringstream out, err;
  // Reads the start document 60019 from the sample data folder.
  ASSERT_EQ(RunPageCommand(std::string(SAMPLE_OUT) + "/data/", 60019, out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_EQ(text.rfind("picture accueil\nsound vent\ntip ", 0), 0u) << text;
  EXPECT_NE(text.find("spot 2 lnk 170 315 310 365 74907 sil fxclick\n"), std::string::npos) << text;
  EXPECT_NE(text.find("animation frwd 1 440 250: 1@120 2@120 3@120 4@120 5@120 6@120 7@120 8@120\n"),
            std::string::npos) << text;
  // An article is no page: its text has no picture.
  std::ostringstream none, why;
  // Document 4005 exits 1 with message 202.
  EXPECT_EQ(RunPageCommand(std::string(SAMPLE_OUT) + "/data/", 4005, none, why), 1);
  EXPECT_NE(why.str().find("message 202"), std::string::npos);
}

TEST(PagePictures, BandsHoldTheLooksOfTheSpots) {
  const auto page = hyperpage::ReadPageScript(
      "bmp:p:lnk:20,20,120,60,1,sil,sil:msp:200,200,260,260,3,sil,sil:msp:300,200,360,260,2,sil,sil:"
      "obj:1,0,386,40,40,4,4");
  const PageDescription description =
      ParsePageDescription("titre: Essai\nfond: nuit\n1: Entrer\n2: Lune\n3: Soleil\nobjet 1: soleil\n", "p.txt");
  const QImage picture = DrawPagePicture(page, description);
  // 611 pixels wide and four bands of 386, one per look, 1544 pixels high.
  ASSERT_EQ(picture.size(), QSize(611, 4 * 386));
  // Copies rectangle r from band n.
  const auto band = [&](int n, QRect r) { return picture.copy(r.translated(0, n * 386)); };
  const QRect button(20, 20, 100, 40), card(200, 200, 60, 60), elsewhere(400, 100, 100, 60);
  EXPECT_NE(band(0, button), band(1, button)) << "hover look";
  EXPECT_NE(band(1, button), band(2, button)) << "pressed look";
  EXPECT_EQ(band(0, card), band(1, card)) << "a card back shows no hover";
  EXPECT_NE(band(0, card), band(2, card)) << "face up";
  EXPECT_NE(band(2, card), band(3, card)) << "solved";
  // The two cards sit 100 pixels apart; face up, they must show different pictures.
  EXPECT_NE(band(2, card), band(2, card.translated(100, 0))) << "the two faces of a pair differ by their words";
  // Outside every spot, all four bands are the same.
  for (int n = 1; n < 4; ++n) EXPECT_EQ(band(0, elsewhere), band(n, elsewhere)) << n;
  // Two adjacent 40-pixel squares at the top of band 1 must differ.
  EXPECT_NE(picture.copy(0, 386, 40, 40), picture.copy(40, 386, 40, 40)) << "sprite frames differ";
}

TEST(PagePictures, DescriptionFaultsNameTheirLine) {
  // A line without a colon and an unknown field both raise an error naming the file and line.
  for (const char* text : {"titre Essai\n", "1: a\ncouleur: rouge\n"}) {
    try {
      ParsePageDescription(text, "page.txt");
      ADD_FAILURE() << text;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find("page.txt:"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace datatool
