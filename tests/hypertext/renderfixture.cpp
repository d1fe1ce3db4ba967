/*
 * Test doubles for the render fixture. RenderSurface keeps the last font it was given, so that
 * line height can follow the font's size and each printed string is tagged with its font name.
 * FakeFrame turns scroll-bar calls into one readable string. RenderFixture wires the engine to the
 * frame and the visited set, and hands out recorded draw calls, emptying the record as it does.
 */
#include "hypertext/renderfixture.h"

#include <utility>

namespace hypertext {

void RenderSurface::SetFont(const platform::FontRequest& font) {
  // Stored before passing on, because TextHeight and PrintText read it later.
  font_ = font;
  FakeSurface::SetFont(font);
}

int RenderSurface::TextHeight(std::string_view cp1252) const {
  // With heightPerPoint 20 and a 12-point font, every line is 240 high whatever its text.
  return heightPerPoint != 0 ? static_cast<int>(font_.size) * heightPerPoint : FakeSurface::TextHeight(cp1252);
}

void RenderSurface::PrintText(int x, int y, std::string_view cp1252) {
  FakeSurface::PrintText(x, y, cp1252);
  printFonts.push_back(font_.name);
}

void FakeFrame::PlaceScroll(int left, int height) {
  scroll = "at " + std::to_string(left) + " h " + std::to_string(height);
}

void FakeFrame::SetScroll(bool enabled, int max, int smallChange) {
  // Appends to the string PlaceScroll began, so PlaceScroll must come first for it to read "at
  // 3000 h 4000; max …".
  scroll += enabled ? "; max " + std::to_string(max) + " small " + std::to_string(smallChange) : "; off";
}

RenderFixture::RenderFixture() {
  engine.SetFontSize(12);
  engine.SetFrame(&frame);
  engine.SetVisited(&visited);
}

void RenderFixture::Layout(std::string text) {
  engine.SetText(std::move(text));
  engine.Preformat();
  // Cleared so that the first Drawn after a layout holds only drawing done later.
  surface.calls.clear();
}

// std::exchange leaves the record empty, so each call returns only what came after the previous
// one.
std::vector<std::string> RenderFixture::Drawn() { return std::exchange(surface.calls, {}); }

std::vector<std::string> RenderFixture::Inked() {
  std::vector<std::string> calls = Drawn();
  // Drops only fills in pure white, keeping every other call in order.
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("fill ") && call.ends_with(" #ffffff"); });
  return calls;
}

}  // namespace hypertext
