#pragma once
// The effect and background sounds the viewer plays by name from the wave
// folder: the about box's tune, the quiz's feedback and ambient sounds, the
// looped sound of each timeline page, and the ambiences that slide shows
// and hyperpages start.
#include <filesystem>
#include <string>
#include <vector>

namespace datatool {

struct EffectSound {
  std::string name;  // file stem in the wave folder
  double seconds;    // its exact length
};

// Every effect sound the tool writes, in writing order.
const std::vector<EffectSound>& EffectSounds();

// Writes WAVEFOLDER/NAME.wav for every effect sound.
void WriteEffectSounds(const std::filesystem::path& waveFolder);

}  // namespace datatool
