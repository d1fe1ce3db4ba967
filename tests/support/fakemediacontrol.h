#pragma once
// A media control that plays nothing: it keeps the commands it was sent and
// answers each from a table (an empty reply where the table has none).
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/mediacontrol.h"

namespace testsupport {

class FakeMediaControl : public platform::MediaControl {
 public:
  static constexpr std::uint64_t kHandle = 7;

  std::string SendMci(const std::string& command) override {
    sent.push_back(command);
    const auto reply = replies.find(command);
    return reply == replies.end() ? std::string() : reply->second;
  }
  std::uint64_t AddWindow(platform::VideoSink& sink) override {
    windows.push_back(&sink);
    return kHandle;
  }
  void RemoveWindow(std::uint64_t) override {}

  // The commands sent since the last call.
  std::vector<std::string> Take() { return std::exchange(sent, {}); }

  std::map<std::string, std::string> replies;
  std::vector<std::string> sent;
  std::vector<platform::VideoSink*> windows;
};

}  // namespace testsupport
