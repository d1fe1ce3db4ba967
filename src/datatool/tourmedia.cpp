/*
 * Produces what the tour tab needs: one picture that stacks one band per tour, and one spoken
 * introduction per tour as a WAV file. Both are indexed by the tours' order in the vector, which
 * also gives the file names. Band k starts at row k × kTourBandHeight and spans the full picture
 * width.
 */
#include "datatool/tourmedia.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "datatool/imagefile.h"
#include "datatool/speech.h"
#include "datatool/wavefile.h"

namespace datatool {
namespace {

constexpr int kDisc = 30;

// A wash in the tour's own hue, its number in a disc and its name beside it;
// the viewer frames the chosen band itself.
void DrawBand(QPainter& painter, int k, const std::string& name) {
  // For example, band 2 covers rows 96 to 143.
  const int top = k * kTourBandHeight;
  // The hue steps 67 degrees per tour from 20 and wraps at 360: tour 0 is 20, tour 1 is 87.
  const QColor hue = QColor::fromHsv((k * 67 + 20) % 360, 80, 240);
  QLinearGradient wash(0, top, kTourPictureWidth, top);
  wash.setColorAt(0.0, hue);
  wash.setColorAt(1.0, Qt::white);
  painter.fillRect(QRect(0, top, kTourPictureWidth, kTourBandHeight), wash);
  // The disc is centred vertically in its band: top + (48 − 30) / 2 = top + 9.
  const QRect disc(8, top + (kTourBandHeight - kDisc) / 2, kDisc, kDisc);
  painter.setPen(QPen(hue.darker(220), 2));
  painter.setBrush(Qt::white);
  painter.drawEllipse(disc);
  QFont font("Liberation Sans");
  font.setPixelSize(15);
  font.setBold(true);
  painter.setFont(font);
  // The label shows k + 1, while the file names and indexes start at 0.
  painter.drawText(disc, Qt::AlignCenter, QString::number(k + 1));
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(hue.darker(300));
  // The name box starts 8 px right of the disc's last column (x 37, so x 45) and is 147 px wide,
  // with word wrap and 2 px margins top and bottom.
  painter.drawText(QRect(disc.right() + 8, top + 2, kTourPictureWidth - disc.right() - 12, kTourBandHeight - 4),
                   Qt::AlignVCenter | Qt::TextWordWrap, QString::fromStdString(name));
}

}  // namespace

void WriteTourPicture(const std::vector<TourSource>& tours, const std::filesystem::path& bitmapFolder) {
  // With no tours the picture would have zero height, so nothing is written.
  if (tours.empty()) return;
  QImage image(kTourPictureWidth, static_cast<int>(tours.size()) * kTourBandHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t k = 0; k < tours.size(); ++k) DrawBand(painter, static_cast<int>(k), tours[k].name);
  // Painting must end before the image is saved.
  painter.end();
  SaveImage(image, bitmapFolder / "_channel.dbi", "PNG");
}

void WriteTourIntroductions(const std::vector<TourSource>& tours, const std::filesystem::path& waveFolder) {
  // Tour k's introduction goes to velchnk.wav. Its index matches its tour number because
  // ReadTourSources returns tours in number order.
  for (std::size_t k = 0; k < tours.size(); ++k)
    WriteWaveFile(waveFolder / ("velchn" + std::to_string(k) + ".wav"),
                  SpeakFrench(tours[k].introduction, tours[k].file.string()));
}

}  // namespace datatool
