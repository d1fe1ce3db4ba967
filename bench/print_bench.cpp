// Printing the longest sample article ("Histoire de France", cut at the
// layout's 4,998 segments) to a PDF file through the engine and the printer
// surface, next to Qt's own QTextDocument::print of the same article's plain
// text on the same printer settings. Both include laying the text out for the
// page and writing the file.
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "common/cp1252.h"
#include "hypertext/plaintext.h"
#include "hypertext/printing.h"
#include "platform/qt/printersurface.h"
#include "store/documentstore.h"

namespace {

constexpr std::int32_t kLongest = 1010;

struct Quiet : hypertext::MessageSink, hypertext::EffectPlayer, hypertext::PictureProvider {
  void ShowError(const std::string&) override {}
  void PlayEffect(const std::string&) override {}
  platform::TwipSize LoadDocumentPicture(std::int32_t, const std::string&) override { return {}; }
  platform::TwipSize LoadSmallBitmap(const std::string&, const std::string&) override { return {}; }
};

const store::DocumentRecord& Article() {
  static const store::DocumentRecord record =
      store::DocumentStore(std::string(SAMPLE_OUT) + "/data/").LoadDocumentByIdent(kLongest);
  return record;
}

void SetUp(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(file);
}

void BM_PrintArticleToPdf(benchmark::State& state) {
  QTemporaryDir folder;
  Quiet quiet;
  hypertext::ModuleState module;
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, folder.filePath("engine.pdf"));
    platform::qt::PrinterSurface surface(printer);
    hypertext::PrintArticle(surface, {quiet, quiet, quiet, module}, store::TrimmedTitle(Article()), Article().Body);
    pages = surface.PagesStarted();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintArticleToPdf)->Unit(benchmark::kMillisecond);

void BM_QtTextDocumentPrintToPdf(benchmark::State& state) {
  QTemporaryDir folder;
  Quiet quiet;
  const QString text = QString::fromStdString(
      common::Cp1252ToUtf8(hypertext::WithLineFeeds(hypertext::PlainText(Article().Body, quiet))));
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, folder.filePath("qt.pdf"));
    QTextDocument document;
    document.setDefaultFont(QFont("Arial", 10));
    document.setPlainText(text);
    document.print(&printer);
  }
}
BENCHMARK(BM_QtTextDocumentPrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
