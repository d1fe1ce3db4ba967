#include "app/exposeassistant.h"

#include <QAction>

#include "app/forms/formhelp.h"
#include "app/forms/formmain.h"
#include "app/forms/formref.h"
#include "app/forms/toolkitpanel.h"
#include "common/cp1252.h"
#include "common/stringtable.h"
#include "store/documentrecord.h"

namespace app {
namespace {

constexpr int kHelpTopic = 501;
// From the main window's top-left corner, in twips.
constexpr int kLeft = 200;
constexpr int kTop = 800;

}  // namespace

ExposeAssistant::ExposeAssistant(FormMain& window, Dispatcher& dispatcher, FormHelp& help,
                                 const std::string& favoritesFolder)
    : window_(window), dispatcher_(dispatcher), help_(help), favoritesFolder_(favoritesFolder) {
  connect(window.MenuItem("menuDateiRef"), &QAction::triggered, this, &ExposeAssistant::Start);
}

void ExposeAssistant::Start() {
  FormRef dialog(options_, &window_);
  connect(&dialog, &FormRef::HelpRequested, this, [this] { help_.ShowTopic(kHelpTopic); });
  dialog.move(window_.geometry().topLeft() + QPoint(Px(kLeft), Px(kTop)));
  if (dialog.exec() != QDialog::Accepted) return;
  options_ = dialog.Options();
  ShowOutline();
}

void ExposeAssistant::ShowOutline() {
  // The outline has no place in the store: Ident and Position -1 keep it from
  // becoming a favourite, and the fields it does not set stay as they were.
  store::DocumentRecord& outline = dispatcher_.CurrentDocument;
  outline.DocType = store::kArticle;
  outline.Title =
      store::FixedWidth(common::Utf8ToCp1252Lossy(common::LoadResString(common::kStrExposeTitle)), store::kTitleWidth);
  outline.Ident = -1;
  outline.Position = -1;
  outline.Domain = 0;
  outline.SubDomain = 0;
  outline.Body = favourites::BuildExposeOutline(favoritesFolder_, options_);
  dispatcher_.ShowDocument();
  window_.CloseSearchTool();
}

}  // namespace app
