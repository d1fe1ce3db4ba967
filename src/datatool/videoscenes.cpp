/*
 * Draws the sample videos frame by frame with QPainter, adds a synthesized sound track, and writes
 * them with VideoEncoder. Scenes pairs each name prefix and frame count with a drawing function
 * and a sound function, and SceneOf picks the first whose prefix starts the video's name.
 * WriteVideo mixes the whole sound track first. For each frame it paints with a Moment (time,
 * progress, seed), then adds the frame and its share of the samples. The seed comes from the name,
 * so the same name gives the same drawing and sound inputs.
 */
#include "datatool/videoscenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <span>

#include "datatool/seededrandom.h"
#include "datatool/soundscapes.h"
#include "datatool/videoencoder.h"

namespace datatool {
namespace {

// What a frame knows: its time, the share of the video already shown and a
// seed for the frame's own flicker.
struct Moment {
  // Seconds since the first frame.
  double t;
  // 0 on the first frame, 1 on the last.
  double progress;
  // The video's seed plus the frame's index.
  std::uint32_t seed;
};

constexpr QSizeF kSize(kVideoWidth, kVideoHeight);

// Hue, saturation and value all run from 0 to 1.
QColor Hsv(double hue, double saturation, double value) {
  return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(saturation), static_cast<float>(value));
}

// Smoke and flame appear after 1.5 s and lift-off comes at 2.5 s. The nose then climbs 9 * flight²
// pixels, so at t = 4.5 it is 36 px above its start at y = 100.
void DrawRocket(QPainter& p, const Moment& m) {
  QLinearGradient sky(0, 0, 0, kSize.height());
  sky.setColorAt(0, QColor(20, 40, 100));
  sky.setColorAt(1, QColor(120, 160, 210));
  p.fillRect(QRectF(QPointF(), kSize), sky);
  p.fillRect(QRectF(0, 210, kSize.width(), 30), QColor(70, 90, 60));
  p.setPen(QPen(QColor(90, 90, 90), 3));
  p.drawLine(QPointF(190, 210), QPointF(190, 90));
  for (double y = 100; y < 210; y += 20) p.drawLine(QPointF(190, y), QPointF(172, y + 10));
  const double flight = std::max(0.0, m.t - 2.5);
  const QPointF nose(160, 100 - 9 * flight * flight);
  std::uint32_t seed = m.seed;
  if (m.t > 1.5) {
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 12; ++k) {
      p.setBrush(QColor(230, 230, 230, 170));
      // The smoke's spread grows from 20 px at 1.5 s to 92 px at 7.5 s and then stays there.
      const double spread = 20 + 12 * std::min(m.t - 1.5, 6.0);
      p.drawEllipse(QPointF(160 + RandomBetween(seed, -spread, spread), 205 + RandomBetween(seed, -8, 4)), 14, 10);
    }
    QRadialGradient flame(nose + QPointF(0, 115), 30);
    flame.setColorAt(0, QColor(255, 250, 200));
    flame.setColorAt(1, QColor(255, 120, 0, 0));
    p.setBrush(flame);
    p.drawEllipse(nose + QPointF(0, 110 + RandomBetween(seed, 0, 8)), 12, 30);
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(240, 240, 245));
  // The body spans 20 to 100 px below the nose, and the fins sit at its lower end.
  p.drawRect(QRectF(nose + QPointF(-9, 20), QSizeF(18, 80)));
  p.setBrush(QColor(200, 40, 40));
  p.drawPolygon(QPolygonF({nose, nose + QPointF(9, 20), nose + QPointF(-9, 20)}));
  p.drawPolygon(QPolygonF({nose + QPointF(-9, 80), nose + QPointF(-18, 100), nose + QPointF(-9, 100)}));
  p.drawPolygon(QPolygonF({nose + QPointF(9, 80), nose + QPointF(18, 100), nose + QPointF(9, 100)}));
}

// Little arrows that climb from `from` and start again at the bottom.
void DrawRisingArrows(QPainter& p, QPointF from, double height, double t, int count) {
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  for (int k = 0; k < count; ++k) {
    // Arrows are spaced height / count apart and wrap with fmod at 25 px per second. With height
    // 90 and count 5 they start 0, 18, 36, 54 and 72 px up.
    const double lift = std::fmod(t * 25 + k * height / count, height);
    const QPointF at = from + QPointF(k * 22, -lift);
    p.drawLine(at, at + QPointF(0, -12));
    p.drawLine(at + QPointF(0, -12), at + QPointF(-4, -7));
    p.drawLine(at + QPointF(0, -12), at + QPointF(4, -7));
  }
}

