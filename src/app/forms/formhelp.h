#pragma once
#include <QString>
#include <QWidget>
#include <vector>

#include "common/helpfile.h"

class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace app {

// The help window: the list of topics on the left, the chosen topic on the
// right. It is not modal, so pupils can read it beside the document. The help
// file is read at the first call; when it is missing or damaged each call says
// so in a message box instead of opening the window.
class FormHelp : public QWidget {
  Q_OBJECT
 public:
  // An empty `helpFile` means varelo99.hlp in the program's own folder.
  explicit FormHelp(QWidget* owner = nullptr, QString helpFile = {});

  void ShowContents();
  void ShowHelpOnHelp();
  // A number without a topic shows the contents.
  void ShowTopic(int contextNumber);

 private:
  bool Load();
  void FillList();
  void Display(const common::HelpTopic& topic);
  void GoBack();
  void FollowLink(const QUrl& link);
  void ChooseRow(int row);

  QString helpFile_;
  std::vector<common::HelpTopic> topics_;
  std::vector<int> history_;  // topics shown before the current one, for "Précédent"
  int current_ = 0;
  QListWidget* list_;
  QTextBrowser* text_;
  QPushButton* back_;
};

}  // namespace app
