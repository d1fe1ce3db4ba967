#pragma once
// Synthesised sounds that several media share: the effect sounds of the wave
// folder, the bird song of a sound document and the tracks of the videos.
// Each is drawn into `mix` from `start` for `length` seconds.
#include <cstdint>
#include <vector>

#include "datatool/soundmix.h"

namespace datatool {

// A note of a melody: a MIDI number (0 for a rest) held for `beats`.
struct Note {
  int midi;
  double beats;
};

// Plays `notes` one after the other from `start`, `beat` seconds a beat;
// returns when the melody ends.
double AddMelody(SoundMix& mix, double start, double beat, const std::vector<Note>& notes, Timbre timbre,
                 double level);

// Trills, whistles and repeated notes with pauses between the phrases.
void AddBirdSong(SoundMix& mix, double start, double length, std::uint32_t seed);
void AddWind(SoundMix& mix, double start, double length, std::uint32_t seed);
void AddSea(SoundMix& mix, double start, double length, std::uint32_t seed);
void AddRain(SoundMix& mix, double start, double length, std::uint32_t seed);
// A low rumble that grows over its length, as of engines.
void AddRumble(SoundMix& mix, double start, double length, std::uint32_t seed);
// Metal knocks every `period` seconds over a hum.
void AddMachinery(SoundMix& mix, double start, double length, double period, std::uint32_t seed);
// A soft chord held under a melody drawn from `seed`, of pentatonic notes.
void AddMusicBox(SoundMix& mix, double start, double length, std::uint32_t seed);

}  // namespace datatool
