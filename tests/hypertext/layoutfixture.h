#pragma once
// An engine on the fake surface (every byte 100 twips wide, every line 240
// high) with recording message, picture and sound services.
#include <map>
#include <string>
#include <vector>

#include "hypertext/hypertextclass.h"
#include "support/fakesurface.h"

namespace hypertext {

struct RecordingMessages : MessageSink {
  void ShowError(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

struct FakePictures : PictureProvider {
  platform::TwipSize LoadDocumentPicture(std::int32_t ident, const std::string& key) override;
  platform::TwipSize LoadSmallBitmap(const std::string& name, const std::string& key) override;
  std::map<std::int32_t, platform::TwipSize> documents;
  std::vector<std::string> loads;  // "doc 7 -> pip0", "bmp rm -> pip1"
};

struct RecordingEffects : EffectPlayer {
  void PlayEffect(const std::string& name) override { played.push_back(name); }
  std::vector<std::string> played;
};

class LayoutFixture {
 public:
  static constexpr int kWidth = 3000;  // lines end at 2910 with the default margins
  static constexpr int kLine = testsupport::FakeSurface::kTextHeight;

  LayoutFixture() { engine.SetFontSize(12); }

  std::vector<Segment> Layout(std::string text);
  // "text/style", then ">target" and "#kind" when not 0, joined by "|".
  std::string Describe() const;

  testsupport::FakeSurface surface{kWidth, 4000};
  RecordingMessages messages;
  FakePictures pictures;
  RecordingEffects effects;
  ModuleState module;
  HyperTextClass engine{surface, {messages, pictures, effects, module}};
};

}  // namespace hypertext
