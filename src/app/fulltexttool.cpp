/*
 * Connects the full-text controls of the search tool to search::RunFullTextSearch. The tool acts
 * as the search's SearchFeedback, so the search can move the progress bar and show messages. The
 * controls are looked up by name in the ToolKitPanel, which must already be built. Results land in
 * the shared SearchToolState and are shown through the listResults callback.
 */
#include "app/fulltexttool.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "store/storeerror.h"

namespace app {

// Parented to the panel, so it is deleted along with it; the referenced state, keyword files and
// index must outlive it.
FullTextTool::FullTextTool(ToolKitPanel& tool, search::SearchToolState& state, const store::KeywordFiles& keywords,
                           const store::FullTextFile& index, std::function<void()> listResults)
    : QObject(&tool),
      state_(state),
      keywords_(keywords),
      index_(index),
      listResults_(std::move(listResults)),
      text_(tool.findChild<QLineEdit*>("ftrText")),
      mode_(tool.findChild<QComboBox*>("ftrMode")),
      go_(tool.findChild<QPushButton*>("goFTR")),
      progress_(tool.findChild<QProgressBar*>("ftrProgress")),
      hint_(tool.findChild<QLabel*>("ftrAnleitung")) {
  ShowHint(common::kStrFtrHintEmpty);
  mode_->setCurrentIndex(0);
  connect(go_, &QPushButton::clicked, this, &FullTextTool::Search);
  connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) {
    ShowHint(text.isEmpty() ? common::kStrFtrHintEmpty : common::kStrFtrHintReady);
  });
  // The filter lets Return and Enter in the box be caught before the line edit handles them.
  text_->installEventFilter(this);
}

void FullTextTool::Enter() {
  progress_->hide();
  text_->setFocus();
}

bool FullTextTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      go_->setFocus();
      Search();
      // Returning true keeps the key from reaching the line edit.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void FullTextTool::Search() {
  mode_->hide();
  go_->hide();
  progress_->setValue(0);
  progress_->show();
  text_->setFocus();
  // Lets the widget swap paint before the search blocks this thread.
  QCoreApplication::processEvents();
  Busy(true);
  // Combo index 1 searches with OR (any criterion); every other index searches with AND.
  const auto mode = mode_->currentIndex() == 1 ? search::FullTextMode::kAny : search::FullTextMode::kAll;
  try {
    if (search::RunFullTextSearch(common::Utf8ToCp1252Lossy(text_->text().toStdString()), mode, state_, keywords_,
                                  index_, *this) != search::SearchEnd::kNotRun) {
      // The results hint appears only when ResultEnd is above 1. List mode 2 is set before the
      // callback shows the list, and the list is shown only when the search reports an end other
      // than kNotRun.
      if (state_.ResultEnd > 1) ShowHint(common::kStrFtrHintResults);
      state_.ListMode = 2;
      listResults_();
    }
  } catch (const store::StoreError&) {
    Message(common::kStrIndexUnreadable, ResString(common::kStrIndexUnreadable).toStdString());
  }
  Busy(false);
  progress_->hide();
  mode_->show();
  go_->show();
}

void FullTextTool::Busy(bool busy) {
  // Override cursors form a stack, so every Busy(true) needs a matching Busy(false).
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

// The message number is ignored; only the text is shown.
void FullTextTool::Message(int, const std::string& text) {
  // The hourglass would otherwise stand over the message box too.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  QMessageBox::information(text_->window(), ResString(common::kStrTitle), QString::fromStdString(text));
  QApplication::restoreOverrideCursor();
}

void FullTextTool::Progress(int value) { progress_->setValue(value); }

void FullTextTool::ShowHint(int number) { hint_->setText(ResString(number)); }

}  // namespace app
