#pragma once
// Markup faults found outside the article view, reported as the layout reports
// them: one error box each over the window.
#include <QMessageBox>

#include "app/resstring.h"
#include "common/cp1252.h"
#include "hypertext/messagesink.h"

namespace app {

struct MarkupMessageBoxes : hypertext::MessageSink {
  explicit MarkupMessageBoxes(QWidget& window) : parent(window) {}
  void ShowError(const std::string& text) override {
    QMessageBox::critical(&parent, ResString(common::kStrTitle), QString::fromStdString(common::Cp1252ToUtf8(text)));
  }
  QWidget& parent;
};

}  // namespace app
