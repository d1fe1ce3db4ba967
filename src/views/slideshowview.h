#pragma once
// Slide shows: pictures in "SlidePic" with captions in "SlideCap" and
// background sounds, as the document's script orders them, each held for its
// wait on the clock "SlideTimer". While the script runs, the sidebar offers
// "Image suivante", which cuts the wait short.
#include <QObject>
#include <cstdint>

#include "views/documentview.h"
#include "views/slidescript.h"
#include "views/viewcontext.h"

class QLabel;
class QTimer;

namespace views {

class SlideShowView : public QObject, public DocumentView {
  Q_OBJECT
 public:
  explicit SlideShowView(const ViewContext& context);
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  // Places the picture and its caption for the new size; the show goes on.
  void Refresh(const store::DocumentRecord& document) override;
  // "Image suivante": the next slide at once.
  void NextSlide();

 private:
  // Carries out commands up to the next wait, a link or the script's end.
  void RunSlideShow();
  void ShowPicture(const std::string& name);
  void ShowCaption(const std::string& text);
  void Wait(const std::string& seconds);
  void Link(const std::string& ident);
  void PlacePicture();
  void PlaceCaption();
  QLabel& Picture() const;
  QLabel& Caption() const;

  const ViewContext& context_;
  QTimer* timer_;
  // A link opens its document once the command that read it has returned, so
  // that a show linking to itself starts over instead of nesting.
  QTimer* link_;
  std::int32_t linkIdent_ = 0;
  SlideScript script_;
};

}  // namespace views
