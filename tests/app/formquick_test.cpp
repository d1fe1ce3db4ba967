// Quick search: the letter typed over the main window, then a keyword or full-text search.
#include "app/forms/formquick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/resstring.h"

namespace app {
namespace {

// One quick search that finds a document when `found` says so and answers
// its question with `answer`; lookups and questions are recorded.
class Quick {
 public:
  // The lookup callback records each text it is given and answers `found`; the ask callback
  // records each question and answers `answer`. Showing, activating and processing events before
  // any test runs lets the form settle its focus and caret, which the first test checks.
  explicit Quick(const QString& letter, bool found = false, bool answer = false)
      : form(letter, [this, found](const QString& text) {
          lookups.push_back(text);
          return found;
        }) {
    form.SetAsk([this, answer](const QString& question) {
      questions.push_back(question);
      return answer;
    });
    form.show();
    form.activateWindow();
    QApplication::processEvents();
  }
  QLineEdit* Word() const { return form.findChild<QLineEdit*>("Stichwort"); }
  void Click(const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
  // Each character goes as its own key press with key code 0 and only the text set. It is sent
  // straight to the line edit, so it reaches the box whatever has the focus.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(Word(), &press);
    }
  }

  FormQuick form;
  QStringList lookups;
  QStringList questions;
};

// Opened with "B", the caret sits after the letter, so typing "al" appends to it and gives "Bal"
// instead of replacing the selected letter.
TEST(FormQuick, OpensWithTheCaretAfterTheLetter) {
  Quick quick("B");
  EXPECT_EQ(quick.form.windowTitle(), "Recherche rapide");
  EXPECT_EQ(quick.form.size(), QSize(484, 120));
  // The window flags carry no close button, so a user can only leave through the buttons or
  // Escape.
  EXPECT_FALSE(quick.form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(quick.form.findChild<QPushButton*>("btnOK")->isDefault());
  EXPECT_EQ(quick.form.focusWidget(), quick.Word());
  EXPECT_EQ(quick.Word()->cursorPosition(), 1);
  quick.Type("al");
  EXPECT_EQ(quick.Word()->text(), "Bal") << "the letter must not be typed over";
  EXPECT_EQ(quick.form.Text(), "Bal");
}

// Each row clicks one button on a form opened with "Bal" and checks the outcome, whether the form
// is still shown, the QDialog result, and which callbacks ran.
TEST(FormQuick, EachButtonEndsAsItShould) {
  using Outcome = FormQuick::Outcome;
  struct Case {
    const char* button;
    bool found, answer;
    Outcome outcome;
    bool open;         // still on screen after the click
    bool looked, asked;
  };
  // Row two asks about full text, hears no, and ends cancelled yet still on screen. Row three
  // hears yes and goes to full text. ftrGO skips both callbacks, and btnCnancel cancels even when
  // both callbacks would say yes.
  const Case cases[] = {
      {"btnOK", true, false, Outcome::kDocument, false, true, false},
      {"btnOK", false, false, Outcome::kCancelled, true, true, true},
      {"btnOK", false, true, Outcome::kFullText, false, true, true},
      {"ftrGO", false, false, Outcome::kFullText, false, false, false},
      {"btnCnancel", true, true, Outcome::kCancelled, false, false, false},
  };
  for (const Case& c : cases) {
    Quick quick("Bal", c.found, c.answer);
    quick.Click(c.button);
    // Labels each failure with the row, for example "btnOK found OK" when both flags are set.
    const std::string what = std::string(c.button) + (c.found ? " found" : "") + (c.answer ? " OK" : "");
    EXPECT_EQ(quick.form.Result(), c.outcome) << what;
    EXPECT_EQ(quick.form.isVisible(), c.open) << what;
    // Every outcome except kCancelled must leave QDialog::Accepted. That includes row two, where
    // the form stays open but its result is already Rejected.
    const bool accepted = c.outcome != Outcome::kCancelled;
    EXPECT_EQ(quick.form.result(), accepted ? QDialog::Accepted : QDialog::Rejected) << what;
    EXPECT_EQ(quick.lookups, c.looked ? QStringList{"Bal"} : QStringList{}) << what;
    EXPECT_EQ(quick.questions, c.asked ? QStringList{ResString(common::kStrAskFullText)} : QStringList{}) << what;
    EXPECT_EQ(quick.form.Text(), "Bal") << what;
  }
}

// Escape cancels even though this form would find a document and accept full text, and it never
// looks the text up.
TEST(FormQuick, EscapeCancels) {
  Quick quick("B", true, true);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&quick.form, &escape);
  EXPECT_FALSE(quick.form.isVisible());
  EXPECT_EQ(quick.form.Result(), FormQuick::Outcome::kCancelled);
  EXPECT_TRUE(quick.lookups.isEmpty());
}

}  // namespace
}  // namespace app
