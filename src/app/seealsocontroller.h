#pragma once
// Opens the see-also window "Voir aussi" for the document shown, from the
// "&Edition" menu (Ctrl+A) and the sidebar line "Voir aussi/Web".
#include <QObject>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/runstate.h"

namespace views {
class ArticleArea;
}

namespace app {

class FavouritesController;
class FormMain;

class SeeAlsoController : public QObject {
  Q_OBJECT
 public:
  SeeAlsoController(FormMain& window, const RunState& state, const Dispatcher& dispatcher, DocumentOpener& opener,
                    const views::ArticleArea& article, FavouritesController& favourites);

  void Open();

 private:
  FormMain& window_;
  const RunState& state_;
  const Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  const views::ArticleArea& article_;
  FavouritesController& favourites_;
};

}  // namespace app
