/*
 * Plays sound and video documents on the "AVI" media device by sending it text commands through
 * the view context. OpenSound and OpenVideo both go through OpenDevice, which stops any other
 * medium, closes the previous device and opens the file. They then set the time format, size the
 * slider from the length, start playing and start the one-second clock. Tick follows the device:
 * it moves the slider to the position, rewinds at the end and redraws "Go" when the mode changes.
 * The slider's event filter raises dragging_ for the length of a press, so that only the user's
 * moves seek and the clock leaves the slider alone.
 */
#include "views/mediaplayer.h"

#include <QEvent>
#include <QMessageBox>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "common/numbers.h"
#include "common/stringtable.h"
#include "media/dbipicture.h"
#include "views/headline.h"
#include "views/imagelists.h"
#include "views/stopmedia.h"

namespace views {
namespace {

constexpr int kTickMs = 1000;
constexpr int kPressOffset = 15;  // twips the button sinks while pressed

// Replies are read as 64-bit numbers and clamped, so an overlong number gives INT_MIN or INT_MAX
// rather than wrapping.
int ReadInt(const std::string& reply) {
  return static_cast<int>(std::clamp<std::int64_t>(common::ReadNumber(reply), INT_MIN, INT_MAX));
}

QString ResText(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace

// The frame "AviContainer" is registered with the device once, for the object's whole life, and
// the destructor removes it; the dynamic_cast to a reference throws std::bad_cast if that control
// is not a VideoSink.
MediaPlayer::MediaPlayer(const ViewContext& context)
    : context_(context),
      timer_(new QTimer(&context.surface)),
      videoHandle_(context.mci.AddWindow(dynamic_cast<platform::VideoSink&>(context.Control("AviContainer")))) {
  timer_->setObjectName("MCITimer");
  timer_->setInterval(kTickMs);
  connect(timer_, &QTimer::timeout, this, &MediaPlayer::Tick);
  auto& go = context.Control<QToolButton>("Go");
  // The rest position is taken once, so press and release always move the button between the same
  // two points and it never drifts.
  goRest_ = go.pos();
  connect(&go, &QToolButton::clicked, this, &MediaPlayer::GoClicked);
  connect(&go, &QToolButton::pressed, this, [this, &go] {
    go.move(goRest_ + QPoint(Px(kPressOffset), Px(kPressOffset)));
  });
  connect(&go, &QToolButton::released, this, [this, &go] { go.move(goRest_); });
  // Lets eventFilter see presses and releases on the slider before the slider handles them.
  Controller().installEventFilter(this);
  connect(&Controller(), &QSlider::valueChanged, this, &MediaPlayer::ControllerChanged);
}

MediaPlayer::~MediaPlayer() { context_.mci.RemoveWindow(videoHandle_); }

QSlider& MediaPlayer::Controller() const { return context_.Control<QSlider>("Controller"); }

std::string MediaPlayer::Send(const std::string& command) { return context_.mci.SendMci(command); }

bool MediaPlayer::OpenSound(const store::DocumentRecord& document) {
  video_ = false;
  // Milliseconds with 100 per step: a 65 000 ms sound gives a slider of 650 steps.
  scale_ = 100;
  if (!OpenDevice(media::MediaFilePath(context_.media.WaveFolder, document.MediaName, ".wav"))) return false;
  // The format must be set before SetLength, which reads the length in the device's current units.
  Send("Set AVI Time format milliseconds");
  SetLength();
  Start();
  return true;
}

bool MediaPlayer::OpenVideo(const store::DocumentRecord& document) {
  video_ = true;
  // Frames with one per step: the slider counts frames.
  scale_ = 1;
  if (!OpenDevice(media::MediaFilePath(context_.media.VideoFolder, document.MediaName, ".avi"))) return false;
  PlaceVideo(ParseSourceSize(Send("Where AVI Source")));
  context_.Control("Container").show();
  Send("SET AVI SEEK Exactly off");
  Send("Realize AVI background");
  // Binds the device's drawing to "AviContainer" by the handle, written in decimal.
  Send("Window AVI Handle " + common::StrForm(static_cast<std::int64_t>(videoHandle_)));
  Send("Set AVI Time format Frames");
  SetLength();
  // The frame is shown only once it is placed and bound to the device.
  context_.Control("AviContainer").show();
  Start();
  return true;
}

bool MediaPlayer::OpenDevice(const std::string& path) {
  StopMedia(context_);
  Send("Close AVI");
  // Any reply other than "#" counts as opened.
  if (Send("Open " + path + " Alias AVI") != "#") return true;
  QMessageBox::warning(context_.surface.window(), ResText(common::kStrTitle), ResText(common::kStrMediaMissing));
  context_.forgetDocument();
  return false;
}

// Centres the frame, sized to the video, between the headline and the text
// below it, left of the sidebar.
void MediaPlayer::PlaceVideo(SourceSize size) {
  constexpr int kTwips = ViewContext::kTwips;
  QWidget& video = context_.Control("AviContainer");
  // The border is the widget's outer width less its contents, so the contents come out exactly the
  // video's size.
  const int border = (video.width() - video.contentsRect().width()) * kTwips;
  const int width = border + size.width * kTwips;
  const int height = border + size.height * kTwips;
  const QWidget& band = context_.Control("BackHead");
  const int bandLeft = band.x() * kTwips;
  // Centred between the band's left edge and 100 twips short of the sidebar: band at 300, sidebar
  // at 9300 and width 4800 give 300 + (9300 - 300 - 100 - 4800) / 2 = 2350.
  const int left = bandLeft + (context_.Control("Sidebar").x() * kTwips - bandLeft - 100 - width) / 2;
  const int top0 = band.y() * kTwips + HeadlineHeight(context_) + 100;
  // Centred between 100 twips below the headline and the top of "Container"; a video taller than
  // that gap gives a negative offset and rises above top0.
  const int top = top0 + (context_.Control("Container").y() * kTwips - top0 - height) / 2;
  video.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Integer division drops the remainder: 65 050 ms gives a maximum of 650.
void MediaPlayer::SetLength() { Controller().setMaximum(ReadInt(Send("Status AVI Length")) / scale_); }

void MediaPlayer::Start() {
  Send("Play AVI");
  timer_->start();
}

void MediaPlayer::Close() {
  timer_->stop();
  Send("Close AVI");
}

void MediaPlayer::FullScreen() { Send("Play AVI FullScreen"); }

void MediaPlayer::ShowPicture(bool playing) {
  auto& go = context_.Control<QToolButton>("Go");
  go.setIcon(playing ? images::PauseIcon() : images::PlayIcon());
  go.setToolTip(playing ? "Pause" : "Lecture");
}

void MediaPlayer::GoClicked() {
  // Only "playing" and "stopped" are acted on; any other reply leaves the button and the device as
  // they are.
  const std::string mode = Send("Status AVI Mode");
  if (mode == "playing") {
    ShowPicture(false);
    Send("Stop AVI");
  } else if (mode == "stopped") {
    ShowPicture(true);
    Send("Play AVI");
  }
}

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event) {
  // The mark goes up before the slider moves under the press, so that the
  // press itself already seeks.
  if (event->type() == QEvent::MouseButtonPress) dragging_ = true;
  if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
  // Events are never swallowed, so the slider still moves under the mouse.
  return QObject::eventFilter(watched, event);
}

void MediaPlayer::ControllerChanged(int value) {
  // Changes made by Tick through setValue arrive here too and are dropped, since the clock only
  // sets the slider while no drag is on.
  if (!dragging_) return;
  const std::string mode = Send("Status AVI Mode");
  // Slider steps back into device units: step 42 of a sound is 4200 ms.
  const std::string position = common::StrForm(static_cast<std::int64_t>(value) * scale_);
  // A playing device carries on from the new place; a stopped one only seeks and stays stopped.
  if (mode == "playing") Send("Play AVI From " + position);
  else if (mode == "stopped") Send("Seek AVI To " + position);
}

// The last frame is drawn again once when another window comes to the front,
// and once when this one is back.
void MediaPlayer::RepaintOnActivation() {
  const bool active = context_.surface.window()->isActiveWindow();
  // Inactive and not yet redrawn: draw and set the mark. Active with the mark set: a video is
  // drawn again and the mark cleared; for a sound the mark stays set.
  if (active ? video_ && repainted_ : !repainted_) {
    Send("Update AVI hdc " + common::StrForm(static_cast<std::int64_t>(videoHandle_)));
    repainted_ = !active;
  }
}

void MediaPlayer::Tick() {
  RepaintOnActivation();
  std::string mode;
  if (!dragging_) {
    QSlider& slider = Controller();
    slider.setValue(ReadInt(Send("Status AVI Position")) / scale_);
    // When the position reaches the slider's maximum, the device is sent back to the start.
    if (slider.value() == slider.maximum()) Send("Seek AVI to Start");
    mode = Send("Status AVI Mode");
    // The button is redrawn only on a change of mode; ForgetMode empties lastMode_ to force the
    // next one.
    if (mode != lastMode_) ShowPicture(mode == "playing");
  }
  // During a drag mode stays empty, so the first tick after the drag redraws the button whatever
  // the mode.
  lastMode_ = mode;
}

}  // namespace views
