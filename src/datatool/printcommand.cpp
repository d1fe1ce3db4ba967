/*
 * Prints one article into a PDF through Qt, as the viewer prints it, with a picture provider that
 * loads nothing and an effect player that plays nothing. The record must be an article or a
 * background article. Output goes to a ".part" file, which is renamed to the requested name once
 * printing has returned.
 */
#include "datatool/printcommand.h"

#include <QPrinter>
#include <filesystem>

#include "common/stringtable.h"
#include "datatool/streammessages.h"
#include "hypertext/printing.h"
#include "platform/qt/printersurface.h"
#include "store/documentstore.h"

namespace datatool {
namespace {

// Every picture reports an empty size, so inline pictures take no room on the printed page.
struct NoPictures : hypertext::PictureProvider {
  platform::TwipSize LoadDocumentPicture(std::int32_t, const std::string&) override { return {}; }
  platform::TwipSize LoadSmallBitmap(const std::string&, const std::string&) override { return {}; }
};

struct NoEffects : hypertext::EffectPlayer {
  // Effect commands in the markup are accepted and ignored.
  void PlayEffect(const std::string&) override {}
};

}  // namespace

int RunPrintCommand(const std::string& dataFolder, std::int32_t ident, const std::string& pdfPath,
                    std::ostream& err) {
  const store::DocumentStore documents(dataFolder);
  const store::DocumentRecord record = documents.LoadDocumentByIdent(ident);
  // Background articles print here, although the plain command refuses them.
  if (record.DocType != store::kArticle && record.DocType != store::kBackgroundArticle) {
    err << "message 223: " << common::LoadResString(common::kStrCannotPrint) << '\n';
    return 1;
  }
  const std::string partial = pdfPath + ".part";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromStdString(partial));
  {
    // The braces end the surface, messages and helpers before the rename, so the rename happens
    // only after all of them are gone.
    platform::qt::PrinterSurface surface(printer);
    // The error names the final path, not the ".part" file that failed to start.
    if (!surface.Started()) throw std::runtime_error("impossible d'écrire " + pdfPath);
    StreamMessages messages(err);
    NoPictures pictures;
    NoEffects effects;
    hypertext::ModuleState module;
    hypertext::PrintArticle(surface, {messages, pictures, effects, module}, store::TrimmedTitle(record),
                            record.Body);
  }
  // This line is reached only when nothing above threw, so pdfPath is written only by this rename.
  std::filesystem::rename(partial, pdfPath);
  return 0;
}

}  // namespace datatool
