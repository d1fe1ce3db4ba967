/*
 * Interprets MCI-style text commands over named media devices opened through the backend. SendMci
 * splits a command into lowercased words and handles "open" on its own. Otherwise it finds the
 * device by the second word and dispatches on the first. Commands without a reply return an empty
 * string, and every failure returns "#". A device keeps its media, its time format (frames or
 * milliseconds), its exact-seek flag and an attached window handle, where windows are registered
 * sinks with numeric handles. Frame notifications go through post_ to Present, which picks the
 * sink.
 */
#include "media/mci.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

namespace media {
namespace {

const std::string kFailed = "#";
// Lets a product a hair below a whole count, such as 0.9999999, floor to 1 instead of 0.
constexpr double kTimeSlack = 1e-6;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Words are separated by one blank or more.
std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(Lower(word));
  return words;
}

std::optional<long long> Number(const std::string& word) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be digits with an optional leading minus; "12x", "+5" and an empty word
  // all fail.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Folder names end in a separator and callers add another in front of a file
// name; a backslash is the old separator.
std::string NormalPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  // Runs of slashes collapse to one, so "d:\avi\\a.avi" becomes "d:/avi/a.avi".
  path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
  return path;
}

bool Is(const std::vector<std::string>& words, std::initializer_list<const char*> expected) {
  // True only when the word counts match as well, so "fullscreen now" does not match "fullscreen".
  return std::equal(words.begin(), words.end(), expected.begin(), expected.end(),
                    [](const std::string& word, const char* want) { return word == want; });
}

}  // namespace

Mci::Mci(platform::MediaBackend& backend, Post post, FullScreenHost* fullScreen)
    : backend_(backend), post_(std::move(post)), fullScreen_(fullScreen) {}

Mci::~Mci() {
  // Takes down the full-screen window if a device is still shown there; that alias is set only
  // when a host exists.
  if (!fullScreenAlias_.empty()) fullScreen_->Hide();
}

std::string Mci::SendMci(const std::string& command) {
  const Words words = SplitWords(command);
  if (words.empty()) return kFailed;
  // Open works on the raw command, as the path keeps its case and may contain blanks.
  if (words[0] == "open") return Open(command);
  if (words.size() < 2) return kFailed;
  const std::string& alias = words[1];
  const auto found = devices_.find(alias);
  if (found == devices_.end()) return kFailed;
  Device& device = *found->second;
  const std::string& verb = words[0];
  const Words rest(words.begin() + 2, words.end());
  if (verb == "close" && rest.empty()) {
    Close(alias);
    return {};
  }
  if (verb == "stop" && rest.empty()) {
    device.media->Stop();
    return {};
  }
  if (verb == "play") {
    // Without a host, "fullscreen" is still accepted, and the device plays to its attached window
    // if it has one.
    if (Is(rest, {"fullscreen"}) && fullScreen_) PlayFullScreen(alias);
    return Play(device, rest);
  }
  if (verb == "seek") return Seek(device, rest);
  if (verb == "status") return Status(device, rest);
  if (verb == "set") return Set(device, rest);
  if (verb == "where") return Where(device, rest);
  if (verb == "window") return ShowIn(device, rest, "handle", true);
  if (verb == "update") return ShowIn(device, rest, "hdc", false);
  if (verb == "paint" && rest.empty()) {
    Present(alias, device);
    return {};
  }
  if (verb == "realize" && Is(rest, {"background"})) return {};
  return kFailed;
}

// For "Open D:\Films\a b.avi Alias Film", the path is "D:/Films/a b.avi" with its case kept, and
// the alias is "film". rfind takes the last " alias ", and a "type" word after the alias is read
// and ignored.
std::string Mci::Open(const std::string& command) {
  const std::string lower = Lower(command);
  const auto start = lower.find("open ");
  const auto aliasAt = lower.rfind(" alias ");
  if (start == std::string::npos || aliasAt == std::string::npos || aliasAt < start + 4) return kFailed;
  const Words tail = SplitWords(lower.substr(aliasAt + 7));
  if (tail.empty() || !(tail.size() == 1 || (tail.size() == 3 && tail[1] == "type"))) return kFailed;
  const std::string path = NormalPath(Trim(command.substr(start + 5, aliasAt - start - 5)));
  const std::string& alias = tail[0];
  // Any device under the same alias is closed even when this open then fails.
  Close(alias);
  auto media = backend_.Open(path);
  if (!media) return kFailed;
  auto device = std::make_shared<Device>();
  // Media with video start in frames, and the rest in milliseconds.
  device->frames = media->Info().HasVideo();
  device->media = std::move(media);
  // The frame job holds the device weakly, so a device closed before the posted job runs is
  // skipped. The job also uses this, so posted jobs must not outlive the Mci.
  std::weak_ptr<Device> weak = device;
  device->media->SetFrameNotify([this, weak, alias, post = post_] {
    post([this, weak, alias] {
      if (auto alive = weak.lock()) Present(alias, *alive);
    });
  });
  devices_[alias] = std::move(device);
  return {};
}

// Hides the full-screen window first when this alias is on it; an unknown alias erases nothing.
void Mci::Close(const std::string& alias) {
  if (alias == fullScreenAlias_) {
    fullScreenAlias_.clear();
    fullScreen_->Hide();
  }
  devices_.erase(alias);
}

