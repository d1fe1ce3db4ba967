#pragma once
#include "views/articlearea.h"
#include "views/documentview.h"

namespace views {

// The text halves of sound and video documents: the text above the player bar,
// and for videos the video frame above the text. The players themselves open
// the media once the view stands.
class SoundTextView : public DocumentView {
 public:
  SoundTextView(const ViewContext& context, ArticleArea& area) : context_(context), area_(area) {}
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override { Enter(document); }

 private:
  const ViewContext& context_;
  ArticleArea& area_;
};

class VideoTextView : public DocumentView {
 public:
  VideoTextView(const ViewContext& context, ArticleArea& area) : context_(context), area_(area) {}
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override {
    Enter(document);
    context_.Control("AviContainer").show();
  }

 private:
  const ViewContext& context_;
  ArticleArea& area_;
};

}  // namespace views
