// The pictures of the built sample: one for every image and diagram
// document, in both folders, each readable and small enough for the disc.
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "media/dbipicture.h"
#include "store/documentstore.h"

namespace media {
namespace {

const std::string kMedia = std::string(SAMPLE_OUT) + "/cd1/media/";

std::vector<store::DocumentRecord> Pictured() {
  store::DocumentStore documents(std::string(SAMPLE_OUT) + "/data/");
  std::vector<store::DocumentRecord> found;
  auto record = documents.LoadDocumentByIdent(60019);
  while (record.PrevIdent != -1) record = documents.LoadDocumentByIdent(record.PrevIdent);
  for (;;) {
    if (record.DocType == store::kImage || record.DocType == store::kDiagram) found.push_back(record);
    if (record.NextIdent == -1) return found;
    record = documents.LoadDocumentByIdent(record.NextIdent);
  }
}

TEST(SamplePictures, EveryImageAndDiagramHasItsPictureAndThumbnail) {
  int images = 0, diagrams = 0;
  QSize largest, smallest(100000, 100000);
  for (const auto& d : Pictured()) {
    (d.DocType == store::kImage ? images : diagrams) += 1;
    const QImage picture = ReadPictureFile(PictureFilePath(kMedia + "bmp/", d.MediaName));
    const QImage thumbnail = ReadPictureFile(PictureFilePath(kMedia + "smallbmp/", d.MediaName));
    ASSERT_FALSE(picture.isNull()) << d.Ident;
    ASSERT_FALSE(thumbnail.isNull()) << d.Ident;
    EXPECT_LE(std::filesystem::file_size(PictureFilePath(kMedia + "bmp/", d.MediaName)), 300u * 1024) << d.Ident;
    EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 120) << d.Ident;
    largest = largest.expandedTo(picture.size());
    smallest = smallest.boundedTo(picture.size());
  }
  EXPECT_GE(images, 8);
  EXPECT_GE(diagrams, 4);
  // One picture is larger than any view, one smaller than the smallest.
  EXPECT_GE(largest.width(), 1400);
  EXPECT_LE(smallest.height(), 300);
}

}  // namespace
}  // namespace media
