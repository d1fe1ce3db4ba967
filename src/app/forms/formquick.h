#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;

namespace app {

// Quick search: opened by typing a letter over the main window, it takes the
// rest of the word and looks it up as a keyword or in the full text.
class FormQuick : public QDialog {
  Q_OBJECT
 public:
  enum class Outcome { kCancelled, kDocument, kFullText };

  // `letter` is what the user has typed so far. `findDocument` looks the text up
  // as a keyword and returns true when it found a document, which the caller
  // keeps and shows once the dialog is closed.
  FormQuick(const QString& letter, std::function<bool(const QString&)> findDocument, QWidget* parent = nullptr);
  // Replaces the OK/Cancel message box; the function returns true for OK.
  void SetAsk(std::function<bool(const QString&)> ask);

  // kCancelled unless the dialog was accepted.
  Outcome Result() const { return outcome_; }
  QString Text() const;

  void setVisible(bool visible) override;

 private:
  void LookUpKeyword();
  void SearchFullText();

  std::function<bool(const QString&)> findDocument_;
  std::function<bool(const QString&)> ask_;
  Outcome outcome_ = Outcome::kCancelled;
  QLineEdit* word_;
};

}  // namespace app
