/*
 * Draws the sidebar beside a document: BuildSidebar clears the line table, adds the category lines
 * and the command column, then renders them onto the surface. Lines are numbered from 1 and
 * stacked at a height taken from the text font, below a first line placed in pixels times twips
 * per pixel. MouseMove maps the pointer to a line and redraws a command caption in red while the
 * pointer is over it, and Click returns the action of the line so marked.
 */
#include "app/sidebar.h"

#include <cmath>
#include <utility>

#include "common/cp1252.h"
#include "common/stringtable.h"

namespace app {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kRed = 0xff0000;
constexpr int kTextLeft = 100;
// In pixels, so that the column keeps its place under the picture at any resolution.
constexpr int kFirstLinePixels = 90;
constexpr int kCommandIndentPixels = 14;
constexpr int kIconDropPixels = 2;

platform::FontRequest SidebarFont() { return {"Arial", 9, false, false, false}; }

// The string table's text in CP1252, or an empty string when it cannot be converted.
std::string TableText(int number) {
  return common::Utf8ToCp1252(common::LoadResString(number)).value_or("");
}

// Heading and value for the domain and the subdomain, each pair followed by an empty line: six
// lines.
void AddCategoryLines(SidebarClass& sidebar, const store::DocumentRecord& document,
                      const store::CategoryTables& tables) {
  sidebar.addButton(TableText(common::kStrSidebarDomain), kSidebarHeading, 0, kSidebarNone);
  sidebar.addButton(tables.Domain(document.Domain).Name, kSidebarText, 0, kSidebarNone);
  sidebar.addButton("", kSidebarEmpty, 0, kSidebarNone);
  sidebar.addButton(TableText(common::kStrSidebarDomain + 1), kSidebarHeading, 0, kSidebarNone);
  sidebar.addButton(tables.SubDomain(document.Domain, document.SubDomain).Name, kSidebarText, 0,
                    kSidebarNone);
  sidebar.addButton("", kSidebarEmpty, 0, kSidebarNone);
}

// A command's icon has the number of its action; kSidebarNone stands for an
// empty line between groups.
void AddCommandLines(SidebarClass& sidebar) {
  // Captions follow the two headings in the string table and the counter advances only on
  // commands: kSidebarPrevious takes kStrSidebarDomain + 2 and kSidebarSeeAlso, after the first
  // blank, + 6.
  constexpr int kFirstCommandText = common::kStrSidebarDomain + 2;
  constexpr SidebarAction kColumn[] = {
      kSidebarPrevious, kSidebarNext,        kSidebarBack, kSidebarStartPage, kSidebarNone,
      kSidebarSeeAlso,  kSidebarSearchTool,  kSidebarNone, kSidebarNewFavorite, kSidebarNone,
      kSidebarHelp,     kSidebarNone};
  int text = kFirstCommandText;
  for (const SidebarAction action : kColumn) {
    if (action == kSidebarNone) sidebar.addButton("", kSidebarEmpty, 0, kSidebarNone);
    else sidebar.addButton(TableText(text++), kSidebarCommand, action, action);
  }
}

}  // namespace

std::string SidebarIconImage(int icon) { return "SidebarPics" + std::to_string(icon); }

void SidebarClass::Clear() {
  // Every line is blanked, so Render still draws all kSidebarLineCount lines, the unused ones as
  // empty.
  count_ = 0;
  for (auto& line : lines_) line.Style = kSidebarEmpty;
  highlight_ = -1;
}

void SidebarClass::addButton(std::string caption, int style, int icon, int action) {
  // Lines beyond kSidebarLineCount are dropped silently.
  if (count_ == kSidebarLineCount) return;
  lines_[count_++] = {std::move(caption), style, icon, action};
}

void SidebarClass::Render() {
  // Captions are drawn over what is there: start from white so that the
  // names of the previous document cannot show through.
  surface_.Clear();
  surface_.DrawImage(0, 0, kSidebarThemeImage);
  const platform::TwipSize logo = surface_.ImageSize(kSidebarLogoImage);
  surface_.DrawImage(surface_.ScaleWidth() - logo.width, surface_.ScaleHeight() - logo.height,
                     kSidebarLogoImage);
  // Each line is redrawn, and the highlighted one stays red.
  for (int number = 1; number <= kSidebarLineCount; ++number) DrawLine(number, number == highlight_);
}

