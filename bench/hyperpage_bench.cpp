// A hyperpage's two hot paths. Hit testing the pointer against a page of 200
// hot spots, next to a bare loop over the same rectangles; one tick of five
// animations, each frame copied into the page's back buffer and only the
// changed cells repainted onto the window's image, next to a bare copy of the
// same cells row by row. Goal: a tick well under 1 ms.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

#include "hyperpage/hyperpageclass.h"

namespace {

using hyperpage::kPageHeight;
using hyperpage::kPageWidth;

// What the page view does: the back buffer takes the copy, the window
// repaints the changed rectangle from it.
class BufferHost : public hyperpage::PageHost {
 public:
  BufferHost()
      : picture_(kPageWidth, kPageHeight * 4, QImage::Format_RGB32),
        shown_(kPageWidth, kPageHeight, QImage::Format_RGB32),
        window_(kPageWidth, kPageHeight, QImage::Format_RGB32) {
    for (int y = 0; y < picture_.height(); ++y)
      for (int x = 0; x < picture_.width(); ++x) picture_.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  }
  void CopyPicture(int sx, int sy, int w, int h, int dx, int dy) override {
    const QRect source(sx, sy, w, h);
    if (!picture_.rect().contains(source)) return;
    {
      QPainter painter(&shown_);
      painter.drawImage(QPoint(dx, dy), picture_, source);
    }
    QPainter screen(&window_);
    const QRect dirty(dx, dy, w, h);
    screen.drawImage(dirty.topLeft(), shown_, dirty);
  }
  hyperpage::PageRect DrawPicture(const std::string&, int, int) override { return {}; }
  void PlayEffect(const std::string&) override {}
  void PlayEffectNoStop(const std::string&) override {}
  void SetHandPointer(bool) override {}

  QImage picture_, shown_, window_;
};

std::string Spots200() {
  std::string script = "bmp:p:";
  for (int n = 0; n < 200; ++n) {
    const int x = n % 20 * 30, y = n / 20 * 38;
    script += "lnk:" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 28) + "," +
              std::to_string(y + 36) + ",1001,sil,sil:";
  }
  return script;
}

std::vector<QPoint> Pointer() {
  std::vector<QPoint> points;
  for (int k = 0; k < 1024; ++k) points.emplace_back(k * 37 % kPageWidth, k * 53 % kPageHeight);
  return points;
}

void BM_HitTest200Spots(benchmark::State& state) {
  BufferHost host;
  hyperpage::HyperPageClass page(host);
  page.Preformat(Spots200());
  const auto points = Pointer();
  std::size_t k = 0;
  for (auto _ : state) {
    const QPoint& p = points[k++ % points.size()];
    benchmark::DoNotOptimize(page.SpotAt(p.x(), p.y()));
  }
}
BENCHMARK(BM_HitTest200Spots);

void BM_HitTestBareLoop(benchmark::State& state) {
  const auto script = hyperpage::ReadPageScript(Spots200());
  std::vector<QRect> rects;
  for (const auto& spot : script.spots) rects.emplace_back(QPoint(spot.rect.x1, spot.rect.y1), QPoint(spot.rect.x2, spot.rect.y2));
  const auto points = Pointer();
  std::size_t k = 0;
  for (auto _ : state) {
    const QPoint& p = points[k++ % points.size()];
    int hit = 0;
    for (int n = int(rects.size()); n > 0 && hit == 0; --n) {
      const QRect& r = rects[n - 1];
      if (r.left() < p.x() && p.x() < r.right() && r.top() < p.y() && p.y() < r.bottom()) hit = n;
    }
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_HitTestBareLoop);

constexpr const char* kFiveAnimations =
    "bmp:p:obj:1,0,386,48,48,8,8:obj:2,0,772,64,64,6,6:"
    "anm:frwd:1,10,10,100:anm:rock:2,100,10,100:anm:frwd:1,200,200,100:"
    "anm:step:2,300,100,1,50,3,50,5,50,endanm:anm:rock:1,500,300,100";

void BM_TickFiveAnimations(benchmark::State& state) {
  BufferHost host;
  hyperpage::HyperPageClass page(host);
  page.Preformat(kFiveAnimations);
  for (auto _ : state)
    for (std::size_t i = 0; i < hyperpage::kMaxAnimations; ++i) benchmark::DoNotOptimize(page.Timer(i));
}
BENCHMARK(BM_TickFiveAnimations)->Unit(benchmark::kMicrosecond);

// The same five cells copied row by row into both images, with no painter.
void BM_TickBareCopy(benchmark::State& state) {
  BufferHost host;
  struct Cell {
    int sx, sy, w, h, dx, dy;
  };
  const Cell cells[] = {{48, 386, 48, 48, 10, 10}, {64, 772, 64, 64, 100, 10}, {96, 386, 48, 48, 200, 200},
                        {128, 772, 64, 64, 300, 100}, {144, 386, 48, 48, 500, 300}};
  for (auto _ : state) {
    for (const Cell& c : cells)
      for (int row = 0; row < c.h; ++row) {
        const auto* from = host.picture_.constScanLine(c.sy + row) + c.sx * 4;
        std::memcpy(host.shown_.scanLine(c.dy + row) + c.dx * 4, from, std::size_t(c.w) * 4);
        std::memcpy(host.window_.scanLine(c.dy + row) + c.dx * 4, host.shown_.constScanLine(c.dy + row) + c.dx * 4,
                    std::size_t(c.w) * 4);
      }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickBareCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
