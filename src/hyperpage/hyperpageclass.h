#pragma once
// A hyperpage being shown: the looks of the hot spot under the pointer, the
// step each animation has reached and the memory game. It draws through its
// host and answers a click with the action the window must carry out.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hyperpage/pagehost.h"
#include "hyperpage/pagescript.h"

namespace hyperpage {

inline constexpr int kPageWidth = 611;
inline constexpr int kPageHeight = 386;

// The stacked bands of the page picture; a look is the spot's rectangle
// shifted down by whole bands.
enum class Band { Page = 0, Hover = 1, Pressed = 2, Solved = 3 };

// What a click leaves to the window: open a document, show one in the inline
// window, run an activity or a program.
struct SpotAction {
  SpotKind kind;
  std::int32_t target = 0;
  std::string name;
};

class HyperPageClass {
 public:
  explicit HyperPageClass(PageHost& host) : host_(host) {}

  // Resets the page and reads the script; true when it names a picture.
  bool Preformat(std::string_view text);
  const PageScript& Script() const { return page_; }
  // The page band alone: every look, picture and sprite goes.
  void Refresh();
  // Shows the current step of animation `index` (from 0) and advances it;
  // answers how long that step lasts, 0 for an animation that stands still.
  int Timer(std::size_t index);
  // Draws the cards in the looks of their states and the frames showing.
  void Paint();

  void MouseMove(int x, int y);
  // The spot `number` (from 1; 0 for none) becomes the one under the
  // pointer, as the keyboard chooses it.
  void Hover(int number);
  void MouseDown();
  std::optional<SpotAction> MouseUp();

  // The hot spot at a point (from 1; 0 for none): the highest number wins.
  int SpotAt(int x, int y) const;
  int CurrentSpot() const { return current_; }
  int PairsFound() const { return pairsFound_; }
  bool Finished() const { return page_.pairsNeeded > 0 && pairsFound_ >= page_.pairsNeeded; }

 private:
  PageSpot& Spot(int number) { return page_.spots[number - 1]; }
  void DrawSpot(const PageSpot& spot, Band band);
  void DrawHover(const PageSpot& spot);
  void DrawSpotPicture(const PageSpot& spot);
  void RestoreHover();
  void RestoreRect(std::optional<PageRect>& rect);
  void DrawSpotStates();
  void DrawFrame(const Animation& animation, const AnimStep& step);
  void MemoryStep(int number);
  void PlaySound(const std::string& name);

  PageHost& host_;
  PageScript page_;
  std::array<std::size_t, kMaxAnimations> step_{};  // the step shown next
  int current_ = 0;
  std::optional<PageRect> hoverRect_;
  std::optional<PageRect> pictureRect_;
  int firstCard_ = 0;
  int pairsFound_ = 0;
};

// "sil" and nothing both mean silence.
bool IsSilent(const std::string& sound);

}  // namespace hyperpage
