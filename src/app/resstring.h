#pragma once
// A text of the string table as the widgets take it.
#include <QString>

#include "common/stringtable.h"

namespace app {

inline QString ResString(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace app
