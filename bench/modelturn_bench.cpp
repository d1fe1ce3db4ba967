// Turning a sample 3D model through all 36 frames with the slider: the time
// from the slider's change to the frame in the model window, through the
// media-control commands the view sends, next to the bare exact-seek decode
// of the same frames in the same run. Goal: every frame within 16 ms; the
// slowest frame is reported as "slowest_ms".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <algorithm>
#include <cstdlib>

#include "media/interfacethread.h"
#include "media/mci.h"
#include "media/videowindow.h"
#include "platform/media/ffmpegbackend.h"
#include "platform/media/mediasource.h"

namespace {

constexpr int kFrames = 36;
const std::string kModel = std::string(SAMPLE_OUT) + "/cd1/media/3dm/molecule.3dm";

void BM_SliderToFrameOnScreen(benchmark::State& state) {
  platform::FfmpegBackend backend;
  media::Mci mci(backend, media::PostToInterfaceThread);
  media::VideoWindow window;
  window.resize(340, 252);
  window.show();
  const std::uint64_t handle = mci.AddWindow(window);
  for (const std::string& command : {"Open " + kModel + " Alias AVI Type AVIVideo", std::string("SET AVI SEEK Exactly on"),
                                    "Window AVI Handle " + std::to_string(handle), std::string("Set AVI Time format Frames")})
    mci.SendMci(command);
  QSlider slider(Qt::Horizontal);
  slider.setRange(0, kFrames - 1);
  QObject::connect(&slider, &QSlider::valueChanged,
                   [&mci](int frame) { mci.SendMci("Seek avi to " + std::to_string(frame)); });
  double slowest = 0;
  for (auto _ : state) {
    for (int frame = 1; frame <= kFrames; ++frame) {
      const QImage before = window.Picture();
      QElapsedTimer clock;
      clock.start();
      slider.setValue(frame % kFrames);
      while (window.Picture().cacheKey() == before.cacheKey()) QApplication::processEvents(QEventLoop::AllEvents, 1);
      window.repaint();
      slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames));
  mci.SendMci("Close AVI");
  mci.RemoveWindow(handle);
}
BENCHMARK(BM_SliderToFrameOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareExactSeekDecode(benchmark::State& state) {
  auto source = platform::MediaSource::Open(kModel);
  for (auto _ : state)
    for (int frame = 1; frame <= kFrames; ++frame)
      benchmark::DoNotOptimize(source->SeekPicture(source->FrameTime(frame % kFrames), true));
}
BENCHMARK(BM_BareExactSeekDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
