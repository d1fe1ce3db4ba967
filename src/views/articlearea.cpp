#include "views/articlearea.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

#include "common/cp1252.h"
#include "common/letters.h"
#include "media/dbipicture.h"
#include "store/storeerror.h"
#include "views/weburl.h"

namespace views {
namespace {

constexpr int kScrollStep = hypertext::HyperTextClass::kScrollStep;  // twips per step of the scroll bar
constexpr int kWheelNotch = 120;  // eighths of a degree
// Icons are drawn this much finer than they are shown, for screens with
// several device pixels to a pixel.
constexpr int kIconResolution = 2;

QString FromCp1252(const std::string& text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

// Link icons, one per link kind 2..13: a small coloured tag with the kind's letter.
QImage LinkIcon(int kind) {
  static const char* letters = "??ISVCDIMDAFTR";
  QImage icon(10 * kIconResolution, 12 * kIconResolution, QImage::Format_ARGB32_Premultiplied);
  icon.setDevicePixelRatio(kIconResolution);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromHsv((kind * 29) % 360, 150, 170));
  p.drawRoundedRect(QRectF(0, 1, 10, 10), 2, 2);
  p.setPen(Qt::white);
  QFont font("Arial");
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 1, 10, 10), Qt::AlignCenter, QString(QChar(letters[kind])));
  return icon;
}

}  // namespace

ArticleArea::ArticleArea(const ViewContext& context, hypertext::ModuleState& module)
    : context_(context),
      container_(context.Control<QFrame>("Container")),
      out_(context.Control("Out")),
      scroll_(context.Control<QScrollBar>("Scroll")),
      surface_(ViewContext::kTwips, ViewContext::kTwips),
      engine_(std::make_unique<hypertext::HyperTextClass>(
          surface_, hypertext::LayoutServices{*this, *this, *this, module})) {
  for (int kind = 2; kind <= 13; ++kind) surface_.SetImage("icon" + std::to_string(kind), LinkIcon(kind));
  engine_->SetFrame(this);
  out_.setMouseTracking(true);
  out_.installEventFilter(this);
  container_.setMouseTracking(true);
  // A click on the text gives the box the focus, so the paging keys reach it.
  container_.setFocusPolicy(Qt::ClickFocus);
  container_.installEventFilter(this);
  context.surface.installEventFilter(this);
  scroll_.setSingleStep(1);
  scroll_.setPageStep(260);
  connect(&scroll_, &QScrollBar::valueChanged, this, &ArticleArea::Scrolled);
  scroll_.setAccessibleName("Défilement de l'article");
  new platform::qt::AccessibleItems(&out_, QAccessible::Document, "Article", [this] { return TextItems(); });
}

ArticleArea::~ArticleArea() = default;

// The text as a screen reader reads it: each line of running text, and each
// link on its own, as one item.
std::vector<platform::qt::AccessibleItem> ArticleArea::TextItems() const {
  std::vector<platform::qt::AccessibleItem> items;
  std::int32_t lastTarget = hypertext::kNoTarget, lastY = -1;
  for (const hypertext::Segment& segment : engine_->Segments()) {
    if (hypertext::IsPicture(segment) || segment.text.empty()) continue;
    const QRect rect(segment.x / ViewContext::kTwips, segment.y / ViewContext::kTwips,
                     segment.width / ViewContext::kTwips, segment.height / ViewContext::kTwips);
    const QString text = QString::fromStdString(common::Cp1252ToUtf8(segment.text));
    const bool link = segment.target != hypertext::kNoTarget;
    if (!items.empty() && segment.target == lastTarget && (link || segment.y == lastY)) {
      items.back().name = (items.back().name + ' ' + text).simplified();
      items.back().rect |= rect;
    } else {
      items.push_back({link ? QAccessible::Link : QAccessible::StaticText, text.simplified(), rect});
    }
    lastTarget = segment.target;
    lastY = segment.y;
  }
  return items;
}

void ArticleArea::Show(const std::string& body, int fontSize, int marginX, int marginY) {
  request_ = Request{body, fontSize, marginX, marginY};
  // A text asked for while one is laid out waits for it; only the newest counts.
  if (layingOut_) return;
  layingOut_ = true;
  while (request_) LayOut(*std::exchange(request_, std::nullopt));
  layingOut_ = false;
  ShowMessages();
}

