// `make test` rebuilds the sample that a running viewer may be reading: the
// viewer maps the index files and keeps them open for its whole run. A rebuild
// must leave what it opened whole and unchanged.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "store/documentstore.h"
#include "store/fulltextfile.h"
#include "store/keywordfiles.h"
#include "support/tempfolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The readers a viewer holds for its whole run.
struct OpenInstallation {
  explicit OpenInstallation(const std::string& dataFolder)
      : documents(dataFolder), keywords(dataFolder), fullText(dataFolder) {}
  store::DocumentStore documents;
  store::KeywordFiles keywords;
  store::FullTextFile fullText;
};

// Every keyword with the document it opens, then every word of the full-text
// index with its postings, one line each; a read error ends the text.
std::string ReadEverything(const OpenInstallation& open) {
  std::string out;
  try {
    for (std::int32_t r = 1; r <= open.keywords.KeywordCount(); ++r) {
      const store::KeywordEntry keyword = open.keywords.ReadKeyword(r);
      const store::DocumentRecord document = open.documents.ReadDocumentAt(keyword.Position);
      out += keyword.Keyword + " -> " + document.Title + " " + std::to_string(document.Body.size()) + "\n";
    }
    for (std::int32_t b = 1; b <= store::kFullTextBuckets; ++b) {
      const store::BucketEntry bucket = open.keywords.ReadBucket(b);
      for (std::int32_t p = bucket.First; p != -1 && p < bucket.Last;) {
        const store::WordEntry word = open.fullText.ReadWordEntry(p);
        out += word.Word;
        for (store::PostingCursor c(open.fullText, word.FirstPosting, open.keywords.KeywordCount()); !c.AtEnd(); c.Advance())
          out += " " + std::to_string(c.Current().Record);
        out += "\n";
        p = word.Next;
      }
    }
  } catch (const std::exception& e) {
    out += std::string("read error: ") + e.what() + "\n";
  }
  return out;
}

// The first line where `now` departs from `before`, for a readable failure.
std::string FirstDifference(const std::string& before, const std::string& now) {
  std::size_t line = 0;
  while (line < before.size() && line < now.size() && before[line] == now[line]) ++line;
  line = before.rfind('\n', line) == std::string::npos ? 0 : before.rfind('\n', line) + 1;
  return "was: " + before.substr(line, before.find('\n', line) - line) +
         "\nnow: " + now.substr(line, now.find('\n', line) - line);
}

pid_t Spawn(const std::vector<std::string>& arguments, char** environment = environ) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environment), 0) << arguments[0];
  return pid;
}

bool HasExited(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == pid; }

// The sample sources with one more article whose title sorts first and whose
// ident is the lowest: every keyword record and every document position of the
// rebuilt files moves, so in-place writes cannot go unseen.
fs::path SourcesWithOneMoreArticle(const fs::path& folder) {
  fs::copy(SAMPLE_SOURCES, folder, fs::copy_options::recursive);
  testsupport::WriteFile(folder / "documents" / "1-abaque.txt",
                         "Ident: 1\nType: 1\nTitle: Abaque\nDomain: 4\nSubDomain: 1\n\n"
                         "L'abaque aligne des jetons sur des lignes pour compter avant les chiffres arabes.\n");
  return folder;
}

// A viewer started on the installation at `out`, with settings of its own.
class RunningViewer {
 public:
  RunningViewer(const fs::path& out, const fs::path& home) {
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_all);
    variables_ = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                  "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + home.string(),
                  "QT_QPA_PLATFORM=offscreen"};
    for (auto& v : variables_) environment_.push_back(v.data());
    for (char** e = environ; *e != nullptr; ++e)
      if (std::none_of(variables_.begin(), variables_.end(), [&](const std::string& v) {
            return std::string_view(*e).starts_with(v.substr(0, v.find('=') + 1));
          }))
        environment_.push_back(*e);
    environment_.push_back(nullptr);
    int status = 0;
    waitpid(Spawn({DATATOOL, "install", out.string()}, environment_.data()), &status, 0);
    EXPECT_EQ(status, 0) << "install";
    pid_ = Spawn({(fs::path(DATATOOL).parent_path() / "varelo99").string()}, environment_.data());
  }
  ~RunningViewer() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Up once it has mapped the keyword index.
  bool WaitUntilUp() const {
    for (auto waited = 0ms; waited < 20s; waited += 50ms) {
      if (testsupport::ReadFile("/proc/" + std::to_string(pid_) + "/maps").find(store::kKeywordFile) !=
          std::string::npos)
        return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  bool IsAlive() const {
    int status = 0;
    return !HasExited(pid_, status);
  }

 private:
  std::vector<std::string> variables_;
  std::vector<char*> environment_;
  pid_t pid_ = 0;
};

TEST(RebuildUnderReaders, OpenFilesKeepTheirOldContentsAndTheNewBuildTakesTheirPlace) {
  testsupport::TempFolder folder("rebuild");
  const fs::path out = folder.path() / "out";
  fs::copy(SAMPLE_OUT, out, fs::copy_options::recursive);
  const fs::path sources = SourcesWithOneMoreArticle(folder.path() / "src");
  const std::string data = out.string() + "/data/";

  RunningViewer viewer(out, folder.path() / "home");
  ASSERT_TRUE(viewer.WaitUntilUp());
  const OpenInstallation open(data);
  const std::string before = ReadEverything(open);
  ASSERT_EQ(before.find("read error"), std::string::npos) << before;

  const pid_t build = Spawn({DATATOOL, "build", sources.string(), out.string()});
  int status = 0;
  int rounds = 0;
  std::string mismatch;
  for (bool done = false; !done; ++rounds) {
    done = HasExited(build, status);
    const std::string now = ReadEverything(open);
    if (mismatch.empty() && now != before)
      mismatch = "round " + std::to_string(rounds) + "\n" + FirstDifference(before, now);
  }
  EXPECT_EQ(mismatch, "");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "build status " << status;
  EXPECT_GT(rounds, 1) << "the build ended before the readers could look";
  EXPECT_TRUE(viewer.IsAlive());

  // The folder holds the new build, whole, and nothing half-made beside it.
  const OpenInstallation reopened(data);
  EXPECT_EQ(store::TrimmedTitle(reopened.documents.LoadDocumentByIdent(1)), "Abaque");
  EXPECT_GT(reopened.keywords.KeywordCount(), open.keywords.KeywordCount());
  EXPECT_EQ(ReadEverything(reopened).find("read error"), std::string::npos);
  for (const auto& entry : fs::recursive_directory_iterator(out))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
