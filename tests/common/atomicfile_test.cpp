/*
 * Tests WriteFileAtomically and AtomicFile, which replace a file's whole content so that the
 * target ends with either its old bytes or the new ones. A successful write leaves only the target
 * in its folder, with permissions shaped by the umask. A write that stops midway leaves the old
 * content and no temporary file beside it. This holds for a write past a file size limit and for
 * an exception thrown while an AtomicFile is open. Either failure surfaces as a std::system_error
 * whose message starts with the target path. A target that is a folder, or that lies in a missing
 * folder, throws and adds nothing.
 */
#include "common/atomicfile.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>

#include "support/tempfolder.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Counts a folder's entries, which shows whether a temporary file was left behind.
std::size_t EntriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFile, ReplacesTheTargetWithAFileOthersCanRead) {
  testsupport::TempFolder folder;
  const fs::path target = folder.path() / "varelo99.lut";
  testsupport::WriteFile(target, "old contents, longer than the new ones");
  // 0644 is 0666 masked by 022, so the file is expected to take the ordinary read-write bits
  // reduced by the current umask.
  const mode_t mask = ::umask(022);
  WriteFileAtomically(target, "new");
  ::umask(mask);
  EXPECT_EQ(testsupport::ReadFile(target), "new");
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
}

// Fails like a full disk: the file system refuses bytes past 4 KiB.
class SmallFileLimit {
 public:
  // Ignoring SIGXFSZ makes an over-limit write fail as a call instead of ending the test process.
  // The old handler is kept for the destructor.
  SmallFileLimit() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    // Only the soft limit is lowered, and the hard limit is unchanged, so the destructor can raise
    // it back.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // Undoes the constructor in reverse order: the limit first, then the handler.
  ~SmallFileLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int);
};

// A write stopped half-way, by the file system or by the writer itself, leaves
// the target as it was and no temporary file beside it.
TEST(AtomicFile, AWriteStoppedHalfWayLeavesTheOldTargetAndNoTemporary) {
  testsupport::TempFolder folder;
  const fs::path target = folder.path() / "varelo99.qdb";
  const std::string old = "the previous build";
  const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
      {"file system full", [](const fs::path& t) {
         const SmallFileLimit limit;
         // 100000 bytes is far past the 4096-byte limit, so the write fails partway through.
         WriteFileAtomically(t, std::string(100000, 'x'));
       }},
      {"writer gave up", [](const fs::path& t) {
         // The AtomicFile is destroyed during unwinding with part of its data written and never
         // finished. The test requires that nothing but the old target remains afterwards.
         AtomicFile file(t);
         file.Write("half of it");
         throw std::system_error(std::make_error_code(std::errc::interrupted), t.string());
       }},
  };
  for (const auto& [what, write] : cases) {
    testsupport::WriteFile(target, old);
    try {
      write(target);
      ADD_FAILURE() << what << ": no error";
    } catch (const std::system_error& e) {
      // Both kinds of failure must begin their message with the target path.
      EXPECT_TRUE(std::string(e.what()).starts_with(target.string())) << what << ": " << e.what();
    }
    EXPECT_EQ(testsupport::ReadFile(target), old) << what;
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << what;
  }
}

TEST(AtomicFile, ATargetThatCannotBeReplacedIsReportedAndLeftAlone) {
  testsupport::TempFolder folder;
  const fs::path occupied = folder.path() / "data";  // a folder where the file should go
  testsupport::WriteFile(occupied / "inside", "kept");
  // Each target must throw and leave only the occupied folder; nothing may be created for the
  // missing parent.
  for (const fs::path& target : {occupied, folder.path() / "missing" / "varelo99.qdb"}) {
    EXPECT_THROW(WriteFileAtomically(target, "bytes"), std::system_error) << target;
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << target;
  }
  EXPECT_EQ(testsupport::ReadFile(occupied / "inside"), "kept");
}

}  // namespace
}  // namespace common