int SidebarClass::Click() const {
  // kSidebarNone when no command is highlighted.
  return highlight_ >= 1 && highlight_ <= count_ ? Line(highlight_).Action : kSidebarNone;
}

SidebarPointer SidebarClass::MouseMove(double x, double y) {
  const int offset = static_cast<int>(std::nearbyint(y - LineTop(1)));
  // Integer division truncates toward zero: the row just above the first
  // line still counts as line 1.
  const int row = offset / LineHeight() + 1;
  // Above or below the lines the pointer shape is left alone.
  if (row < 1 || row > count_) {
    DropHighlight();
    return SidebarPointer::Unchanged;
  }
  const SidebarButton& line = Line(row);
  // Text lines, headings and space beside a caption give the default pointer.
  if (line.Style != kSidebarCommand || !OverCaption(line, x)) {
    DropHighlight();
    return SidebarPointer::Default;
  }
  // The same row needs no redraw.
  if (row == highlight_) return SidebarPointer::Unchanged;
  DropHighlight();
  DrawLine(row, true);
  highlight_ = row;
  return SidebarPointer::Custom;
}

void SidebarClass::HideHighlight() { DropHighlight(); }

int SidebarClass::LineHeight() const {
  // The font is set as a side effect, which is why DrawLine sets its own font only after LineTop.
  SetLineFont(kSidebarText);
  return surface_.TextHeight("W");
}

int SidebarClass::LineTop(int number) const {
  return kFirstLinePixels * surface_.TwipsPerPixelY() + LineHeight() * (number - 1);
}

int SidebarClass::CommandLeft() const { return kTextLeft + kCommandIndentPixels * surface_.TwipsPerPixelX(); }

bool SidebarClass::OverCaption(const SidebarButton& line, double x) const {
  SetLineFont(kSidebarCommand);
  const int left = CommandLeft();
  // Strictly between the command indent and the end of the caption in the underlined command font.
  return left < x && x < left + surface_.TextWidth(line.Caption);
}

void SidebarClass::DrawLine(int number, bool highlighted) {
  const int top = LineTop(number);
  const int bottom = top + LineHeight();
  const SidebarButton& line = Line(number);
  if (line.Style == kSidebarEmpty) {
    // An empty line is whitened across the whole width.
    surface_.FillRect(0, top, surface_.ScaleWidth(), bottom, kWhite);
    return;
  }
  // A line of any other style draws nothing.
  if (line.Style != kSidebarText && line.Style != kSidebarHeading && line.Style != kSidebarCommand) return;
  SetLineFont(line.Style);
  int x = kTextLeft;
  if (line.Style == kSidebarCommand) {
    surface_.SetForeColor(highlighted ? kRed : kBlue);
    x = CommandLeft();
    // The icon stands at the text margin, a little lower, and the caption is indented past it.
    if (line.Icon != 0)
      surface_.DrawImage(kTextLeft, top + kIconDropPixels * surface_.TwipsPerPixelY(), SidebarIconImage(line.Icon));
  } else {
    surface_.SetForeColor(kBlack);
  }
  surface_.PrintText(x, top, line.Caption);
  // Whitens the rest of the line so that a longer earlier caption leaves nothing behind.
  surface_.FillRect(x + surface_.TextWidth(line.Caption), top, surface_.ScaleWidth(), bottom, kWhite);
}

void SidebarClass::SetLineFont(int style) const {
  platform::FontRequest font = SidebarFont();
  font.bold = style == kSidebarHeading;
  font.underline = style == kSidebarCommand;
  surface_.SetFont(font);
}

void SidebarClass::DropHighlight() {
  // The old line is redrawn blue before the highlight is forgotten.
  if (highlight_ >= 1) DrawLine(highlight_, false);
  highlight_ = -1;
}

void BuildSidebar(SidebarClass& sidebar, const store::DocumentRecord& document,
                  const store::CategoryTables& tables) {
  sidebar.Clear();
  AddCategoryLines(sidebar, document, tables);
  AddCommandLines(sidebar);
  sidebar.Render();
}

}  // namespace app
