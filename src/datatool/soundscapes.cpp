/*
 * Builds scenes and effects from SoundMix notes, glides and noise. Every function takes its seed
 * by value, so it never advances the caller's seed, and offsets such as seed + 1 give stacked
 * noise layers different grain. Loops that place repeated events stop some way before the end, so
 * the last event falls mostly inside the span.
 */
#include "datatool/soundscapes.h"

#include <array>

#include "datatool/seededrandom.h"

namespace datatool {

double AddMelody(SoundMix& mix, double start, double beat, const std::vector<Note>& notes, Timbre timbre,
                 double level) {
  double at = start;
  for (const Note& note : notes) {
    // A rest (MIDI 0) advances time without sounding.
    if (note.midi > 0) mix.AddNote(at, note.beats * beat, NoteFrequency(note.midi), level, timbre);
    at += note.beats * beat;
  }
  // The returned end time lets melodies be chained.
  return at;
}

namespace {

// A phrase of the bird: fast trill, a whistle drawn out, or one note repeated.
double AddPhrase(SoundMix& mix, double at, std::uint32_t& seed) {
  const double pitch = RandomBetween(seed, 2200, 4200);
  switch (static_cast<int>(RandomBetween(seed, 0, 3))) {
    case 0:
      // The trill is 14 rising chirps 45 ms apart, about 0.63 s in all.
      for (int k = 0; k < 14; ++k, at += 0.045) mix.AddGlide(at, 0.035, pitch, pitch * 1.3, 0.35);
      return at;
    case 1:
      mix.AddGlide(at, 0.9, pitch * 0.6, pitch * 0.95, 0.3);
      return at + 0.9;
    default:
      for (int k = 0; k < 6; ++k, at += 0.16) mix.AddGlide(at, 0.09, pitch * 1.1, pitch * 0.8, 0.35);
      return at;
  }
}

}  // namespace

void AddBirdSong(SoundMix& mix, double start, double length, std::uint32_t seed) {
  // The longest phrase advances 0.96 s (six notes 0.16 s apart), so stopping 1.2 s before the end
  // keeps phrases within the span.
  for (double at = start; at < start + length - 1.2;) at = AddPhrase(mix, at, seed) + RandomBetween(seed, 0.2, 1.1);
}

void AddWind(SoundMix& mix, double start, double length, std::uint32_t seed) {
  // A slow dark layer swells once per 7 s; a quieter, brighter one swells once per 4 s.
  mix.AddNoise(start, length, 0.5, 0.985, length / 7, seed);
  mix.AddNoise(start, length, 0.15, 0.9, length / 4, seed + 1);
}

void AddSea(SoundMix& mix, double start, double length, std::uint32_t seed) {
  mix.AddNoise(start, length, 0.25, 0.97, 0, seed);
  // Each wave is 5.5 s long and starts 5 s after the last, so neighbours overlap by half a second.
  for (double at = start; at < start + length - 3; at += 5) mix.AddNoise(at, 5.5, 0.6, 0.8, 1, seed + 1);
}

void AddRain(SoundMix& mix, double start, double length, std::uint32_t seed) {
  mix.AddNoise(start, length, 0.2, 0.5, 0, seed);
  // Drops fall 30 to 150 ms apart, and each is a 20-ms glide down to 900 Hz.
  for (double at = start; at < start + length - 0.1; at += RandomBetween(seed, 0.03, 0.15))
    mix.AddGlide(at, 0.02, RandomBetween(seed, 1500, 3000), 900, 0.1);
}

void AddRumble(SoundMix& mix, double start, double length, std::uint32_t seed) {
  constexpr int kSteps = 10;
  // Ten segments, each 0.05 s longer than its step so they overlap, rise in level from 0.1 to
  // 0.82.
  for (int k = 0; k < kSteps; ++k)
    mix.AddNoise(start + length * k / kSteps, length / kSteps + 0.05, 0.1 + 0.08 * k, 0.95, 0, seed + k);
}

void AddMachinery(SoundMix& mix, double start, double length, double period, std::uint32_t seed) {
  mix.AddNote(start, length, 55, 0.15, Timbre::kBrass);
  for (double at = start; at < start + length - 0.3; at += period) {
    mix.AddNote(at, 0.25, RandomBetween(seed, 700, 900), 0.3, Timbre::kBell);
    mix.AddNoise(at, 0.05, 0.4, 0.3, 0, seed);
  }
}

void AddMusicBox(SoundMix& mix, double start, double length, std::uint32_t seed) {
  constexpr std::array<int, 5> kScale = {0, 2, 4, 7, 9};
  const int root = 55 + static_cast<int>(RandomBetween(seed, 0, 8));
  // The chord is the root an octave down, its fifth (7) and its third an octave up (16).
  for (const int step : {0, 7, 16}) mix.AddNote(start, length, NoteFrequency(root - 12 + step), 0.07, Timbre::kSine);
  const double beat = RandomBetween(seed, 0.22, 0.35);
  // Notes fall one or two beats apart.
  for (double at = start + 0.1; at < start + length - 0.6; at += beat * (1 + static_cast<int>(RandomBetween(seed, 0, 2)))) {
    const int degree = static_cast<int>(RandomBetween(seed, 0, 10));
    // Degrees 0 to 9 span two octaves of the pentatonic scale: degree 7 is root + 12 + 4.
    const int midi = root + 12 * (degree / 5) + kScale[static_cast<std::size_t>(degree % 5)];
    mix.AddNote(at, 0.6, NoteFrequency(midi), 0.3, Timbre::kPluck);
  }
}

}  // namespace datatool
