#pragma once
// Interactive maps: the map in the picture viewport, the panel "MapPanel"
// with the layer choice "picLayer" and the eight label toggles
// "TextLayer(0)" to "TextLayer(7)". A map link opens its map on one place,
// ringed and scrolled into view.
#include <QObject>
#include <array>

#include "media/mapdefinition.h"
#include "media/viewportwidgets.h"
#include "views/documentview.h"
#include "views/hypermapclass.h"
#include "views/viewcontext.h"

class QComboBox;
class QToolButton;

namespace views {

class MapView : public QObject, public DocumentView {
  Q_OBJECT
 public:
  explicit MapView(const ViewContext& context);
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  // Built again from the document as it now stands: a map link's ring is gone.
  void Refresh(const store::DocumentRecord& document) override;

  const HyperMapClass& Map() const { return map_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenMapDocument(const store::DocumentRecord& document);
  void FillLayers();
  void UpdateLayerButtons();
  void LayOut();
  void ScrollToShown();
  QComboBox& PicLayer() const;

  const ViewContext& context_;
  // Off at start for the towns, on for the rest; kept for the whole run.
  std::array<bool, media::kMapTextLayers> textLayers_ = {false, true, true, true, true, true, true, true};
  HyperMapClass map_;
  media::ViewportWidgets viewport_;
  std::array<QToolButton*, media::kMapTextLayers> toggles_{};
  std::string body_;  // the map definition shown, after a map link
  bool shown_ = false;
};

}  // namespace views
