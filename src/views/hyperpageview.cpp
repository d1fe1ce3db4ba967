/*
 * Hosts a hyperpage::HyperPageClass in the "HyperOut" frame. The page object decides what to draw
 * and do, and calls back through the PageHost methods here to copy areas of picture_ into shown_,
 * draw named pictures, play sounds and set the cursor. Enter lays out the area, has the page parse
 * the body, loads the picture, shows the page and starts the animation clocks; Leave stops them
 * and drops both images. The event filter paints shown_ and passes mouse, keys and focus to the
 * page, and Released hands the page's resulting action to CarryOut.
 */
#include "views/hyperpageview.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "activities/activitytable.h"
#include "common/cp1252.h"
#include "common/stringtable.h"
#include "platform/qt/accessibleitems.h"
#include "store/storeerror.h"
#include "media/dbipicture.h"
#include "views/articlearea.h"
#include "views/headline.h"

namespace views {
namespace {

using hyperpage::kPageHeight;
using hyperpage::kPageWidth;

// Point size, and margins in twips, of the inline text window.
constexpr int kInlineFontSize = 12;
constexpr int kInlineMargin = 60;  // twips

QString ResText(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace

HyperPageView::HyperPageView(const ViewContext& context, ArticleArea& area)
    : context_(context), area_(area), page_(*this) {
  // Each timer captures its index, so timer i always drives animation i through AnimTick.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i] = new QTimer(this);
    timers_[i]->setObjectName(QString("AnimTimer%1").arg(i + 1));
    connect(timers_[i], &QTimer::timeout, this, [this, i] { AnimTick(i); });
  }
  QFrame& out = Out();
  out.setMouseTracking(true);
  out.setFocusPolicy(Qt::StrongFocus);
  // eventFilter does all of the frame's painting and input.
  out.installEventFilter(this);
  auto& tip = *out.findChild<QLabel*>("QuickTip");
  tip.setWordWrap(true);
  tip.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A transparent background lets the page picture show behind the tip text.
  tip.setStyleSheet("#QuickTip { background: transparent; color: black; }");
  // The lambda is called on demand, so it reports the page as it is then; CurrentSpot is 1-based,
  // hence the comparison with i + 1.
  new platform::qt::AccessibleItems(&out, QAccessible::Pane, "Page interactive", [this] {
    std::vector<platform::qt::AccessibleItem> items;
    const auto& spots = page_.Script().spots;
    // Named when a screen reader first asks, not on every page shown.
    if (spotNames_.size() != spots.size()) {
      // Enter clears spotNames_, so a new page with the same number of spots is still named
      // afresh.
      spotNames_.clear();
      for (const hyperpage::PageSpot& spot : spots) spotNames_.push_back(SpotName(spot));
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const hyperpage::PageRect& r = spots[i].rect;
      // Link and Inline spots open documents and read as links; every other kind reads as a
      // button.
      const bool link = spots[i].kind == hyperpage::SpotKind::Link || spots[i].kind == hyperpage::SpotKind::Inline;
      items.push_back({link ? QAccessible::Link : QAccessible::PushButton, spotNames_[i],
                       QRect(r.x1, r.y1, r.Width(), r.Height()), page_.CurrentSpot() == static_cast<int>(i) + 1});
    }
    return items;
  });
}

// Links say the title of the document they open; other spots what they do.
QString HyperPageView::SpotName(const hyperpage::PageSpot& spot) const {
  switch (spot.kind) {
    case hyperpage::SpotKind::Link:
    case hyperpage::SpotKind::Inline:
      try {
        // Only a StoreError falls back to "Document"; any other exception from the lookup passes
        // on.
        const std::string title = context_.documents.LoadDocumentByIdent(spot.target).Title.c_str();
        if (!title.empty()) return QString::fromStdString(common::Cp1252ToUtf8(title)).trimmed();
      } catch (const store::StoreError&) {
      }
      return "Document";
    case hyperpage::SpotKind::Activity: {
      const std::string caption = activities::ActivityCaption(spot.target);
      return caption.empty() ? "Activité" : QString::fromStdString(caption);
    }
    case hyperpage::SpotKind::Program: return QString::fromStdString("Programme " + spot.name);
    case hyperpage::SpotKind::Memory: return "Carte à retourner";
    case hyperpage::SpotKind::Picture:
    case hyperpage::SpotKind::Rollover: return "Image";
  }
  // Reached only for a kind outside the cases listed.
  return {};
}

QFrame& HyperPageView::Out() const { return context_.Control<QFrame>("HyperOut"); }

void HyperPageView::Enter(const store::DocumentRecord& document) {
  QFrame& out = Out();
  // The frame takes no input while the page is being built; it is enabled again at the end.
  out.setEnabled(false);
  context_.Control<QFrame>("Container").setFrameStyle(QFrame::NoFrame);
  LayoutPageArea(document);
  // When the body cannot be read, the frame is hidden, a data-access message shows, and no picture
  // is loaded and no clock is started.
  if (!page_.Preformat(document.Body)) {
    out.hide();
    QMessageBox::information(context_.surface.window(), ResText(common::kStrTitle),
                             ResText(common::kStrDataAccess));
    return;
  }
  spotNames_.clear();
  // A missing picture file gives the placeholder; the spots stay active.
  picture_ = media::LoadDbiPicture(context_.media.BitmapFolder, page_.Script().picture)
                 .convertToFormat(QImage::Format_RGB32);
  // shown_ starts black at the page size; ShowPage then has the page paint onto it through
  // CopyPicture and DrawPicture.
  shown_ = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
  shown_.fill(Qt::black);
  out.unsetCursor();
  ShowPage();
  out.show();
  out.setEnabled(true);
  // The clocks start only after the first page has been drawn.
  StartAnims();
}

void HyperPageView::Leave() {
  StopAnims();
  QFrame& out = Out();
  out.hide();
  out.findChild<QLabel*>("QuickTip")->hide();
  // Null images make eventFilter pass every event on and make CopyPicture and DrawPicture do
  // nothing until the next Enter.
  picture_ = QImage();
  shown_ = QImage();
  auto& container = context_.Control<QFrame>("Container");
  container.hide();
  // The article box is given back its sunken frame for the other views; Enter takes it off.
  container.setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void HyperPageView::Refresh(const store::DocumentRecord& document) { LayoutPageArea(document); }

// Centred left of the sidebar when the page fits there, else in the whole
// width without headline and sidebar; the headline shows when the page
// leaves room for it.
void HyperPageView::LayoutPageArea(const store::DocumentRecord& document) {
  constexpr int kTwips = ViewContext::kTwips;
  // Layout runs in twips until Px converts the final position to pixels.
  const int width = kPageWidth * kTwips;
  const int height = kPageHeight * kTwips;
  const int sidebar = context_.Control("Sidebar").width() * kTwips;
  // With a 12000-twip window, a 9000-twip page and a 1500-twip sidebar, left = (12000 - 9000 -
  // 1500 - 100) / 2 = 700, which fits. With a 10000-twip window, left is -300 and fails the test
  // below, so the page is centred over the whole width at (10000 - 9000) / 2 = 500.
  int left = (context_.WindowWidth() - width - sidebar - 100) / 2;
  const int top = (context_.WindowHeight() - height - context_.statusBarHeight()) / 2;
  QWidget& band = context_.Control("BackHead");
  if (left + width > context_.WindowWidth() - sidebar - 100) {
    left = (context_.WindowWidth() - width) / 2;
    HideHeadline(context_);
  } else if (top > (band.y() + band.height()) * kTwips) {
    ShowHeadline(context_, document);
  } else {
    HideHeadline(context_);
  }
  Out().setGeometry(Px(left), Px(top), kPageWidth, kPageHeight);
}

void HyperPageView::ShowPage() {
  page_.Refresh();
  const hyperpage::PageScript& script = page_.Script();
  if (script.window) {
    // A page with a window rectangle shows its document there; otherwise the article box is hidden
    // so that an earlier page's window does not linger.
    ShowInline(script.windowDocument);
  } else {
    context_.Control("Container").hide();
  }
  ShowTip();
  page_.Paint();
  // An empty name means the page has no sound.
  if (!script.sound.empty()) context_.sounds.PlayBackgroundSound(script.sound);
}

void HyperPageView::ShowInline(std::int32_t ident) {
  // Callers check Script().window before calling; ShowPage and CarryOut both do.
  const hyperpage::PageRect& r = *page_.Script().window;
  QWidget& container = context_.Control("Container");
  // The window rectangle is relative to the page, so the frame's position is added; a zero size is
  // raised to one pixel.
  container.setGeometry(Out().x() + r.x1, Out().y() + r.y1, std::max(r.Width(), 1), std::max(r.Height(), 1));
  std::string body;
  try {
    body = context_.documents.LoadDocumentByIdent(ident).Body;
  } catch (const std::exception&) {
    // An unreadable document leaves the window empty.
  }
  // The body stays empty when the load threw.
  area_.Show(body, kInlineFontSize, kInlineMargin, kInlineMargin);
  container.show();
  // raise keeps the window above the page frame.
  container.raise();
}

void HyperPageView::ShowTip() {
  auto& tip = *Out().findChild<QLabel*>("QuickTip");
  const auto& rect = page_.Script().tip;
  if (!rect) {
    tip.hide();
    return;
  }
  // Without a tip hook the box shows no text.
  tip.setText(nextTip_ ? QString::fromStdString(nextTip_()) : QString());
  // The tip label is a child of the frame, so page coordinates serve directly.
  tip.setGeometry(rect->x1, rect->y1, std::max(rect->Width(), 1), std::max(rect->Height(), 1));
  tip.show();
}

void HyperPageView::StartAnims() {
  const auto& animations = page_.Script().animations;
  for (std::size_t i = 0; i < animations.size(); ++i) {
    if (animations[i].steps.empty()) continue;  // stands still: no clock spinning for nothing
    // Each clock first waits the interval of its animation's last step; from then on AnimTick
    // takes the intervals the page returns.
    timers_[i]->start(animations[i].steps.back().interval);
  }
}

void HyperPageView::StopAnims() {
  for (QTimer* timer : timers_) timer->stop();
}

void HyperPageView::AnimTick(std::size_t index) {
  // A positive interval reschedules the clock; zero or less stops it.
  const int interval = page_.Timer(index);
  if (interval > 0) {
    timers_[index]->setInterval(interval);
  } else {
    timers_[index]->stop();
  }
}

void HyperPageView::CopyPicture(int sx, int sy, int w, int h, int dx, int dy) {
  const QRect source(sx, sy, w, h);
  // Nothing is copied for an empty size, for a source that leaves the picture (a 40-pixel-wide
  // area at x 620 of a 640-pixel-wide picture), or when no page is shown.
  if (w <= 0 || h <= 0 || !picture_.rect().contains(source) || shown_.isNull()) return;
  {
    QPainter painter(&shown_);
    painter.drawImage(QPoint(dx, dy), picture_, source);
  }
  // Only the changed rectangle is repainted.
  Out().update(QRect(dx, dy, w, h));
}

hyperpage::PageRect HyperPageView::DrawPicture(const std::string& name, int x, int y) {
  const QImage image = media::LoadDbiPicture(context_.media.BitmapFolder, name);
  // With no picture, or no page shown, the result is an empty rectangle.
  if (image.isNull() || shown_.isNull()) return {};
  {
    QPainter painter(&shown_);
    painter.drawImage(QPoint(x, y), image);
  }
  Out().update(QRect(QPoint(x, y), image.size()));
  // The result holds 16-bit coordinates, so values are clamped to -32768..32767 rather than
  // allowed to wrap.
  const auto clamp = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  return {clamp(x), clamp(y), clamp(x + image.width()), clamp(y + image.height())};
}

void HyperPageView::PlayEffect(const std::string& name) { context_.sounds.PlayEffect(name); }
void HyperPageView::PlayEffectNoStop(const std::string& name) { context_.sounds.PlayEffectNoStop(name); }

void HyperPageView::SetHandPointer(bool hand) {
  if (hand) {
    Out().setCursor(Qt::PointingHandCursor);
  } else {
    Out().unsetCursor();
  }
}

bool HyperPageView::eventFilter(QObject* watched, QEvent* event) {
  // Events for other objects, and every event while no page is shown, go on to Qt.
  if (watched != &Out() || shown_.isNull()) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(&Out());
      const QRect dirty = static_cast<QPaintEvent*>(event)->rect();
      // Only the dirty part of shown_ is copied, then the quiz hook draws over it.
      painter.drawImage(dirty.topLeft(), shown_, dirty);
      if (paintOver_) paintOver_(painter);
      return true;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      page_.MouseMove(at.x(), at.y());
      // With the left button held, each move also sends MouseDown to the page.
      if (mouse->buttons() & Qt::LeftButton) page_.MouseDown();
      return true;
    }
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) page_.MouseDown();
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Released();
      return true;
    case QEvent::KeyPress:
      return KeyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
      // Reached with Tab, the page shows its first spot chosen; with Shift+Tab, its last.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (page_.CurrentSpot() == 0 && reason == Qt::TabFocusReason) page_.Hover(1);
      if (page_.CurrentSpot() == 0 && reason == Qt::BacktabFocusReason)
        page_.Hover(static_cast<int>(page_.Script().spots.size()));
      // False lets Qt still carry out the focus change.
      return false;
    }
    default:
      return false;
  }
}

