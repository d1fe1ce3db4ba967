/*
 * Computes the viewport's geometry in twips from plain numbers. LayOutImagePicture decides which
 * bars an image needs and how large the frame is. It then passes the inner size to
 * PlaceScrollBars, which places the bars and the corner square inside it.
 */
#include "media/pictureviewport.h"

namespace media {

ViewportLayout PlaceScrollBars(int innerWidth, int innerHeight, bool horizontal, bool vertical,
                               const ViewportMetrics& m) {
  const bool both = horizontal && vertical;
  // With both bars each one is shortened by the other's thickness, and the
  // picture hides that much more behind it.
  const int vBar = both ? m.verticalBarWidth : 0;
  const int hBar = both ? m.horizontalBarHeight : 0;
  ViewportLayout layout;
  if (horizontal) {
    // The maximum is the picture's width less what stays visible beside the vertical bar, which is
    // innerWidth − vBar.
    layout.horizontal = {true,
                         {0, innerHeight - m.horizontalBarHeight, innerWidth - vBar, m.horizontalBarHeight},
                         m.pictureWidth - innerWidth + vBar};
  }
  if (vertical) {
    layout.vertical = {true,
                       {innerWidth - m.verticalBarWidth, 0, m.verticalBarWidth, innerHeight - hBar},
                       m.pictureHeight - innerHeight + hBar};
  }
  layout.cornerShown = both;
  if (both) {
    // A square as wide as the vertical bar, in the corner where the two bars meet.
    layout.corner = {innerWidth - m.verticalBarWidth, innerHeight - m.horizontalBarHeight, m.verticalBarWidth,
                     m.verticalBarWidth};
  }
  return layout;
}

ViewportLayout LayOutImagePicture(const ImageSpace& space, const ViewportMetrics& m) {
  int left = space.left;
  int top = space.top;
  // The space is first measured as if both bars were there.
  int width = space.right - space.left - m.border - m.verticalBarWidth;
  int height = space.bottom - space.top - m.border - m.horizontalBarHeight;
  // Example with picture 3000 × 4000, space 5000 × 3000, border 30 and bars 255. Width 4715
  // exceeds 3000, so there is no horizontal bar and left moves in by 857. Height 2715 is short of
  // 4000, so the vertical bar appears and width grows to 3255. That bar then sits at x 3000, 2715
  // high, with maximum 1285.
  const bool horizontal = width <= m.pictureWidth;
  if (!horizontal) {
    left += (width - m.pictureWidth) / 2;
    width = m.pictureWidth;
  }
  const bool vertical = height <= m.pictureHeight;
  if (vertical) {
    width += m.verticalBarWidth;
  } else {
    top += (height - m.pictureHeight) / 2;
    height = m.pictureHeight + (horizontal ? m.horizontalBarHeight : 0);
  }
  ViewportLayout layout = PlaceScrollBars(width, height, horizontal, vertical, m);
  layout.frame = {left, top, width + m.border, height + m.border};
  return layout;
}

}  // namespace media
