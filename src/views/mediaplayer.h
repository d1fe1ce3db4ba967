#pragma once
// The player of sound and video documents on the "AVI" device: the bar
// "MediaPanel" with its button "Go" and slider "Controller", the one-second
// clock "MCITimer" that follows the device, and the video frame "AviContainer".
#include <QObject>
#include <cstdint>
#include <string>

#include "store/documentrecord.h"
#include "views/sourcesize.h"
#include "views/viewcontext.h"

class QSlider;
class QTimer;

namespace views {

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  explicit MediaPlayer(const ViewContext& context);
  ~MediaPlayer() override;

  // Opens the document's medium and plays it. False when it could not be
  // opened: the user was told, the document is forgotten, and the caller
  // takes its view down.
  bool OpenSound(const store::DocumentRecord& document);
  bool OpenVideo(const store::DocumentRecord& document);
  // The clock stops and the device closes.
  void Close();
  // The bar was drawn afresh: the next tick shows the device's mode on "Go".
  void ForgetMode() { lastMode_.clear(); }
  // The video in a window of its own over the whole screen.
  void FullScreen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OpenDevice(const std::string& path);
  void PlaceVideo(SourceSize size);
  void SetLength();
  void Start();
  void GoClicked();
  void ControllerChanged(int value);
  void Tick();
  void RepaintOnActivation();
  void ShowPicture(bool playing);
  std::string Send(const std::string& command);
  QSlider& Controller() const;

  const ViewContext& context_;
  QTimer* timer_;
  QPoint goRest_;
  bool video_ = false;
  // Device units per slider step: 100 ms for a sound, one frame for a video.
  int scale_ = 1;
  bool dragging_ = false;
  std::string lastMode_;
  // Set when the clock redrew the video because another window was in front.
  bool repainted_ = false;
  // The number the device knows the video frame "AviContainer" by.
  const std::uint64_t videoHandle_;
};

}  // namespace views
