/*
 * Builds the main window's document views once and registers each with the dispatcher for the
 * document types it shows. The article, image, sound, video and hyperpage views are built on one
 * shared article area, and the sound and video views on one shared media player. The article area
 * and the article view also share one hypertext module state. ClearFrames and TakePageDown empty
 * the shared controls between documents, and FollowLayout decides after a resize whether the
 * current document is shown anew or only refreshed.
 */
#include "app/viewscontroller.h"

#include <QTreeWidget>

#include "app/forms/formmain.h"
#include "app/forms/sidebarwidget.h"
#include "views/articlearea.h"
#include "views/articleview.h"
#include "views/containerview.h"
#include "views/headline.h"
#include "views/hyperpageview.h"
#include "views/imageview.h"
#include "views/mediaplayer.h"
#include "views/mapview.h"
#include "views/mediatextview.h"
#include "views/modelview.h"
#include "views/quizview.h"
#include "views/slideshowview.h"
#include "views/stopmedia.h"
#include "views/timelineview.h"

namespace app {

// hypertextState_ and context_ are declared before articleArea_, so both already exist when the
// article area is built from them.
ViewsController::ViewsController(FormMain& window, views::ViewContext context, Dispatcher& dispatcher,
                                 const search::VisitedRing& visited)
    : window_(window),
      context_(std::move(context)),
      dispatcher_(dispatcher),
      articleArea_(std::make_unique<views::ArticleArea>(context_, hypertextState_)),
      player_(std::make_unique<views::MediaPlayer>(context_)) {
  articleArea_->SetVisited(&visited);
  // Clicks in the text play the window's click sound, pointer moves hide the sidebar's highlight,
  // and named effects go to the context's sounds.
  articleArea_->SetClickHook([&window] { window.PlayUiSound(kUiSoundClick); });
  articleArea_->SetPointerHook([&window] { window.Sidebar()->HideHighlight(); });
  articleArea_->SetEffectHook([this](const std::string& name) { context_.sounds.PlayEffect(name); });
  auto article = std::make_unique<views::ArticleView>(context_, *articleArea_, hypertextState_);
  auto image = std::make_unique<views::ImageView>(context_, *articleArea_);
  auto container = std::make_unique<views::ContainerView>(context_);
  auto sound = std::make_unique<views::SoundTextView>(context_, *articleArea_, *player_);
  auto video = std::make_unique<views::VideoTextView>(context_, *articleArea_, *player_);
  auto slideShow = std::make_unique<views::SlideShowView>(context_);
  auto timeline = std::make_unique<views::TimelineView>(context_);
  auto model = std::make_unique<views::ModelView>(context_);
  auto map = std::make_unique<views::MapView>(context_);
  // Pointers are taken before the views move into views_. Moving a unique_ptr leaves its object in
  // place, so these pointers stay valid while views_ holds the views.
  slideShow_ = slideShow.get();
  auto hyperPage = std::make_unique<views::HyperPageView>(context_, *articleArea_);
  hyperPage_ = hyperPage.get();
  for (int type : {store::kItinerary, store::kActivity}) dispatcher_.Register(type, *hyperPage);
  // The quiz is built on the hyperpage view, which must therefore be made first.
  auto quiz = std::make_unique<views::QuizView>(context_, *hyperPage);
  quiz_ = quiz.get();
  for (int type = views::kQuizBoard; type <= views::kQuizFeedback; ++type) dispatcher_.Register(type, *quiz);
  dispatcher_.Register(store::kSound, *sound);
  dispatcher_.Register(store::kVideo, *video);
  dispatcher_.Register(store::kSlideShow, *slideShow);
  dispatcher_.Register(store::kTimeline, *timeline);
  dispatcher_.Register(store::kModel3d, *model);
  dispatcher_.Register(store::kMap, *map);
  for (int type : {store::kArticle, store::kBackgroundArticle}) dispatcher_.Register(type, *article);
  for (int type : {store::kImage, store::kDiagram}) dispatcher_.Register(type, *image);
  dispatcher_.Register(store::kContainer, *container);
  views_.push_back(std::move(article));
  views_.push_back(std::move(image));
  views_.push_back(std::move(container));
  views_.push_back(std::move(sound));
  views_.push_back(std::move(video));
  views_.push_back(std::move(slideShow));
  views_.push_back(std::move(hyperPage));
  views_.push_back(std::move(timeline));
  views_.push_back(std::move(model));
  views_.push_back(std::move(map));
  views_.push_back(std::move(quiz));
  // The command lines that the views add to the sidebar.
  QObject::connect(window.Sidebar(), &SidebarWidget::ActionClicked, player_.get(), [this](int action) {
    // player_ is the connection's context object, so the handler lives only as long as the player.
    // Actions other than these two are ignored.
    if (action == kSidebarNextSlide) slideShow_->NextSlide();
    if (action == kSidebarFullScreen) player_->FullScreen();
  });
}

ViewsController::~ViewsController() = default;

// Expects the surface to hold children named "Outline" and "AviContainer".
void ViewsController::ClearFrames() {
  hypertextState_.Headings.Reset();
  window_.Surface()->findChild<QTreeWidget*>("Outline")->clear();
  window_.Surface()->findChild<QWidget*>("AviContainer")->hide();
}

void ViewsController::StopMedia() { views::StopMedia(context_); }

void ViewsController::SetActivityHook(const std::function<void(int)>& run) {
  articleArea_->SetActivityHook(run);
  // Both get the same callback, so article links and page spots run their numbers through one
  // path.
  hyperPage_->SetActivityHook(run);
}

void ViewsController::TakePageDown() {
  for (const char* control : {"HyperOut", "Container"}) window_.Surface()->findChild<QWidget*>(control)->hide();
  views::HideHeadline(context_);
}

void ViewsController::FollowLayout() {
  // Hyperpages and quiz screens are built for one size: they start over.
  const int type = dispatcher_.CurrentDocument.DocType;
  QWidget* container = window_.Surface()->findChild<QWidget*>("Container");
  // An itinerary or activity that is on screen is taken down, then built again by ShowDocument at
  // the new size.
  if ((type == store::kItinerary || type == store::kActivity) && container->isVisible()) {
    window_.Surface()->findChild<QWidget*>("HyperOut")->hide();
    container->hide();
    dispatcher_.ShowDocument();
  } else if (type >= 100 && type <= 105) {
    dispatcher_.ShowDocument();
  } else {
    // Every other type keeps its state and is only redrawn.
    dispatcher_.RefreshDocumentView();
  }
}

}  // namespace app
