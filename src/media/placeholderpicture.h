#pragma once
#include <QImage>

namespace media {

inline constexpr int kPlaceholderWidth = 200;
inline constexpr int kPlaceholderHeight = 102;

// What stands in for a picture that cannot be read: a folder with the words
// "Erreur de lecture" across it, 200 × 102 pixels in 16 colours.
QImage PlaceholderPicture();

}  // namespace media
