/*
 * Makes the program's own sounds from formulas instead of files. Synthesise picks a generator by
 * sound number, and each generator fills 16-bit mono samples at kRate. Wave then wraps those
 * samples in a wave file and keeps it in made_, so each sound is built once and the same buffer is
 * shared on later calls.
 */
#include "media/ownsounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "media/effectsounds.h"
#include "media/wavefile.h"

namespace media {
namespace {

constexpr int kRate = 22050;

std::int16_t Sample(double value) { return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)); }

// A short tick of a high tone that dies away quickly.
std::vector<std::int16_t> Click() {
  // 25 milliseconds is 22050 × 25 / 1000 = 551 samples, and by the end the 250-per-second decay
  // has brought the 2200 Hz tone to about 0.2% of its start.
  std::vector<std::int16_t> samples(kRate * 25 / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] = Sample(0.6 * std::exp(-t * 250) * std::sin(2 * std::numbers::pi * 2200 * t));
  }
  return samples;
}

// Noise whose brightness rises and falls, swelling and fading like air moved by a panel.
std::vector<std::int16_t> Swoosh(double amplitude, int milliseconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate) * milliseconds / 1000);
  // A fixed seed makes the noise, and so the whole sound, come out the same on every run.
  std::uint32_t seed = 12345;
  double smooth = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The seed's top 24 bits divided by 2^23 give 0 to 2, which the subtraction shifts to -1 to 1.
    const double noise = static_cast<double>(seed >> 8) / (1u << 23) - 1.0;
    const double phase = static_cast<double>(i) / static_cast<double>(samples.size());
    const double bright = 0.05 + 0.35 * std::sin(std::numbers::pi * phase);
    // A one-pole low-pass whose coefficient runs from 0.05 at the ends to 0.40 in the middle, so
    // the noise is brightest where the swoosh is loudest.
    smooth += bright * (noise - smooth);
    samples[i] = Sample(amplitude * std::sin(std::numbers::pi * phase) * smooth);
  }
  return samples;
}

std::vector<std::int16_t> Synthesise(int id) {
  switch (id) {
    case kClickSound: return Click();
    case kPanelSound: return Swoosh(0.8, 280);
    case kCutOffSound: return Swoosh(0.02, 20);
    default: return {};
  }
}

}  // namespace

std::shared_ptr<const std::vector<std::uint8_t>> OwnSounds::Wave(int id) {
  auto& wave = made_[id];
  if (!wave) {
    const auto samples = Synthesise(id);
    // An unknown number leaves an empty entry in made_, so every such call synthesises nothing and
    // returns null.
    if (samples.empty()) return nullptr;
    wave = std::make_shared<const std::vector<std::uint8_t>>(MakeWave(samples, kRate));
  }
  return wave;
}

}  // namespace media
