#pragma once
// A mixing desk for synthesised sounds: notes, glides and coloured noise are
// added at given times into one track, which is then scaled to 16 bits.
#include <cstdint>
#include <vector>

namespace datatool {

enum class Timbre {
  kSine,   // a plain tone that holds, then fades
  kBell,   // frequency modulated, ringing away
  kPluck,  // a few harmonics dying fast, as a plucked string
  kBrass,  // bright harmonics that swell in
};

class SoundMix {
 public:
  explicit SoundMix(double seconds);

  // A note of `frequency` Hz from `start` for `length` seconds; `level` 0 to 1.
  void AddNote(double start, double length, double frequency, double level, Timbre timbre);
  // A sine sliding from `from` to `to` Hz, with a short swell at either end.
  void AddGlide(double start, double length, double from, double to, double level);
  // Noise smoothed by `smoothing` (0 white, towards 1 darker and rounder),
  // its level rising and falling `swells` times over its length (0: steady).
  void AddNoise(double start, double length, double level, double smoothing, double swells, std::uint32_t seed);

  double Seconds() const;
  // The track, scaled down when it would clip.
  std::vector<std::int16_t> Samples() const;

 private:
  std::size_t Index(double seconds) const;

  std::vector<float> track_;
};

// The frequency of a MIDI note number (69 is the A at 440 Hz).
double NoteFrequency(int midi);

}  // namespace datatool