bool HyperPageView::KeyPressed(const QKeyEvent& key) {
  const int spots = static_cast<int>(page_.Script().spots.size());
  const int current = page_.CurrentSpot();
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
      // Spots run 1..count, with 0 for none; at the last spot Tab is not consumed, so Qt moves
      // focus off the page. With 4 spots, current 4 leaves the page and current 0 goes to spot 1.
      if (current >= spots) return false;
      page_.Hover(current + 1);
      return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
      // At spot 1, or with none chosen, the back keys pass to Qt.
      if (current <= 1) return false;
      page_.Hover(current - 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // With no spot chosen, Enter and Space pass to Qt.
      if (current == 0) return false;
      // A key click is a press followed by the same release path as the mouse.
      page_.MouseDown();
      Released();
      return true;
    default:
      return false;
  }
}

// No second click reaches the page while the action runs.
void HyperPageView::Released() {
  QFrame& out = Out();
  out.setEnabled(false);
  // An empty result means there is nothing to carry out.
  const auto action = page_.MouseUp();
  if (action) CarryOut(*action);
  out.setEnabled(true);
}

void HyperPageView::CarryOut(const hyperpage::SpotAction& action) {
  switch (action.kind) {
    case hyperpage::SpotKind::Link:
      context_.showDocument(action.target);
      break;
    case hyperpage::SpotKind::Inline:
      // Inline spots act only on pages that have a window.
      if (page_.Script().window) ShowInline(action.target);
      break;
    case hyperpage::SpotKind::Activity:
      if (runActivity_) runActivity_(action.target);
      break;
    case hyperpage::SpotKind::Program:
      if (runProgram_) runProgram_(action.name);
      break;
    // Memory, Picture and Rollover spots have no action here.
    default:
      break;
  }
}

}  // namespace views
