#pragma once
// One run of the Internet update: log in, change to the server's folder, fetch
// "index.idx", then every article the download folder does not hold complete.
// A state machine moved on by the FTP client's events, so that the interface
// thread waits for them in its own event loop.
//
// Every file arrives under a hidden temporary name and is renamed once the
// server has sent it whole: a cut transfer leaves nothing that could be listed
// or that could replace a complete file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ftptransfer.h"
#include "update/indexfile.h"

namespace update {

// The messages that end a run (texts of the string table).
enum class Outcome : int {
  kCannotConnect = 731,   // the connection could not even be started
  kConnectFailed = 732,
  kFolderRefused = 733,
  kNoIndex = 734,
  kArticleFailed = 735,
  kUpToDate = 736,
  kFetched = 737,         // followed by the count and text 738
  kStopped = 739,
};

struct ServerSettings {
  std::string Host;
  std::string Login;
  std::string Password;
  std::string Path;
};

// What the dialog shows of a run.
class UpdateView {
 public:
  virtual ~UpdateView() = default;
  // Steps 1 "Connexion...", 2 "Inscription...", 3 "Recherche...", 4 "Copie...".
  virtual void StepStarted(int step) = 0;
  virtual void ArticleStarted(const std::string& description) = 0;
  virtual void BytesTransferred(std::int64_t bytes) = 0;
  // The run is over; `fetched` counts the articles that arrived complete.
  virtual void Ended(Outcome outcome, int fetched) = 0;
};

class UpdateRun : private platform::FtpEvents {
 public:
  UpdateRun(platform::FtpTransfer& transfer, UpdateView& view);
  ~UpdateRun() override;
  UpdateRun(const UpdateRun&) = delete;
  UpdateRun& operator=(const UpdateRun&) = delete;

  // `folder` is the download folder, with or without its trailing "/".
  void Start(const ServerSettings& server, const std::string& folder);
  // The user's stop: ends the run at once with kStopped.
  void Stop();
  bool Running() const { return phase_ != Phase::kIdle; }

 private:
  enum class Phase { kIdle, kConnecting, kChangingFolder, kFetchingIndex, kFetchingArticle };

  void Done() override;
  void AsyncError(int errorNum, const std::string& errorMsg) override;
  void Progress(std::int64_t bytesTransferred) override;

  void FetchIndex();
  void IndexArrived();
  void NextArticle();
  bool Fetch(const std::string& remoteName, const std::string& localName);
  bool KeepFetched();
  void Finish(Outcome outcome);
  void DropPartial();

  platform::FtpTransfer& transfer_;
  UpdateView& view_;
  Phase phase_ = Phase::kIdle;
  std::string folder_;
  std::string serverPath_;
  std::vector<IndexPair> pairs_;
  std::size_t next_ = 0;
  int fetched_ = 0;
  std::string partial_;  // the temporary file being written, if any
  std::string target_;   // its name once complete
};

}  // namespace update