void ArticleArea::LayOut(const Request& request) {
  out_.move(container_.contentsRect().topLeft());
  engine_->SetLeftMargin(static_cast<std::int16_t>(request.marginX));
  engine_->SetRightMargin(static_cast<std::int16_t>(request.marginX));
  engine_->SetTopMargin(static_cast<std::int16_t>(request.marginY));
  engine_->SetBottomMargin(static_cast<std::int16_t>(request.marginY));
  engine_->SetFontSize(request.fontSize);
  engine_->SetSearchHits(context_.searchHits ? context_.searchHits() : hypertext::SearchHits{});
  engine_->SetText(request.body);
  engine_->Draw();
  out_.update();
}

// The boxes are modal: while one is open the window can be resized and the
// text laid out again. That layout finds the same faults, which are not shown
// a second time.
void ArticleArea::ShowMessages() {
  std::vector<std::string> messages = std::exchange(messages_, {});
  if (showingMessages_) return;
  showingMessages_ = true;
  for (const std::string& text : messages)
    QMessageBox::critical(context_.surface.window(), "Savoria 1999", FromCp1252(text));
  showingMessages_ = false;
}

int ArticleArea::ContainerScaleWidth() const { return container_.contentsRect().width() * ViewContext::kTwips; }
int ArticleArea::ContainerScaleHeight() const { return container_.contentsRect().height() * ViewContext::kTwips; }
int ArticleArea::ScrollWidth() const { return scroll_.sizeHint().width() * ViewContext::kTwips; }

void ArticleArea::PlaceScroll(int left, int height) {
  const QPoint origin = container_.contentsRect().topLeft();
  scroll_.setGeometry(origin.x() + Px(left), origin.y(), Px(ScrollWidth()), Px(height));
}

void ArticleArea::SetScroll(bool enabled, int max, int smallChange) {
  scroll_.setEnabled(enabled);
  scroll_.setRange(0, enabled ? max : 0);
  scroll_.setSingleStep(std::max(1, smallChange));
  scroll_.setValue(0);
  scroll_.setVisible(true);
}

int ArticleArea::DestTop() const {
  return (out_.y() - container_.contentsRect().top()) * ViewContext::kTwips;
}

void ArticleArea::SetDestSize(int width, int height) {
  const QSize pixels(std::max(1, Px(width)), std::max(1, Px(height)));
  surface_.SetScaleSize(pixels);
  out_.resize(pixels);
  FollowViewport();
}

bool ArticleArea::FollowViewport() {
  const QRect box = container_.contentsRect();
  const QRect shown(0, box.top() - out_.y(), out_.width(), box.height());
  const qreal ratio = out_.devicePixelRatioF();
  if (shown == surface_.Viewport() && ratio == surface_.DevicePixelRatio()) return false;
  surface_.SetDevicePixelRatio(ratio);
  surface_.SetViewport(shown);
  return true;
}

void ArticleArea::Paint() {
  if (FollowViewport()) engine_->Render();
  QPainter(&out_).drawImage(surface_.Viewport().topLeft(), surface_.Image());
}

platform::TwipSize ArticleArea::Register(const std::string& key, const QImage& picture) {
  surface_.SetImage(key, picture);
  return surface_.ImageSize(key);
}

// Pictures in the text come from the folder of small pictures; the full-size
// ones belong to the picture documents themselves.
platform::TwipSize ArticleArea::LoadDocumentPicture(std::int32_t ident, const std::string& key) {
  std::string name;
  try {
    name = context_.documents.LoadDocumentByIdent(ident).MediaName;
  } catch (const store::StoreError&) {
    // An unreadable document shows the placeholder, like a missing picture.
  }
  return Register(key, media::LoadInlinePicture(context_.media.SmallBitmapFolder, name));
}

platform::TwipSize ArticleArea::LoadSmallBitmap(const std::string& name, const std::string& key) {
  return Register(key, media::LoadInlinePicture(context_.media.SmallBitmapFolder, name));
}

void ArticleArea::ShowError(const std::string& text) { messages_.push_back(text); }

void ArticleArea::PlayEffect(const std::string& name) {
  if (playEffect_) playEffect_(name);
}

void ArticleArea::ShowDocument(std::int32_t ident) { context_.showDocument(ident); }

void ArticleArea::RunActivity(int activity) {
  if (runActivity_) runActivity_(activity);
}

void ArticleArea::OpenWebAddress(const std::string& address) { OpenUrl(address); }

void ArticleArea::Scrolled(int value) {
  out_.move(out_.x(), container_.contentsRect().top() - Px(value * kScrollStep));
}

void ArticleArea::ScrollBy(int steps) { scroll_.setValue(scroll_.value() + steps); }

