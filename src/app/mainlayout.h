#pragma once
// Where the main window's controls go for a given client size. Everything is
// in twips; the window applies the result to its widgets.
namespace app {

inline constexpr int kTwipsPerPixel = 15;

// Design positions that do not move.
inline constexpr int kToolKitWidth = 3585;
inline constexpr int kTabPanelTop = 330;
inline constexpr int kTabContentTop = 1050;  // Tree, mediaTree, FtrPanel, HistList, ...
inline constexpr int kTabContentLeft = 180;
inline constexpr int kTabContentWidth = 3210;
inline constexpr int kFavListTop = 360;  // below FolderUp and favPathInfo
inline constexpr int kChannelListTop = 0;
inline constexpr int kSidebarWidth = 2400;
inline constexpr int kBackHeadTop = 60;

struct LayoutInput {
  int innerWidth = 0;
  int innerHeight = 0;       // below the menu bar, status bar included
  int statusBarHeight = 0;
  int suchMichHeight = 0;
  int listRowTextHeight = 0;  // height of "W" in the keyword list's font
  int listBorder = 0;         // top plus bottom border of the list
  int channelContHeight = 0;  // height of the tour picture
  int px = kTwipsPerPixel;
};

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct MainLayout {
  Box sidebar;
  int toolKitHeight = 0;
  int tabPanelHeight = 0;
  int histListHeight = 0;   // favPanel and ChannelPanel too
  int favListHeight = 0;
  int suchMichTop = 0;
  int startAssiTop = 0;
  int treeHeight = 0;       // mediaTree and FtrPanel too
  int channelListHeight = 0;
  int channelContentTop = 0;
  int channelContentHeight = 0;
  int channelScrollMaximum = 0;  // 0: the scroll bar is disabled
  int listeTop = 0;
  int listeInnerHeight = 0;      // whole rows only
  int listeOuterHeight = 0;
  int listRowHeight = 0;
};

MainLayout ComputeMainLayout(const LayoutInput& in);

}  // namespace app
