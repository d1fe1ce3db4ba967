#pragma once
// A picture box as the logic sees it: coordinates and sizes in twips, text in
// cp1252. Whatever is drawn stays until it is drawn over (auto-redraw).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FontRequest {
  std::string name;
  double size = 0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct TwipSize {
  int width = 0;
  int height = 0;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual int TwipsPerPixelX() const = 0;
  virtual int TwipsPerPixelY() const = 0;
  // The inner area, borders excluded.
  virtual int ScaleWidth() const = 0;
  virtual int ScaleHeight() const = 0;

  virtual void SetFont(const FontRequest& font) = 0;
  // 0xRRGGBB
  virtual void SetForeColor(std::uint32_t rgb) = 0;
  // Measured in the current font.
  virtual int TextWidth(std::string_view cp1252) const = 0;
  virtual int TextHeight(std::string_view cp1252) const = 0;
  // The text's top-left corner goes to (x, y); the background shows through.
  virtual void PrintText(int x, int y, std::string_view cp1252) = 0;
  // (x1, y1) and (x2, y2) are opposite edges of the box.
  virtual void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) = 0;
  // Fills the whole surface with its back colour; white unless the surface
  // knows better.
  virtual void Clear() { FillRect(0, 0, ScaleWidth(), ScaleHeight(), 0xFFFFFF); }
  // Fills the box (x1, y1)-(x2, y2) with the back colour, so that text drawn
  // there again in another colour leaves no fringe of the old one.
  virtual void ClearBox(int x1, int y1, int x2, int y2) { FillRect(x1, y1, x2, y2, 0xFFFFFF); }
  // The outline of the box (x1, y1)-(x2, y2) with a pen `penPixels` wide, drawn
  // inside the box.
  virtual void DrawBox(int x1, int y1, int x2, int y2, std::uint32_t rgb, int penPixels) {
    const int dx = penPixels * TwipsPerPixelX();
    const int dy = penPixels * TwipsPerPixelY();
    FillRect(x1, y1, x2, y1 + dy, rgb);
    FillRect(x1, y2 - dy, x2, y2, rgb);
    FillRect(x1, y1 + dy, x1 + dx, y2 - dy, rgb);
    FillRect(x2 - dx, y1 + dy, x2, y2 - dy, rgb);
  }

  // Pictures are registered under a key by the surface's owner; an unknown key
  // draws nothing and measures 0 × 0.
  virtual void DrawImage(int x, int y, const std::string& imageKey) = 0;
  virtual TwipSize ImageSize(const std::string& imageKey) const = 0;
};

}  // namespace platform
