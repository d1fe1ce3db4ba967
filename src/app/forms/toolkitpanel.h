#pragma once
#include <QFrame>

#include "app/mainlayout.h"

class QLineEdit;
class QTreeWidget;

namespace app {

class ChannelPanel;
class KeywordListBox;
class TabStrip;

// The search tool: a raised panel at the left edge of the main window with the
// six tabs, the two trees, the search box and the keyword list.
class ToolKitPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ToolKitPanel(QWidget* parent);

  void ApplyLayout(const MainLayout& layout);
  // Shows the controls of tab 1..6 and hides the others.
  void ShowTab(int tab);
  int CurrentTab() const;

  TabStrip* TabPanel() const { return tabs_; }
  QTreeWidget* Tree() const { return tree_; }
  QTreeWidget* MediaTree() const { return mediaTree_; }
  QLineEdit* SuchMich() const { return suchMich_; }
  KeywordListBox* Liste() const { return list_; }
  ChannelPanel* Channel() const { return channel_; }

 signals:
  void CloseClicked();
  void TabClicked(int tab);
  // A click on the picture "StartAssi" beside the search box.
  void AssistantClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTitle();
  void BuildTabs();
  void BuildTabContents();
  void BuildSearchBox();
  void BuildFullTextPanel();
  void PlaceFullTextPanel(int width);
  // The picture looks pressed while the mouse button is down on it.
  void PressAssistant(bool pressed);

  TabStrip* tabs_ = nullptr;
  QFrame* tabPage_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTreeWidget* mediaTree_ = nullptr;
  QLineEdit* suchMich_ = nullptr;
  QWidget* startAssi_ = nullptr;
  KeywordListBox* list_ = nullptr;
  ChannelPanel* channel_ = nullptr;
};

// Pixels of a length in twips, as the widgets want it.
inline int Px(int twips) { return twips / kTwipsPerPixel; }

}  // namespace app
