/*
 * Copies the shown document to the clipboard according to its type: an article goes as plain text
 * and HTML in one QMimeData, an image or a diagram as the Pic label's bitmap, and any other type
 * is refused with a message.
 */
#include "app/copydocument.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>

#include "app/forms/formmain.h"
#include "app/forms/markupmessageboxes.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "hypertext/plaintext.h"

namespace app {
namespace {


void CopyArticle(FormMain& window, const store::DocumentRecord& document) {
  window.ShowStatus(ResString(common::kStrCopying));
  // The wait cursor and the status text cover the conversion; both are undone at the end of the
  // function.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MarkupMessageBoxes messages(window);
  const QString text = QString::fromStdString(common::Cp1252ToUtf8(
      hypertext::WithLineFeeds(hypertext::ArticleCopyText(store::TrimmedTitle(document), document.Body, messages))));
  // The clipboard takes ownership of the QMimeData once it is set.
  auto* data = new QMimeData;
  data->setText(text);
  const std::string html = hypertext::ArticleCopyHtml(store::TrimmedTitle(document), document.Body);
  data->setHtml(QString::fromStdString(common::Cp1252ToUtf8(html)));
  QApplication::clipboard()->setMimeData(data);
  QApplication::restoreOverrideCursor();
  window.ClearStatus();
}

// The source note names the picture's owner; some owners allow no copies.
void CopyPicture(FormMain& window, const store::DocumentRecord& document) {
  // The check is a case-insensitive substring match on the source note after conversion to UTF-8.
  if (QString::fromStdString(common::Cp1252ToUtf8(document.Source)).contains("corel", Qt::CaseInsensitive)) {
    QMessageBox::information(&window, ResString(common::kStrTitle), ResString(common::kStrCopyrightRefused));
    return;
  }
  const QLabel* pic = window.findChild<QLabel*>("Pic");
  // Without a Pic label an empty image is put on the clipboard.
  QApplication::clipboard()->setImage(pic != nullptr ? pic->pixmap().toImage() : QImage());
}

}  // namespace

void CopyDocument(FormMain& window, const store::DocumentRecord& document) {
  switch (document.DocType) {
    case store::kArticle:
      CopyArticle(window, document);
      return;
    case store::kImage:
    case store::kDiagram:
      CopyPicture(window, document);
      return;
    default:
      QMessageBox::information(&window, ResString(common::kStrTitle), ResString(common::kStrCannotCopy));
  }
}

}  // namespace app
