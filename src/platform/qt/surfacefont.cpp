#include "platform/qt/surfacefont.h"

#include "common/cp1252.h"
#include "common/symbolfont.h"

namespace platform::qt {

SurfaceFont ResolveFont(const FontRequest& wanted) {
  // "Arial", "Courier New" and "MS Serif" reach their metric-compatible
  // stand-ins through fontconfig's substitutions.
  const bool symbol = QString::fromStdString(wanted.name).compare("Symbol", Qt::CaseInsensitive) == 0;
  QFont font(symbol ? QString("DejaVu Sans") : QString::fromStdString(wanted.name));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline);
  return {font, symbol};
}

QString ShownText(std::string_view cp1252, bool symbol) {
  return QString::fromStdString(symbol ? common::SymbolTextToUtf8(cp1252) : common::Cp1252ToUtf8(cp1252));
}

}  // namespace platform::qt
