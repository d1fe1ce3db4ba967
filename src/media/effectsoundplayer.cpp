/*
 * Sends effects to the wave channel and background sounds, as text commands, to the device aliased
 * "MCI". The effect calls that may interrupt close that device first. The no-stop call plays only
 * when the channel is silent and leaves the device alone.
 */
#include "media/effectsoundplayer.h"

#include <utility>

namespace media {

EffectSoundPlayer::EffectSoundPlayer(platform::MediaControl& control, WavePlayer& channel, WaveFolder waveFolder,
                                     OwnSound ownSound)
    : control_(control), channel_(channel), waveFolder_(std::move(waveFolder)), ownSound_(std::move(ownSound)) {}

void EffectSoundPlayer::PlayResourceSound(int id) {
  if (auto wave = ownSound_(id)) channel_.PlayMemory(std::move(wave));
}

// The old way played the short sound 107 synchronously to cut the effect off;
// stopping the channel does the same without a sound and without waiting.
void EffectSoundPlayer::StopAllSounds() {
  waiting_.clear();
  channel_.Stop();
  CloseMci();
}

void EffectSoundPlayer::PlayEffect(const std::string& name) {
  CloseMci();
  channel_.PlayFile(WavePath(name), false);
}

void EffectSoundPlayer::PlayEffectLoop(const std::string& name) {
  CloseMci();
  channel_.PlayFile(WavePath(name), true);
}

void EffectSoundPlayer::PlayEffectNoStop(const std::string& name) {
  if (!channel_.Playing()) channel_.PlayFile(WavePath(name), false);
}

void EffectSoundPlayer::PlayBackgroundSound(const std::string& name) {
  // The stop comes before the hold check, so a held request still silences everything and replaces
  // any name already waiting.
  StopAllSounds();
  if (held_) {
    waiting_ = name;
    return;
  }
  CloseMci();
  control_.SendMci("Open " + WavePath(name) + " Alias MCI");
  control_.SendMci("Play MCI");
}

void EffectSoundPlayer::ReleaseBackgroundSound() {
  held_ = false;
  // held_ is already false, so the replay plays at once; exchange empties waiting_ before that
  // call.
  if (!waiting_.empty()) PlayBackgroundSound(std::exchange(waiting_, {}));
}

void EffectSoundPlayer::CloseMci() {
  control_.SendMci("Stop MCI");
  control_.SendMci("Close MCI");
}

}  // namespace media
