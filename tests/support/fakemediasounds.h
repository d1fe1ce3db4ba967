#pragma once
// Effect sounds that play nothing and keep what they were asked, one line per
// call: "StopAllSounds", "PlayBackgroundSound loire", ...
#include <string>
#include <vector>

#include "media/effectsounds.h"

namespace testsupport {

class FakeEffectSounds : public media::EffectSounds {
 public:
  void PlayClick() override { calls.push_back("PlayClick"); }
  void PlayUiSound(int n) override { calls.push_back("PlayUiSound " + std::to_string(n)); }
  void PlayResourceSound(int id) override { calls.push_back("PlayResourceSound " + std::to_string(id)); }
  void StopAllSounds() override { calls.push_back("StopAllSounds"); }
  void PlayEffect(const std::string& name) override { calls.push_back("PlayEffect " + name); }
  void PlayEffectLoop(const std::string& name) override { calls.push_back("PlayEffectLoop " + name); }
  void PlayEffectNoStop(const std::string& name) override { calls.push_back("PlayEffectNoStop " + name); }
  void PlayBackgroundSound(const std::string& name) override { calls.push_back("PlayBackgroundSound " + name); }

  std::vector<std::string> calls;
};

}  // namespace testsupport
