#pragma once
// The document views of the main window: made once, registered with the
// dispatcher by type, cleared between documents and laid out again when the
// window changes size.
#include <functional>
#include <memory>
#include <vector>

#include "app/dispatcher.h"
#include "hypertext/modulestate.h"
#include "search/visitedring.h"
#include "views/viewcontext.h"

namespace views {
class ArticleArea;
class HyperPageView;
class MediaPlayer;
class QuizView;
class SlideShowView;
}

namespace app {

class FormMain;

class ViewsController {
 public:
  ViewsController(FormMain& window, views::ViewContext context, Dispatcher& dispatcher,
                  const search::VisitedRing& visited);
  ~ViewsController();

  // Clears what the previous document left in the shared controls.
  void ClearFrames();
  // The window was laid out anew: the current document follows.
  void FollowLayout();
  // Sounds, the "AVI" device and the slide show's clock stop.
  void StopMedia();
  // Activity links of articles and activity spots of pages run their numbers
  // through `run`.
  void SetActivityHook(const std::function<void(int)>& run);
  // A program of the disc takes the window: the page and its headline go.
  void TakePageDown();
  // The hyperpage view, whose activity, program and tip hooks their owners set.
  views::HyperPageView& HyperPage() { return *hyperPage_; }
  // The quiz, whose hooks and settings the application connects.
  views::QuizView& Quiz() { return *quiz_; }
  // The text engine on the window, whose see-also entries and right clicks
  // the see-also window and the article menu take.
  views::ArticleArea& Article() { return *articleArea_; }

 private:
  FormMain& window_;
  views::ViewContext context_;
  Dispatcher& dispatcher_;
  hypertext::ModuleState hypertextState_;
  std::unique_ptr<views::ArticleArea> articleArea_;
  std::unique_ptr<views::MediaPlayer> player_;
  views::SlideShowView* slideShow_ = nullptr;  // one of views_
  views::HyperPageView* hyperPage_ = nullptr;  // one of views_
  views::QuizView* quiz_ = nullptr;            // one of views_
  std::vector<std::unique_ptr<views::DocumentView>> views_;
};

}  // namespace app