std::string Mci::Play(Device& device, const Words& words) {
  // "from N" seeks first, in the device's time format. Only a bare play or "fullscreen" goes
  // without it, and anything else fails before playing.
  if (words.size() == 2 && words[0] == "from") {
    const auto from = Number(words[1]);
    if (!from) return kFailed;
    device.media->Seek(Seconds(device, *from), device.exact);
  } else if (!words.empty() && !Is(words, {"fullscreen"})) {
    return kFailed;
  }
  device.media->Play(false);
  return {};
}

std::string Mci::Seek(Device& device, const Words& words) {
  if (words.size() != 2 || words[0] != "to") return kFailed;
  const auto to = words[1] == "start" ? std::optional<long long>(0) : Number(words[1]);
  if (!to) return kFailed;
  device.media->Seek(Seconds(device, *to), device.exact);
  return {};
}

std::string Mci::Status(const Device& device, const Words& words) const {
  const platform::MediaInfo& info = device.media->Info();
  if (Is(words, {"mode"})) return device.media->Playing() ? "playing" : "stopped";
  if (Is(words, {"length"})) return std::to_string(Count(device, info.duration));
  if (Is(words, {"position"})) return std::to_string(Count(device, device.media->Position()));
  return kFailed;
}

std::string Mci::Set(Device& device, const Words& words) {
  if (Is(words, {"time", "format", "milliseconds"}) || Is(words, {"time", "format", "ms"})) {
    device.frames = false;
    return {};
  }
  // Frames are allowed only for media with video; otherwise the format stays as it was.
  if (Is(words, {"time", "format", "frames"}) && device.media->Info().HasVideo()) {
    device.frames = true;
    return {};
  }
  // The flag is passed to every later seek of this device.
  if (words.size() == 3 && words[0] == "seek" && words[1] == "exactly" && (words[2] == "on" || words[2] == "off")) {
    device.exact = words[2] == "on";
    return {};
  }
  return kFailed;
}

std::string Mci::Where(const Device& device, const Words& words) const {
  const platform::MediaInfo& info = device.media->Info();
  if (!Is(words, {"source"}) || !info.HasVideo()) return kFailed;
  // Always starts at the origin, for example "0 0 320 240".
  return "0 0 " + std::to_string(info.width) + " " + std::to_string(info.height);
}

// "Window X Handle N" draws the device into window N from now on; "Update X
// hdc N" draws its present frame there once.
std::string Mci::ShowIn(Device& device, const Words& words, const char* keyword, bool attach) {
  if (words.size() != 2 || words[0] != keyword) return kFailed;
  const auto handle = Number(words[1]);
  if (!handle || !windows_.contains(static_cast<std::uint64_t>(*handle))) return kFailed;
  const auto window = static_cast<std::uint64_t>(*handle);
  if (attach) device.window = window;
  // Found by address, as only the Device is passed. It came from devices_ in SendMci, so the
  // search finds it.
  const auto alias = std::find_if(devices_.begin(), devices_.end(),
                                  [&](const auto& entry) { return entry.second.get() == &device; });
  Present(alias->first, device, windows_.at(window));
  return {};
}

void Mci::PlayFullScreen(const std::string& alias) {
  // Another alias on the full-screen window is taken down without its callback.
  if (!fullScreenAlias_.empty() && fullScreenAlias_ != alias) fullScreen_->Hide();
  fullScreenAlias_ = alias;
  // When the user leaves, the alias is cleared first, so Present sends the frame to the device's
  // own window instead.
  fullScreen_->Show([this] {
    const std::string left = std::exchange(fullScreenAlias_, {});
    if (const auto found = devices_.find(left); found != devices_.end()) Present(left, *found->second);
  });
  // Shows the present frame at once instead of waiting for the next notification.
  Present(alias, *devices_.at(alias));
}

void Mci::Present(const std::string& alias, const Device& device, platform::VideoSink* sink) {
  const auto frame = device.media->CurrentFrame();
  if (!frame) return;
  // Sinks are tried in order: the one given, then the full-screen window for its alias, then the
  // attached window. With none of them, the frame is dropped.
  if (!sink && alias == fullScreenAlias_) sink = &fullScreen_->Sink();
  if (!sink) {
    const auto window = windows_.find(device.window);
    if (window == windows_.end()) return;
    sink = window->second;
  }
  sink->ShowFrame(*frame);
}

std::uint64_t Mci::AddWindow(platform::VideoSink& sink) {
  // Handles only grow, so a removed window's handle is never handed out again.
  windows_[++nextWindow_] = &sink;
  return nextWindow_;
}

void Mci::RemoveWindow(std::uint64_t handle) {
  windows_.erase(handle);
  // Devices shown in that window fall back to handle 0, so no frame goes to the removed sink.
  for (auto& entry : devices_)
    if (entry.second->window == handle) entry.second->window = 0;
}

// Negative counts clamp to 0. As frames, 50 at 25 fps give 2 s; as milliseconds, 1500 gives 1.5 s.
double Mci::Seconds(const Device& device, long long count) const {
  const double value = static_cast<double>(std::max(0LL, count));
  return device.frames ? value / device.media->Info().frameRate : value / 1000;
}

long long Mci::Count(const Device& device, double seconds) const {
  const platform::MediaInfo& info = device.media->Info();
  if (device.frames)
    return std::min<long long>(static_cast<long long>(std::floor(seconds * info.frameRate + kTimeSlack)), info.frames);
  return static_cast<long long>(std::floor(seconds * 1000 + kTimeSlack));
}

}  // namespace media
