// A writer killed at any moment leaves what the reader owns whole: a process
// rewrites a file over and over and is killed with SIGKILL at a random point;
// afterwards the file holds, byte for byte, either the old or the new content.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/favouritefile.h"
#include "common/settings.h"
#include "platform/qt/inisettingsstore.h"
#include "support/tempfolder.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;

// Kills, at random moments, a child that runs write(0), write(1), write(0)...
// and checks after each kill that `file` holds one of the two contents.
void KillWhileWriting(const fs::path& file, const std::function<void(int)>& write, const std::string (&contents)[2]) {
  std::mt19937 random(1999);
  std::uniform_int_distribution<int> microseconds(0, 3000);
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; i ^= 1) write(i);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = testsupport::ReadFile(file);
    ASSERT_TRUE(now == contents[0] || now == contents[1]) << "kill " << kill << " left " << now.size() << " bytes";
  }
}

TEST(NoDataLoss, AFavouriteIsNeverTorn) {
  testsupport::TempFolder folder;
  const fs::path file = folder.path() / "Paris.dbl";
  const common::FavouriteRecord records[2] = {{4004, 1, std::string(20000, 'a')}, {1010, 6, "courtes notes"}};
  const std::string contents[2] = {common::FavouriteBytes(records[0]), common::FavouriteBytes(records[1])};
  common::WriteFavouriteFile(file, records[0]);
  KillWhileWriting(file, [&](int i) { common::WriteFavouriteFile(file, records[i]); }, contents);
}

TEST(NoDataLoss, TheViewersSettingsAreNeverTorn) {
  const std::string values[2] = {std::string(5000, 'x'), "1024"};
  std::string contents[2];
  const fs::path file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Varelo99" / "Varelo99.ini";
  for (int i : {0, 1}) {
    platform::qt::IniSettingsStore store;
    ASSERT_TRUE(common::SaveSetting(store, "Breite", values[i]));
    ASSERT_TRUE(store.Sync());
    contents[i] = testsupport::ReadFile(file);
  }
  ASSERT_NE(contents[0], contents[1]);
  KillWhileWriting(
      file,
      [&](int i) {
        platform::qt::IniSettingsStore store;
        common::SaveSetting(store, "Breite", values[i]);
        store.Sync();
      },
      contents);
}

}  // namespace
}  // namespace favourites
