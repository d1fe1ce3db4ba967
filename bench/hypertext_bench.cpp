// Laying out a 4,998-segment article (headings, bold, italic, links, bullets,
// paragraphs) with Preformat on a surface that measures with QFontMetrics, as
// the screen does, next to Qt's own rich-text layout of the same text as HTML
// at the same width. A first display (Preformat with nothing measured yet, and
// QTextDocument parsing and laying out the HTML) and a layout of the same text
// again (Preformat with the word widths known, and QTextDocument laying out
// its parsed document at a new width). The ratios close the run.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "common/cp1252.h"
#include "hypertext/hypertextclass.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWidthPixels = 600;
constexpr int kFontSize = 12;
constexpr int kMarginPixels = 6;

// Measures like the screen surface but keeps the metrics of every font it was
// given, so a style switch costs no font lookup. Drawing is not part of
// a layout, so the drawing calls do nothing here.
class MetricsSurface : public platform::DrawingSurface {
 public:
  int TwipsPerPixelX() const override { return kTwipsPerPixel; }
  int TwipsPerPixelY() const override { return kTwipsPerPixel; }
  int ScaleWidth() const override { return kWidthPixels * kTwipsPerPixel; }
  int ScaleHeight() const override { return 400 * kTwipsPerPixel; }
  void SetFont(const platform::FontRequest& request) override {
    const std::string key = request.name + '/' + std::to_string(request.size) + (request.bold ? "b" : "") +
                            (request.italic ? "i" : "") + (request.underline ? "u" : "");
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.emplace(key, QFontMetrics(MakeFont(request))).first;
    metrics_ = &it->second;
  }
  void SetForeColor(std::uint32_t) override {}
  int TextWidth(std::string_view cp1252) const override {
    return metrics_->horizontalAdvance(ToQString(cp1252)) * kTwipsPerPixel;
  }
  int TextHeight(std::string_view) const override { return metrics_->height() * kTwipsPerPixel; }
  void PrintText(int, int, std::string_view) override {}
  void FillRect(int, int, int, int, std::uint32_t) override {}
  void DrawImage(int, int, const std::string&) override {}
  platform::TwipSize ImageSize(const std::string&) const override { return {}; }

 private:
  static QFont MakeFont(const platform::FontRequest& request) {
    QFont font(QString::fromStdString(request.name));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(request.size * 20.0 / kTwipsPerPixel))));
    font.setBold(request.bold);
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    return font;
  }
  static QString ToQString(std::string_view cp1252) {
    QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < cp1252.size(); ++i)
      text[static_cast<qsizetype>(i)] =
          QChar(static_cast<char16_t>(common::Cp1252ToUnicode(static_cast<unsigned char>(cp1252[i]))));
    return text;
  }

  std::map<std::string, QFontMetrics> fonts_;
  const QFontMetrics* metrics_ = nullptr;
};

struct Silent : hypertext::MessageSink, hypertext::PictureProvider, hypertext::EffectPlayer {
  void ShowError(const std::string&) override {}
  platform::TwipSize LoadDocumentPicture(std::int32_t, const std::string&) override { return {}; }
  platform::TwipSize LoadSmallBitmap(const std::string&, const std::string&) override { return {}; }
  void PlayEffect(const std::string&) override {}
};

// The same article twice: as markup and as HTML. Words are Latin-1, where
// cp1252 and Unicode agree.
struct Article {
  std::string markup;
  std::string html;
  int segments = 0;

  void Word(const std::string& word) {
    markup += word + ' ';
    html += word + ' ';
    ++segments;
  }
  void Styled(const char* on, const char* off, const char* htmlOn, const char* htmlOff, const std::string& word) {
    markup += std::string(on) + word + ' ' + off;
    html += std::string(htmlOn) + word + ' ' + htmlOff;
    ++segments;
  }
  void Paragraph() {
    markup += "\r\n";
    html += "<br>";
    ++segments;
  }
};

std::string PseudoWord(std::mt19937& random) {
  static const char* syllables[] = {"la", "re", "mon", "t\xe9", "pa", "ri", "ch\xe2", "teau", "vil", "le",
                                    "fran", "\xe7ois", "ro", "yau", "me", "\xe9", "glise", "du", "ches", "se"};
  std::string word;
  for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) word += syllables[random() % 20];
  return word;
}

