#pragma once
// An interactive map: the chosen picture layer with the labels of the text
// layers drawn over it, the place a map link asks to show ringed in red, and
// the label under the pointer lit in red.
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "media/mapdefinition.h"
#include "views/viewcontext.h"

class QLabel;

namespace views {

class HyperMapClass {
 public:
  // `textLayers`: the eight toggles' flags, shared by every map of the run.
  HyperMapClass(const ViewContext& context, const std::array<bool, media::kMapTextLayers>& textLayers);

  // A new map definition; `shown` is the 0-based spot to show, or -1.
  void Init(const std::string& body, int shown);
  // Layer 1, 2 or 3: its picture with the labels drawn again.
  void SetPicLayer(int layer);
  int PicLayer() const { return layer_; }
  const media::MapDefinition& Map() const { return map_; }
  int ShowX() const;
  int ShowY() const;
  // The labels and symbols of the layers that are on, and the ring.
  void RefreshDots();
  void MouseMove(int x, int y);
  // The link under the point (with the click sound), or -1.
  std::int32_t GetLink(int x, int y);

 private:
  void UpdateSpots();
  void DrawLabel(QImage& image, const media::MapSpot& spot, bool highlighted) const;
  QString Printed(const media::MapSpot& spot) const;
  QLabel& Pic() const;

  const ViewContext& context_;
  const std::array<bool, media::kMapTextLayers>& textLayers_;
  media::MapDefinition map_;
  QImage picture_;
  int layer_ = 1;
  int shown_ = -1;
  int highlighted_ = -1;
};

}  // namespace views
