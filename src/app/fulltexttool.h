#pragma once
// The "Texte" tab of the search tool: the search box, the AND/OR choice, the
// button, the progress bar and the hint above them, around one full-text
// search at a time on the user-interface thread.
#include <QObject>
#include <functional>

#include "search/fulltextsearch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace app {

class ToolKitPanel;

class FullTextTool : public QObject, search::SearchFeedback {
  Q_OBJECT
 public:
  // `listResults` shows the results in the keyword list once a search has run.
  FullTextTool(ToolKitPanel& tool, search::SearchToolState& state, const store::KeywordFiles& keywords,
               const store::FullTextFile& index, std::function<void()> listResults);

  // One whole search of the text in the box, with the mode chosen beside it.
  void Search();
  // The tab was selected: the box takes the focus, the bar stays hidden.
  void Enter();
  QLineEdit& Text() const { return *text_; }
  QComboBox& Mode() const { return *mode_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Message(int number, const std::string& text) override;
  void Progress(int value) override;
  void Busy(bool busy);
  void ShowHint(int number);

  search::SearchToolState& state_;
  const store::KeywordFiles& keywords_;
  const store::FullTextFile& index_;
  std::function<void()> listResults_;
  QLineEdit* text_;
  QComboBox* mode_;
  QPushButton* go_;
  QProgressBar* progress_;
  QLabel* hint_;
};

}  // namespace app