void DrawWaterCycle(QPainter& p, const Moment& m) {
  p.fillRect(QRectF(QPointF(), kSize), QColor(150, 200, 240));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 215, 60));
  p.drawEllipse(QPointF(40, 35), 22, 22);
  p.setBrush(QColor(40, 110, 190));
  p.drawRect(QRectF(0, 185, 150, 55));
  p.setBrush(QColor(110, 150, 80));
  p.drawPolygon(QPolygonF({QPointF(150, 240), QPointF(150, 190), QPointF(250, 90), QPointF(320, 150),
                           QPointF(320, 240)}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(232, 108), QPointF(250, 90), QPointF(268, 105)}));
  DrawRisingArrows(p, QPointF(30, 185), 90, m.t, 5);
  // The clouds grow from 0.6 of full size to full size by half the video, then stay there.
  const double swell = 0.6 + 0.4 * std::min(1.0, m.progress * 2);
  p.setBrush(QColor(235, 240, 250));
  for (const QPointF puff : {QPointF(190, 45), QPointF(215, 35), QPointF(240, 48)})
    p.drawEllipse(puff, 24 * swell, 16 * swell);
  p.setPen(QPen(QColor(30, 70, 160), 2));
  // No rain falls before 30 % of the video.
  for (int k = 0; k < 10 && m.progress > 0.3; ++k) {
    // Drops fall 60 px per second, wrapping within y 65 to 125.
    const double y = 65 + std::fmod(m.t * 60 + k * 17, 60);
    const double x = 180 + k * 7;
    p.drawLine(QPointF(x, y), QPointF(x - 2, y + 6));
  }
  QPainterPath river(QPointF(245, 110));
  river.cubicTo(QPointF(220, 160), QPointF(190, 150), QPointF(150, 195));
  p.setPen(QPen(QColor(40, 110, 190), 4, Qt::DashLine));
  QPen flowing = p.pen();
  // Shifting the dash offset with time makes the river appear to flow.
  flowing.setDashOffset(-m.t * 6);
  p.setPen(flowing);
  p.setBrush(Qt::NoBrush);
  p.drawPath(river);
}

void DrawSunrise(QPainter& p, const Moment& m) {
  const double day = m.progress;
  QLinearGradient sky(0, 0, 0, 170);
  sky.setColorAt(0, Hsv(0.62, 0.8, 0.15 + 0.7 * day));
  sky.setColorAt(1, Hsv(0.08, 0.6 - 0.3 * day, 0.3 + 0.7 * day));
  p.fillRect(QRectF(QPointF(), kSize), sky);
  // Star positions come from the frame's own seed, so they change from frame to frame.
  std::uint32_t stars = m.seed;
  p.setPen(Qt::NoPen);
  // Stars fade from alpha 220 to nothing by half the video.
  p.setBrush(QColor(255, 255, 255, static_cast<int>(220 * std::max(0.0, 1 - 2 * day))));
  for (int k = 0; k < 40; ++k) {
    const double x = RandomBetween(stars, 0, kSize.width());
    p.drawEllipse(QPointF(x, RandomBetween(stars, 0, 120)), 1, 1);
  }
  // The sun rises from y = 175 to y = 55 over the video.
  const QPointF sun(210, 175 - 120 * day);
  QRadialGradient glow(sun, 60);
  glow.setColorAt(0, QColor(255, 240, 180, 220));
  glow.setColorAt(1, QColor(255, 160, 60, 0));
  p.setBrush(glow);
  p.drawEllipse(sun, 60, 60);
  p.setBrush(QColor(255, 230, 120));
  p.drawEllipse(sun, 18, 18);
  const double light = 0.25 + 0.6 * day;
  p.setBrush(Hsv(0.3, 0.5, light * 0.8));
  p.drawPolygon(QPolygonF({QPointF(0, 240), QPointF(0, 160), QPointF(90, 140), QPointF(180, 170), QPointF(320, 150),
                           QPointF(320, 240)}));
  p.setBrush(Hsv(0.28, 0.6, light));
  p.drawPolygon(QPolygonF({QPointF(0, 240), QPointF(0, 200), QPointF(140, 185), QPointF(320, 205),
                           QPointF(320, 240)}));
  p.setBrush(Hsv(0.05, 0.3, light));
  p.drawRect(QRectF(60, 175, 30, 20));
  p.setBrush(Hsv(0.0, 0.6, light * 0.8));
  p.drawPolygon(QPolygonF({QPointF(55, 176), QPointF(75, 160), QPointF(95, 176)}));
}

