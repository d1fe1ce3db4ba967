/*
 * Turns a hyperpage script into a PageScript. TokenReader cuts the text into trimmed, lower-cased
 * tokens. ReadPageScript takes each token as a command word, and ReadCommand reads that command's
 * arguments from the same reader. An unknown word is skipped as a single token, so any arguments
 * after it are then read as commands. Entries beyond the capacities are dropped. An animation
 * builds steps only from an object defined earlier in the script.
 */
#include "hyperpage/pagescript.h"

#include <algorithm>
#include <limits>

#include "common/letters.h"
#include "common/numbers.h"

namespace hyperpage {
namespace {

template <typename T>
T Narrow(std::string_view token) {
  // Saturates rather than wrapping: "40000" read as an int16 gives 32767.
  return static_cast<T>(std::clamp<std::int64_t>(common::ReadNumber(token), std::numeric_limits<T>::min(),
                                                 std::numeric_limits<T>::max()));
}

// Tokens end at ':', ',' or a carriage return; line feeds vanish wherever
// they stand. Past the end every token is empty.
class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  std::string Next() {
    std::string token;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == ':' || c == ',' || c == '\r') break;
      if (c != '\n') token += c;
    }
    // Because tokens are lower-cased here, command words are compared against lower-case literals.
    return common::LowerCp1252(common::TrimBlanks(token));
  }

  // Numbers beyond their width saturate.
  std::int16_t Short() { return Narrow<std::int16_t>(Next()); }
  std::int32_t Long() { return Narrow<std::int32_t>(Next()); }

  PageRect Rect() {
    PageRect r;
    r.x1 = Short();
    r.y1 = Short();
    r.x2 = Short();
    r.y2 = Short();
    return r;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

struct SpotCommand {
  const char* word;
  SpotKind kind;
};
constexpr SpotCommand kSpotCommands[] = {
    {"lnk", SpotKind::Link},     {"inl", SpotKind::Inline},   {"pip", SpotKind::Picture},
    {"ror", SpotKind::Rollover}, {"int", SpotKind::Activity}, {"msp", SpotKind::Memory},
    {"exe", SpotKind::Program}};

// Which arguments follow depends on the kind, and the hover and click sounds always close the
// list. A spot past kMaxSpots still has all its arguments read, which keeps the reader in step.
void ReadSpot(TokenReader& in, SpotKind kind, PageScript& page) {
  PageSpot spot;
  spot.kind = kind;
  spot.rect = in.Rect();
  switch (kind) {
    case SpotKind::Link:
    case SpotKind::Inline:
      spot.target = in.Long();
      break;
    case SpotKind::Activity:
      spot.target = in.Short();
      break;
    case SpotKind::Picture:
    case SpotKind::Rollover:
      spot.px = in.Short();
      spot.py = in.Short();
      spot.name = in.Next();
      break;
    case SpotKind::Memory:
      spot.partner = in.Short();
      break;
    case SpotKind::Program:
      spot.name = in.Next();
      break;
  }
  spot.hover = in.Next();
  spot.click = in.Next();
  if (page.spots.size() < kMaxSpots) page.spots.push_back(std::move(spot));
}

void ReadObject(TokenReader& in, PageScript& page) {
  // An index outside 1..kMaxObjects still has its six numbers read before the object is left out.
  const int index = in.Short();
  SpriteObject object;
  object.x = in.Short();
  object.y = in.Short();
  object.width = in.Short();
  object.height = in.Short();
  object.columns = in.Short();
  object.frames = in.Short();
  // A sheet without cells or out of the table is left out: it could only
  // divide by zero or draw nothing.
  if (index >= 1 && index <= kMaxObjects && object.Valid()) page.objects[index] = object;
}

void AddStep(Animation& animation, const SpriteObject* object, AnimStep step) {
  // A step is kept only if its frame is a cell of the object and its interval is positive, and
  // only up to kMaxSteps steps.
  const bool known = object && step.frame >= 1 && step.frame <= object->frames;
  if (known && step.interval > 0 && animation.steps.size() < kMaxSteps) animation.steps.push_back(step);
}

// Frames 1..n, and for "rock" back down to 2, each for `interval`.
void CycleSteps(Animation& animation, const SpriteObject* object, AnimStep at) {
  if (!object) return;
  // Example: an object with 4 frames gives 1, 2, 3, 4 for "frwd", and for "rock" adds 3, 2 before
  // the cycle returns to 1.
  const int n = std::min<int>(object->frames, kMaxSteps);
  for (int f = 1; f <= n; ++f) {
    at.frame = static_cast<std::int16_t>(f);
    AddStep(animation, object, at);
  }
  if (animation.kind != AnimKind::Rock) return;
  // Runs from n - 1 down to 2, so neither end frame is shown twice when the cycle wraps.
  for (int f = n - 1; f >= 2; --f) {
    at.frame = static_cast<std::int16_t>(f);
    AddStep(animation, object, at);
  }
}

// A kind word other than the three ends the command after it.
void ReadAnimation(TokenReader& in, PageScript& page) {
  const std::string kind = in.Next();
  Animation animation;
  if (kind == "frwd") {
    animation.kind = AnimKind::Forward;
  } else if (kind == "rock") {
    animation.kind = AnimKind::Rock;
  } else if (kind == "step") {
    animation.kind = AnimKind::Step;
  } else {
    return;
  }
  animation.object = in.Short();
  const SpriteObject* object = page.Object(animation.object);
  AnimStep at;
  at.x = in.Short();
  at.y = in.Short();
  animation.x = at.x;
  animation.y = at.y;
  if (animation.kind == AnimKind::Step) {
    // The list ends at "endanm" or, when that is missing, with the text.
    while (!in.AtEnd()) {
      const std::string frame = in.Next();
      if (frame == "endanm") break;
      // Each step is a frame token followed by its interval. A step that AddStep refuses is still
      // read, and then dropped.
      at.frame = Narrow<std::int16_t>(frame);
      at.interval = in.Short();
      AddStep(animation, object, at);
    }
  } else {
    at.interval = in.Short();
    // With a zero or negative interval, the animation is kept with no steps and stands still.
    if (at.interval > 0) CycleSteps(animation, object, at);
  }
  if (page.animations.size() < kMaxAnimations) page.animations.push_back(std::move(animation));
}

void ReadCommand(const std::string& word, TokenReader& in, PageScript& page) {
  for (const auto& spot : kSpotCommands) {
    // The first matching word reads the spot, and its arguments are consumed there.
    if (word == spot.word) return ReadSpot(in, spot.kind, page);
  }
  if (word == "bmp") {
    page.picture = in.Next();
  } else if (word == "snd") {
    page.sound = in.Next();
  } else if (word == "tip") {
    page.tip = in.Rect();
  } else if (word == "win") {
    page.window = in.Rect();
    page.windowDocument = in.Long();
  } else if (word == "mem") {
    page.memory = true;
  } else if (word == "mmx") {
    page.pairsNeeded = in.Short();
  } else if (word == "sok") {
    page.soundOk = in.Next();
  } else if (word == "sko") {
    page.soundKo = in.Next();
  } else if (word == "sfi") {
    page.soundFinished = in.Next();
  } else if (word == "obj") {
    ReadObject(in, page);
  } else if (word == "anm") {
    ReadAnimation(in, page);
  }
}

}  // namespace

const SpriteObject* PageScript::Object(int index) const {
  // Index 0 and undefined slots give no object.
  if (index < 1 || index > kMaxObjects || !objects[index]) return nullptr;
  return &*objects[index];
}

PageScript ReadPageScript(std::string_view text) {
  PageScript page;
  TokenReader in(text);
  while (!in.AtEnd()) ReadCommand(in.Next(), in, page);
  return page;
}

}  // namespace hyperpage
