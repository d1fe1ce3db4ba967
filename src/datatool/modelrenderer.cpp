/*
 * Draws three built-in scenes made of spheres, bonds and flat faces. Each frame turns the scene 10
 * degrees under a fixed 20-degree tilt and paints it back to front on a gradient. For each named
 * part, it works out a square hot spot per frame, which is empty when the part faces away or lies
 * behind a sphere. RenderModel picks the scene from the ModelKind and draws views::kModelFrames
 * frames plus every part's spots, in the scene's part order.
 */
#include "datatool/modelrenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace datatool {
namespace {

struct Vec {
  double x = 0, y = 0, z = 0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec operator*(double k) const { return {x * k, y * k, z * k}; }
};

constexpr double kTilt = 20 * std::numbers::pi / 180;  // seen from a little above
constexpr double kScale = 52;                          // pixels per model unit
constexpr double kCentreX = kModelPictureWidth / 2.0;
// The vertical screen position of model height 0; screen y grows downward.
constexpr double kCentreY = 150;
// Hot spots are squares 2 × 14 = 28 pixels wide, centred on the part.
constexpr int kSpotHalf = 14;

struct Sphere {
  Vec centre;
  double radius;
  QColor colour;
};
struct Bond {
  Vec a, b;
  double width;
  QColor colour;
};
// A flat convex polygon, lit on whichever side faces the viewer.
struct Face {
  std::vector<Vec> points;
  QColor colour;
};
struct PartDef {
  std::string name;
  Vec at;
  Vec normal;  // zero: seen from every side
};

struct Scene {
  std::vector<Sphere> spheres;
  std::vector<Bond> bonds;
  std::vector<Face> faces;
  std::vector<PartDef> parts;

