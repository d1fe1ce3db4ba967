#pragma once
// What the article pane shows, read as a reader's eye reads it: where there is
// ink, how far apart the lines are, where the links are.
#include <QImage>
#include <QString>
#include <optional>

namespace e2e {

class PanePicture {
 public:
  explicit PanePicture(QImage image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // Share of the pixels of rows [top, bottom) that are ink (dark).
  double InkShare(int top, int bottom) const;
  // The smallest ink share of the three horizontal thirds.
  double LeastInkOfThirds() const;
  // Pixels of `later` that differ from this picture moved up by `dy` rows
  // (down when negative), over the rows both pictures show; -1 when they
  // share no row or differ in size.
  long DifferencesAfterMovingUp(const PanePicture& later, int dy) const;
  // The tallest band of rows without ink.
  int LongestBlankRun() const;
  // The usual distance between the tops of two successive lines of text.
  int LinePitch() const;
  // The rightmost column with ink, -1 when there is none.
  int RightmostInk() const;
  // A pixel in the colour of unvisited links, if the pane shows one.
  std::optional<QPoint> LinkPixel() const;
  // The box around everything drawn in the red of a highlighted link; empty
  // when nothing is.
  QRect HighlightBounds() const;

  // Keeps the picture as /tmp/e2e-<name>.png, to be looked at.
  void Save(const QString& name) const;

 private:
  bool IsInk(int x, int y) const;
  int InkInRow(int y) const;

  QImage image_;
};

}  // namespace e2e
