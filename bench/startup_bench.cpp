// Time from starting a program to the end of its first paint, and its resident
// memory then: the viewer on the sample encyclopedia and the day-in-history
// companion next to a minimal Qt Widgets program showing one window, in the
// same run. Each ends itself right after that paint.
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

struct Run {
  long rssKib = -1;               // -1: the program did not report its first paint
  std::chrono::nanoseconds painted{};  // on the steady clock, which all processes share
};

// Runs the program once, to its end; it reports its memory and the moment
// its first paint was done.
Run RunOnce(const std::string& program) {
  FILE* pipe = popen((program + " 2>/dev/null").c_str(), "r");
  Run run;
  long long painted = 0;
  if (std::fscanf(pipe, "rss_kib %ld painted_ns %lld", &run.rssKib, &painted) != 2) run.rssKib = -1;
  if (pclose(pipe) != 0) run.rssKib = -1;
  run.painted = std::chrono::nanoseconds(painted);
  return run;
}

// From the start of the program to the end of its first paint: what the
// user waits for. Tearing the program down afterwards is not part of it.
void Measure(benchmark::State& state, const std::string& program) {
  Home();
  long rss = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    const Run run = RunOnce(program);
    rss = run.rssKib;
    if (rss < 0) {
      state.SkipWithError("the program did not reach its first paint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(run.painted - start).count());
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
