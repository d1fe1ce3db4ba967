// Updates against a real FTP server on loopback.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "platform/net/curlftptransfer.h"
#include "support/tempfolder.h"
#include "update/articlefile.h"
#include "update/loopbackserver.h"
#include "update/updaterun.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackServer;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Each article has a 20000-byte body, so the 10000-byte MaxFileBytes in
// AServerSendingTooMuchIsCutOff is exceeded by every article.
std::string Article(const std::string& title) {
  return WriteArticleFile(title, {{"Entrée de " + title, 1, std::string(20000, 'x')}});
}

// Three articles in the server's folder "notices".
void Publish(const fs::path& root, const std::string& index = "a,Astronomie\nb,Botanique\nc,Chimie\n###,fin\n") {
  // The default index ends with a "###" line, after which the parser reads no more pairs.
  WriteFile(root / "notices" / "index.idx", index);
  for (const char* name : {"a", "b", "c"}) WriteFile(root / "notices" / (std::string(name) + ".lxp"), Article(name));
}

// View that records every callback. Ended quits the view's event loop, which is how Update learns
// that the run is over.
class RecordingView : public UpdateView {
 public:
  std::vector<int> steps;
  std::vector<std::string> descriptions;
  std::int64_t lastBytes = 0;
  std::optional<Outcome> outcome;
  int fetched = -1;
  std::function<void(const std::string&)> onArticle;
  // Kept in the view so that both Ended and the timeout in Update can quit the same loop.
  QEventLoop loop;

  void StepStarted(int step) override { steps.push_back(step); }
  void ArticleStarted(const std::string& description) override {
    descriptions.push_back(description);
    if (onArticle) onArticle(description);
  }
  void BytesTransferred(std::int64_t bytes) override { lastBytes = bytes; }
  void Ended(Outcome o, int f) override {
    outcome = o;
    fetched = f;
    loop.quit();
  }
};

// The inputs of one run. limits defaults to an empty TransferLimits and duringArticle to no
// callback.
struct Run {
  ServerSettings server;
  std::string folder;
  platform::net::TransferLimits limits = {};
  // Called as each article starts, with its description.
  std::function<void(UpdateRun&, const std::string&)> duringArticle = {};
};

// Drives one UpdateRun to its end. The transfer and the run are local to this call, so every
// result must already be held in the returned view.
std::unique_ptr<RecordingView> Update(const Run& run) {
  auto view = std::make_unique<RecordingView>();
  platform::net::CurlFtpTransfer transfer(run.limits);
  UpdateRun update(transfer, *view);
  // Captures run and update by reference. Both outlive every callback, because the callbacks only
  // come while Start or exec is running.
  if (run.duringArticle) view->onArticle = [&](const std::string& description) { run.duringArticle(update, description); };
  // The 30-second timer quits a run that never ends, so the test fails on an empty outcome instead
  // of hanging.
  QTimer::singleShot(30000, &view->loop, &QEventLoop::quit);
  update.Start(run.server, run.folder);
  // Start can end the run before it returns. Ended then quits a loop that is not running, and
  // calling exec anyway would wait until the timeout.
  if (!view->outcome) view->loop.exec();
  return view;
}

// The folder defaults to the one that Publish fills.
ServerSettings At(const LoopbackServer& server, const std::string& path = "notices") {
  return {server.Address(), LoopbackServer::kUser, LoopbackServer::kPassword, path};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  // Lists every file and folder as a path relative to folder, sorted, so tests can compare whole
  // trees, subfolders included.
  for (const auto& item : fs::recursive_directory_iterator(folder)) names.push_back(fs::relative(item.path(), folder));
  std::sort(names.begin(), names.end());
  return names;
}

