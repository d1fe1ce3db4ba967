#include "platform/net/curlftptransfer.h"

#include <QSocketNotifier>
#include <algorithm>

namespace platform::net {
namespace {

// libcurl is set up once for the whole program, before any handle exists.
void InitialiseCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

constexpr int kFirstNudge = 5;
constexpr int kLongestNudge = 320;

}  // namespace

CurlFtpTransfer::CurlFtpTransfer(TransferLimits limits) : limits_(std::move(limits)) {
  InitialiseCurlOnce();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (nudge_ > 0) RunAll();
    else Act(CURL_SOCKET_TIMEOUT, 0);
  });
}

CurlFtpTransfer::~CurlFtpTransfer() {
  events_ = nullptr;
  Disconnect();
}

void CurlFtpTransfer::SetHost(const std::string& host) { server_ = ParseFtpHost(host); }

bool CurlFtpTransfer::Connect(const std::string& user, const std::string& password) {
  user_ = user;
  password_ = password;
  folder_.clear();
  return server_ && Begin(server_->Base, false);
}

bool CurlFtpTransfer::ChangeFolder(const std::string& path) {
  folder_ = FolderUrlPath(path);
  return server_ && Begin(server_->Base + folder_, false);
}

bool CurlFtpTransfer::Download(const std::string& remoteName, const std::string& localPath) {
  if (!server_ || active_) return false;
  output_ = std::fopen(localPath.c_str(), "wb");
  if (output_ == nullptr) return false;
  if (Begin(server_->Base + folder_ + EncodedName(remoteName), true)) return true;
  CloseOutput();
  return false;
}

bool CurlFtpTransfer::EnsureHandles() {
  if (multi_ == nullptr) {
    multi_ = curl_multi_init();
    if (multi_ == nullptr) return false;
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlFtpTransfer::OnSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlFtpTransfer::OnTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  }
  if (easy_ == nullptr) easy_ = curl_easy_init();
  return easy_ != nullptr;
}

// Starts one operation on the run's connection: `body` fetches the URL's file,
// otherwise the client only logs in and changes to the URL's folder.
bool CurlFtpTransfer::Begin(const std::string& url, bool body) {
  if (active_ || !EnsureHandles()) return false;
  written_ = 0;
  tooLarge_ = false;
  nudge_ = body ? kFirstNudge : 0;
  curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(easy_, CURLOPT_USERNAME, user_.c_str());
  curl_easy_setopt(easy_, CURLOPT_PASSWORD, password_.c_str());
  curl_easy_setopt(easy_, CURLOPT_USE_SSL, static_cast<long>(server_->Tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
  if (!limits_.CaFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, limits_.CaFile.c_str());
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_NOBODY, body ? 0L : 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxFileBytes));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlFtpTransfer::OnWrite);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return false;
  active_ = true;
  return true;
}

void CurlFtpTransfer::Abort() {
  if (active_) curl_multi_remove_handle(multi_, easy_);
  active_ = false;
  CloseOutput();
}

// Closing the handles closes the connection; the next Connect opens a new one.
void CurlFtpTransfer::Disconnect() {
  Abort();
  if (easy_ != nullptr) curl_easy_cleanup(easy_);
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
  easy_ = nullptr;
  multi_ = nullptr;
  watches_.clear();
  timer_.stop();
}

void CurlFtpTransfer::CloseOutput() {
  if (output_ != nullptr) std::fclose(output_);
  output_ = nullptr;
}

int CurlFtpTransfer::OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
  static_cast<CurlFtpTransfer*>(self)->Watch(socket, what);
  return 0;
}

// The notifiers of a socket are replaced, never deleted on the spot: libcurl
// may change them from inside one of their own signals.
void CurlFtpTransfer::Watch(curl_socket_t socket, int what) {
  if (auto found = watches_.find(socket); found != watches_.end()) {
    for (QSocketNotifier* old : {found->second.read.release(), found->second.write.release()})
      if (old != nullptr) {
        old->setEnabled(false);
        old->deleteLater();
      }
    watches_.erase(found);
  }
  if (what == CURL_POLL_REMOVE) return;
  SocketWatch& watch = watches_[socket];
  const auto make = [this, socket](QSocketNotifier::Type type, int flag) {
    auto notifier = std::make_unique<QSocketNotifier>(socket, type);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, flag] { Act(socket, flag); });
    return notifier;
  };
  if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) watch.read = make(QSocketNotifier::Read, CURL_CSELECT_IN);
  if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) watch.write = make(QSocketNotifier::Write, CURL_CSELECT_OUT);
}

int CurlFtpTransfer::OnTimer(CURLM*, long milliseconds, void* self) {
  QTimer& timer = static_cast<CurlFtpTransfer*>(self)->timer_;
  if (milliseconds < 0) timer.stop();
  else timer.start(static_cast<int>(milliseconds));
  return 0;
}

// Also between operations: libcurl looks after the connection it keeps.
void CurlFtpTransfer::Act(curl_socket_t socket, int flags) {
  if (multi_ == nullptr) return;
  int running = 0;
  curl_multi_socket_action(multi_, socket, flags, &running);
  if (active_) Finished();
  Nudge();
}

// Every handle gets a turn, whatever libcurl asked to wait for, and tells
// again which sockets to watch.
void CurlFtpTransfer::RunAll() {
  if (multi_ == nullptr) return;
  int running = 0;
  curl_multi_socket_all(multi_, &running);
  if (active_) Finished();
  Nudge();
}

// libcurl 7.88 may open an FTP data connection that connects at once and then
// names no socket to wait for: until the first byte arrives it gets further
// turns, at growing intervals.
void CurlFtpTransfer::Nudge() {
  if (!active_ || nudge_ == 0) return;
  timer_.start(nudge_);
  nudge_ = std::min(nudge_ * 2, kLongestNudge);
}

// Reports the end of the operation, if it ended, once libcurl is out of the way.
void CurlFtpTransfer::Finished() {
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = tooLarge_ ? CURLE_FILESIZE_EXCEEDED : message->data.result;
    curl_multi_remove_handle(multi_, easy_);
    active_ = false;
    const bool written = output_ == nullptr || std::fflush(output_) == 0;
    CloseOutput();
    if (events_ == nullptr) return;
    if (result == CURLE_OK && written) events_->Done();
    else events_->AsyncError(static_cast<int>(result), curl_easy_strerror(result));
    return;
  }
}

std::size_t CurlFtpTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlFtpTransfer*>(self);
  const std::size_t bytes = size * count;
  if (transfer.output_ == nullptr) return bytes;
  if (transfer.written_ + static_cast<std::int64_t>(bytes) > transfer.limits_.MaxFileBytes) {
    transfer.tooLarge_ = true;
    return 0;
  }
  if (std::fwrite(data, 1, bytes, transfer.output_) != bytes) return 0;
  transfer.written_ += static_cast<std::int64_t>(bytes);
  transfer.nudge_ = 0;
  if (transfer.events_ != nullptr) transfer.events_->Progress(transfer.written_);
  return bytes;
}

}  // namespace platform::net
