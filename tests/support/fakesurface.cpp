/*
 * Writes each drawing call of FakeSurface as one text line in calls, with points as x,y, colours
 * as six hex digits and font flags as letters, so tests can compare drawing as strings.
 */
#include "support/fakesurface.h"

#include <cstdio>

namespace testsupport {
namespace {

std::string Colour(std::uint32_t rgb) {
  char text[8];
  // Only the low 24 bits are shown: 0xff0000ff gives #0000ff.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
  return text;
}

std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

std::string Flags(const platform::FontRequest& font) {
  std::string flags = std::string(font.bold ? "b" : "") + (font.italic ? "i" : "") + (font.underline ? "u" : "");
  return flags.empty() ? "-" : flags;
}

}  // namespace

int FakeSurface::TextWidth(std::string_view cp1252) const {
  // Every byte is kCharWidth wide, so "Retour" measures 600 twips.
  return static_cast<int>(cp1252.size()) * kCharWidth;
}

void FakeSurface::PrintText(int x, int y, std::string_view cp1252) {
  calls.push_back("text " + Point(x, y) + " " + Flags(font_) + " " + Colour(color_) + " " + std::string(cp1252));
}

void FakeSurface::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  calls.push_back("fill " + Point(x1, y1) + " " + Point(x2, y2) + " " + Colour(rgb));
}

void FakeSurface::DrawImage(int x, int y, const std::string& imageKey) {
  calls.push_back("image " + Point(x, y) + " " + imageKey);
}

platform::TwipSize FakeSurface::ImageSize(const std::string& imageKey) const {
  const auto it = images_.find(imageKey);
  // An image never given a size through SetImageSize measures as a default TwipSize.
  return it == images_.end() ? platform::TwipSize{} : it->second;
}

}  // namespace testsupport
