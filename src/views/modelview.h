#pragma once
// 3D model documents: the model turned with the slider "Rotator" and the 90°
// buttons "TurnLeft" and "TurnRight" on "Panel3D"; its hot spots answer the
// pointer, a left click plays the part's sound and a right click opens
// "pop3d", whose "Informations supplémentaires" opens the linked document.
#include <QObject>
#include <cstdint>
#include <memory>

#include "views/documentview.h"
#include "views/hyper3dclass.h"
#include "views/viewcontext.h"

class QMenu;
class QSlider;
class QTimer;

namespace views {

class ModelView : public QObject, public DocumentView {
  Q_OBJECT
 public:
  explicit ModelView(const ViewContext& context);
  ~ModelView() override;
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  // The model opens again, back at frame 0, with its sound.
  void Refresh(const store::DocumentRecord& document) override;

  const Hyper3dClass& Model() const { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenModelDocument(const store::DocumentRecord& document);
  void CloseModelDocument();
  void PlaceModel();
  void PlacePanel();
  void Turn(int frame);
  void OpenMenu(QPoint at);
  void TriTimer();
  QSlider& Rotator() const;

  const ViewContext& context_;
  std::uint64_t windowHandle_;
  Hyper3dClass model_;
  QTimer* triTimer_;
  QMenu* menu_;
  QAction* moreInfo_;
  std::int32_t moreInfoLink_ = 0;
  bool shown_ = false;
  bool repainted_ = false;
};

}  // namespace views
