// Arbitrary bytes as a markup text: laid out on the fake surface at a width
// taken from the first byte, read as a see-also block and as the tag list of a
// summary document. Pictures answer
// extreme sizes so the cursor arithmetic meets its limits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "hypertext/containertags.h"
#include "hypertext/hypertextclass.h"
#include "support/fakesurface.h"

namespace {

struct CountingMessages : hypertext::MessageSink {
  void ShowError(const std::string&) override { ++count; }
  std::size_t count = 0;
};

struct ExtremePictures : hypertext::PictureProvider {
  platform::TwipSize LoadDocumentPicture(std::int32_t ident, const std::string&) override {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The lowest ident has no negation; its neighbour stands in for it.
    return ident % 2 ? platform::TwipSize{kLargest, kLargest} : platform::TwipSize{-std::max(ident, -kLargest), ident};
  }
  platform::TwipSize LoadSmallBitmap(const std::string& name, const std::string&) override {
    return {static_cast<int>(name.size()) * 15, 300};
  }
};

struct SilentEffects : hypertext::EffectPlayer {
  void PlayEffect(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  testsupport::FakeSurface surface(data[0] * 60, 4000);
  CountingMessages messages;
  ExtremePictures pictures;
  SilentEffects effects;
  hypertext::ModuleState module;
  hypertext::HyperTextClass engine(surface, {messages, pictures, effects, module});
  engine.SetFontSize(data[0] % 20);
  engine.SetSearchHits(hypertext::SearchHits({"a", "\xe9t\xe9"}));
  engine.SetText(text);
  engine.Preformat();
  if (engine.Segments().size() > hypertext::kSegmentCapacity) __builtin_trap();
  hypertext::SieheList list;
  list.Collect(text, messages);
  if (hypertext::ReadContainerTags(text).size() > text.size()) __builtin_trap();
  return 0;
}
