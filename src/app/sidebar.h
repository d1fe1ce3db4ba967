#pragma once
// The strip at the right of the main window: the domain and sub-domain of the
// document shown and a column of commands that light up under the mouse.
#include <array>
#include <string>

#include "platform/drawingsurface.h"
#include "store/categorytables.h"
#include "store/documentrecord.h"

namespace app {

enum SidebarStyle : int {
  kSidebarEmpty = 0,    // drawn as white space
  kSidebarText = 1,
  kSidebarHeading = 2,  // bold
  kSidebarCommand = 3,  // underlined link
};

// What a click on a command line does; the icon of a command has the same number.
enum SidebarAction : int {
  kSidebarNone = 0,
  kSidebarPrevious = 1,
  kSidebarNext = 2,
  kSidebarBack = 3,
  kSidebarSeeAlso = 4,
  kSidebarSearchTool = 5,
  kSidebarStartPage = 6,
  kSidebarNextSlide = 7,
  kSidebarNewFavorite = 8,
  kSidebarFullScreen = 9,
  kSidebarHelp = 10,
};

inline constexpr int kSidebarLineCount = 20;
inline constexpr int kSidebarIconCount = 10;
// Pictures the surface's owner registers.
inline const std::string kSidebarThemeImage = "theme";
inline const std::string kSidebarLogoImage = "logo";
std::string SidebarIconImage(int icon);

struct SidebarButton {
  std::string Caption;  // cp1252
  int Style = kSidebarEmpty;
  int Icon = 0;  // 0: none
  int Action = kSidebarNone;
};

enum class SidebarPointer { Unchanged, Custom, Default };

class SidebarClass {
 public:
  explicit SidebarClass(platform::DrawingSurface& surface) : surface_(surface) {}

  void Clear();
  // Lines beyond the twentieth are dropped.
  void addButton(std::string caption, int style, int icon, int action);
  void Render();
  // The action of the highlighted line, kSidebarNone when no line is lit.
  int Click() const;
  // Mouse position in twips; says what becomes of the mouse pointer.
  SidebarPointer MouseMove(double x, double y);
  // The caller puts the default pointer back.
  void HideHighlight();

  // number: 1..kSidebarLineCount
  const SidebarButton& Line(int number) const { return lines_.at(number - 1); }
  int Count() const { return count_; }
  int Highlight() const { return highlight_; }
  // Where line `number` is drawn, in twips.
  int LineHeight() const;
  int LineTop(int number) const;

 private:
  int CommandLeft() const;
  bool OverCaption(const SidebarButton& line, double x) const;
  void DrawLine(int number, bool highlighted);
  void SetLineFont(int style) const;
  void DropHighlight();

  platform::DrawingSurface& surface_;
  std::array<SidebarButton, kSidebarLineCount> lines_;
  int count_ = 0;
  int highlight_ = -1;
};

// Fills the sidebar for `document` and draws it.
void BuildSidebar(SidebarClass& sidebar, const store::DocumentRecord& document,
                  const store::CategoryTables& tables);

}  // namespace app
