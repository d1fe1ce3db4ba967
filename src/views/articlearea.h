#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "hypertext/hypertextclass.h"
#include "platform/qt/qtsurface.h"
#include "views/viewcontext.h"

class QFrame;
class QScrollBar;

namespace views {

// The article engine on the main window: the surface "Out" inside the box
// "Container" with its scroll bar "Scroll". It answers the engine's needs
// (frame measures, pictures, fault messages) with the window's controls, and
// turns the pointer's moves and clicks on "Out" into link highlights and jumps.
class ArticleArea : public QObject, hypertext::ArticleFrame, hypertext::PictureProvider,
                    hypertext::MessageSink, hypertext::EffectPlayer, hypertext::LinkActions {
  Q_OBJECT
 public:
  ArticleArea(const ViewContext& context, hypertext::ModuleState& module);
  ~ArticleArea() override;

  hypertext::HyperTextClass& Engine() { return *engine_; }
  // Lays `body` out at the user's font size with the given margins and draws it.
  void Show(const std::string& body, int fontSize, int marginX, int marginY);

  void SetVisited(const hypertext::VisitedDocuments* visited) { engine_->SetVisited(visited); }
  // Effects ("SND" tags) and activities are answered by their owners.
  void SetEffectHook(std::function<void(const std::string&)> play) { playEffect_ = std::move(play); }
  void SetActivityHook(std::function<void(int)> run) { runActivity_ = std::move(run); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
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

  platform::TwipSize Register(const std::string& key, const QImage& picture);
  void Scrolled(int value);

  const ViewContext& context_;
  QFrame& container_;
  QWidget& out_;
  QScrollBar& scroll_;
  platform::qt::QtSurface surface_;
  std::unique_ptr<hypertext::HyperTextClass> engine_;
  std::function<void(const std::string&)> playEffect_;
  std::function<void(int)> runActivity_;
};

}  // namespace views
