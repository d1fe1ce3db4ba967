#pragma once
// The effect sounds over the effect channel and the "MCI" device.
#include <functional>

#include "media/effectsounds.h"
#include "media/waveplayer.h"
#include "platform/mediacontrol.h"

namespace media {

class EffectSoundPlayer : public EffectSounds {
 public:
  using WaveFolder = std::function<std::string()>;
  using OwnSound = std::function<std::shared_ptr<const std::vector<std::uint8_t>>(int id)>;
  // `waveFolder` is asked each time, as the disc may change; `ownSound` gives
  // the program's own sound by number, or null.
  EffectSoundPlayer(platform::MediaControl& control, WavePlayer& channel, WaveFolder waveFolder, OwnSound ownSound);

  void PlayClick() override { PlayResourceSound(kClickSound); }
  void PlayUiSound(int n) override { PlayResourceSound(kClickSound + n); }
  void PlayResourceSound(int id) override;
  void StopAllSounds() override;
  void PlayEffect(const std::string& name) override;
  void PlayEffectLoop(const std::string& name) override;
  void PlayEffectNoStop(const std::string& name) override;
  void PlayBackgroundSound(const std::string& name) override;

  // While held, a page's background sound waits for Release instead of
  // playing; a stop forgets it. The first sound starts the sound system,
  // which must not hold back the window's first paint.
  void HoldBackgroundSound() { held_ = true; }
  void ReleaseBackgroundSound();

 private:
  void CloseMci();
  std::string WavePath(const std::string& name) const { return waveFolder_() + name + ".wav"; }

  platform::MediaControl& control_;
  WavePlayer& channel_;
  WaveFolder waveFolder_;
  OwnSound ownSound_;
  bool held_ = false;
  std::string waiting_;
};

}  // namespace media
