#pragma once
// Web addresses of the texts (cp1252): opened in the user's browser, or put on
// the clipboard for them.
#include <string>

class QWidget;

namespace views {

// Only web addresses leave the program; anything else stays inert.
void OpenUrl(const std::string& address);
// Puts the address on the clipboard and tells the user so (text 239).
void CopyUrl(QWidget* parent, const std::string& address);

}  // namespace views
