/*
 * Builds the run's media from one object that owns a lazily loaded backend, the full-screen
 * window, the media-control devices, a wave channel and the effect sound player. The same Mci
 * serves as the control interface and as the effect sounds' device. Background sounds are held
 * from construction until StartBackgroundSounds releases them.
 */
#include "app/mediaservices.h"

#include <mutex>

#include "media/devicewaveplayer.h"
#include "media/effectsoundplayer.h"
#include "media/fullscreenwindow.h"
#include "media/interfacethread.h"
#include "media/mci.h"
#include "media/ownsounds.h"
#include "platform/mediabackend.h"
#include "platform/qt/programmodule.h"

namespace app {
namespace {

// The sound and video backend, loaded with FFmpeg and SDL when the first
// device opens. Without its module nothing plays, as with a missing file.
class ModuleMediaBackend : public platform::MediaBackend {
 public:
  std::unique_ptr<platform::MediaDevice> Open(const std::string& path) override {
    platform::MediaBackend* backend = Loaded();
    return backend ? backend->Open(path) : nullptr;
  }
  std::unique_ptr<platform::MediaDevice> OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override {
    platform::MediaBackend* backend = Loaded();
    return backend ? backend->OpenMemory(std::move(bytes)) : nullptr;
  }

 private:
  platform::MediaBackend* Loaded() {
    // call_once loads the module only once, even if devices open from several threads; a failed
    // load leaves the backend null for the rest of the run, and every Open then gives nullptr.
    std::call_once(loaded_, [this] {
      backend_ = platform::qt::CreateFromModule<platform::MediaBackend>(platform::kMediaModule, platform::kMediaFactory);
    });
    return backend_.get();
  }

  std::once_flag loaded_;
  std::unique_ptr<platform::MediaBackend> backend_;
};

class PlayingServices : public MediaServices {
 public:
  // Members start in declaration order, so backend_ and fullScreen_ exist before mci_ takes them.
  explicit PlayingServices(const views::MediaFolders& folders)
      : mci_(backend_, media::PostToInterfaceThread, &fullScreen_),
        channel_(backend_),
        sounds_(mci_, channel_, [&folders] { return folders.WaveFolder; },
                [this](int id) { return ownSounds_.Wave(id); }) {
    // Held from the start, so no background sound starts the sound system before the window is
    // shown.
    sounds_.HoldBackgroundSound();
  }

  platform::MediaControl& Control() override { return mci_; }
  media::EffectSounds& Sounds() override { return sounds_; }
  bool EffectPlaying() const override { return channel_.Playing(); }
  void StartBackgroundSounds() override { sounds_.ReleaseBackgroundSound(); }

 private:
  // Declared in the order they depend on each other: devices close before the backend goes.
  ModuleMediaBackend backend_;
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
