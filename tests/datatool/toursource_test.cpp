/*
 * Tests the tour sources, read from a folder with one .txt file per tour. Each file holds a "Nom:"
 * line, an "Introduction:" line, then stops written as a document number followed by a title.
 * ReadTourSources orders the tours by the number before the dash in each file name and passes over
 * the .md file. Its result feeds CheckTourStops, which matches the stops against the known
 * documents, and WriteTourFiles and WriteTourPicture, which write the record files and one
 * picture.
 */
#include "datatool/toursource.h"

#include <QImage>
#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "datatool/tourmedia.h"
#include "favourites/tourfile.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// A comment line and an empty line may appear, and the spaces around a stop's title are trimmed.
const char* const kTour = "# une visite\nNom: Histoire\nIntroduction: Bonjour.\n\n1001 Lascaux\n1002   Rome antique  \n";

TEST(TourSourceTest, ToursAreNumberedByTheirFilesAndCompiledToRecords) {
  TempFolder folder;
  WriteFile(folder.path() / "1-arts.txt", "Nom: Arts\nIntroduction: Voici.\n2002 Molière\n");
  WriteFile(folder.path() / "0-histoire.txt", kTour);
  WriteFile(folder.path() / "lisez-moi.md", "pas une visite");
  const auto tours = ReadTourSources(folder.path());
  ASSERT_EQ(tours.size(), 2u);
  EXPECT_EQ(tours[0].name, "Histoire");
  EXPECT_EQ(tours[0].introduction, "Bonjour.");
  ASSERT_EQ(tours[0].stops.size(), 2u);
  EXPECT_EQ(tours[0].stops[1].title, "Rome antique");
  EXPECT_EQ(tours[1].stops[0].title, "Moli\xe8re");
  EXPECT_NO_THROW(CheckTourStops(tours, {1001, 1002, 2002}));

  const auto data = folder.path() / "data";
  std::filesystem::create_directories(data);
  // Tour n is written to varelo99.cn, so tours[1] goes to c1. Its stop reads back with the
  // document 2002 and not yet visited. The c0 file's size is one record per stop, two here.
  WriteTourFiles(tours, data);
  const auto second = favourites::ReadTourFile((data / "varelo99.c1").string());
  ASSERT_TRUE(second);
  ASSERT_EQ(second->stops.size(), 1u);
  EXPECT_EQ(second->stops[0].ident, 2002);
  EXPECT_FALSE(second->stops[0].visited);
  EXPECT_EQ(std::filesystem::file_size(data / "varelo99.c0"), 2 * favourites::kTourRecordSize);

  // The picture stacks one band per tour at a fixed width, so two tours give twice the band
  // height.
  WriteTourPicture(tours, data);
  const QImage picture(QString::fromStdString((data / "_channel.dbi").string()), "PNG");
  EXPECT_EQ(picture.height(), 2 * kTourBandHeight);
  EXPECT_EQ(picture.width(), kTourPictureWidth);
}

TEST(TourSourceTest, AStopWhoseDocumentIsMissingIsRefused) {
  TempFolder folder;
  WriteFile(folder.path() / "0-histoire.txt", kTour);
  const auto tours = ReadTourSources(folder.path());
  try {
    // The refusal names both the missing document, 1002, and the source file that lists it.
    CheckTourStops(tours, {1001});
    FAIL() << "a stop without its document was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("1002"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("0-histoire.txt"), std::string::npos) << e.what();
  }
}

// Each case gets a fresh folder holding just that one file. A lone tour must be numbered 0, so a
// name without a number or starting at 1 is refused. A tour needs a name, an introduction and at
// least one stop. Each stop needs a document number that is not negative and a title of at most 30
// code page 1252 characters.
TEST(TourSourceTest, FaultsOfTheSourcesAreRefused) {
  const struct {
    const char* what;
    const char* file;
    std::string text;
  } cases[] = {
      {"no number", "histoire.txt", kTour},
      {"numbers with a gap", "1-histoire.txt", kTour},
      {"no name", "0-a.txt", "Introduction: x\n1001 Lascaux\n"},
      {"no introduction", "0-a.txt", "Nom: x\n1001 Lascaux\n"},
      {"no stop", "0-a.txt", "Nom: x\nIntroduction: y\n"},
      {"no title", "0-a.txt", "Nom: x\nIntroduction: y\n1001\n"},
      {"no ident", "0-a.txt", "Nom: x\nIntroduction: y\nLascaux\n"},
      {"negative ident", "0-a.txt", "Nom: x\nIntroduction: y\n-5 Lascaux\n"},
      {"title too long", "0-a.txt", "Nom: x\nIntroduction: y\n1001 " + std::string(31, 'a') + "\n"},
      {"title outside cp1252", "0-a.txt", "Nom: x\nIntroduction: y\n1001 \xe4\xb8\xad\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteFile(folder.path() / c.file, c.text);
    EXPECT_THROW(ReadTourSources(folder.path()), SourceError) << c.what;
  }
}

}  // namespace
}  // namespace datatool
