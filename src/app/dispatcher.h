#pragma once
// The one road by which a document becomes visible: fill CurrentDocument, then
// call ShowDocument. Views plug in by document type; the services around the
// change of view (discs, sidebar, history, playback) are hooks that their
// owners fill.
#include <functional>
#include <map>

#include "store/documentrecord.h"
#include "views/documentview.h"

namespace app {

struct DispatchHooks {
  // Clears what the previous layout left in shared controls.
  std::function<void()> clearFrames;
  // Hourglass while a change of view is made.
  std::function<void(bool busy)> setBusy;
  std::function<void()> stopPlayback;
  // True when disc `cd` is available, possibly after asking the user.
  std::function<bool(int cd)> requireCd;
  std::function<void()> buildSidebar;
  std::function<void(const store::DocumentRecord&)> addToHistory;
};

class Dispatcher {
 public:
  explicit Dispatcher(DispatchHooks hooks) : hooks_(std::move(hooks)) {}

  // `view` shows documents of `docType`; one view may serve several types.
  void Register(int docType, views::DocumentView& view) { views_[docType] = &view; }

  // Shows CurrentDocument. When the disc it needs is refused, the document
  // shown before comes back instead.
  void ShowDocument();
  void RefreshDocumentView();

  store::DocumentRecord CurrentDocument;
  // A copy of the document shown last; decides which view is left.
  store::DocumentRecord PreviousDocument;

 private:
  views::DocumentView* ViewOf(int docType) const;
  bool ChangeView();

  DispatchHooks hooks_;
  std::map<int, views::DocumentView*> views_;
};

}  // namespace app
