/*
 * Tests the loading of .dbi pictures from a disc folder. The loader must recognise PNG, JPEG and
 * BMP by their bytes and keep a palette picture's depth. It must find files whose requested names
 * carry blank or zero padding, or accented bytes written differently from the name on disk. Any
 * missing or unreadable file must give the fixed placeholder picture. Each picture is encoded in
 * memory with Qt and written into a temporary "cd" folder. It is then read back through
 * LoadDbiPicture, LoadInlinePicture or ReadPictureFile.
 */
#include "media/dbipicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "media/placeholderpicture.h"
#include "support/tempfolder.h"

namespace media {
namespace {

// A small picture with a different colour in three corners, so that a
// decoder that flips or shifts it is caught. The blocks match JPEG's own
// 8 × 8 blocks, so its colours survive compression.
QImage Corners() {
  // 24 × 16 is three 8-wide columns by two 8-high rows. The top left is red, the top right blue,
  // the bottom left green, and the rest stays white.
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(0, 0, 8, 8, QColor(255, 0, 0));
  painter.fillRect(16, 0, 8, 8, QColor(0, 0, 255));
  painter.fillRect(0, 8, 8, 8, QColor(0, 160, 0));
  return image;
}

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Quality 100 keeps JPEG's loss small; the checks below still leave room for it.
  image.save(&buffer, format, 100);
  return bytes.toStdString();
}

// Compares every pixel and the format with a fresh placeholder, so a changed placeholder does not
// break the tests.
bool IsPlaceholder(const QImage& image) { return image == PlaceholderPicture(); }

class DbiPicture : public ::testing::Test {
 protected:
  // The name may include a subfolder, as the inline test uses.
  void Put(const std::string& name, const std::string& bytes) { testsupport::WriteFile(cd.path() / name, bytes); }
  testsupport::TempFolder cd{"cd"};
};

TEST_F(DbiPicture, FormatIsTakenFromTheContentNotTheName) {
  for (const char* format : {"PNG", "JPEG", "BMP"}) {
    // The same file name is rewritten for every format, so only the content can tell the loader
    // which decoder to use.
    Put("pic.dbi", Encoded(Corners(), format));
    const QImage loaded = LoadDbiPicture(cd.slash(), "pic");
    ASSERT_EQ(loaded.size(), QSize(24, 16)) << format;
    // JPEG is lossy: a corner keeps its dominant channel.
    EXPECT_GT(qRed(loaded.pixel(0, 0)), 200) << format;
    EXPECT_GT(qBlue(loaded.pixel(23, 0)), 200) << format;
    EXPECT_GT(qGreen(loaded.pixel(0, 15)), 100) << format;
    // The green block is 0,160,0: green above 100 and red below 100 tell it from white or red.
    EXPECT_LT(qRed(loaded.pixel(0, 15)), 100) << format;
  }
}

TEST_F(DbiPicture, PaletteFileKeepsItsDepth) {
  // A PNG saved from an Indexed8 image carries a palette; the loader must not widen it to 32 bits.
  Put("pal.dbi", Encoded(Corners().convertToFormat(QImage::Format_Indexed8), "PNG"));
  EXPECT_EQ(LoadDbiPicture(cd.slash(), "pal").format(), QImage::Format_Indexed8);
}

TEST_F(DbiPicture, NameFieldPaddingIsDropped) {
  Put("loire.dbi", Encoded(Corners(), "PNG"));
  EXPECT_EQ(LoadDbiPicture(cd.slash(), "loire   ").size(), QSize(24, 16));
  // Built with an explicit length of 8, so the three zero bytes stay in the string rather than
  // ending it.
  EXPECT_EQ(LoadDbiPicture(cd.slash(), std::string("loire\0\0\0", 8)).size(), QSize(24, 16));
}

TEST_F(DbiPicture, AccentedNameIsFoundOnDisk) {
  Put("\xc3\xa9t\xc3\xa9.dbi", Encoded(Corners(), "PNG"));
  EXPECT_EQ(LoadDbiPicture(cd.slash(), "\xe9t\xe9").size(), QSize(24, 16));
}

TEST_F(DbiPicture, UnreadableFilesGiveThePlaceholder) {
  const std::string png = Encoded(Corners(), "PNG");
  const std::string jpeg = Encoded(Corners(), "JPEG");
  // Cut inside its picture data, past the header and tables.
  const std::string bigJpeg = Encoded(Corners().scaled(240, 160), "JPEG");
  struct Bad { const char* what; std::string bytes; };
  for (const Bad& bad : {Bad{"truncated", png.substr(0, png.size() / 2)},
                         Bad{"truncated JPEG", jpeg.substr(0, jpeg.size() / 2)},
                         Bad{"JPEG without its last bytes", bigJpeg.substr(0, bigJpeg.size() - 40)},
                         Bad{"header only", png.substr(0, 8)},
                         Bad{"empty", ""}, Bad{"text", "Ident: 1\nType: 2\n"},
                         Bad{"garbage after a PNG signature", png.substr(0, 8) + std::string(200, '\x7f')}}) {
    Put("bad.dbi", bad.bytes);
    // The raw reader must return a null image, and the loader must turn that into the placeholder.
    EXPECT_TRUE(ReadPictureFile((cd.path() / "bad.dbi").string()).isNull()) << bad.what;
    EXPECT_TRUE(IsPlaceholder(LoadDbiPicture(cd.slash(), "bad"))) << bad.what;
  }
}

TEST_F(DbiPicture, MissingFileOrAbsentDiscGivesThePlaceholder) {
  EXPECT_TRUE(IsPlaceholder(LoadDbiPicture(cd.slash(), "absent")));
  // A folder that does not exist plays the part of a disc that is not in the drive.
  EXPECT_TRUE(IsPlaceholder(LoadDbiPicture((cd.path() / "nodisc").string() + "/", "loire")));
  EXPECT_TRUE(IsPlaceholder(LoadDbiPicture("", "")));
}

TEST_F(DbiPicture, InlinePicturesComeFromTheirOwnFolder) {
  Put("smallbmp/abeille.dbi", Encoded(Corners().scaled(12, 8), "PNG"));
  Put("bmp/abeille.dbi", Encoded(Corners(), "PNG"));
  // The name is trimmed of its blanks. The 12 × 8 size shows the picture came from smallbmp rather
  // than bmp.
  EXPECT_EQ(LoadInlinePicture(cd.slash() + "smallbmp/", " abeille ").size(), QSize(12, 8));
  EXPECT_TRUE(IsPlaceholder(LoadInlinePicture(cd.slash() + "smallbmp/", "absent")));
}

TEST(Placeholder, IsASixteenColourPictureOfItsFixedSize) {
  const QImage placeholder = PlaceholderPicture();
  EXPECT_EQ(placeholder.size(), QSize(kPlaceholderWidth, kPlaceholderHeight));
  EXPECT_EQ(placeholder.format(), QImage::Format_Indexed8);
  EXPECT_LE(placeholder.colorCount(), 16);
  // The words are written in red across the folder.
  int red = 0;
  for (int y = 0; y < placeholder.height(); ++y)
    for (int x = 0; x < placeholder.width(); ++x) red += placeholder.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace media
