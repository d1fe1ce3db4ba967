#pragma once
// Thematic itineraries and activity pages: the page picture in "HyperOut"
// with the looks of its hot spots, up to five sprite animations on the clocks
// "AnimTimer1" to "AnimTimer5", the memory game, the tip box "QuickTip" and
// the inline text window, which is the article box "Container".
#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "hyperpage/hyperpageclass.h"
#include "views/documentview.h"
#include "views/viewcontext.h"

class QFrame;
class QKeyEvent;
class QPainter;
class QTimer;

namespace views {

class ArticleArea;

class HyperPageView : public QObject, public DocumentView, hyperpage::PageHost {
  Q_OBJECT
 public:
  HyperPageView(const ViewContext& context, ArticleArea& area);

  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  // Moves the page for the new size; it keeps its state.
  void Refresh(const store::DocumentRecord& document) override;

  // Activities, programs of the CD and the tip of the day are answered by
  // their owners; without them such spots do nothing and the tip box is empty.
  void SetActivityHook(std::function<void(int)> run) { runActivity_ = std::move(run); }
  void SetProgramHook(std::function<void(const std::string&)> run) { runProgram_ = std::move(run); }
  // The tip comes as UTF-8, as the string table holds it.
  void SetTipHook(std::function<std::string()> next) { nextTip_ = std::move(next); }

  // Draws over the page after each paint: the printed texts of the quiz.
  void SetPaintHook(std::function<void(QPainter&)> paint) { paintOver_ = std::move(paint); }

  const hyperpage::HyperPageClass& Page() const { return page_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // PageHost
  void CopyPicture(int sx, int sy, int w, int h, int dx, int dy) override;
  hyperpage::PageRect DrawPicture(const std::string& name, int x, int y) override;
  void PlayEffect(const std::string& name) override;
  void PlayEffectNoStop(const std::string& name) override;
  void SetHandPointer(bool hand) override;

  void LayoutPageArea(const store::DocumentRecord& document);
  void ShowPage();
  void ShowInline(std::int32_t ident);
  void ShowTip();
  void StartAnims();
  void StopAnims();
  void AnimTick(std::size_t index);
  void Released();
  // Tab and the arrows go from spot to spot, Enter and Space click the one
  // chosen; Tab past the last spot leaves the page. False for other keys.
  bool KeyPressed(const QKeyEvent& key);
  void CarryOut(const hyperpage::SpotAction& action);
  QString SpotName(const hyperpage::PageSpot& spot) const;
  QFrame& Out() const;

  const ViewContext& context_;
  ArticleArea& area_;
  hyperpage::HyperPageClass page_;
  QImage picture_;  // all bands
  QImage shown_;    // the page as drawn: the page band with looks and frames over it
  std::array<QTimer*, hyperpage::kMaxAnimations> timers_{};
  std::function<void(int)> runActivity_;
  std::function<void(const std::string&)> runProgram_;
  std::function<std::string()> nextTip_;
  std::function<void(QPainter&)> paintOver_;
  std::vector<QString> spotNames_;  // for a screen reader, named once per page
};

}  // namespace views
