// Time from starting a program to the end of its first paint, and its resident
// memory then: the viewer on the sample encyclopedia and the day-in-history
// companion next to a minimal Qt Widgets program showing one window, in the
// same run. Both end themselves
// right after that paint.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A private settings folder in which the sample is installed, so that the
// user's own settings are neither read nor changed.
const fs::path& Home() {
  static const fs::path home = [] {
    const fs::path folder = fs::temp_directory_path() / "savoria-startup-bench";
    fs::create_directories(folder);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("VARELO99_EXIT_AFTER_FIRST_PAINT", "1", 1);
    const std::string install = std::string(BENCH_BIN) + "/varelo99-data install " + SAMPLE_OUT + " >/dev/null";
    if (std::system(install.c_str()) != 0) std::abort();
    return folder;
  }();
  return home;
}

// Runs the program once; returns its resident memory in KiB (-1 if unknown).
long RunOnce(const std::string& program) {
  FILE* pipe = popen((program + " 2>/dev/null").c_str(), "r");
  long rss = -1;
  if (std::fscanf(pipe, "rss_kib %ld", &rss) != 1) rss = -1;
  if (pclose(pipe) != 0) rss = -1;
  return rss;
}

void Measure(benchmark::State& state, const std::string& program) {
  Home();
  long rss = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rss = RunOnce(program);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (rss < 0) state.SkipWithError("the program did not reach its first paint");
  }
  state.counters["rss_MiB"] = static_cast<double>(rss) / 1024.0;
}

void BM_StartupViewer(benchmark::State& state) { Measure(state, std::string(BENCH_BIN) + "/varelo99 -nostart"); }
void BM_StartupViewerStartPage(benchmark::State& state) { Measure(state, std::string(BENCH_BIN) + "/varelo99"); }
void BM_StartupCompanion(benchmark::State& state) {
  Measure(state, std::string(BENCH_BIN) + "/tdh --date 1998-07-14");
}
void BM_StartupMinimalQt(benchmark::State& state) { Measure(state, std::string(BENCH_OUT) + "/minimalwindow"); }
void BM_StartupMinimalQtWithText(benchmark::State& state) {
  Measure(state, std::string(BENCH_OUT) + "/minimalwindow --label");
}

BENCHMARK(BM_StartupMinimalQt)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupMinimalQtWithText)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupViewerStartPage)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupCompanion)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupViewer)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
