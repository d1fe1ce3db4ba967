/*
 * Runs the interpreter's posted jobs only when the test pumps them on its own thread, so callbacks
 * happen at known points. Post queues jobs under a mutex, Pump takes them all in one swap, and
 * Until alternates Pump with a check. The fixture also writes media files into its temporary
 * folder and polls the interpreter until an alias reaches a mode.
 */
#include "media/mediafixture.h"

#include <cstdlib>
#include <thread>

namespace testmedia {

media::Mci::Post HandPumpedThread::Post() {
  return [this](std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  };
}

void HandPumpedThread::Pump() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the jobs run outside the lock. A job that posts again lands in jobs_ for the
    // next Pump instead of blocking on the mutex.
    jobs.swap(jobs_);
  }
  for (auto& job : jobs) job();
}

bool HandPumpedThread::Until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void MediaFixture::SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

std::string MediaFixture::WriteWave(const std::string& name, int milliseconds) {
  testsupport::WriteFile(folder.path() / name, WaveBytes(milliseconds));
  return (folder.path() / name).string();
}

std::string MediaFixture::WriteVideo(const std::string& name, const VideoSpec& spec) {
  const auto path = (folder.path() / name).string();
  testmedia::WriteVideo(path, spec);
  return path;
}

bool MediaFixture::WaitForMode(const std::string& alias, const std::string& mode) {
  return ui.Until([&] { return Send("Status " + alias + " Mode") == mode; });
}

}  // namespace testmedia
