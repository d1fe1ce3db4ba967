/*
 * Plays a 3D model through MCI commands under the alias AVI in the window "AviContainer", and maps
 * points of the current frame to the links of the model's spots read from the document body. Init
 * must run first: it opens the model and sets frame 0, which Frame then changes for MouseMove and
 * GetLink.
 */
#include "views/hyper3dclass.h"

#include <QApplication>
#include <QWidget>

#include "common/numbers.h"
#include "media/dbipicture.h"
#include "views/stopmedia.h"

namespace views {

Hyper3dClass::Hyper3dClass(const ViewContext& context, std::uint64_t windowHandle)
    : context_(context), windowHandle_(windowHandle) {}

std::string Hyper3dClass::Send(const std::string& command) const { return context_.mci.SendMci(command); }

bool Hyper3dClass::Init(const store::DocumentRecord& document) {
  StopMedia(context_);
  Send("Close AVI");
  Send("Open " + media::MediaFilePath(context_.media.ModelFolder, document.MediaName, ".3dm") +
       " Alias AVI Type AVIVideo");
  // A "#" answer ends Init with false before the spots are read or the window is shown.
  if (Send("Realize AVI background") == "#") return false;
  spots_ = ReadModelSpots(document.Body);
  Send("SET AVI SEEK Exactly on");
  Send("Window AVI Handle " + common::StrForm(static_cast<std::int64_t>(windowHandle_)));
  Send("Set AVI Time format Frames");
  context_.Control("AviContainer").show();
  Send("Paint AVI");
  frame_ = 0;
  QApplication::processEvents();
  const std::string& name = document.MediaName;
  // The effect takes the media name without its trailing blanks.
  context_.sounds.PlayEffect(name.substr(0, name.find_last_not_of(' ') + 1));
  return true;
}

void Hyper3dClass::Frame(int frame) {
  frame_ = frame;
  Send("Seek avi to " + std::to_string(frame));
}

void Hyper3dClass::MouseMove(int x, int y) {
  QWidget& window = context_.Control("AviContainer");
  const bool hit = ModelSpotAt(spots_, frame_, x, y) >= 0;
  window.setCursor(hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
  window.setToolTip(hit ? "Cliquez ici..." : QString());
}

std::int32_t Hyper3dClass::GetLink(int x, int y, bool doSound) {
  const int spot = ModelSpotAt(spots_, frame_, x, y);
  // No spot at the point gives 0, and no sound is played.
  if (spot < 0) return 0;
  const ModelSpot& s = spots_[static_cast<std::size_t>(spot)];
  if (doSound && !s.sound.empty()) context_.sounds.PlayEffect(s.sound);
  return s.link;
}

}  // namespace views