Article MakeArticle() {
  std::mt19937 random(1999);
  Article a;
  a.markup = "<CF+><ART:12@Paris><BMP:7@Carte><CF->\r\n";
  while (a.segments < 4990) {
    a.Styled("<U1+>", "<U1->", "<span style=\"font-size:21px;font-weight:bold\">", "</span>", PseudoWord(random));
    a.Paragraph();
    for (int sentence = 0; sentence < 12 && a.segments < 4960; ++sentence) {
      for (int w = 0; w < 10; ++w) {
        const std::string word = PseudoWord(random);
        switch (random() % 12) {
          case 0: a.Styled("<BD+>", "<BD->", "<b>", "</b>", word); break;
          case 1: a.Styled("<EM+>", "<EM->", "<i>", "</i>", word); break;
          case 2: {
            const std::string ident = std::to_string(1 + random() % 9000);
            a.markup += "<ART:" + ident + "@" + word + ">";
            a.html += "<a href=\"doc:" + ident + "\">" + word + "</a>";
            ++a.segments;
            a.Word("");
            break;
          }
          default: a.Word(word);
        }
      }
      if (sentence % 4 == 3) a.Paragraph();
    }
    a.markup += "<BU+>";
    a.html += "&bull;";
    ++a.segments;
    a.Word(PseudoWord(random));
    a.markup += "<BU->";
    a.Paragraph();
  }
  return a;
}

const Article& TheArticle() {
  static const Article article = MakeArticle();
  return article;
}

struct Engine {
  Engine() : engine(surface, {silent, silent, silent, module}) {
    engine.SetFontSize(kFontSize);
    engine.SetText(TheArticle().markup);
  }
  void Report(benchmark::State& state) const {
    state.counters["segments"] = engine.SegmentCount();
    state.counters["height_px"] = engine.DestHeight() / kTwipsPerPixel;
  }

  MetricsSurface surface;
  Silent silent;
  hypertext::ModuleState module;
  hypertext::HyperTextClass engine;
};

// A document shown for the first time: a new engine, every word measured.
void BM_HypertextPreformatFirst(benchmark::State& state) {
  for (auto _ : state) {
    Engine e;
    e.engine.Preformat();
    benchmark::DoNotOptimize(e.engine.PenY());
  }
  Engine shown;
  shown.engine.Preformat();
  shown.Report(state);
}
BENCHMARK(BM_HypertextPreformatFirst)->Unit(benchmark::kMillisecond);

// The same document laid out again, as on every redisplay and resize.
void BM_HypertextPreformatAgain(benchmark::State& state) {
  Engine e;
  e.engine.Preformat();
  for (auto _ : state) {
    e.engine.Preformat();
    benchmark::DoNotOptimize(e.engine.PenY());
  }
  e.Report(state);
}
BENCHMARK(BM_HypertextPreformatAgain)->Unit(benchmark::kMillisecond);

void Prepare(QTextDocument& document) {
  QFont font("Arial");
  font.setPixelSize(static_cast<int>(std::lround((kFontSize - 2) * 20.0 / kTwipsPerPixel)));
  document.setDefaultFont(font);
  document.setDocumentMargin(kMarginPixels);
}

void BM_QtTextDocumentParseAndLayout(benchmark::State& state) {
  const QString html = QString::fromLatin1(TheArticle().html);
  for (auto _ : state) {
    QTextDocument document;
    Prepare(document);
    document.setHtml(html);
    document.setTextWidth(kWidthPixels);
    benchmark::DoNotOptimize(document.size());
  }
}
BENCHMARK(BM_QtTextDocumentParseAndLayout)->Unit(benchmark::kMillisecond);

void BM_QtTextDocumentRelayout(benchmark::State& state) {
  QTextDocument document;
  Prepare(document);
  document.setHtml(QString::fromLatin1(TheArticle().html));
  int width = kWidthPixels;
  for (auto _ : state) {
    width = width == kWidthPixels ? kWidthPixels - 1 : kWidthPixels;
    document.setTextWidth(width);
    benchmark::DoNotOptimize(document.size());
  }
  state.counters["height_px"] = document.size().height();
}
BENCHMARK(BM_QtTextDocumentRelayout)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration (the mean when repeated) to
// print the ratios once the run is over.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name.empty() || run.aggregate_name == "mean")
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* peer, const char* own) const {
    const auto ours = times_.find(own);
    const auto theirs = times_.find(peer);
    if (ours != times_.end() && theirs != times_.end() && ours->second > 0)
      std::printf("%s / %s: %.2fx\n", peer, own, theirs->second / ours->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_QtTextDocumentParseAndLayout", "BM_HypertextPreformatFirst");
  reporter.PrintRatio("BM_QtTextDocumentRelayout", "BM_HypertextPreformatAgain");
  benchmark::Shutdown();
  return 0;
}
