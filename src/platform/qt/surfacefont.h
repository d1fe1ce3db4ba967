#pragma once
// The fonts of the system's texts as Qt draws them, shared by the screen and
// the printer surfaces; each surface sets the size in its own units.
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/drawingsurface.h"

namespace platform::qt {

struct SurfaceFont {
  QFont font;     // name, weight, slant and underline; no size yet
  bool symbol = false;  // the Symbol font's codes stand for other characters
};

SurfaceFont ResolveFont(const FontRequest& wanted);

// The text as the font shows it.
QString ShownText(std::string_view cp1252, bool symbol);

}  // namespace platform::qt
