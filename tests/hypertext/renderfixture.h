#pragma once
// An engine drawing on the fake surface inside a fake frame (a 3300-twip box
// with a 300-twip scroll bar, so the surface is 3000 wide), with a visited set
// and recorded link actions.
#include <set>
#include <string>
#include <vector>

#include "hypertext/layoutfixture.h"

namespace hypertext {

// Also notes the font name of every printed text, and on request makes the
// height of a line follow the font's size.
class RenderSurface : public testsupport::FakeSurface {
 public:
  using FakeSurface::FakeSurface;
  void SetFont(const platform::FontRequest& font) override;
  int TextHeight(std::string_view cp1252) const override;
  void PrintText(int x, int y, std::string_view cp1252) override;

  int heightPerPoint = 0;  // 0: the fake's fixed height
  std::vector<std::string> printFonts;

 private:
  platform::FontRequest font_;
};

struct FakeFrame : ArticleFrame {
  explicit FakeFrame(testsupport::FakeSurface& s) : surface(s) {}
  int ContainerScaleWidth() const override { return containerWidth; }
  int ContainerScaleHeight() const override { return containerHeight; }
  int ScrollWidth() const override { return scrollWidth; }
  void PlaceScroll(int left, int height) override;
  void SetScroll(bool enabled, int max, int smallChange) override;
  int DestTop() const override { return destTop; }
  void SetDestSize(int width, int height) override { surface.SetScaleSize(width, height); }

  testsupport::FakeSurface& surface;
  int containerWidth = 3300;
  int containerHeight = 4000;
  int scrollWidth = 300;
  int destTop = 0;
  std::string scroll;  // "at 3000 h 4000; max 200 small 33" or "at ...; off"
};

struct VisitedSet : VisitedDocuments {
  bool Contains(std::int32_t ident) const override { return idents.contains(ident); }
  std::set<std::int32_t> idents;
};

struct RecordingActions : LinkActions {
  void ShowDocument(std::int32_t ident) override { done.push_back("show " + std::to_string(ident)); }
  void RunActivity(int activity) override { done.push_back("activity " + std::to_string(activity)); }
  void OpenWebAddress(const std::string& address) override { done.push_back("web " + address); }
  std::vector<std::string> done;
};

class RenderFixture {
 public:
  static constexpr int kWidth = 3000;

  RenderFixture();
  // Lays the text out without drawing it.
  void Layout(std::string text);
  // What was drawn since the last call.
  std::vector<std::string> Drawn();
  // The same without the white boxes that clear a word before it is drawn again.
  std::vector<std::string> Inked();

  RenderSurface surface{kWidth, 4000};
  FakeFrame frame{surface};
  VisitedSet visited;
  RecordingMessages messages;
  FakePictures pictures;
  RecordingEffects effects;
  ModuleState module;
  HyperTextClass engine{surface, {messages, pictures, effects, module}};
};

}  // namespace hypertext
