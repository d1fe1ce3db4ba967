#pragma once
// A favourite's notes (code page 1252, CR LF) as a text box holds them, and back.
#include <QString>
#include <string>

#include "common/cp1252.h"

namespace app {

inline QString NotesToText(const std::string& notes) {
  return QString::fromStdString(common::Cp1252ToUtf8(notes)).replace("\r\n", "\n");
}

// A character the code page cannot hold becomes "?".
inline std::string TextToNotes(QString text) {
  return common::Utf8ToCp1252Lossy(text.replace("\r\n", "\n").replace('\n', "\r\n").toStdString());
}

}  // namespace app
