#include "app/documentopener.h"

#include <QMessageBox>

#include "app/resstring.h"
#include "store/storeerror.h"

namespace app {

DocumentOpener::DocumentOpener(Dispatcher& dispatcher, const store::DocumentStore& documents,
                               std::function<QWidget*()> window)
    : dispatcher_(dispatcher), documents_(documents), window_(std::move(window)) {}

bool DocumentOpener::Load(const std::function<store::DocumentRecord()>& read) {
  try {
    dispatcher_.CurrentDocument = read();
    return true;
  } catch (const store::StoreError&) {
    QMessageBox::warning(window_(), ResString(common::kStrTitle), ResString(common::kStrDocumentUnreadable));
    return false;
  }
}

bool DocumentOpener::LoadIdent(std::int32_t ident) {
  return Load([this, ident] { return documents_.LoadDocumentByIdent(ident); });
}

bool DocumentOpener::LoadAt(std::int32_t position) {
  return Load([this, position] { return documents_.ReadDocumentAt(position); });
}

void DocumentOpener::ShowIdent(std::int32_t ident) {
  if (LoadIdent(ident)) dispatcher_.ShowDocument();
}

}  // namespace app
