/*
 * Drives one shown hyperpage. Preformat reads the script and clears the per-page state. After
 * that, pointer events pass through Hover, MouseDown and MouseUp, and the window's timers call
 * Timer once per animation. Every look is a rectangle copied from a band of the page picture lying
 * below the page itself, so restoring a spot means copying the same rectangle from band 0.
 * current_, hoverRect_ and pictureRect_ record what is drawn under the pointer; firstCard_ and
 * pairsFound_ hold the memory game.
 */
#include "hyperpage/hyperpageclass.h"

namespace hyperpage {

bool IsSilent(const std::string& sound) { return sound.empty() || sound == "sil"; }

bool HyperPageClass::Preformat(std::string_view text) {
  page_ = ReadPageScript(text);
  step_.fill(0);
  current_ = 0;
  hoverRect_.reset();
  pictureRect_.reset();
  firstCard_ = 0;
  pairsFound_ = 0;
  return !page_.picture.empty();
}

void HyperPageClass::Refresh() { host_.CopyPicture(0, 0, kPageWidth, kPageHeight, 0, 0); }

void HyperPageClass::DrawFrame(const Animation& animation, const AnimStep& step) {
  // The object may have been defined again after the animation, with fewer frames.
  const SpriteObject* o = page_.Object(animation.object);
  // Frames count from 1. Example: with 4 columns, frame 6 is cell 5, which is column 1 and row 1,
  // so the source is o->x + width, o->y + height.
  if (!o || step.frame > o->frames) return;
  const int cell = step.frame - 1;
  host_.CopyPicture(o->x + cell % o->columns * o->width, o->y + cell / o->columns * o->height, o->width,
                    o->height, step.x, step.y);
}

int HyperPageClass::Timer(std::size_t index) {
  if (index >= page_.animations.size()) return 0;
  const Animation& animation = page_.animations[index];
  if (animation.steps.empty()) return 0;
  std::size_t& s = step_[index];
  const AnimStep& step = animation.steps[s];
  DrawFrame(animation, step);
  // Wraps to step 0 after the last step, so the cycle repeats. The returned interval is that of
  // the step just drawn.
  s = (s + 1) % animation.steps.size();
  return step.interval;
}

void HyperPageClass::Paint() {
  if (page_.memory) DrawSpotStates();
  for (std::size_t i = 0; i < page_.animations.size(); ++i) {
    const std::size_t count = page_.animations[i].steps.size();
    if (count == 0) continue;
    // Steps back one so that Timer redraws the frame last shown instead of moving on. Example:
    // step_ 0 with 3 steps becomes 2; Timer draws step 2 and leaves step_ at 0 again.
    step_[i] = (step_[i] + count - 1) % count;
    Timer(i);
  }
}

void HyperPageClass::DrawSpot(const PageSpot& spot, Band band) {
  const PageRect& r = spot.rect;
  if (!r.Valid()) return;
  // The band number times the page height picks the look. Pressed (band 2) copies from y1 + 772.
  host_.CopyPicture(r.x1, r.y1 + static_cast<int>(band) * kPageHeight, r.Width(), r.Height(), r.x1, r.y1);
}

void HyperPageClass::DrawHover(const PageSpot& spot) {
  DrawSpot(spot, Band::Hover);
  if (spot.rect.Valid()) hoverRect_ = spot.rect;
}

void HyperPageClass::RestoreRect(std::optional<PageRect>& rect) {
  if (!rect) return;
  host_.CopyPicture(rect->x1, rect->y1, rect->Width(), rect->Height(), rect->x1, rect->y1);
  rect.reset();
}

// Only a picture that was drawn is taken away again.
void HyperPageClass::DrawSpotPicture(const PageSpot& spot) {
  const PageRect drawn = host_.DrawPicture(spot.name, spot.px, spot.py);
  if (drawn.Valid()) pictureRect_ = drawn;
}

void HyperPageClass::RestoreHover() {
  RestoreRect(hoverRect_);
  RestoreRect(pictureRect_);
}

void HyperPageClass::DrawSpotStates() {
  static constexpr Band kLooks[] = {Band::Page, Band::Pressed, Band::Solved};
  for (const PageSpot& spot : page_.spots) DrawSpot(spot, kLooks[static_cast<int>(spot.state)]);
}

int HyperPageClass::SpotAt(int x, int y) const {
  // Counts down, so where spots overlap, the one defined later is found first.
  for (std::size_t n = page_.spots.size(); n > 0; --n) {
    if (page_.spots[n - 1].rect.Contains(x, y)) return static_cast<int>(n);
  }
  return 0;
}

void HyperPageClass::MouseMove(int x, int y) { Hover(SpotAt(x, y)); }

void HyperPageClass::Hover(int hit) {
  // A number outside the spots, such as one from the keyboard, counts as none.
  if (hit < 0 || hit > static_cast<int>(page_.spots.size())) hit = 0;
  if (hit == current_) return;
  RestoreHover();
  current_ = hit;
  if (hit == 0) {
    host_.SetHandPointer(false);
    return;
  }
  const PageSpot& spot = Spot(hit);
  // On a memory page, a face-up or matched card keeps its state look rather than taking the hover
  // look.
  if (!page_.memory || spot.state == CardState::Normal) DrawHover(spot);
  if (!IsSilent(spot.hover)) host_.PlayEffectNoStop(spot.hover);
  host_.SetHandPointer(true);
  if (spot.kind == SpotKind::Rollover) DrawSpotPicture(spot);
}

void HyperPageClass::MouseDown() {
  if (current_ == 0) return;
  const PageSpot& spot = Spot(current_);
  if (spot.kind != SpotKind::Memory || spot.state == CardState::Normal) DrawSpot(spot, Band::Pressed);
}

std::optional<SpotAction> HyperPageClass::MouseUp() {
  if (current_ == 0) return std::nullopt;
  const int number = current_;
  const PageSpot& spot = Spot(number);
  const bool card = spot.kind == SpotKind::Memory;
  if (!IsSilent(spot.click) && (!card || spot.state == CardState::Normal)) host_.PlayEffect(spot.click);
  // Cards and an activity without a target keep their pressed look; any other spot returns to its
  // hover look.
  const bool staysDown = card || (spot.kind == SpotKind::Activity && spot.target == 0);
  if (!staysDown) DrawHover(spot);
  switch (spot.kind) {
    case SpotKind::Picture:
      DrawSpotPicture(spot);
      return std::nullopt;
    case SpotKind::Rollover:
      return std::nullopt;
    case SpotKind::Memory:
      MemoryStep(number);
      return std::nullopt;
    case SpotKind::Activity:
      if (spot.target == 0) return std::nullopt;
      break;
    default:
      break;
  }
  // Links, inline spots, programs and activities with a target reach this point.
  return SpotAction{spot.kind, spot.target, spot.name};
}

void HyperPageClass::PlaySound(const std::string& name) {
  if (!IsSilent(name)) host_.PlayEffect(name);
}

void HyperPageClass::MemoryStep(int number) {
  PageSpot& card = Spot(number);
  if (card.state != CardState::Normal) return;
  // First card of a pair: it is turned face up and remembered. hoverRect_ is dropped so that
  // moving off the card does not copy band 0 over its face-up look.
  if (firstCard_ == 0) {
    firstCard_ = number;
    card.state = CardState::FaceUp;
    DrawSpotStates();
    hoverRect_.reset();
    return;
  }
  PageSpot& first = Spot(firstCard_);
  firstCard_ = 0;
  // partner holds the matching card's spot number, which counts from 1, so the first card's index
  // is raised by one before comparing.
  if (card.partner == static_cast<int>(&first - page_.spots.data()) + 1) {
    first.state = card.state = CardState::Matched;
    DrawSpotStates();
    hoverRect_.reset();
    host_.SetHandPointer(false);
    ++pairsFound_;
    PlaySound(page_.soundOk);
    if (Finished()) PlaySound(page_.soundFinished);  // cuts the pair's sound off
  } else {
    // A mismatch turns both cards face down again.
    first.state = card.state = CardState::Normal;
    DrawSpotStates();
    PlaySound(page_.soundKo);
  }
}

}  // namespace hyperpage
