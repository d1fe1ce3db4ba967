/*
 * Connects the main window's sidebar widget to the rest of the program. Build and BuildWithCommand
 * refill the widget from the dispatcher's current document and the run state's category tables.
 * Action turns a clicked command line into a click sound plus a call on the history, start-up or
 * help objects, or into a signal for whoever handles favourites and see-also; any other action
 * number is left to the views.
 */
#include "app/sidebarcontroller.h"

#include "app/contexthelp.h"
#include "app/forms/formhelp.h"
#include "app/forms/formmain.h"
#include "app/forms/sidebarwidget.h"
#include "app/forms/toolkitpanel.h"
#include "app/historycontroller.h"
#include "app/startupcontroller.h"
#include "common/cp1252.h"

namespace app {

SidebarController::SidebarController(FormMain& window, const RunState& state, const Dispatcher& dispatcher,
                                     HistoryController& history, StartupController& startup, FormHelp& help)
    : window_(window), state_(state), dispatcher_(dispatcher), history_(history), startup_(startup), help_(help) {
  // Every command line of the widget reaches Action through this connection, including those whose
  // number Action passes over.
  connect(window.Sidebar(), &SidebarWidget::ActionClicked, this, &SidebarController::Action);
}

void SidebarController::Build() {
  window_.Sidebar()->Build(state_.folders.DataFolder, dispatcher_.CurrentDocument, state_.categories);
  window_.repaint();
}

void SidebarController::BuildWithCommand(const char* caption, int icon, int action) {
  SidebarWidget& widget = *window_.Sidebar();
  widget.Build(state_.folders.DataFolder, dispatcher_.CurrentDocument, state_.categories);
  // A caption that cannot be converted to cp1252 becomes an empty caption, but the line is still
  // added with its icon and action; Render then redraws the strip so the added line appears.
  widget.sidebar().addButton(common::Utf8ToCp1252(caption).value_or(""), kSidebarCommand, icon, action);
  widget.sidebar().Render();
  widget.update();
}

void SidebarController::Action(int action) {
  switch (action) {
    case kSidebarPrevious:
    case kSidebarNext:
      window_.PlayUiSound(kUiSoundClick);
      // One call serves both directions: true steps forward for Next, false steps back for
      // Previous.
      history_.Step(action == kSidebarNext);
      break;
    case kSidebarBack:
      window_.PlayUiSound(kUiSoundClick);
      history_.GoBack();
      break;
    case kSidebarSearchTool:
      // The command toggles the search tool, and only the closing branch plays a sound here.
      if (window_.IsSearchToolOpen()) {
        window_.PlayUiSound(kUiSoundSearchTool);
        window_.CloseSearchTool();
      } else {
        window_.OpenSearchTool();
      }
      break;
    case kSidebarStartPage:
      window_.PlayUiSound(kUiSoundClick);
      startup_.ShowStartPage();
      break;
    case kSidebarHelp:
      window_.PlayUiSound(kUiSoundClick);
      ShowContextHelp();
      break;
    case kSidebarNewFavorite:
      window_.PlayUiSound(kUiSoundClick);
      emit NewFavouriteRequested();
      break;
    case kSidebarSeeAlso:
      window_.PlayUiSound(kUiSoundClick);
      emit SeeAlsoRequested();
      break;
    default:  // the views answer their own lines
      break;
  }
}

void SidebarController::ShowContextHelp() {
  // ContextTopic picks the topic from the search tool's state, the toolkit's current tab and the
  // document type; a topic of 0 shows no help.
  if (const int topic = ContextTopic(window_.IsSearchToolOpen(), window_.ToolKit()->CurrentTab(),
                                     dispatcher_.CurrentDocument.DocType))
    help_.ShowTopic(topic);
}

}  // namespace app