// Each tooth takes four outline points, two at radius + 7 and two at radius. The inner ellipse at
// 0.3 of the radius leaves a hole under the path's default odd-even fill.
QPainterPath Gear(QPointF centre, double radius, int teeth, double angle) {
  QPolygonF outline;
  for (int k = 0; k < teeth * 4; ++k) {
    const double a = angle + 2 * M_PI * k / (teeth * 4);
    const double r = (k % 4 < 2) ? radius + 7 : radius;
    outline << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  path.addEllipse(centre, radius * 0.3, radius * 0.3);
  return path;
}

// Two gears in mesh, the small one driving a crank, a rod and a piston.
void DrawMachineAtWork(QPainter& p, const Moment& m) {
  p.fillRect(QRectF(QPointF(), kSize), QColor(60, 64, 72));
  // The small gear makes 0.8 turns per second. The large gear, with twice its teeth, turns at half
  // that speed the other way.
  const double turn = m.t * 2 * M_PI * 0.8;
  p.setPen(QPen(QColor(30, 30, 30), 1.5));
  p.setBrush(QColor(200, 160, 60));
  p.drawPath(Gear(QPointF(90, 90), 50, 20, turn / 2));
  p.setBrush(QColor(180, 180, 190));
  const QPointF axle(172, 90);
  // The π / 10 offset is half a tooth of the small gear.
  p.drawPath(Gear(axle, 22, 10, -turn + M_PI / 10));
  const double crank = 20;
  // The crank pin circles 20 px from the small gear's axle.
  const QPointF pin = axle + QPointF(crank * std::cos(-turn), crank * std::sin(-turn));
  const double rod = 70;
  // Pythagoras on the rod length of 70 and the pin's horizontal distance from x = 250 gives the
  // piston's height below the pin.
  const double pistonY = pin.y() + std::sqrt(rod * rod - std::pow(pin.x() - 250, 2));
  p.setBrush(QColor(110, 110, 120));
  p.drawRect(QRectF(225, 120, 50, 110));
  p.setBrush(QColor(210, 210, 220));
  p.drawRect(QRectF(228, pistonY, 44, 30));
  p.setPen(QPen(QColor(230, 120, 40), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pin, QPointF(250, pistonY));
}



// A route drawn town after town, a dot travelling along it.
void DrawJourney(QPainter& p, const Moment& m) {
  p.fillRect(QRectF(QPointF(), kSize), QColor(150, 195, 225));
  p.setPen(QPen(QColor(110, 90, 50), 1.5));
  p.setBrush(QColor(225, 210, 160));
  p.drawPath([] {
    QPainterPath land(QPointF(0, 30));
    land.cubicTo(QPointF(120, 0), QPointF(260, 10), QPointF(320, 20));
    land.lineTo(QPointF(320, 210));
    land.cubicTo(QPointF(220, 240), QPointF(150, 150), QPointF(90, 200));
    land.cubicTo(QPointF(60, 150), QPointF(30, 170), QPointF(0, 140));
    land.closeSubpath();
    return land;
  }());
  // Venice, Acre, Hormuz, Kashgar, Khanbaliq.
  static const std::array<QPointF, 5> kStops = {
      {QPointF(25, 95), QPointF(70, 150), QPointF(130, 170), QPointF(215, 85), QPointF(295, 70)}};
  // The route is complete at about 87 % of the video, and the dot then rests on the last town.
  // Example: progress 0.5 gives 0.575 × 4 = 2.3, so town 2 is reached and the line runs 30 % of
  // the way to town 3.
  const double travelled = std::min(1.0, m.progress * 1.15) * (kStops.size() - 1);
  const auto reached = static_cast<std::size_t>(travelled);
  QPolygonF route;
  for (std::size_t k = 0; k <= reached; ++k) route << kStops[k];
  // The partial leg is drawn only while a town remains ahead.
  if (reached + 1 < kStops.size())
    route << kStops[reached] + (kStops[reached + 1] - kStops[reached]) * (travelled - static_cast<double>(reached));
  p.setPen(QPen(QColor(180, 30, 30), 3, Qt::DashLine));
  p.drawPolyline(route);
  for (std::size_t k = 0; k < kStops.size(); ++k) {
    p.setPen(QPen(Qt::black, 1));
    // Towns already reached are filled red.
    p.setBrush(k <= reached ? QColor(180, 30, 30) : QColor(255, 255, 255));
    p.drawEllipse(kStops[k], 4, 4);
  }
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(route.last(), 6, 6);
}

using Scene = void (*)(QPainter&, const Moment&);
using Track = void (*)(SoundMix&, double seconds, std::uint32_t seed);

struct SceneKind {
  VideoKind kind;
  Scene draw;
  Track track;
};

// Frame counts set each video's length. The rocket's rumble starts at 1.5 s, when its smoke
// appears. The machinery sound gets 1 / 0.8, the seconds of one small-gear turn in
// DrawMachineAtWork.
const std::array<SceneKind, 5>& Scenes() {
  static const std::array<SceneKind, 5> kScenes = {{
      {{"fusee", 150}, DrawRocket, [](SoundMix& mix, double s, std::uint32_t seed) { AddRumble(mix, 1.5, s - 1.5, seed); }},
      {{"cycleau", 240}, DrawWaterCycle,
       [](SoundMix& mix, double s, std::uint32_t seed) {
         AddMusicBox(mix, 0, s, seed);
         AddRain(mix, s * 0.3, s * 0.7, seed);
       }},
      {{"aube", 180}, DrawSunrise,
       [](SoundMix& mix, double s, std::uint32_t seed) {
         AddWind(mix, 0, s, seed);
         AddBirdSong(mix, s / 3, s * 2 / 3, seed);
       }},
      {{"machin", 150}, DrawMachineAtWork,
       [](SoundMix& mix, double s, std::uint32_t seed) { AddMachinery(mix, 0, s, 1 / 0.8, seed); }},
      {{"voyage", 210}, DrawJourney, [](SoundMix& mix, double s, std::uint32_t seed) { AddMusicBox(mix, 0, s, seed); }},
  }};
  return kScenes;
}

// Returns the first scene whose prefix starts the name, or null when none does.
const SceneKind* SceneOf(std::string_view name) {
  for (const auto& scene : Scenes())
    if (name.starts_with(scene.kind.prefix)) return &scene;
  return nullptr;
}

}  // namespace

const std::vector<VideoKind>& VideoKinds() {
  static const std::vector<VideoKind> kinds = [] {
    std::vector<VideoKind> list;
    for (const auto& scene : Scenes()) list.push_back(scene.kind);
    return list;
  }();
  return kinds;
}

const VideoKind* VideoKindOf(std::string_view name) {
  const SceneKind* scene = SceneOf(name);
  return scene ? &scene->kind : nullptr;
}

void WriteVideo(const std::string& name, const std::filesystem::path& path) {
  // The name must be one that VideoKindOf accepts, since the result is dereferenced unchecked.
  const SceneKind& scene = *SceneOf(name);
  const int frames = scene.kind.frames;
  const double seconds = static_cast<double>(frames) / kVideoFramesPerSecond;
  const std::uint32_t seed = SeedOf(name);
  SoundMix track(seconds);
  scene.track(track, seconds, seed);
  const std::vector<std::int16_t> sound = track.Samples();
  // Integer division; the remainder of the samples goes to the last frame.
  const std::size_t perFrame = sound.size() / static_cast<std::size_t>(frames);
  VideoEncoder encoder(path, kVideoWidth, kVideoHeight, kVideoFramesPerSecond);
  QImage frame(kVideoWidth, kVideoHeight, QImage::Format_RGB32);
  for (int k = 0; k < frames; ++k) {
    // A fresh painter for each frame, ended before encoding so the picture is complete. The image
    // is reused, and each scene paints its full background first.
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    // Progress divides by frames - 1 so the last frame reaches exactly 1.
    scene.draw(painter, {k / double(kVideoFramesPerSecond), k / double(frames - 1), seed + static_cast<std::uint32_t>(k)});
    painter.end();
    encoder.AddFrame(frame);
    // The sound goes in beside its frame, so the file interleaves the two.
    const std::size_t from = perFrame * static_cast<std::size_t>(k);
    // The last frame takes all remaining samples, so none are dropped.
    encoder.AddAudio(std::span(sound).subspan(from, k + 1 == frames ? sound.size() - from : perFrame));
  }
  encoder.Finish();
}

}  // namespace datatool
