#pragma once
#include "views/articlearea.h"
#include "views/documentview.h"
#include "views/mediaplayer.h"

namespace views {

// Sound documents: the text above the player bar, and the sound playing. A
// change of the window's size lays the text out again and leaves the sound be.
class SoundTextView : public DocumentView {
 public:
  SoundTextView(const ViewContext& context, ArticleArea& area, MediaPlayer& player)
      : context_(context), area_(area), player_(player) {}
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override { ShowSoundText(document); }

 private:
  void ShowSoundText(const store::DocumentRecord& document);

  const ViewContext& context_;
  ArticleArea& area_;
  MediaPlayer& player_;
};

// Video documents: the video centred above its caption, the player bar below.
class VideoTextView : public DocumentView {
 public:
  VideoTextView(const ViewContext& context, ArticleArea& area, MediaPlayer& player)
      : context_(context), area_(area), player_(player) {}
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override;

 private:
  void ShowVideoText(const store::DocumentRecord& document);

  const ViewContext& context_;
  ArticleArea& area_;
  MediaPlayer& player_;
};

}  // namespace views
