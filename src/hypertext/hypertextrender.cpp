// Drawing the committed layout on the surface and scrolling it in its frame.
#include <algorithm>
#include <cmath>

#include "hypertext/hypertextclass.h"
#include "hypertext/narrow.h"

namespace hypertext {
namespace {

constexpr std::uint32_t kVisitedColour = 0x808080;  // grey
constexpr int kLinkStyle = 4;
constexpr int kBaseStyle = 1;
constexpr int kIconPixelsHigh = 12;
constexpr int kFramePenPixels = 2;
// Segments this far above the visible part are drawn as well.
constexpr int kBandAbove = 300;

std::string IconKey(int kind) { return "icon" + std::to_string(kind); }

}  // namespace

// The visible part of the surface in its own twips.
struct HyperTextClass::Window {
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  bool Shows(const Segment& s) const { return std::int64_t{s.y} + s.height > top && s.y < bottom; }
};

void HyperTextClass::Draw() {
  if (laying_) return;
  const int width = frame_ != nullptr ? FitIntoFrame() : 0;
  Preformat();
  if (frame_ != nullptr) frame_->SetDestSize(width, destHeight_);
  dest_->Clear();
  Render();
  if (frame_ != nullptr) SetUpScroll();
}

// Returns the surface's new width, the box's inner width less the scroll bar.
int HyperTextClass::FitIntoFrame() {
  const int boxWidth = frame_->ContainerScaleWidth();
  const int width = std::max(0, boxWidth - frame_->ScrollWidth());
  frame_->SetDestSize(width, dest_->ScaleHeight());
  wrapWidth_ = dest_->ScaleWidth();
  frame_->PlaceScroll(boxWidth - frame_->ScrollWidth(), frame_->ContainerScaleHeight());
  return width;
}

void HyperTextClass::SetUpScroll() {
  const int boxHeight = frame_->ContainerScaleHeight();
  if (destHeight_ <= boxHeight) {
    frame_->SetScroll(false, 0, 0);
    return;
  }
  frame_->SetScroll(true, Rounded((static_cast<double>(destHeight_) - boxHeight) / kScrollStep),
                    Rounded(boxHeight / 4.0 / kScrollStep));
}

// Drawing in the middle of a layout would change the font the pass measures with.
void HyperTextClass::Render() {
  if (laying_) return;
  hoverIndex_ = -1;
  if (segmentCount_ > 0) {
    const Window window = VisibleWindow();
    const int iconOffset = IconOffset();
    for (const Segment& segment : Segments()) {
      if (!window.Shows(segment)) continue;
      if (IsPicture(segment)) {
        DrawPicture(segment);
      } else {
        DrawText(segment, iconOffset, RenderColour(segment));
      }
    }
  }
  SetStyle(kBaseStyle);
}

void HyperTextClass::RenderSingle(int renderMe, bool highlight) {
  if (laying_ || renderMe < 0 || static_cast<std::size_t>(renderMe) >= segmentCount_) return;
  const Window window = VisibleWindow();
  const int iconOffset = IconOffset();
  const Segment& segment = segments_[static_cast<std::size_t>(renderMe)];
  if (!window.Shows(segment)) return;
  if (!IsPicture(segment)) {
    dest_->ClearBox(segment.x, segment.y, Narrow32(std::int64_t{segment.x} + segment.width),
                    Narrow32(std::int64_t{segment.y} + segment.height));
    DrawText(segment, iconOffset, highlight ? RgbOf(kHitColour) : LinkColour(segment));
  } else if (highlight) {
    const int px = dest_->TwipsPerPixelX();
    const int py = dest_->TwipsPerPixelY();
    dest_->DrawBox(segment.x + px, segment.y + py, Narrow32(std::int64_t{segment.x} + segment.width - px),
                   Narrow32(std::int64_t{segment.y} + segment.height - py), RgbOf(kHitColour), kFramePenPixels);
  } else {
    DrawPicture(segment);
  }
}

HyperTextClass::Window HyperTextClass::VisibleWindow() const {
  const std::int64_t scrolled = frame_ != nullptr ? -std::int64_t{frame_->DestTop()} : 0;
  const int height = frame_ != nullptr ? frame_->ContainerScaleHeight() : dest_->ScaleHeight();
  return {scrolled - kBandAbove, scrolled + height};
}

// Measured in style 1 whatever style the surface was left in, so that an icon
// does not move when its link is hovered after a paint.
int HyperTextClass::IconOffset() {
  ForgetStyle();
  SetStyle(kBaseStyle);
  const int spare = lineHeight_ - kIconPixelsHigh * dest_->TwipsPerPixelY();
  return static_cast<int>(std::floor(spare / 2.0));
}

void HyperTextClass::DrawPicture(const Segment& segment) {
  dest_->DrawImage(segment.x, segment.y, InlinePictureKey(segment.kind - kPictureKind));
}

void HyperTextClass::DrawText(const Segment& segment, int iconOffset, std::uint32_t colour) {
  std::int64_t penX = segment.x;
  if (segment.kind != kPlainKind) {
    dest_->DrawImage(segment.x, Narrow32(std::int64_t{segment.y} + iconOffset), IconKey(segment.kind));
    penX += std::int64_t{kLinkIconPixels} * dest_->TwipsPerPixelX();
  }
  SetStyle(segment.style);
  dest_->SetForeColor(colour);
  dest_->PrintText(Narrow32(penX), segment.y, segment.text);
}

// Only documents can have been visited; a faulty link's target 0 is no
// document, however the history marks its unused slots.
std::uint32_t HyperTextClass::LinkColour(const Segment& segment) const {
  const bool visited = segment.target > 0 && visited_ != nullptr && visited_->Contains(segment.target);
  return visited ? kVisitedColour : RgbOf(kLinkColour);
}

std::uint32_t HyperTextClass::RenderColour(const Segment& segment) const {
  return segment.style == kLinkStyle ? LinkColour(segment) : RgbOf(styles_.Row(segment.style).colour);
}

}  // namespace hypertext
