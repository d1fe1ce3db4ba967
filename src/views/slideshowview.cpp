/*
 * Plays a slide-show document. Enter resets the view and reads the body as a SlideScript.
 * RunSlideShow then carries out commands until a "wait" or "lnk" stops it or the script ends. The
 * wait timer resumes the script when it fires, and NextSlide ("Image suivante") resumes it at
 * once. "lnk" opens another document through a zero-interval single-shot timer, so the switch
 * happens from the event loop after the current call returns. Refresh only places the headline,
 * picture and caption again.
 */
#include "views/slideshowview.h"

#include <QLabel>
#include <QTimer>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "media/dbipicture.h"
#include "views/headline.h"

namespace views {
namespace {

constexpr int kNextSlideIcon = 7;
constexpr int kNextSlideAction = 7;
constexpr int kCaptionGap = 45;  // twips between the picture and its caption

}  // namespace

SlideShowView::SlideShowView(const ViewContext& context)
    : context_(context), timer_(new QTimer(&context.surface)), link_(new QTimer(this)) {
  timer_->setObjectName("SlideTimer");
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, [this] {
    // The timer stops and its interval returns to 0 before the script goes on, so it fires once
    // per wait and the next "wait" sets its own interval.
    timer_->stop();
    timer_->setInterval(0);
    RunSlideShow();
  });
  link_->setSingleShot(true);
  link_->setInterval(0);
  connect(link_, &QTimer::timeout, this, [this] { context_.showDocument(linkIdent_); });
}

QLabel& SlideShowView::Picture() const { return context_.Control<QLabel>("SlidePic"); }
QLabel& SlideShowView::Caption() const { return context_.Control<QLabel>("SlideCap"); }

void SlideShowView::Enter(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  timer_->stop();
  timer_->setInterval(0);
  Caption().hide();
  // The sidebar offers the next-slide command while the show runs; RunSlideShow rebuilds the
  // sidebar without it at the end.
  context_.sidebarWithCommand("Image suivante", kNextSlideIcon, kNextSlideAction);
  script_ = SlideScript(document.Body);
  RunSlideShow();
}

void SlideShowView::Leave() {
  Caption().hide();
  timer_->stop();
  timer_->setInterval(0);
  link_->stop();
  Picture().hide();
  Picture().clear();
  context_.sounds.StopAllSounds();
}

void SlideShowView::Refresh(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  PlacePicture();
  PlaceCaption();
}

void SlideShowView::NextSlide() {
  timer_->stop();
  RunSlideShow();
}

void SlideShowView::RunSlideShow() {
  // Tokens that are not commands are skipped one at a time until a command is found.
  do {
    const std::string command = SlideCommand(script_.NextSlideToken());
    if (command == "snd") {
      context_.sounds.PlayBackgroundSound(script_.NextSlideToken());
    } else if (command == "bmp") {
      ShowPicture(script_.NextSlideToken());
    } else if (command == "cap") {
      ShowCaption(script_.NextSlideToken());
    } else if (command == "wait") {
      Wait(script_.NextSlideToken());
      return;
    } else if (command == "lnk") {
      Link(script_.NextSlideToken());
      return;
    }
  } while (!script_.AtEnd());
  // Reached only when the script ends, not after a "wait" or "lnk".
  context_.buildSidebar();  // without "Image suivante"; the last slide stays
}

void SlideShowView::ShowPicture(const std::string& name) {
  Caption().hide();
  QLabel& picture = Picture();
  picture.hide();
  picture.setPixmap(QPixmap::fromImage(media::LoadDbiPicture(context_.media.BitmapFolder, name)));
  picture.adjustSize();
  PlacePicture();
  picture.show();
}

void SlideShowView::ShowCaption(const std::string& text) {
  QLabel& caption = Caption();
  caption.hide();
  caption.setText(QString::fromStdString(common::Cp1252ToUtf8(text)));
  caption.adjustSize();
  PlaceCaption();
  caption.show();
}

void SlideShowView::Wait(const std::string& seconds) {
  // No wait, no clock: a zero timer would fire at once, over and over.
  const int ms = WaitMilliseconds(seconds);
  timer_->setInterval(ms);
  if (ms > 0) timer_->start();
}

void SlideShowView::Link(const std::string& ident) {
  // The ident is kept for the link timer's handler, which opens it.
  linkIdent_ = static_cast<std::int32_t>(common::ReadNumberInRange(ident, INT32_MIN, INT32_MAX, 0));
  link_->start();
}

// Centred in the space between the headline and the status bar.
void SlideShowView::PlacePicture() {
  constexpr int kTwips = ViewContext::kTwips;
  QLabel& picture = Picture();
  const QWidget& band = context_.Control("BackHead");
  // All placement is done in twips and converted to pixels by Px at the end.
  const int width = picture.width() * kTwips, height = picture.height() * kTwips;
  const int headline = HeadlineHeight(context_);
  const int inner = context_.WindowHeight() - context_.statusBarHeight();
  // With the band at 0 and 9000 twips wide, and a 6000-twip picture: 100 + (9000 − 300 − 6000) / 2
  // = 1450.
  const int left = band.x() * kTwips + 100 + (band.width() * kTwips - 300 - width) / 2;
  const int top = headline + 200 + (inner - headline - 300 - height) / 2;
  picture.move(Px(left), Px(top));
}

// Right-aligned with the picture, just below it.
void SlideShowView::PlaceCaption() {
  const QLabel& picture = Picture();
  QLabel& caption = Caption();
  // The caption's right edge lines up with the picture's, 45 twips below it.
  caption.move(picture.x() + picture.width() - caption.width(), picture.y() + picture.height() + Px(kCaptionGap));
}

}  // namespace views
