#pragma once
#include <memory>

#include "media/viewportwidgets.h"
#include "views/articlearea.h"
#include "views/documentview.h"

namespace views {

// Images and diagrams: the picture above, centred or with scroll bars, and its
// caption in a band at the bottom.
class ImageView : public DocumentView {
 public:
  ImageView(const ViewContext& context, ArticleArea& area);
  void Enter(const store::DocumentRecord& document) override { ShowImageDocument(document); }
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override { ShowImageDocument(document); }

 private:
  void ShowImageDocument(const store::DocumentRecord& document);

  const ViewContext& context_;
  ArticleArea& area_;
  media::ViewportWidgets viewport_;
};

}  // namespace views
