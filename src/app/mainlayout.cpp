/*
 * Derives every control's place from the client size in a chain. The tool kit height sets the tab
 * panel, the tab panel sets the history list, and the history list height sizes the favourites and
 * channel parts.
 */
#include "app/mainlayout.h"

#include <algorithm>

namespace app {

MainLayout ComputeMainLayout(const LayoutInput& in) {
  MainLayout out;
  out.sidebar = {in.innerWidth - kSidebarWidth - 100, kBackHeadTop, kSidebarWidth,
                 in.innerHeight - 200 - in.statusBarHeight};
  out.toolKitHeight = in.innerHeight - in.statusBarHeight;
  out.tabPanelHeight = out.toolKitHeight - kTabPanelTop - 60;
  out.histListHeight = kTabPanelTop + out.tabPanelHeight - kTabContentTop - 120;
  out.favListHeight = out.histListHeight - kFavListTop;
  // The search box sits at the tab panel height divided by 1.8, truncated; e.g. 5400 gives 3000.
  out.suchMichTop = static_cast<int>(out.tabPanelHeight / 1.8);
  out.startAssiTop = out.suchMichTop + in.px;
  out.treeHeight = out.suchMichTop - kTabContentTop - 120;
  out.channelListHeight = out.histListHeight / 2;
  out.channelContentTop = kChannelListTop + out.channelListHeight + 100;
  out.channelContentHeight = out.histListHeight - out.channelContentTop - 100;
  // The scroll range is how far the tour picture exceeds its list and is never negative.
  out.channelScrollMaximum = std::max(0, in.channelContHeight - out.channelListHeight);
  out.listeTop = out.suchMichTop + in.suchMichHeight + 120;
  // The list shows whole rows only, so its last row is never cut.
  out.listRowHeight = in.listRowTextHeight + 2 * in.px;
  const int available = out.toolKitHeight - out.listeTop - 300;
  // E.g. 1000 twips available with 195-twip rows gives 5 rows, 975 twips; a zero row height gives
  // 0 instead of dividing by zero.
  out.listeInnerHeight = out.listRowHeight > 0 ? std::max(0, available / out.listRowHeight) * out.listRowHeight : 0;
  out.listeOuterHeight = out.listeInnerHeight + in.listBorder;
  return out;
}

}  // namespace app
