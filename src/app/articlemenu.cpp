/*
 * Builds one QMenu, owned by the main window, that holds every command of a right click on a
 * document, and reshapes it before each opening. ShowArticleMenu is the single entry point: it
 * stores the word, enables, hides and renames items by mode, picks the default item and runs the
 * menu at the pointer. eventFilter turns right clicks on the timeline, the picture, the page and
 * the summary list into such calls. The actions read word_ and the dispatcher's CurrentDocument as
 * they stand when chosen, and pass their work to DocumentOpener or to the Commands callbacks.
 */
#include "app/articlemenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/forms/formmain.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "common/letters.h"
#include "views/containerview.h"
#include "views/weburl.h"

namespace app {
namespace {

// Store text is CP1252 bytes, so it passes through UTF-8 before it becomes a QString.
QString FromCp1252(std::string_view text) { return QString::fromStdString(common::Cp1252ToUtf8(std::string(text))); }

// Titles and words are shown as they are, never as a menu's access key.
QString Literal(const QString& text) { return QString(text).replace('&', "&&"); }

// Wraps the text in double quotes after doubling every '&', so a title such as A&B shows both
// characters instead of an underlined B.
QString Quoted(const QString& text) { return '"' + Literal(text) + '"'; }

QString Title(const store::DocumentRecord& document) { return FromCp1252(store::TrimmedTitle(document)); }

// The widgets whose right click opens the plain menu, and the summary list.
constexpr const char* kPlainPlaces[] = {"Timelineout", "Pic", "HyperOut"};

}  // namespace

// The window's surface must already hold the widgets named in kPlainPlaces and "ContainerList",
// because the results of findChild are dereferenced without a check. menu_ has the window as its
// parent, and the window deletes it.
ArticleMenu::ArticleMenu(FormMain& window, const Dispatcher& dispatcher, DocumentOpener& opener,
                         const store::DocumentStore& documents, Commands commands)
    : window_(window),
      dispatcher_(dispatcher),
      opener_(opener),
      documents_(documents),
      commands_(std::move(commands)),
      menu_(new QMenu(&window)) {
  menu_->setObjectName("popArticle");
  Add("popArticleSuchen", "Rechercher :", [this] { commands_.lookUp(word_); });
  Add("popArticleAnzeigen", "Afficher :", [this] { OpenContainerItem(); });
  // word_ holds the address in web mode; it is turned back into CP1252, and characters that code
  // page lacks are lost.
  Add("popArticleConnect", "Afficher la page Internet", [this] { views::OpenUrl(common::Utf8ToCp1252Lossy(word_.toStdString())); });
  Add("popArticleCopyURL", "Copier l'URL",
      [this] { views::CopyUrl(&window_, common::Utf8ToCp1252Lossy(word_.toStdString())); });
  // The separator gets a name so that Item can find it and hide it for the plain menu.
  menu_->addSeparator()->setObjectName("popArticleSeperator1");
  Add("popArticleMarkieren", "&Nouveau favori", [this] { commands_.newFavourite(dispatcher_.CurrentDocument); });
  Add("popArticleContAdd", QString::fromUtf8("Articles récapitulatifs"), [this] { ProposeContainerItem(); });
  menu_->addSeparator();
  Add("popArticleDrucken", "&Imprimer l'article", [this] { commands_.print(); });
  menu_->addSeparator();
  Add("popArticleNext", "Article &suivant", [this] { commands_.step(true); });
  Add("popArticlePrev", QString::fromUtf8("Article précé&dent"), [this] { commands_.step(false); });
  menu_->addSeparator();
  Add("popArticleZurück", "&Retour", [this] { commands_.goBack(); });
  menu_->addSeparator();
  Add("popArticleCopyright", "&Copyright...", [this] { ShowSourceNote(); });
  menu_->addSeparator();
  Add("popArticleAbbrechen", "&Annuler", [] {});
  QWidget& surface = *window.Surface();
  for (const char* name : kPlainPlaces) surface.findChild<QWidget*>(name)->installEventFilter(this);
  surface.findChild<QTreeWidget*>("ContainerList")->viewport()->installEventFilter(this);
}

QAction* ArticleMenu::Add(const char* name, const QString& caption, const std::function<void()>& run) {
  QAction* action = menu_->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  connect(action, &QAction::triggered, this, run);
  return action;
}

// Looks actions up by the object names that Add gave them, so each name a caller passes must be
// one that Add set.
QAction* ArticleMenu::Item(const char* name) const { return menu_->findChild<QAction*>(QString::fromUtf8(name)); }

void ArticleMenu::ShowArticleMenu(int mode, const QString& word) {
  const store::DocumentRecord& current = dispatcher_.CurrentDocument;
  word_ = word;
  Item("popArticleCopyright")->setEnabled(!common::TrimBlanks(current.Source).empty());
  Item("popArticleZurück")->setEnabled(window_.MenuItem("menuEditBack")->isEnabled());
  Item("popArticleMarkieren")->setText(Quoted(Title(current)) + ResString(common::kStrNewFavouriteSuffix));
  // Only the items of the current mode are shown. For example, kMenuWeb shows Connect and CopyURL
  // and hides Suchen, Anzeigen and ContAdd, while the general commands below always stay.
  const bool container = mode == views::kMenuContainerItem;
  Item("popArticleSuchen")->setVisible(mode == views::kMenuWord);
  Item("popArticleConnect")->setVisible(mode == views::kMenuWeb);
  Item("popArticleCopyURL")->setVisible(mode == views::kMenuWeb);
  Item("popArticleAnzeigen")->setVisible(container);
  Item("popArticleContAdd")->setVisible(container);
  Item("popArticleSeperator1")->setVisible(mode != views::kMenuPlain);
  QAction* preferred = nullptr;
  if (mode == views::kMenuWord) {
    preferred = Item("popArticleSuchen");
    // The word follows the resource text with its '&' doubled. This caption stays after the call,
    // but the item is hidden in the other modes.
    preferred->setText(ResString(common::kStrWordSought) + ' ' + Literal(word));
  } else if (mode == views::kMenuWeb) {
    preferred = Item("popArticleConnect");
  } else if (container) {
    preferred = Item("popArticleAnzeigen");
    preferred->setText(ResString(common::kStrShowItem));
    const QTreeWidgetItem* item = ContainerItem();
    // When the summary list has no current item, the caption becomes empty quotes followed by the
    // suffix.
    Item("popArticleContAdd")
        ->setText(Quoted(item ? item->text(0) : QString()) + ResString(common::kStrNewFavouriteSuffix));
  }
  // In plain mode preferred stays null, which clears any default left from the last opening; exec
  // blocks until the user picks an item or dismisses the menu.
  menu_->setDefaultAction(preferred);
  menu_->exec(QCursor::pos());
}

QTreeWidgetItem* ArticleMenu::ContainerItem() const {
  return window_.Surface()->findChild<QTreeWidget*>("ContainerList")->currentItem();
}

void ArticleMenu::OpenContainerItem() {
  if (const QTreeWidgetItem* item = ContainerItem()) opener_.ShowIdent(views::ContainerItemIdent(*item));
}

void ArticleMenu::ProposeContainerItem() {
  const QTreeWidgetItem* item = ContainerItem();
  if (item == nullptr) return;
  const std::int32_t ident = views::ContainerItemIdent(*item);
  // The item's document is read without being shown, so CurrentDocument is not touched. On a read
  // failure Read has already warned the user, and no favourite is proposed.
  if (const auto document = opener_.Read([this, ident] { return documents_.LoadDocumentByIdent(ident); }))
    commands_.newFavourite(*document);
}

void ArticleMenu::ShowSourceNote() {
  const store::DocumentRecord& current = dispatcher_.CurrentDocument;
  const std::string_view note = common::TrimBlanks(current.Source);
  if (note.empty()) return;
  QMessageBox::information(&window_, ResString(common::kStrTitle),
                           ResString(common::kStrSourceNote) + '"' + Title(current) + "\":\n\n" +
                               FromCp1252(note));
}

bool ArticleMenu::eventFilter(QObject* watched, QEvent* event) {
  const bool right = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  if (!right) return false;
  // The summary list selects the item under the pointer on the press; its
  // menu follows on the release.
  auto* list = qobject_cast<QTreeWidget*>(watched->parent());
  // Only the summary list's viewport has a QTreeWidget as its parent. For example, a release over
  // empty space gives the plain menu, and a release over an item gives the container menu.
  if (list != nullptr) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const bool onItem = list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr;
    ShowArticleMenu(onItem ? views::kMenuContainerItem : views::kMenuPlain, {});
    return true;
  }
  // On the other widgets the menu opens on the press, and the release is passed on to the widget.
  if (event->type() != QEvent::MouseButtonPress) return false;
  ShowArticleMenu(views::kMenuPlain, {});
  return true;
}

}  // namespace app
