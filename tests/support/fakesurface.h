#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/drawingsurface.h"

namespace testsupport {

// A surface with round metrics (15 twips per pixel, every byte 100 twips wide,
// every text 240 high) that writes down what is drawn on it, for example
//   text 310,1590 u #0000ff Retour      (flags b, i, u or -)
//   fill 0,1350 2400,1590 #ffffff
//   image 100,1380 logo
class FakeSurface : public platform::DrawingSurface {
 public:
  static constexpr int kCharWidth = 100;
  static constexpr int kTextHeight = 240;

  FakeSurface(int scaleWidth, int scaleHeight) : width_(scaleWidth), height_(scaleHeight) {}
  void SetImageSize(const std::string& key, platform::TwipSize size) { images_[key] = size; }
  // What resizing the picture box does to its inner area.
  void SetScaleSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  int TwipsPerPixelX() const override { return 15; }
  int TwipsPerPixelY() const override { return 15; }
  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void SetFont(const platform::FontRequest& font) override { font_ = font; }
  void SetForeColor(std::uint32_t rgb) override { color_ = rgb; }
  int TextWidth(std::string_view cp1252) const override;
  int TextHeight(std::string_view) const override { return kTextHeight; }
  void PrintText(int x, int y, std::string_view cp1252) override;
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) override;
  void DrawImage(int x, int y, const std::string& imageKey) override;
  platform::TwipSize ImageSize(const std::string& imageKey) const override;

  std::vector<std::string> calls;

 private:
  int width_;
  int height_;
  platform::FontRequest font_;
  std::uint32_t color_ = 0;
  std::map<std::string, platform::TwipSize> images_;
};

}  // namespace testsupport
