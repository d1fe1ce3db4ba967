// Hover over a map of 2,000 labels: the pointer's hit test, next to a bare
// loop over the same boxes. Goal: under 50 µs per mouse move.
#include <benchmark/benchmark.h>

#include <random>

#include "media/mapdefinition.h"

namespace {

constexpr int kLabels = 2000;

std::vector<media::MapSpot> Labels() {
  std::mt19937 random(1999);
  std::uniform_int_distribution<int> place(0, 1900), style(1, 13), width(20, 160);
  std::vector<media::MapSpot> spots(kLabels);
  for (auto& s : spots) {
    s = {place(random), place(random), style(random), 4004, "Lieu", 0, 0};
    s.right = s.x + width(random);
    s.bottom = s.y + 14;
  }
  return spots;
}

std::vector<std::pair<int, int>> Pointer() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> at(0, 2000);
  std::vector<std::pair<int, int>> points(1024);
  for (auto& p : points) p = {at(random), at(random)};
  return points;
}

void BM_MapHover(benchmark::State& state) {
  const auto spots = Labels();
  const auto points = Pointer();
  const std::array<bool, media::kMapTextLayers> layers = {false, true, true, true, true, true, true, true};
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [x, y] = points[k++ % points.size()];
    benchmark::DoNotOptimize(media::MapSpotAt(spots, layers, -1, x, y));
  }
}
BENCHMARK(BM_MapHover);

// The same boxes tested with nothing else: the floor of any hit test.
void BM_BareBoxLoop(benchmark::State& state) {
  const auto spots = Labels();
  const auto points = Pointer();
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [x, y] = points[k++ % points.size()];
    int hit = -1;
    for (int i = kLabels - 1; i >= 0 && hit < 0; --i) {
      const auto& s = spots[static_cast<std::size_t>(i)];
      if (s.x < x && x < s.right && s.y < y && y < s.bottom) hit = i;
    }
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_BareBoxLoop);

}  // namespace

BENCHMARK_MAIN();
