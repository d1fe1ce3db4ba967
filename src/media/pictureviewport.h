#pragma once
// Where the picture frame, its scroll bars and the corner square go when a
// picture is shown in the main window's viewport. Everything is in twips.
namespace media {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct ScrollBarPlace {
  bool shown = false;
  Rect place;       // inside the frame
  int maximum = 0;  // the hidden part of the picture; the value starts at 0
  bool operator==(const ScrollBarPlace&) const = default;
};

struct ViewportLayout {
  Rect frame;                  // outer bounds of the frame, border included
  ScrollBarPlace horizontal;   // the bar along the bottom edge
  ScrollBarPlace vertical;     // the bar along the right edge
  bool cornerShown = false;    // exactly when both bars are
  Rect corner;
};

struct ViewportMetrics {
  int pictureWidth = 0;
  int pictureHeight = 0;
  int border = 0;              // outer minus inner width of the frame
  int verticalBarWidth = 0;
  int horizontalBarHeight = 0;
};

// The free area of an image document: from the headline bar's left edge and
// the line below the headline to 100 twips short of the sidebar and of the
// caption band.
struct ImageSpace {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Places the bars in a frame whose inner size is `innerWidth` × `innerHeight`.
// Shared by every view that scrolls a picture; `frame` is left to the caller.
ViewportLayout PlaceScrollBars(int innerWidth, int innerHeight, bool horizontal, bool vertical,
                               const ViewportMetrics& m);

// An image document's picture: centred in each direction where it is smaller
// than the space, with a bar in each direction where it is not.
ViewportLayout LayOutImagePicture(const ImageSpace& space, const ViewportMetrics& m);

}  // namespace media
