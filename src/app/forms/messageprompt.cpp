/*
 * Implements favourites::UserPrompt with modal QMessageBox dialogs. Exec builds a box with the
 * mapped icon, uses the program's title when the given title is empty, runs the box and returns
 * the button pressed. Notice offers only OK; AskYesNo is true only for Yes.
 */
#include "app/forms/messageprompt.h"

#include <QMessageBox>

#include "app/resstring.h"

namespace app {
namespace {

// Information, and any value not listed, gives the information icon.
QMessageBox::Icon BoxIcon(favourites::PromptIcon icon) {
  switch (icon) {
    case favourites::PromptIcon::Warning:
      return QMessageBox::Warning;
    case favourites::PromptIcon::Question:
      return QMessageBox::Question;
    case favourites::PromptIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

int Exec(QWidget& parent, const std::string& text, favourites::PromptIcon icon, const std::string& title,
         QMessageBox::StandardButtons buttons) {
  QMessageBox box(BoxIcon(icon), title.empty() ? ResString(common::kStrTitle) : QString::fromStdString(title),
                  QString::fromStdString(text), buttons, &parent);
  return box.exec();
}

}  // namespace

void MessagePrompt::Notice(const std::string& text, favourites::PromptIcon icon, const std::string& title) {
  Exec(parent_, text, icon, title, QMessageBox::Ok);
}

bool MessagePrompt::AskYesNo(const std::string& text, favourites::PromptIcon icon) {
  // Any result other than Yes counts as no.
  return Exec(parent_, text, icon, {}, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace app
