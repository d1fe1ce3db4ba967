/*
 * Handles every document read in one place: a store::StoreError becomes a warning box and an empty
 * result. Load and its variants copy a successful record into the dispatcher's CurrentDocument,
 * and ShowIdent then calls ShowDocument.
 */
#include "app/documentopener.h"

#include <QMessageBox>

#include "app/resstring.h"
#include "store/storeerror.h"

namespace app {

DocumentOpener::DocumentOpener(Dispatcher& dispatcher, const store::DocumentStore& documents,
                               std::function<QWidget*()> window)
    : dispatcher_(dispatcher), documents_(documents), window_(std::move(window)) {}

std::optional<store::DocumentRecord> DocumentOpener::Read(const std::function<store::DocumentRecord()>& read) {
  try {
    // Only store::StoreError is caught, and any other exception leaves this function. window_ is
    // asked for the parent window only when a warning is shown.
    return read();
  } catch (const store::StoreError&) {
    QMessageBox::warning(window_(), ResString(common::kStrTitle), ResString(common::kStrDocumentUnreadable));
    return std::nullopt;
  }
}

std::optional<store::DocumentRecord> DocumentOpener::ReadAt(std::int32_t position) {
  return Read([this, position] { return documents_.ReadDocumentAt(position); });
}

bool DocumentOpener::Load(const std::function<store::DocumentRecord()>& read) {
  auto record = Read(read);
  if (record) dispatcher_.CurrentDocument = std::move(*record);
  return record.has_value();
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
