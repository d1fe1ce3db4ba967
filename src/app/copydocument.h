#pragma once
#include "store/documentrecord.h"

namespace app {

class FormMain;

// "&Copier": an article goes to the clipboard as its title and plain text, a
// picture as a bitmap unless its source forbids it; other types are refused
// with text 222.
void CopyDocument(FormMain& window, const store::DocumentRecord& document);

}  // namespace app
