/*
 * Connects the main window's menu items to commands: showing fixed documents and the home page,
 * setting the font size, printing, copying and opening the help. Document display goes through the
 * opener or the dispatcher. The print engine is owned here, and other code reaches it through
 * Printing().
 */
#include "app/menucommands.h"

#include <QAction>
#include <utility>

#include "app/copydocument.h"
#include "app/forms/formhelp.h"
#include "app/forms/formmain.h"
#include "app/startupchoices.h"
#include "app/startupcontroller.h"

namespace app {

MenuCommands::MenuCommands(FormMain& window, ViewerSettings& settings, Dispatcher& dispatcher,
                           DocumentOpener& opener, StartupController& startup, FormHelp& help,
                           const store::DocumentStore& documents, const views::MediaFolders& media)
    : window_(window),
      settings_(settings),
      dispatcher_(dispatcher),
      opener_(opener),
      startup_(startup),
      printing_(window, documents, media) {
  connect(window.MenuItem("menuViewHome"), &QAction::triggered, this, &MenuCommands::ShowHomePage);
  // Each view item opens the document with its fixed ident; the ident is copied into each lambda
  // so that every item keeps its own number.
  for (const auto& [item, ident] : {std::pair{"menuViewAtlas", 48318}, std::pair{"menuView3D", 48697},
                                    std::pair{"menuViewTours", 74907}, std::pair{"menuViewActivities", 75065},
                                    std::pair{"menuViewTimelines", 74743}})
    connect(window.MenuItem(item), &QAction::triggered, this, [this, ident = ident] { opener_.ShowIdent(ident); });
  for (const char* item : {"menuFontSmall", "menuFontMedium", "menuFontLarge"}) {
    QAction* action = window.MenuItem(item);
    // The size is read from the action's data at the time of the click, so the font items must
    // carry it there.
    connect(action, &QAction::triggered, this, [this, action] { SetFontSize(action->data().toInt()); });
  }
  connect(window.MenuItem("menuDateiPrint"), &QAction::triggered, this,
          [this] { printing_.PrintDocument(dispatcher_.CurrentDocument); });
  connect(window.MenuItem("menuDateiPrinter"), &QAction::triggered, this, [this] { printing_.PrintSetup(); });
  connect(window.MenuItem("menuEditCopy"), &QAction::triggered, this,
          [this] { CopyDocument(window_, dispatcher_.CurrentDocument); });
  connect(window.MenuItem("menuHelpIndex"), &QAction::triggered, &help, &FormHelp::ShowContents);
  connect(window.MenuItem("menuHelpUsage"), &QAction::triggered, &help, &FormHelp::ShowHelpOnHelp);
}

void MenuCommands::ShowHomePage() {
  // Start-up modes 0 to 2 show the start page; any other value shows the welcome document.
  if (settings_.StartUpMode >= 0 && settings_.StartUpMode <= 2) startup_.ShowStartPage();
  else opener_.ShowIdent(kWelcomeIdent);
}

void MenuCommands::SetFontSize(int size) {
  settings_.FontSize = size;
  window_.CheckFontSize(size);
  // Showing the document again lays out the current article in the new size.
  dispatcher_.ShowDocument();
}

}  // namespace app
