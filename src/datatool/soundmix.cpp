/*
 * Mixes synthesised sound into one float track sized at construction. Each Add call turns its
 * start and length into sample indices, cuts them at the track's end and adds its signal onto what
 * is already there, so overlapping sounds sum. Samples() then finds the peak and converts to 16
 * bits, lowering the gain only when the peak passes the headroom.
 */
#include "datatool/soundmix.h"

#include <algorithm>
#include <cmath>

#include "datatool/seededrandom.h"
#include "datatool/wavefile.h"

namespace datatool {
namespace {

constexpr double kTwoPi = 2 * M_PI;
// After scaling, the loudest sample reaches 85% of full scale.
constexpr double kHeadroom = 0.85;

// Soft edges: without them every note starts and ends with a click.
double Edges(double t, double length, double attack, double release) {
  // The envelope rises linearly over `attack`, falls over `release` and is 1 between; for a 1-s
  // note with attack 0.01 it is 0.5 at t = 0.005.
  return std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0);
}

double Voice(Timbre timbre, double t, double length, double frequency) {
  const double phase = kTwoPi * frequency * t;
  switch (timbre) {
    case Timbre::kSine:
      return std::sin(phase) * Edges(t, length, 0.01, 0.08);
    case Timbre::kBell:
      // The modulation depth dies with absolute time, while the loudness decays relative to the
      // note's length.
      return std::sin(phase + 2.0 * std::exp(-3 * t) * std::sin(phase * 1.4)) * std::exp(-3.5 * t / length) *
             Edges(t, length, 0.002, 0.02);
    case Timbre::kPluck:
      // Dividing by 1.75, the sum of the harmonic weights, keeps the peak within ±1.
      return (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase)) / 1.75 *
             std::exp(-5 * t / length) * Edges(t, length, 0.003, 0.02);
    case Timbre::kBrass:
      // Here 2.2 is the sum of the four harmonic weights.
      return (std::sin(phase) + 0.6 * std::sin(2 * phase) + 0.4 * std::sin(3 * phase) + 0.2 * std::sin(4 * phase)) /
             2.2 * Edges(t, length, 0.05, 0.1);
  }
  return 0;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpper() { __builtin_ia32_vzeroupper(); }
#endif

// Some library code the tool runs before (Qt's image code among it) leaves
// the upper halves of the AVX registers dirty; every SSE instruction of the
// maths library then pays a transition penalty, and synthesis ran six times
// slower. Clearing them costs nothing.
void ClearVectorUpperHalves() {
#if defined(__x86_64__) || defined(__i386__)
  // The instruction is only issued once the CPU reports AVX at run time.
  if (__builtin_cpu_supports("avx")) ZeroUpper();
#endif
}

}  // namespace

// Each semitone multiplies the frequency by 2^(1/12); MIDI 81 gives 880 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

SoundMix::SoundMix(double seconds) : track_(Index(seconds), 0.0f) { ClearVectorUpperHalves(); }

std::size_t SoundMix::Index(double seconds) const {
  // Negative times clamp to sample 0, and others round to the nearest sample.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

void SoundMix::AddNote(double start, double length, double frequency, double level, Timbre timbre) {
  const std::size_t first = Index(start);
  // Sound past the track's end is cut; a start at or past it adds nothing.
  const std::size_t end = std::min(track_.size(), Index(start + length));
  for (std::size_t k = first; k < end; ++k) {
    const double t = static_cast<double>(k - first) / kSampleRate;
    track_[k] += static_cast<float>(level * Voice(timbre, t, length, frequency));
  }
}

void SoundMix::AddGlide(double start, double length, double from, double to, double level) {
  const std::size_t first = Index(start);
  const std::size_t end = std::min(track_.size(), Index(start + length));
  double phase = 0;
  for (std::size_t k = first; k < end; ++k) {
    const double t = static_cast<double>(k - first) / kSampleRate;
    // Summing the phase step by step follows the sliding frequency without jumps, which
    // sin(2π·f(t)·t) would not.
    phase += kTwoPi * (from + (to - from) * t / length) / kSampleRate;
    track_[k] += static_cast<float>(level * std::sin(phase) * Edges(t, length, 0.005, 0.01));
  }
}

void SoundMix::AddNoise(double start, double length, double level, double smoothing, double swells,
                        std::uint32_t seed) {
  const std::size_t first = Index(start);
  const std::size_t end = std::min(track_.size(), Index(start + length));
  double low = 0;
  for (std::size_t k = first; k < end; ++k) {
    const double t = static_cast<double>(k - first) / kSampleRate;
    // A one-pole low-pass: smoothing 0 keeps white noise, and values near 1 keep only slow
    // changes.
    low = smoothing * low + (1 - smoothing) * RandomBetween(seed, -1, 1);
    // Smoothing takes power away; the factor gives some of it back.
    const double loud = swells > 0 ? 0.5 - 0.5 * std::cos(kTwoPi * swells * t / length) : 1.0;
    // With smoothing 0.97 the divisor is √0.0494 ≈ 0.22, so the level is raised about 4.5 times.
    track_[k] += static_cast<float>(level * low / std::sqrt(1 - smoothing * 0.98) * loud *
                                    Edges(t, length, 0.005, 0.02));
  }
}

double SoundMix::Seconds() const { return static_cast<double>(track_.size()) / kSampleRate; }

std::vector<std::int16_t> SoundMix::Samples() const {
  float peak = 0;
  for (const float s : track_) peak = std::max(peak, std::abs(s));
  // A peak of 1.7 gives a scale of 32767 × 0.5; peaks up to 0.85 are left as they are.
  const double scale = 32767.0 * (peak > kHeadroom ? kHeadroom / peak : 1.0);
  std::vector<std::int16_t> samples(track_.size());
  std::transform(track_.begin(), track_.end(), samples.begin(),
                 [scale](float s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
  return samples;
}

}  // namespace datatool
