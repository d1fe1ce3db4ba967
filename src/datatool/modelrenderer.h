#pragma once
// The sample's 3D models, drawn by a small renderer of our own: spheres,
// bonds and flat-shaded faces turned about the vertical axis, 10° a frame,
// seen a little from above. Each model names its parts; a part's hot spot is
// a square around its projected centre, left out of the frames where the part
// is turned away or hidden behind a nearer sphere.
#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "views/modelbody.h"

namespace datatool {

inline constexpr int kModelPictureWidth = 340;
inline constexpr int kModelPictureHeight = 252;

enum class ModelKind { kMolecule, kBuilding, kMachine };

// "molecul…" methane, "cathedr…" a cathedral front, "eolien…" a wind turbine.
std::optional<ModelKind> ModelKindOf(const std::string& mediaName);

struct RenderedModel {
  std::vector<QImage> frames;  // 36
  struct Part {
    std::string name;
    std::array<views::ModelRect, views::kModelFrames> spots;
  };
  std::vector<Part> parts;
};

RenderedModel RenderModel(ModelKind kind);

}  // namespace datatool
