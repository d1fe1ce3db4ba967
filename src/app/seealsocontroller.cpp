/*
 * Builds the see-also window for the document shown, from its categories and the article's
 * see-also entries, and lets it open a document by number or make it a new favourite.
 */
#include "app/seealsocontroller.h"

#include <QAction>
#include <QStatusBar>

#include "app/favouritescontroller.h"
#include "app/forms/formmain.h"
#include "app/forms/formsiehe.h"
#include "store/storeerror.h"
#include "views/articlearea.h"

namespace app {

SeeAlsoController::SeeAlsoController(FormMain& window, const RunState& state, const Dispatcher& dispatcher,
                                     DocumentOpener& opener, const views::ArticleArea& article,
                                     FavouritesController& favourites)
    : window_(window),
      state_(state),
      dispatcher_(dispatcher),
      opener_(opener),
      article_(article),
      favourites_(favourites) {
  connect(window.MenuItem("menuEditSiehe"), &QAction::triggered, this, &SeeAlsoController::Open);
}

void SeeAlsoController::Open() {
  const store::DocumentStore& documents = state_.files.documents;
  // A document number whose record fails to load gives no summary instead of an exception.
  const auto summary = [&documents](std::int32_t ident) -> std::optional<views::DocumentSummary> {
    try {
      const store::DocumentRecord document = documents.LoadDocumentByIdent(ident);
      return views::DocumentSummary{document.Title, document.DocType};
    } catch (const store::StoreError&) {
      return std::nullopt;
    }
  };
  // The first hook shows the document by number; the second reads it through opener_.Read and
  // makes a favourite only when a record comes back.
  FormSiehe::Hooks hooks{[this](std::int32_t ident) { opener_.ShowIdent(ident); },
                         [this, &documents](std::int32_t ident) {
                           if (const auto document = opener_.Read([&] { return documents.LoadDocumentByIdent(ident); }))
                             favourites_.NewFavouriteFor(*document);
                         }};
  // Made with new; the controller keeps no pointer to the window, and the status bar height is
  // passed along.
  auto* form = new FormSiehe(
      window_, window_.statusBar()->height(),
      views::SeeAlsoItems(dispatcher_.CurrentDocument, state_.categories, article_.SeeAlsoEntries(), summary),
      std::move(hooks));
  form->show();
  form->activateWindow();
}

}  // namespace app