  void Box(Vec lo, Vec hi, QColor colour) {
    // Corner i takes hi on x, y or z when bit 0, 1 or 2 is set; for example, i = 5 gives (hi.x,
    // lo.y, hi.z).
    const auto p = [&](int i) { return Vec{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}; };
    for (const auto& q : std::vector<std::array<int, 4>>{
             {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}})
      faces.push_back({{p(q[0]), p(q[1]), p(q[2]), p(q[3])}, colour});
  }
  // A pyramid on the rectangle lo..hi at height lo.y, apex above its middle.
  void Pyramid(Vec lo, Vec hi, double apex, QColor colour) {
    // Only the four sloping sides are added; the base lies on the box below it and is not drawn.
    const Vec top{(lo.x + hi.x) / 2, apex, (lo.z + hi.z) / 2};
    const Vec c[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    for (int k = 0; k < 4; ++k) faces.push_back({{c[k], c[(k + 1) % 4], top}, colour});
  }
};

// The model's turn and the view's tilt.
Vec Turn(Vec v, int frame) {
  // Ten degrees a frame; for example, frame 9 turns the model a quarter turn (90°).
  const double a = frame * 10 * std::numbers::pi / 180;
  const double x = v.x * std::cos(a) + v.z * std::sin(a);
  const double z = -v.x * std::sin(a) + v.z * std::cos(a);
  // The tilt turns about the x axis, and larger z is nearer the viewer. At frame 9, (1, 0, 0)
  // becomes x 0 and z −1, then after the tilt y ≈ 0.342 and z ≈ −0.94: it has moved to the back
  // and slightly up.
  return {x, v.y * std::cos(kTilt) - z * std::sin(kTilt), v.y * std::sin(kTilt) + z * std::cos(kTilt)};
}
// One model unit is 52 pixels, and y is flipped because model y points up. For example, (1, 1)
// lands at (kCentreX + 52, 98).
QPointF Screen(Vec v) { return {kCentreX + kScale * v.x, kCentreY - kScale * v.y}; }

Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(Vec v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A zero vector is returned unchanged instead of dividing by zero.
  return n > 0 ? v * (1 / n) : v;
}

Scene Methane() {
  Scene s;
  const QColor carbon(70, 70, 78), hydrogen(235, 235, 240), bond(150, 150, 150);
  s.spheres.push_back({{0, 1.2, 0}, 0.55, carbon});
  s.parts.push_back({"carbone", {0, 1.2, 0}, {}});
  const Vec arms[4] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  for (int k = 0; k < 4; ++k) {
    // The four arms point along alternate corners of a cube, which gives the tetrahedral layout,
    // each 1.7 units from the carbon centre.
    const Vec h = Vec{0, 1.2, 0} + Unit(arms[k]) * 1.7;
    s.spheres.push_back({h, 0.34, hydrogen});
    s.bonds.push_back({{0, 1.2, 0}, h, 9, bond});
    s.parts.push_back({"hydro" + std::to_string(k + 1), h, {}});
  }
  return s;
}

Scene Cathedral() {
  Scene s;
  const QColor stone(214, 200, 170), roof(90, 98, 120), door(80, 50, 35);
  s.Box({-2.0, -0.6, -0.7}, {1.2, 0.7, 0.7}, stone);               // nave
  // Two roof slopes meet at a ridge at height 1.4 over z = 0; the two triangles after them close
  // the gable ends.
  s.faces.push_back({{{-2.0, 0.7, -0.7}, {1.2, 0.7, -0.7}, {1.2, 1.4, 0}, {-2.0, 1.4, 0}}, roof});
  s.faces.push_back({{{1.2, 0.7, 0.7}, {-2.0, 0.7, 0.7}, {-2.0, 1.4, 0}, {1.2, 1.4, 0}}, roof});
  s.faces.push_back({{{1.2, 0.7, -0.7}, {1.2, 0.7, 0.7}, {1.2, 1.4, 0}}, stone});
  s.faces.push_back({{{-2.0, 0.7, 0.7}, {-2.0, 0.7, -0.7}, {-2.0, 1.4, 0}}, stone});
  for (double z : {-0.95, 0.45}) {
    s.Box({1.2, -0.6, z}, {1.8, 1.6, z + 0.5}, stone);             // towers
    s.Pyramid({1.2, 1.6, z}, {1.8, 1.6, z + 0.5}, 2.3, roof);
  }
  // The door lies just outside the nave's end face at x = 1.2.
  s.faces.push_back({{{1.201, -0.6, -0.3}, {1.201, 0.2, -0.3}, {1.201, 0.2, 0.3}, {1.201, -0.6, 0.3}}, door});
  s.parts = {{"tournord", {1.5, 1.9, -0.7}, {}}, {"toursud", {1.5, 1.9, 0.7}, {}},
             {"portail", {1.2, -0.2, 0}, {1, 0, 0}}, {"toiture", {-0.4, 1.1, 0}, {}}};
  return s;
}

Scene WindTurbine() {
  Scene s;
  const QColor mast(225, 228, 232), nacelle(200, 205, 212), blade(245, 245, 248);
  constexpr int kSides = 8;
  for (int k = 0; k < kSides; ++k) {                               // a tapering mast
    const double a0 = 2 * std::numbers::pi * k / kSides, a1 = 2 * std::numbers::pi * (k + 1) / kSides;
    const auto ring = [](double a, double r, double y) { return Vec{r * std::cos(a), y, r * std::sin(a)}; };
    // Each of the eight sides runs from radius 0.2 at the foot to 0.09 at the top, so the mast
    // narrows.
    s.faces.push_back({{ring(a0, 0.2, -0.9), ring(a0, 0.09, 1.45), ring(a1, 0.09, 1.45), ring(a1, 0.2, -0.9)}, mast});
  }
  const Vec hub{0.45, 1.6, 0};
  s.Box({-0.5, 1.42, -0.18}, {0.35, 1.78, 0.18}, nacelle);
  s.spheres.push_back({hub, 0.13, nacelle});
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * std::numbers::pi * k / 3 + 0.3;
    // The three blades are 120° apart, offset by 0.3 radians, in the plane just in front of the
    // hub; each is a thin triangle with its base across the hub.
    const Vec tip = hub + Vec{0.02, 1.15 * std::cos(a), 1.15 * std::sin(a)};
    const Vec side{0, -0.1 * std::sin(a), 0.1 * std::cos(a)};
    s.faces.push_back({{hub + side, tip, hub - side}, blade});
  }
  s.parts = {{"nacelle", {-0.1, 1.6, 0}, {}}, {"rotor", hub, {1, 0, 0}}, {"mat", {0, 0.3, 0}, {}}};
  return s;
}

// Lit from the upper left, in view space. The faces of solids that are
// turned away lie behind their front faces and are painted over.
QColor Shade(const Face& face, const std::vector<Vec>& turned) {
  // The normal comes from the first three points, so every face needs at least three. It is
  // flipped toward the viewer so whichever side shows is lit.
  Vec n = Unit(Cross(turned[1] - turned[0], turned[2] - turned[0]));
  if (n.z < 0) n = n * -1;
  const double light = std::max(0.0, -0.45 * n.x + 0.55 * n.y + 0.7 * n.z);
  // A fully lit face gets darker(110); an unlit one gets darker(200), which halves its brightness.
  return face.colour.darker(static_cast<int>(200 - 90 * light));
}

void DrawBackground(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kModelPictureHeight);
  sky.setColorAt(0, QColor(232, 238, 246));
  sky.setColorAt(1, QColor(190, 200, 214));
  p.fillRect(0, 0, kModelPictureWidth, kModelPictureHeight, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // A translucent ellipse under the model serves as its ground shadow.
  p.drawEllipse(QPointF(kCentreX, 210), 120, 22);
}

QImage DrawFrame(const Scene& scene, int frame) {
  QImage image(kModelPictureWidth, kModelPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawBackground(p);
  // Painter's order: everything by the depth of its middle, farthest first.
  std::vector<std::pair<double, std::function<void()>>> items;
  for (const Face& f : scene.faces) {
    std::vector<Vec> t;
    Vec mid;
    for (const Vec& v : f.points) {
      t.push_back(Turn(v, frame));
      // The depth used for sorting is the z of the average of the turned points.
      mid = mid + t.back() * (1.0 / static_cast<double>(f.points.size()));
    }
    // The painter is captured by reference and the turned points and colour by value; the lambdas
    // run before this function returns, so the painter is still alive.
    items.emplace_back(mid.z, [&p, t, c = Shade(f, t)] {
      QPolygonF polygon;
      for (const Vec& v : t) polygon << Screen(v);
      p.setPen(QPen(c.darker(130), 1));
      p.setBrush(c);
      p.drawPolygon(polygon);
    });
  }
  for (const Bond& b : scene.bonds) {
    const Vec a = Turn(b.a, frame), c = Turn(b.b, frame);
    // Bonds are sorted 0.3 farther back than their middle, so the spheres at their ends paint over
    // their tips.
    items.emplace_back((a.z + c.z) / 2 - 0.3, [&p, a, c, b] {
      p.setPen(QPen(b.colour, b.width, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(Screen(a), Screen(c));
    });
  }
  for (const Sphere& s : scene.spheres) {
    const Vec c = Turn(s.centre, frame);
    items.emplace_back(c.z, [&p, c, s] {
      const QPointF at = Screen(c);
      const double r = s.radius * kScale;
      QRadialGradient shine(at - QPointF(r / 3, r / 3), r * 1.3);
      shine.setColorAt(0, s.colour.lighter(170));
      shine.setColorAt(1, s.colour.darker(170));
      p.setPen(Qt::NoPen);
      p.setBrush(shine);
      p.drawEllipse(at, r, r);
    });
  }
  // The stable sort keeps faces, then bonds, then spheres in insertion order when depths are
  // equal.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& item : items) item.second();
  // Painting is ended before the image is returned.
  p.end();
  return image;
}

// Out of the frame when turned away, or behind a nearer sphere that covers it.
bool Hidden(const Scene& scene, const PartDef& part, int frame) {
  if (part.normal.x != 0 || part.normal.y != 0 || part.normal.z != 0) {
    // A part with a normal is hidden unless its turned normal points toward the viewer by more
    // than 0.1.
    if (Turn(part.normal, frame).z < 0.1) return true;
  }
  const Vec at = Turn(part.at, frame);
  return std::any_of(scene.spheres.begin(), scene.spheres.end(), [&](const Sphere& s) {
    const Vec c = Turn(s.centre, frame);
    const double dx = c.x - at.x, dy = c.y - at.y;
    // The part is covered when a sphere's centre is nearer by more than 0.05 and the part falls
    // within the sphere's radius in the view plane.
    return c.z > at.z + 0.05 && std::sqrt(dx * dx + dy * dy) < s.radius;
  });
}

views::ModelRect Spot(const Scene& scene, const PartDef& part, int frame) {
  // A hidden part gives a default-constructed rectangle for that frame.
  if (Hidden(scene, part, frame)) return {};
  const QPoint at = Screen(Turn(part.at, frame)).toPoint();
  // Each corner is clamped into the picture, so the spots pass CheckModelBody's window test.
  const int x1 = std::clamp(at.x() - kSpotHalf, 0, kModelPictureWidth - 1);
  const int y1 = std::clamp(at.y() - kSpotHalf, 0, kModelPictureHeight - 1);
  return {x1, y1, std::clamp(at.x() + kSpotHalf, 0, kModelPictureWidth - 1),
          std::clamp(at.y() + kSpotHalf, 0, kModelPictureHeight - 1)};
}

}  // namespace

std::optional<ModelKind> ModelKindOf(const std::string& mediaName) {
  // Only the prefix of the media name is compared; for example, "molecule2" also gives kMolecule.
  if (mediaName.starts_with("molecul")) return ModelKind::kMolecule;
  if (mediaName.starts_with("cathedr")) return ModelKind::kBuilding;
  if (mediaName.starts_with("eolien")) return ModelKind::kMachine;
  return std::nullopt;
}

RenderedModel RenderModel(ModelKind kind) {
  // Any kind other than kMolecule and kBuilding gets the wind turbine.
  const Scene scene = kind == ModelKind::kMolecule   ? Methane()
                      : kind == ModelKind::kBuilding ? Cathedral()
                                                     : WindTurbine();
  RenderedModel model;
  for (int f = 0; f < views::kModelFrames; ++f) model.frames.push_back(DrawFrame(scene, f));
  for (const PartDef& part : scene.parts) {
    RenderedModel::Part out{part.name, {}};
    // The spots are indexed by frame, in the same order as model.frames.
    for (int f = 0; f < views::kModelFrames; ++f) out.spots[static_cast<std::size_t>(f)] = Spot(scene, part, f);
    model.parts.push_back(std::move(out));
  }
  return model;
}

}  // namespace datatool
