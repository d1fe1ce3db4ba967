/*
 * Runs one update as a state machine driven by the transfer's asynchronous callbacks. Start
 * connects, and each Done moves the phase on: change to the server folder, fetch the index, then
 * fetch each safely named article not already complete on disk. Every download goes to a
 * dot-prefixed ".part" file that takes its real name only when Done reports it. Finish
 * disconnects, deletes any partial file and reports the outcome to the view, and AsyncError maps
 * the current phase to a failure.
 */
#include "update/updaterun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/settings.h"
#include "update/articlefile.h"
#include "update/articlename.h"
#include "update/internetfolder.h"

namespace update {
namespace {

// An unreadable file gives empty text, hence no pairs and an up-to-date result.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

UpdateRun::UpdateRun(platform::FtpTransfer& transfer, UpdateView& view) : transfer_(transfer), view_(view) {
  // Registers for the transfer's callbacks; the destructor removes the registration.
  transfer_.SetEvents(this);
}

UpdateRun::~UpdateRun() {
  // Destroyed mid-run: the transfer is stopped and the partial file removed, and the view is not
  // told.
  if (Running()) {
    transfer_.Abort();
    transfer_.Disconnect();
    DropPartial();
  }
  transfer_.SetEvents(nullptr);
}

void UpdateRun::Start(const ServerSettings& server, const std::string& folder) {
  // A Start while a run is going is ignored.
  if (Running()) return;
  folder_ = common::WithTrailingSeparator(folder);
  serverPath_ = server.Path;
  pairs_.clear();
  next_ = 0;
  fetched_ = 0;
  phase_ = Phase::kConnecting;
  view_.StepStarted(1);
  transfer_.SetHost(server.Host);
  // Success here only means the connection is under way; Done reports its end.
  if (!transfer_.Connect(server.Login, server.Password)) Finish(Outcome::kCannotConnect);
}

void UpdateRun::Stop() {
  if (!Running()) return;
  transfer_.Abort();
  Finish(Outcome::kStopped);
}

// Called once each asynchronous step ends; the phase says which step it was.
void UpdateRun::Done() {
  switch (phase_) {
    case Phase::kConnecting:
      phase_ = Phase::kChangingFolder;
      view_.StepStarted(2);
      if (!transfer_.ChangeFolder(serverPath_)) Finish(Outcome::kFolderRefused);
      return;
    case Phase::kChangingFolder:
      FetchIndex();
      return;
    case Phase::kFetchingIndex:
      if (!KeepFetched()) return Finish(Outcome::kNoIndex);
      IndexArrived();
      return;
    case Phase::kFetchingArticle:
      if (!KeepFetched()) return Finish(Outcome::kArticleFailed);
      // Counts only articles that were actually downloaded and renamed.
      ++fetched_;
      NextArticle();
      return;
    // A Done that arrives after the run ended changes nothing.
    case Phase::kIdle:
      return;
  }
}

void UpdateRun::AsyncError(int, const std::string&) {
  // The phase at the time of the error chooses the outcome; errors after the run ended are
  // ignored.
  const Phase failed = phase_;
  transfer_.Abort();
  switch (failed) {
    case Phase::kConnecting: return Finish(Outcome::kConnectFailed);
    case Phase::kChangingFolder: return Finish(Outcome::kFolderRefused);
    case Phase::kFetchingIndex: return Finish(Outcome::kNoIndex);
    case Phase::kFetchingArticle: return Finish(Outcome::kArticleFailed);
    case Phase::kIdle: return;
  }
}

void UpdateRun::Progress(std::int64_t bytesTransferred) {
  if (Running()) view_.BytesTransferred(bytesTransferred);
}

void UpdateRun::FetchIndex() {
  phase_ = Phase::kFetchingIndex;
  view_.StepStarted(3);
  // The folder is created just before the first download, and the index keeps its name locally.
  if (!EnsureFolder(folder_) || !Fetch(std::string(kIndexName), std::string(kIndexName)))
    Finish(Outcome::kNoIndex);
}

void UpdateRun::IndexArrived() {
  pairs_ = ParseIndex(ReadText(folder_ + std::string(kIndexName)));
  phase_ = Phase::kFetchingArticle;
  view_.StepStarted(4);
  NextArticle();
}

// Names that could leave the download folder are passed over; the run goes on
// with the next pair.
void UpdateRun::NextArticle() {
  while (next_ < pairs_.size()) {
    // `next_` moves on before the download starts, so the following NextArticle continues after
    // this pair.
    const IndexPair& pair = pairs_[next_++];
    if (!IsSafeArticleName(pair.Name)) continue;
    const std::string file = pair.Name + std::string(kArticleExtension);
    // A complete local copy is skipped. A cut one is deleted by CheckDownloadedFile and fetched
    // again.
    if (CheckDownloadedFile(folder_ + file)) continue;
    view_.ArticleStarted(pair.Description);
    if (!Fetch(file, file)) Finish(Outcome::kArticleFailed);
    return;
  }
  Finish(fetched_ > 0 ? Outcome::kFetched : Outcome::kUpToDate);
}

bool UpdateRun::Fetch(const std::string& remoteName, const std::string& localName) {
  target_ = folder_ + localName;
  // "abc.lxp" downloads as ".abc.lxp.part" in the same folder, which keeps it out of
  // ListCompleteArticles.
  partial_ = folder_ + "." + localName + ".part";
  return transfer_.Download(remoteName, partial_);
}

// The file arrived whole: it takes its name, replacing an older copy.
bool UpdateRun::KeepFetched() {
  std::error_code error;
  std::filesystem::rename(partial_, target_, error);
  // On failure `partial_` stays set, so Finish deletes the partial file.
  if (error) return false;
  // Nothing is pending any more, so DropPartial has nothing to remove.
  partial_.clear();
  return true;
}

void UpdateRun::Finish(Outcome outcome) {
  transfer_.Disconnect();
  DropPartial();
  // The phase is idle before the view hears of the end.
  phase_ = Phase::kIdle;
  view_.Ended(outcome, fetched_);
}

void UpdateRun::DropPartial() {
  if (partial_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
  partial_.clear();
}

}  // namespace update
