#pragma once
#include "store/documentrecord.h"

namespace views {

// A view of FormMain that shows the documents of one or more types. It owns
// its controls: entering shows and fills them, leaving hides them again.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void Enter(const store::DocumentRecord& document) = 0;
  virtual void Leave() = 0;
  // Lays the view out again after the window changed size, without reloading.
  virtual void Refresh(const store::DocumentRecord& document) = 0;
};

}  // namespace views
