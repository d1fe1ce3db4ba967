#pragma once
// The OK/Cancel question of the search dialogs, kept behind a function so that
// tests can answer it without a message box.
#include <QMessageBox>
#include <QString>
#include <functional>

#include "app/resstring.h"

namespace app {

// Asks over `parent` under the program's title; true when the user chooses OK.
inline std::function<bool(const QString&)> OkCancelQuestion(QWidget* parent) {
  return [parent](const QString& question) {
    return QMessageBox::question(parent, ResString(common::kStrTitle), question,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
}

}  // namespace app
