#include "platform/qt/surfacefont.h"

#include "common/cp1252.h"
#include "common/symbolfont.h"

namespace platform::qt {

SurfaceFont ResolveFont(const FontSpec& spec) {
  // "Arial", "Courier New" and "MS Serif" reach their metric-compatible
  // stand-ins through fontconfig's substitutions.
  const bool symbol = QString::fromStdString(spec.name).compare("Symbol", Qt::CaseInsensitive) == 0;
  QFont font(symbol ? QString("DejaVu Sans") : QString::fromStdString(spec.name));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return {font, symbol};
}

QString ShownText(std::string_view cp1252, bool symbol) {
  return QString::fromStdString(symbol ? common::SymbolTextToUtf8(cp1252) : common::Cp1252ToUtf8(cp1252));
}

}  // namespace platform::qt
