/*
 * Lays out the sound and video views around a shared ArticleArea and MediaPlayer, computing in
 * twips and converting with Px. Enter lays out the headline, text and player bar first, then asks
 * the player to open the medium. If that fails, Leave hides the widgets and the headline is taken
 * down. Refresh only lays out again and leaves the device playing. Leave closes the player and
 * hides what the view showed.
 */
#include "views/mediatextview.h"

#include <QSlider>
#include <QToolButton>

#include "views/headline.h"
#include "views/imagelists.h"

namespace views {
namespace {

constexpr int kFullScreenIcon = 9;
constexpr int kFullScreenAction = 9;
constexpr int kVideoCaptionSize = 10;  // points, whatever the user's setting

// The player bar along the bottom of the sidebar, `width` wide from `left`.
// It starts over with the pause picture and the slider at 0, so the player's
// next tick must show the device's state whatever it was before.
void PlacePlayer(const ViewContext& context, MediaPlayer& player, int left, int width) {
  QWidget& sidebar = context.Control("Sidebar");
  QWidget& panel = context.Control("MediaPanel");
  auto& slider = context.Control<QSlider>("Controller");
  // Left and width come in twips, the top in pixels: the bar sits one pixel above the sidebar's
  // bottom and keeps its own height.
  panel.setGeometry(Px(left), sidebar.y() + sidebar.height() - panel.height() - 1, Px(width), panel.height());
  // The slider fills the bar from its own x, leaving 120 twips free on the right.
  slider.resize(panel.width() - slider.x() - Px(120), slider.height());
  slider.setValue(0);
  context.Control<QToolButton>("Go").setIcon(images::PauseIcon());  // it is about to play
  player.ForgetMode();
  panel.show();
}

int ControllerHeight(const ViewContext& context) {
  // In twips, like the rest of the layout arithmetic.
  return context.Control<QSlider>("Controller").height() * ViewContext::kTwips;
}

}  // namespace

void SoundTextView::Enter(const store::DocumentRecord& document) {
  ShowSoundText(document);
  if (player_.OpenSound(document)) return;
  // The player has already warned the user and forgotten the document; only the widgets are left
  // to hide.
  Leave();
  HideHeadline(context_);
}

void SoundTextView::ShowSoundText(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  const int left = context_.Control("BackHead").x() * ViewContext::kTwips;
  const int top = 200 + HeadlineHeight(context_);
  const int width = context_.Control("Sidebar").x() * ViewContext::kTwips - left - 100;
  // A 9000-twip window with the top at 1400, a 300 status bar and a 360 slider leaves 9000 - 1400
  // - 200 - 300 - 360 = 6740 for the text.
  const int height = context_.WindowHeight() - top - 200 - context_.statusBarHeight() - ControllerHeight(context_);
  QWidget& container = context_.Control("Container");
  container.setGeometry(Px(left), Px(top), Px(width), Px(height));
  area_.Show(document.Body, context_.fontSize(), 90, 90);
  PlacePlayer(context_, player_, left, width);
  container.show();
}

void SoundTextView::Leave() {
  player_.Close();
  context_.Control("Container").hide();
  context_.Control("MediaPanel").hide();
}

void VideoTextView::Enter(const store::DocumentRecord& document) {
  ShowVideoText(document);
  if (player_.OpenVideo(document)) return;
  Leave();
  HideHeadline(context_);
}

void VideoTextView::Refresh(const store::DocumentRecord& document) {
  ShowVideoText(document);
  // ShowVideoText hides the frame while it lays out; here the device is already open and bound, so
  // the frame is shown again at once, while Enter leaves that to OpenVideo.
  context_.Control("AviContainer").show();
}

void VideoTextView::ShowVideoText(const store::DocumentRecord& document) {
  QWidget& video = context_.Control("AviContainer");
  video.hide();
  ShowHeadline(context_, document);
  // Only the video view adds the full-screen command to the sidebar.
  context_.sidebarWithCommand("Plein écran", kFullScreenIcon, kFullScreenAction);
  const int left = context_.Control("BackHead").x() * ViewContext::kTwips;
  const int free = context_.WindowHeight() - 200 - context_.statusBarHeight() - ControllerHeight(context_);
  // The caption takes an eighth of the free height: 8000 free twips give 1000.
  const int textHeight = free / 8;
  // The caption's bottom sits 200 twips plus the status bar and slider above the window's bottom.
  const int textTop = context_.WindowHeight() - ControllerHeight(context_) - 200 - textHeight - context_.statusBarHeight();
  const int width = context_.Control("Sidebar").x() * ViewContext::kTwips - left - 100;
  QWidget& container = context_.Control("Container");
  container.setGeometry(Px(left), Px(textTop), Px(width), Px(textHeight));
  const int frameTop = context_.Control("BackHead").y() * ViewContext::kTwips + HeadlineHeight(context_) + 100;
  const int videoWidth = video.width() * ViewContext::kTwips, videoHeight = video.height() * ViewContext::kTwips;
  // Centred with the frame's current size in the gap between the headline and the caption;
  // OpenVideo resizes it to the video afterwards.
  video.move(Px(left + (width - videoWidth) / 2), Px(frameTop + ((textTop - frameTop) - videoHeight) / 2));
  area_.Show(document.Body, kVideoCaptionSize, 45, 30);
  PlacePlayer(context_, player_, left, width);
  container.show();
}

void VideoTextView::Leave() {
  player_.Close();
  for (const char* name : {"Container", "AviContainer", "MediaPanel"}) context_.Control(name).hide();
}

}  // namespace views
