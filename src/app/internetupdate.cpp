/*
 * Enables the Internet menu item and opens the update dialog from it. The dialog gets the server
 * settings, a transfer loaded from its module, and the download folder. When the user accepts, the
 * chosen folder is stored and the theme tree's Internet node is rebuilt from it.
 */
#include "app/internetupdate.h"

#include <QAction>
#include <QMessageBox>

#include "app/forms/formhelp.h"
#include "app/forms/forminternet.h"
#include "app/forms/formmain.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "app/treefill.h"
#include "common/settings.h"
#include "platform/qt/programmodule.h"
#include "views/imagelists.h"

namespace app {

InternetUpdate::InternetUpdate(FormMain& window, const platform::SettingsStore& store, ViewerSettings& settings,
                               FormHelp& help)
    : window_(window), store_(store), settings_(settings), help_(help) {
  QAction* item = window.MenuItem("menuDateiInternet");
  item->setEnabled(true);
  connect(item, &QAction::triggered, this, &InternetUpdate::OpenDialog);
}

void InternetUpdate::BuildInternetNode() {
  // Rebuilds the node in the tool kit tree from the current download folder, using the outline
  // images as icons.
  app::BuildInternetNode(*window_.ToolKit()->Tree(), settings_.InternetFolder, views::images::OutlineImages());
}

// The server's settings are read as the dialog opens; the program has no
// values of its own for them.
void InternetUpdate::OpenDialog() {
  const update::ServerSettings server{common::GetSetting(store_, "FTPHost"), common::GetSetting(store_, "FTPLogin"),
                                      common::GetSetting(store_, "FTPPassword"), common::GetSetting(store_, "FTPPath")};
  // The transfer is created from its module each time the dialog opens; a null result means the
  // module could not be loaded.
  const auto transfer =
      platform::qt::CreateFromModule<platform::FtpTransfer>(platform::kFtpModule, platform::kFtpFactory);
  if (!transfer) {
    QMessageBox::warning(&window_, ResString(common::kStrTitle),
                         "La mise à jour par Internet est impossible : son module de transfert est introuvable.");
    return;
  }
  FormInternet dialog(settings_.InternetFolder, server, *transfer, &window_);
  // Help requests from the dialog go to the help form by topic number.
  dialog.SetHelp([this](int topic) { help_.ShowTopic(topic); });
  // A cancelled dialog keeps the old folder and leaves the tree as it is.
  if (dialog.exec() != QDialog::Accepted) return;
  settings_.InternetFolder = dialog.Folder();
  BuildInternetNode();
}

}  // namespace app