// The first run fetches all three articles in index order. The second run finds the local copies
// complete and fetches nothing.
TEST(FtpUpdate, FetchesEveryArticleThenNothing) {
  const TempFolder root, local;
  Publish(root.path());
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  const auto first = Update({At(server), local.slash() + "dl"});
  EXPECT_EQ(first->outcome, Outcome::kFetched);
  EXPECT_EQ(first->fetched, 3);
  EXPECT_EQ(first->steps, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(first->descriptions, (std::vector<std::string>{"Astronomie", "Botanique", "Chimie"}));
  // lastBytes holds the last count reported, which here is the full size of the last article.
  EXPECT_EQ(first->lastBytes, static_cast<std::int64_t>(Article("c").size()));
  EXPECT_EQ(FilesIn(local.path() / "dl"), (std::vector<std::string>{"a.lxp", "b.lxp", "c.lxp", "index.idx"}));
  for (const char* name : {"a", "b", "c"})
    EXPECT_EQ(testsupport::ReadFile(local.path() / "dl" / (std::string(name) + ".lxp")), Article(name));

  const auto second = Update({At(server), local.slash() + "dl"});
  EXPECT_EQ(second->outcome, Outcome::kUpToDate);
  EXPECT_EQ(second->fetched, 0);
  EXPECT_TRUE(second->descriptions.empty());
}

// A scheme and a trailing slash in the host, and slashes around the folder, must still reach the
// same folder.
TEST(FtpUpdate, SchemesInTheHostAndAnAbsoluteFolder) {
  const TempFolder root, local;
  Publish(root.path());
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  ServerSettings settings = At(server, "/notices/");
  settings.Host = "ftp://" + server.Address() + "/";
  EXPECT_EQ(Update({settings, local.slash()})->outcome, Outcome::kFetched);
}

// The loopback server secures its control connection but resets every TLS
// data connection (with any client), so the run is followed up to the index.
TEST(FtpUpdate, ExplicitTlsWhenTheHostSaysFtps) {
  const TempFolder root, local, keys;
  Publish(root.path());
  ASSERT_TRUE(testsupport::MakeCertificate(keys.path() / "server.pem"));
  const LoopbackServer server(root.path(), {"--tls", QString::fromStdString((keys.path() / "server.pem").string())});
  ASSERT_TRUE(server.Started());
  ServerSettings settings = At(server);
  settings.Host = "ftps://" + server.Address();
  // The client trusts the .crt that MakeCertificate wrote next to the pem. 50 << 20 is 52428800
  // bytes, far above any article here.
  const auto trusted = Update({settings, local.slash(), {.MaxFileBytes = 50 << 20, .CaFile = (keys.path() / "server.pem.crt").string()}});
  EXPECT_EQ(trusted->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(trusted->outcome, Outcome::kNoIndex);
  // The same server without TLS refuses the login; an unknown certificate is refused too.
  EXPECT_EQ(Update({At(server), local.slash() + "plain"})->outcome, Outcome::kConnectFailed);
  EXPECT_EQ(Update({settings, local.slash() + "untrusted"})->outcome, Outcome::kConnectFailed);
}

TEST(FtpUpdate, FailuresEndWithTheirMessage) {
  const TempFolder root, local;
  Publish(root.path());
  WriteFile(root.path() / "empty" / "readme", "");
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  // Copies working settings and applies one change, so each case differs from a successful run by
  // a single field.
  const auto with = [&](auto change) {
    ServerSettings settings = At(server);
    change(settings);
    return settings;
  };
  const struct {
    const char* what;
    ServerSettings settings;
    Outcome outcome;
  } cases[] = {
      {"wrong password", with([](ServerSettings& s) { s.Password = "faux"; }), Outcome::kConnectFailed},
      {"unknown user", with([](ServerSettings& s) { s.Login = "inconnu"; }), Outcome::kConnectFailed},
      {"no server there", with([](ServerSettings& s) { s.Host = "127.0.0.1:1"; }), Outcome::kConnectFailed},
      {"no host", with([](ServerSettings& s) { s.Host = ""; }), Outcome::kCannotConnect},
      {"another scheme", with([](ServerSettings& s) { s.Host = "http://127.0.0.1"; }), Outcome::kCannotConnect},
      {"missing folder", with([](ServerSettings& s) { s.Path = "absent"; }), Outcome::kFolderRefused},
      {"no index", with([](ServerSettings& s) { s.Path = "empty"; }), Outcome::kNoIndex},
  };
  // Each case has its own download folder named after it, so the final listing shows which cases
  // created a folder.
  for (const auto& c : cases) {
    const auto view = Update({c.settings, local.slash() + c.what});
    EXPECT_EQ(view->outcome, c.outcome) << c.what;
    EXPECT_EQ(view->fetched, 0) << c.what;
  }
  // The download folder was made for the index, and nothing was left in it.
  EXPECT_EQ(FilesIn(local.path()), std::vector<std::string>{"no index"});
}

TEST(FtpUpdate, ACutConnectionLeavesNoPartialFileAndTheNextRunFetchesIt) {
  const TempFolder root, local;
  Publish(root.path());
  const LoopbackServer server(root.path(), {"--cut", "b.lxp"});
  ASSERT_TRUE(server.Started());
  const auto cut = Update({At(server), local.slash()});
  EXPECT_EQ(cut->outcome, Outcome::kArticleFailed);
  EXPECT_EQ(cut->fetched, 1);
  // The run stops at the failure: the cut b.lxp leaves no partial file and c.lxp is not fetched.
  EXPECT_EQ(FilesIn(local.path()), (std::vector<std::string>{"a.lxp", "index.idx"}));
  // The next run keeps the complete a.lxp and fetches only b and c.
  const auto next = Update({At(server), local.slash()});
  EXPECT_EQ(next->outcome, Outcome::kFetched);
  EXPECT_EQ(next->fetched, 2);
  EXPECT_EQ(next->descriptions, (std::vector<std::string>{"Botanique", "Chimie"}));
  EXPECT_EQ(testsupport::ReadFile(local.path() / "b.lxp"), Article("b"));
}

TEST(FtpUpdate, AFileCutShortLocallyIsFetchedAgainAndACompleteOneKept) {
  const TempFolder root, local;
  Publish(root.path());
  // A 100-byte prefix lacks the trailing mark, so this a.lxp counts as incomplete and is fetched
  // again, while the complete b.lxp is kept.
  WriteFile(local.path() / "a.lxp", Article("a").substr(0, 100));
  WriteFile(local.path() / "b.lxp", Article("b"));
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  const auto view = Update({At(server), local.slash()});
  EXPECT_EQ(view->fetched, 2);
  EXPECT_EQ(view->descriptions, (std::vector<std::string>{"Astronomie", "Chimie"}));
  EXPECT_EQ(testsupport::ReadFile(local.path() / "a.lxp"), Article("a"));
}

TEST(FtpUpdate, AHostileIndexWritesNothingOutsideTheFolder) {
  const TempFolder root, outside;
  // The download folder sits two levels inside outside, so an escape through ".." would still land
  // where FilesIn looks.
  const fs::path local = outside.path() / "deep" / "dl";
  const std::string longName(10000, 'n');
  // Parent references, absolute paths, a 10000-byte name and a hidden name are all skipped; only
  // "a" passes. evil.lxp and .hidden.lxp exist on the server, so a name that was not skipped would
  // find a file to fetch.
  Publish(root.path(), "../evil,Evil\n/etc/x,Root\n" + outside.path().string() + "/abs,Absolute\n" + longName +
                           ",Long\n.hidden,Hidden\na,Astronomie\n###\n");
  WriteFile(root.path() / "evil.lxp", Article("evil"));
  WriteFile(root.path() / "notices" / ".hidden.lxp", Article("hidden"));
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  const auto view = Update({At(server), local.string()});
  EXPECT_EQ(view->outcome, Outcome::kFetched);
  EXPECT_EQ(view->fetched, 1);
  EXPECT_EQ(view->descriptions, std::vector<std::string>{"Astronomie"});
  EXPECT_EQ(FilesIn(outside.path()), (std::vector<std::string>{"deep", "deep/dl", "deep/dl/a.lxp",
                                                                "deep/dl/index.idx"}));
}

TEST(FtpUpdate, StopEndsAStalledTransferWithinASecond) {
  const TempFolder root, local;
  Publish(root.path());
  const LoopbackServer server(root.path(), {"--stall", "b.lxp"});
  ASSERT_TRUE(server.Started());
  QElapsedTimer sinceStop;
  // The user stops half a second into the article that never comes.
  const auto stopInto = [&](UpdateRun& run, const std::string& description) {
    // Acts only for the second article, which the --stall option keeps from arriving.
    if (description != "Botanique") return;
    QTimer::singleShot(500, [&run, &sinceStop] {
      sinceStop.start();
      run.Stop();
    });
  };
  const auto view = Update({At(server), local.slash(), {}, stopInto});
  // The timer is valid only if the delayed Stop really ran before the run ended.
  ASSERT_TRUE(sinceStop.isValid());
  // Measures from the call to Stop until Update returns.
  EXPECT_LT(sinceStop.elapsed(), 1000);
  EXPECT_EQ(view->outcome, Outcome::kStopped);
  EXPECT_EQ(view->fetched, 1);
  EXPECT_EQ(FilesIn(local.path()), (std::vector<std::string>{"a.lxp", "index.idx"}));
}

TEST(FtpUpdate, AServerSendingTooMuchIsCutOff) {
  const TempFolder root, local;
  Publish(root.path());
  const LoopbackServer server(root.path());
  ASSERT_TRUE(server.Started());
  // The 10000-byte limit is below every article's size, so the first article already fails.
  const auto view = Update({At(server), local.slash(), {.MaxFileBytes = 10000, .CaFile = {}}});
  EXPECT_EQ(view->outcome, Outcome::kArticleFailed);
  // Only the index remains. The cut article leaves nothing, and the run ends before it tries the
  // others.
  EXPECT_EQ(FilesIn(local.path()), std::vector<std::string>{"index.idx"});
}

}  // namespace
}  // namespace update
