#include "app/dispatcher.h"

#include "app/cdlocator.h"

namespace app {
namespace {

template <typename Hook, typename... Args>
void Call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

views::DocumentView* Dispatcher::ViewOf(int docType) const {
  const auto it = views_.find(docType);
  return it == views_.end() ? nullptr : it->second;
}

// Leaves the old view and secures the disc; false when the disc was refused.
bool Dispatcher::ChangeView() {
  Call(hooks_.clearFrames);
  if (PreviousDocument.DocType != CurrentDocument.DocType) {
    Call(hooks_.setBusy, true);
    if (views::DocumentView* old = ViewOf(PreviousDocument.DocType)) old->Leave();
  }
  Call(hooks_.stopPlayback);
  return !hooks_.requireCd || hooks_.requireCd(CdForDocType(CurrentDocument.DocType));
}

void Dispatcher::ShowDocument() {
  // Each refusal falls back to the document shown before, which may need a
  // disc of its own: the loop ends when the user supplies one.
  while (!ChangeView()) CurrentDocument = PreviousDocument;
  Call(hooks_.buildSidebar);
  Call(hooks_.addToHistory, CurrentDocument);
  if (views::DocumentView* view = ViewOf(CurrentDocument.DocType)) view->Enter(CurrentDocument);
  Call(hooks_.setBusy, false);
  PreviousDocument = CurrentDocument;
}

void Dispatcher::RefreshDocumentView() {
  if (views::DocumentView* view = ViewOf(CurrentDocument.DocType)) view->Refresh(CurrentDocument);
}

}  // namespace app
