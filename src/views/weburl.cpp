/*
 * Converts cp1252 addresses to Unicode, then either hands them to the desktop's browser or copies
 * their text to the clipboard and confirms this with a message box.
 */
#include "views/weburl.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "common/cp1252.h"
#include "common/stringtable.h"

namespace views {
namespace {

QString FromCp1252(const std::string& text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }
QString Text(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace

void OpenUrl(const std::string& address) {
  // fromUserInput adds http to a bare host name, so such an address still passes the scheme check.
  const QUrl url = QUrl::fromUserInput(FromCp1252(address));
  if (url.scheme() == "http" || url.scheme() == "https") QDesktopServices::openUrl(url);
}

void CopyUrl(QWidget* parent, const std::string& address) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.clear();
  clipboard.setText(FromCp1252(address));
  QMessageBox::information(parent, Text(common::kStrTitle), Text(common::kStrUrlCopied));
}

}  // namespace views
