// The Internet update against an FTP server on loopback: 200 articles of
// 20 KB, next to the curl program fetching the same files over one connection.
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "platform/net/curlftptransfer.h"
#include "support/tempfolder.h"
#include "update/articlefile.h"
#include "update/loopbackserver.h"
#include "update/updaterun.h"

namespace {

namespace fs = std::filesystem;
// Number of articles published, and the count each update must report at its end.
constexpr int kArticles = 200;

// Writes the notices folder once: one article file per name n0 to n199, plus index.idx with one
// "name,Notice" line for each.
struct Published {
  testsupport::TempFolder root{"ftpbench"};
  Published() {
    std::string index;
    for (int i = 0; i < kArticles; ++i) {
      const std::string name = "n" + std::to_string(i);
      testsupport::WriteFile(root.path() / "notices" / (name + ".lxp"),
                             update::WriteArticleFile(name, {{name, 1, std::string(20 * 1024 - 40, 'x')}}));
      index += name + ",Notice\n";
    }
    testsupport::WriteFile(root.path() / "notices" / "index.idx", index);
  }
};

Published& Files() {
  static Published published;
  return published;
}

// Constructing the server first calls Files(), so the articles are on disk before they are served.
testsupport::LoopbackServer& Server() {
  static testsupport::LoopbackServer server(Files().root.path());
  return server;
}

// Ignores progress; Ended stores the count and quits the loop, which returns Update from exec.
class Waiter : public update::UpdateView {
 public:
  QEventLoop loop;
  int fetched = 0;
  void StepStarted(int) override {}
  void ArticleStarted(const std::string&) override {}
  void BytesTransferred(std::int64_t) override {}
  void Ended(update::Outcome, int count) override {
    fetched = count;
    loop.quit();
  }
};

void Update(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh, empty local folder is made with the timer paused, so every iteration downloads all
    // articles again.
    state.PauseTiming();
    const testsupport::TempFolder local("ftpbenchlocal");
    state.ResumeTiming();
    Waiter view;
    platform::net::CurlFtpTransfer transfer;
    // transfer and view are declared before run, so they are destroyed after it.
    update::UpdateRun run(transfer, view);
    run.Start({Server().Address(), testsupport::LoopbackServer::kUser, testsupport::LoopbackServer::kPassword,
               "notices"},
              local.slash());
    // Runs the Qt event loop until Ended calls quit.
    view.loop.exec();
    if (view.fetched != kArticles) state.SkipWithError("not every article arrived");
  }
}
// Real time, since the work happens in the event loop and the loopback server rather than on this
// thread's CPU alone.
BENCHMARK(Update)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: one curl process, one connection, the same index and articles.
void CurlProgram(benchmark::State& state) {
  // The arguments are built once, outside the loop: each URL is followed by -o with its local file
  // name.
  QStringList arguments{"-sS", "-u", QString("%1:%2").arg(testsupport::LoopbackServer::kUser,
                                                          testsupport::LoopbackServer::kPassword)};
  const QString base = QString::fromStdString("ftp://" + Server().Address() + "/notices/");
  arguments << base + "index.idx" << "-o" << "index.idx";
  for (int i = 0; i < kArticles; ++i) arguments << base + QString("n%1.lxp").arg(i) << "-o" << QString("n%1.lxp").arg(i);
  for (auto _ : state) {
    state.PauseTiming();
    const testsupport::TempFolder local("ftpbenchcurl");
    state.ResumeTiming();
    QProcess curl;
    // Relative -o names land in this iteration's fresh folder.
    curl.setWorkingDirectory(QString::fromStdString(local.path().string()));
    curl.start("curl", arguments);
    // A run that takes more than 120 seconds or exits with a nonzero code is reported as an error.
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0) state.SkipWithError("curl failed");
  }
}
BENCHMARK(CurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The Qt application object must exist before the benchmarks create event loops and processes.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Starting the server here keeps its start-up out of every timing; the run ends with code 1 if
  // it fails.
  if (!Server().Started()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
