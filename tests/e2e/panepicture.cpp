/*
 * Reads a grab of the article pane by ink and colour, scanning the RGB32 copy kept at construction
 * pixel by pixel, with no other state. A pixel is ink when its grey is below 128; runs of rows
 * with ink make lines, from which blank bands, ink shares, line pitch and the rightmost ink are
 * counted. Links and highlights are found by colour thresholds rather than by ink.
 * DifferencesAfterMovingUp compares two same-sized pictures to tell whether the pane scrolled by a
 * given number of rows.
 */
#include "e2e/panepicture.h"

#include <algorithm>
#include <vector>

namespace e2e {
namespace {

// Text is black, links dark blue, headings may be coloured but dark.
constexpr int kInkGrey = 128;

}  // namespace

// Converting to RGB32 is what lets IsInk and DifferencesAfterMovingUp read each scan line as an
// array of QRgb words.
PanePicture::PanePicture(QImage image) : image_(std::move(image).convertToFormat(QImage::Format_RGB32)) {}

bool PanePicture::IsInk(int x, int y) const {
  // No bounds check: callers keep x and y inside the image.
  return qGray(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]) < kInkGrey;
}

int PanePicture::InkInRow(int y) const {
  int ink = 0;
  for (int x = 0; x < Width(); ++x) ink += IsInk(x, y) ? 1 : 0;
  return ink;
}

double PanePicture::InkShare(int top, int bottom) const {
  // Clamps to the image: top -5 and bottom 20 on a 10-row picture count rows 0 to 9.
  top = std::max(top, 0);
  bottom = std::min(bottom, Height());
  if (bottom <= top || Width() == 0) return 0;
  long ink = 0;
  for (int y = top; y < bottom; ++y) ink += InkInRow(y);
  return static_cast<double>(ink) / (static_cast<double>(bottom - top) * Width());
}

double PanePicture::LeastInkOfThirds() const {
  // The last third takes the remainder: a height of 10 gives rows [0,3), [3,6) and [6,10).
  const int third = Height() / 3;
  return std::min({InkShare(0, third), InkShare(third, 2 * third), InkShare(2 * third, Height())});
}

long PanePicture::DifferencesAfterMovingUp(const PanePicture& later, int dy) const {
  if (later.image_.size() != image_.size() || std::abs(dy) >= Height()) return -1;
  long differences = 0;
  // Row y of `later` is compared with row y + dy of this picture; for dy 5 and a height of 100, y
  // runs 0 to 94, for dy -5 it runs 5 to 99.
  for (int y = std::max(0, -dy); y < std::min(Height(), Height() - dy); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(later.image_.constScanLine(y));
    const auto* before = reinterpret_cast<const QRgb*>(image_.constScanLine(y + dy));
    for (int x = 0; x < Width(); ++x) differences += now[x] != before[x] ? 1 : 0;
  }
  return differences;
}

int PanePicture::LongestBlankRun() const {
  int longest = 0;
  int run = 0;
  for (int y = 0; y < Height(); ++y) {
    run = InkInRow(y) > 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int PanePicture::LinePitch() const {
  // A line is a run of rows with ink; the pitch is the median distance
  // between the tops of successive runs.
  std::vector<int> tops;
  bool inLine = false;
  for (int y = 0; y < Height(); ++y) {
    const bool ink = InkInRow(y) > 0;
    if (ink && !inLine) tops.push_back(y);
    inLine = ink;
  }
  // Fewer than three line tops give fewer than two distances, too few for a usual pitch, so 0.
  if (tops.size() < 3) return 0;
  std::vector<int> pitches;
  for (std::size_t i = 1; i < tops.size(); ++i) pitches.push_back(tops[i] - tops[i - 1]);
  // Picks the upper middle of the distances: tops 0, 20, 40, 70 give 20, 20, 30 and a pitch of 20.
  std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2), pitches.end());
  return pitches[pitches.size() / 2];
}

int PanePicture::RightmostInk() const {
  // Columns are scanned from the right, so the first ink met is the rightmost.
  for (int x = Width() - 1; x >= 0; --x)
    for (int y = 0; y < Height(); ++y)
      if (IsInk(x, y)) return x;
  return -1;
}

std::optional<QPoint> PanePicture::LinkPixel() const {
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x) {
      const QColor c = image_.pixelColor(x, y);
      // Rows are scanned top down, so this is the first link-coloured pixel in reading order.
      if (c.red() < 40 && c.green() < 40 && c.blue() > 150) return QPoint(x, y);
    }
  return std::nullopt;
}

QRect PanePicture::HighlightBounds() const {
  QRect bounds;
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x) {
      const QColor c = image_.pixelColor(x, y);
      // Unites one-pixel rects into the box; a default QRect stays empty when nothing matches.
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) bounds |= QRect(x, y, 1, 1);
    }
  return bounds;
}

void PanePicture::Save(const QString& name) const { image_.save("/tmp/e2e-" + name + ".png"); }

}  // namespace e2e
