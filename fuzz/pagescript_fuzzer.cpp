// Arbitrary bytes as a hyperpage script: read, then run as a page would be
// shown: every animation ticked round its cycle, the pointer moved into and
// clicked on every hot spot, so the memory rules meet whatever partners the
// script names. A step that lasts no time, or frame 0, would be a fault of
// the reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hyperpage/hyperpageclass.h"

namespace {

struct NullHost : hyperpage::PageHost {
  void CopyPicture(int, int, int w, int h, int, int) override {
    if (w <= 0 || h <= 0) __builtin_trap();
  }
  hyperpage::PageRect DrawPicture(const std::string&, int, int) override { return {}; }
  void PlayEffect(const std::string&) override {}
  void PlayEffectNoStop(const std::string&) override {}
  void SetHandPointer(bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  NullHost host;
  hyperpage::HyperPageClass page(host);
  page.Preformat(text);
  const hyperpage::PageScript& script = page.Script();
  if (script.animations.size() > hyperpage::kMaxAnimations || script.spots.size() > hyperpage::kMaxSpots)
    __builtin_trap();
  page.Refresh();
  for (std::size_t i = 0; i < script.animations.size(); ++i) {
    const auto& animation = script.animations[i];
    for (const auto& step : animation.steps)
      if (step.interval <= 0 || step.frame < 1) __builtin_trap();
    for (std::size_t k = 0; k <= animation.steps.size(); ++k)
      if ((page.Timer(i) > 0) != !animation.steps.empty()) __builtin_trap();
  }
  page.Paint();
  for (std::size_t n = 0; n < script.spots.size() && n < 200; ++n) {
    const auto& r = script.spots[n].rect;
    page.MouseMove(r.x1 + r.Width() / 2, r.y1 + r.Height() / 2);
    page.MouseDown();
    page.MouseUp();
  }
  page.MouseMove(-40000, -40000);
  return 0;
}
