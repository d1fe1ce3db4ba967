// The viewer's keyword list on a synthetic encyclopedia of 80,000 documents,
// scrolled from top to bottom with the Down key: time per key and how much the
// resident memory grows meanwhile (the list reads its rows from the files and
// must not keep them).
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "common/settings.h"
#include "datatool/synthcommand.h"
#include "platform/memorysettings.h"
#include "synthcorpus.h"

namespace {


class OneDrive : public platform::CdDrives {
 public:
  explicit OneDrive(std::string root) : root_(std::move(root)) {}
  std::vector<std::string> Roots() const override { return {root_}; }

 private:
  std::string root_;
};

double ResidentMiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

void BM_ScrollWholeListByKeyboard(benchmark::State& state) {
  const auto folder = bench::SyntheticCorpus();
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  common::SaveSetting(settings, "InstallPath", (folder / "data").string());
  OneDrive drive((folder / "cd1").string());
  app::Application application(settings, registry, drive);
  if (!application.Main({"varelo99", "-nostart"})) {
    state.SkipWithError("the viewer did not start");
    return;
  }
  app::FormMain& main = *application.MainWindow();
  main.OpenSearchTool();
  auto* box = main.findChild<QLineEdit*>("SuchMich");
  auto* list = main.findChild<app::KeywordListBox*>("Liste");
  QApplication::processEvents();  // the window settles (a resize refills the list)
  list->List().Select(list->List().Start());  // the first keyword, as a click would
  const double before = ResidentMiB();
  std::int64_t keys = 0;
  for (auto _ : state) {
    while (list->List().Selection() >= 0 && list->List().Selection() < list->List().End() - 1) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(box, &down);
      list->repaint();
      ++keys;
    }
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["us_per_key"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rss_growth_MiB"] = ResidentMiB() - before;
  state.counters["items"] = list->List().End() - list->List().Start();
}
BENCHMARK(BM_ScrollWholeListByKeyboard)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
