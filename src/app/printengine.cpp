#include "app/printengine.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProgressDialog>

#include "app/forms/formmain.h"
#include "app/resstring.h"
#include "hypertext/printing.h"
#include "media/dbipicture.h"
#include "platform/qt/printersurface.h"
#include "store/storeerror.h"

namespace app {
namespace {

constexpr int kScreenTwips = 15;

// The inline pictures of the printed text, loaded onto the printer as the
// screen loads them onto the window.
class PrintPictures : public hypertext::PictureProvider {
 public:
  PrintPictures(platform::qt::PrinterSurface& printer, const store::DocumentStore& documents,
                const std::string& folder)
      : printer_(printer), documents_(documents), folder_(folder) {}

  platform::TwipSize LoadDocumentPicture(std::int32_t ident, const std::string& key) override {
    std::string name;
    try {
      name = documents_.LoadDocumentByIdent(ident).MediaName;
    } catch (const store::StoreError&) {
      // An unreadable document prints the placeholder, as the screen shows it.
    }
    return LoadSmallBitmap(name, key);
  }
  platform::TwipSize LoadSmallBitmap(const std::string& name, const std::string& key) override {
    printer_.SetImage(key, media::LoadInlinePicture(folder_, name));
    return printer_.ImageSize(key);
  }

 private:
  platform::qt::PrinterSurface& printer_;
  const store::DocumentStore& documents_;
  const std::string& folder_;
};

// The faults of a text were shown when it was laid out on screen; its print
// layout does not show them twice. Nor does paper play sounds.
struct Quiet : hypertext::MessageSink, hypertext::EffectPlayer {
  void ShowError(const std::string&) override {}
  void PlayEffect(const std::string&) override {}
};

// Hourglass, status text and the print commands held off while a job runs.
class Job {
 public:
  Job(FormMain& window, bool& busy, const QString& status) : window_(window), busy_(busy) {
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!status.isEmpty()) window_.ShowStatus(status);
    for (const char* item : {"menuDateiPrint", "menuDateiPrinter"}) window_.MenuItem(item)->setEnabled(false);
  }
  ~Job() {
    for (const char* item : {"menuDateiPrint", "menuDateiPrinter"}) window_.MenuItem(item)->setEnabled(true);
    window_.ClearStatus();
    QApplication::restoreOverrideCursor();
    busy_ = false;
  }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

 private:
  FormMain& window_;
  bool& busy_;
};

}  // namespace

PrintEngine::PrintEngine(FormMain& window, const store::DocumentStore& documents, const views::MediaFolders& media)
    : window_(window), documents_(documents), media_(media) {}

QPrinter& PrintEngine::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void PrintEngine::PrintDocument(const store::DocumentRecord& document) {
  if (busy_) return;
  switch (document.DocType) {
    case store::kArticle:
    case store::kBackgroundArticle:
      if (AskPrinter()) PrintArticle(document);
      return;
    case store::kImage:
    case store::kDiagram:
    case store::kMap:
      if (AskPrinter()) PrintPicture(document);
      return;
    default:
      QMessageBox::information(&window_, ResString(common::kStrTitle), ResString(common::kStrCannotPrint));
  }
}

// Without a printer a machine still needs paper output: the dialog offers
// printing to a PDF file. Page ranges and selections are not offered.
bool PrintEngine::AskPrinter() {
  QPrintDialog dialog(&Printer(), &window_);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

void PrintEngine::PrintSetup() {
  if (busy_) return;
  QPageSetupDialog(&Printer(), &window_).exec();
}

// Each finished page lets the window breathe and asks the progress dialog
// whether the user cancelled; a cancelled file is not left half written.
void PrintEngine::PrintArticle(const store::DocumentRecord& document) {
  const Job job(window_, busy_, ResString(common::kStrPrinting));
  QProgressDialog progress(ResString(common::kStrPrinting), "Annuler", 0, 0, &window_);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  bool done = false;
  {
    platform::qt::PrinterSurface surface(Printer(), kScreenTwips);
    if (!surface.Started()) return;
    PrintPictures pictures(surface, documents_, media_.SmallBitmapFolder);
    Quiet quiet;
    hypertext::ModuleState module;
    done = hypertext::PrintArticle(surface, {quiet, pictures, quiet, module}, store::TrimmedTitle(document),
                                   document.Body, [&progress](int page) {
                                     progress.setLabelText(QString("Page %1").arg(page));
                                     QApplication::processEvents();
                                     return !progress.wasCanceled();
                                   });
  }
  if (!done && !Printer().outputFileName().isEmpty()) QFile::remove(Printer().outputFileName());
}

void PrintEngine::PrintPicture(const store::DocumentRecord& document) {
  const Job job(window_, busy_, QString());
  const QLabel* pic = window_.findChild<QLabel*>("Pic");
  const QImage picture = pic != nullptr ? pic->pixmap().toImage() : QImage();
  platform::qt::PrinterSurface surface(Printer(), kScreenTwips);
  if (!surface.Started()) return;
  surface.SetImage("Pic", picture);
  hypertext::PrintPicturePage(surface, store::TrimmedTitle(document), "Pic", surface.ImageSize("Pic"));
}

}  // namespace app
