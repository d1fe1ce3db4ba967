#pragma once
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hypertext/hypertextclass.h"
#include "platform/qt/accessibleitems.h"
#include "platform/qt/qtsurface.h"
#include "views/menumodes.h"
#include "views/viewcontext.h"

class QFrame;
class QKeyEvent;
class QScrollBar;
class QWheelEvent;

namespace views {

// The article engine on the main window: the surface "Out" inside the box
// "Container" with its scroll bar "Scroll". "Out" is as high as the text and
// scrolls inside the box, but only the part the box shows has pixels: a paint
// draws the segments there. The area answers the engine's needs (frame
// measures, pictures, fault messages) with the window's controls, and turns
// the pointer, the wheel and the paging keys into link highlights, jumps and
// scrolling.
class ArticleArea : public QObject, hypertext::ArticleFrame, hypertext::PictureProvider,
                    hypertext::MessageSink, hypertext::EffectPlayer, hypertext::LinkActions {
  Q_OBJECT
 public:
  ArticleArea(const ViewContext& context, hypertext::ModuleState& module);
  ~ArticleArea() override;

  hypertext::HyperTextClass& Engine() { return *engine_; }
  // Lays `body` out at the user's font size with the given margins and draws
  // it; the markup faults found on the way are shown once the text stands.
  void Show(const std::string& body, int fontSize, int marginX, int marginY);

  void SetVisited(const hypertext::VisitedDocuments* visited) { engine_->SetVisited(visited); }
  // Effects ("SND" tags), the click of a link, activities and the pointer
  // moving over the text (which takes the sidebar's highlight away) are
  // answered by their owners.
  void SetEffectHook(std::function<void(const std::string&)> play) { playEffect_ = std::move(play); }
  void SetClickHook(std::function<void()> play) { playClick_ = std::move(play); }
  void SetActivityHook(std::function<void(int)> run) { runActivity_ = std::move(run); }
  void SetPointerHook(std::function<void()> moved) { pointerMoved_ = std::move(moved); }
  // A right click on the text or its box asks for the article menu: on a word
  // (mode 1, the word without punctuation), on a web link (mode 3, the
  // address), elsewhere (mode 2, no word).
  void SetMenuHook(std::function<void(int mode, const std::string& word)> open) { openMenu_ = std::move(open); }
  // The see-also entries of the text laid out last, in their order.
  std::vector<hypertext::SieheEntry> SeeAlsoEntries() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Request {
    std::string body;
    int fontSize;
    int marginX;
    int marginY;
  };

  // ArticleFrame
  int ContainerScaleWidth() const override;
  int ContainerScaleHeight() const override;
  int ScrollWidth() const override;
  void PlaceScroll(int left, int height) override;
  void SetScroll(bool enabled, int max, int smallChange) override;
  int DestTop() const override;
  void SetDestSize(int width, int height) override;
  // PictureProvider
  platform::TwipSize LoadDocumentPicture(std::int32_t ident, const std::string& key) override;
  platform::TwipSize LoadSmallBitmap(const std::string& name, const std::string& key) override;
  // MessageSink
  void ShowError(const std::string& text) override;
  // EffectPlayer
  void PlayEffect(const std::string& name) override;
  // LinkActions
  void ShowDocument(std::int32_t ident) override;
  void RunActivity(int activity) override;
  void OpenWebAddress(const std::string& address) override;

  void LayOut(const Request& request);
  std::vector<platform::qt::AccessibleItem> TextItems() const;
  void ShowMessages();
  platform::TwipSize Register(const std::string& key, const QImage& picture);
  void Scrolled(int value);
  // Gives the surface the pixels of what the box shows now; true when they
  // were made anew and must be rendered.
  bool FollowViewport();
  void Paint();
  // In twips of the surface.
  QPoint Twips(QPointF pixels) const;
  void PointerMoved(QPointF pixels);
  void Pressed(Qt::MouseButton button, QPointF pixels);
  void AskMenu(QPointF pixels);
  void Wheel(const QWheelEvent& wheel);
  bool PagingKey(const QKeyEvent& key);
  void ScrollBy(int steps);

  const ViewContext& context_;
  QFrame& container_;
  QWidget& out_;
  QScrollBar& scroll_;
  platform::qt::QtSurface surface_;
  std::unique_ptr<hypertext::HyperTextClass> engine_;
  std::optional<Request> request_;  // the newest text to lay out
  bool layingOut_ = false;
  std::vector<std::string> messages_;  // faults of the running layout
  bool showingMessages_ = false;
  int wheelRest_ = 0;  // eighths of a degree not yet scrolled
  std::function<void(const std::string&)> playEffect_;
  std::function<void()> playClick_;
  std::function<void(int)> runActivity_;
  std::function<void()> pointerMoved_;
  std::function<void(int, const std::string&)> openMenu_;
};

}  // namespace views
