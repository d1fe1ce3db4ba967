#pragma once
// The interface's short sounds and the background sound of pages: wave files of
// the wave folder, the program's own sounds by number, and the "MCI" device.
#include <string>

namespace media {

inline constexpr int kClickSound = 101;
inline constexpr int kPanelSound = 103;
inline constexpr int kCutOffSound = 107;

class EffectSounds {
 public:
  virtual ~EffectSounds() = default;
  virtual void PlayClick() = 0;                                  // own sound 101
  virtual void PlayUiSound(int n) = 0;                           // own sound 101 + n
  virtual void PlayResourceSound(int id) = 0;                    // asynchronous
  virtual void StopAllSounds() = 0;                              // effects and "MCI"
  virtual void PlayEffect(const std::string& name) = 0;          // stops "MCI" first
  virtual void PlayEffectLoop(const std::string& name) = 0;      // as PlayEffect, looping
  virtual void PlayEffectNoStop(const std::string& name) = 0;    // only when silent
  virtual void PlayBackgroundSound(const std::string& name) = 0; // on the "MCI" device
};

}  // namespace media
