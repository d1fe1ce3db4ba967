#pragma once
// "popArticle", the menu of a right click on a document: prepared for the
// place of the click (a word to look up, a web link, an item of a summary
// document, anywhere else) and always offering the general commands.
#include <QObject>
#include <QString>
#include <functional>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "store/documentstore.h"
#include "views/menumodes.h"

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace app {

class FormMain;

class ArticleMenu : public QObject {
  Q_OBJECT
 public:
  // What the menu's commands do outside the document views.
  struct Commands {
    std::function<void(const QString& word)> lookUp;
    std::function<void(const store::DocumentRecord& document)> newFavourite;
    std::function<void()> print;
    std::function<void(bool forward)> step;
    std::function<void()> goBack;
  };

  // Listens for right clicks on the timeline, the picture, the page and the
  // summary list; the text's own clicks come through ShowArticleMenu.
  ArticleMenu(FormMain& window, const Dispatcher& dispatcher, DocumentOpener& opener,
              const store::DocumentStore& documents, Commands commands);

  // Prepares the menu for `mode` (views::kMenuWord...) and opens it at the
  // pointer. `word` is the word to look up (mode 1) or the address (mode 3).
  void ShowArticleMenu(int mode, const QString& word);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Add(const char* name, const QString& caption, const std::function<void()>& run);
  QAction* Item(const char* name) const;
  QTreeWidgetItem* ContainerItem() const;
  void OpenContainerItem();
  void ProposeContainerItem();
  void ShowSourceNote();

  FormMain& window_;
  const Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  const store::DocumentStore& documents_;
  Commands commands_;
  QMenu* menu_;
  QString word_;  // the tag of "popArticleSuchen" and "popArticleConnect"
};

}  // namespace app
