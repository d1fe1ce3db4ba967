#include "app/mediaservices.h"

#include "media/devicewaveplayer.h"
#include "media/effectsoundplayer.h"
#include "media/fullscreenwindow.h"
#include "media/interfacethread.h"
#include "media/mci.h"
#include "media/ownsounds.h"
#include "platform/media/ffmpegbackend.h"

namespace app {
namespace {

class PlayingServices : public MediaServices {
 public:
  explicit PlayingServices(const views::MediaFolders& folders)
      : mci_(backend_, media::PostToInterfaceThread, &fullScreen_),
        channel_(backend_),
        sounds_(mci_, channel_, [&folders] { return folders.WaveFolder; },
                [this](int id) { return ownSounds_.Wave(id); }) {}

  platform::MediaControl& Control() override { return mci_; }
  media::EffectSounds& Sounds() override { return sounds_; }
  bool EffectPlaying() const override { return channel_.Playing(); }

 private:
  // Declared in the order they depend on each other: devices close before the backend goes.
  platform::FfmpegBackend backend_;
  media::FullScreenWindow fullScreen_;
  media::Mci mci_;
  media::DeviceWavePlayer channel_;
  media::OwnSounds ownSounds_;
  media::EffectSoundPlayer sounds_;
};

}  // namespace

std::unique_ptr<MediaServices> MediaServices::Create(const views::MediaFolders& folders) {
  return std::make_unique<PlayingServices>(folders);
}

}  // namespace app
