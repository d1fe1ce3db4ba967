#pragma once
// Plays the interface sound an "SND" tag asks for once its layout pass ends:
// the wave folder's `name`.wav, asynchronously, after stopping the MCI device.
#include <string>

namespace hypertext {

class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  virtual void PlayEffect(const std::string& name) = 0;
};

}  // namespace hypertext