QPoint ArticleArea::Twips(QPointF pixels) const {
  return pixels.toPoint() * ViewContext::kTwips;
}

void ArticleArea::PointerMoved(QPointF pixels) {
  if (pointerMoved_) pointerMoved_();
  if (FollowViewport()) engine_->Render();
  const std::int16_t before = engine_->HoverIndex();
  const QPoint at = Twips(pixels);
  const bool onLink = engine_->GetLink(at.x(), at.y()) != 0;
  out_.setCursor(onLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (onLink || engine_->HoverIndex() != before) out_.update();
}

// The link is the one under the point where the button went down, whether or
// not the pointer moved there first.
void ArticleArea::Pressed(Qt::MouseButton button, QPointF pixels) {
  if (FollowViewport()) engine_->Render();
  if (button == Qt::RightButton) return AskMenu(pixels);
  if (button != Qt::LeftButton) return;
  const QPoint at = Twips(pixels);
  if (engine_->GetLink(at.x(), at.y()) == 0) return;
  out_.update();
  if (playClick_) playClick_();
  engine_->FollowLink(engine_->HoverIndex(), *this);
}

void ArticleArea::AskMenu(QPointF pixels) {
  if (!openMenu_) return;
  const QPoint at = Twips(pixels);
  const std::string word = engine_->GetWord(at.x(), at.y());
  if (word.empty()) return openMenu_(kMenuPlain, {});
  if (engine_->GetLink(at.x(), at.y()) == hypertext::kWebTarget)
    return openMenu_(kMenuWeb, std::string(common::TrimBlanks(word)));
  openMenu_(kMenuWord, std::string(common::TrimPunctuation(word)));
}

std::vector<hypertext::SieheEntry> ArticleArea::SeeAlsoEntries() const {
  std::vector<hypertext::SieheEntry> entries;
  for (std::int32_t i = 1; i <= engine_->SieheMax(); ++i) {
    const auto n = static_cast<std::uint8_t>(i);
    entries.push_back({engine_->SieheTyp(n), engine_->SieheBezeichnung(n), engine_->SieheLink(n)});
  }
  return entries;
}

// One notch of the wheel moves the text as far as a click on the scroll bar's arrow.
void ArticleArea::Wheel(const QWheelEvent& wheel) {
  wheelRest_ += wheel.angleDelta().y();
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  if (scroll_.isEnabled()) ScrollBy(-notches * scroll_.singleStep());
}

// While nothing that takes keys has the focus, the keys of a reader move the
// text: a line, a screen less a line, or to either end.
bool ArticleArea::PagingKey(const QKeyEvent& key) {
  const QWidget* focus = QApplication::focusWidget();
  if (!container_.isVisible() || !scroll_.isEnabled() || key.modifiers() != Qt::NoModifier ||
      (focus != nullptr && focus != &container_ && focus != &context_.surface))
    return false;
  const int line = std::max(1, surface_.TextHeight("W") / kScrollStep);
  const int screen = std::max(1, ContainerScaleHeight() / kScrollStep - line);
  switch (key.key()) {
    case Qt::Key_Down: ScrollBy(line); return true;
    case Qt::Key_Up: ScrollBy(-line); return true;
    case Qt::Key_PageDown: ScrollBy(screen); return true;
    case Qt::Key_PageUp: ScrollBy(-screen); return true;
    case Qt::Key_Home: scroll_.setValue(scroll_.minimum()); return true;
    case Qt::Key_End: scroll_.setValue(scroll_.maximum()); return true;
    default: return false;
  }
}

bool ArticleArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &out_ && watched != &container_ && watched != &context_.surface) return false;
  switch (event->type()) {
    case QEvent::Paint:
      if (watched != &out_) return false;
      Paint();
      return true;
    case QEvent::MouseMove:
      if (watched == &out_) PointerMoved(static_cast<QMouseEvent*>(event)->position());
      else if (watched == &container_ && pointerMoved_) pointerMoved_();
      return false;
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (watched == &out_) Pressed(press->button(), press->position());
      else if (watched == &container_ && press->button() == Qt::RightButton && openMenu_) openMenu_(kMenuPlain, {});
      // The text's own right click must not reach its box as a second one.
      return watched == &out_ && press->button() == Qt::RightButton;
    }
    case QEvent::Wheel:
      if (watched == &context_.surface) return false;
      Wheel(*static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::KeyPress:
      return PagingKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Leave:
      if (watched != &out_) return false;
      engine_->ClearLinks();
      out_.update();
      return false;
    default:
      return false;
  }
}

}  // namespace views
