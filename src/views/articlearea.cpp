#include "views/articlearea.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include "common/cp1252.h"
#include "media/dbipicture.h"
#include "store/storeerror.h"

namespace views {
namespace {

constexpr int kScrollStep = 30;  // twips per step of the scroll bar

QString FromCp1252(const std::string& text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

// Link icons, one per link kind 2..13: a small coloured tag with the kind's letter.
QImage LinkIcon(int kind) {
  static const char* letters = "??ISVCDIMDAFTR";
  QImage icon(10, 12, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromHsv((kind * 29) % 360, 150, 170));
  p.drawRoundedRect(QRectF(0, 1, 10, 10), 2, 2);
  p.setPen(Qt::white);
  QFont font("Arial", 6, QFont::Bold);
  p.setFont(font);
  p.drawText(QRect(0, 1, 10, 10), Qt::AlignCenter, QString(QChar(letters[kind])));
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
  scroll_.setSingleStep(1);
  scroll_.setPageStep(260);
  connect(&scroll_, &QScrollBar::valueChanged, this, &ArticleArea::Scrolled);
}

ArticleArea::~ArticleArea() = default;

void ArticleArea::Show(const std::string& body, int fontSize, int marginX, int marginY) {
  out_.move(container_.contentsRect().topLeft());
  engine_->SetLeftMargin(static_cast<std::int16_t>(marginX));
  engine_->SetRightMargin(static_cast<std::int16_t>(marginX));
  engine_->SetTopMargin(static_cast<std::int16_t>(marginY));
  engine_->SetBottomMargin(static_cast<std::int16_t>(marginY));
  engine_->SetFontSize(fontSize);
  engine_->SetSearchHits(context_.searchHits ? context_.searchHits() : hypertext::SearchHits{});
  engine_->SetText(body);
  engine_->Draw();
  out_.update();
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
  if (surface_.Image().size() != pixels) surface_.Resize(pixels);
  out_.resize(pixels);
}

platform::TwipSize ArticleArea::Register(const std::string& key, const QImage& picture) {
  surface_.SetImage(key, picture);
  return surface_.ImageSize(key);
}

platform::TwipSize ArticleArea::LoadDocumentPicture(std::int32_t ident, const std::string& key) {
  std::string name;
  try {
    name = context_.documents.LoadDocumentByIdent(ident).MediaName;
  } catch (const store::StoreError&) {
    // An unreadable document shows the placeholder, like a missing picture.
  }
  return Register(key, media::LoadDbiPicture(context_.media.BitmapFolder, name));
}

platform::TwipSize ArticleArea::LoadSmallBitmap(const std::string& name, const std::string& key) {
  return Register(key, media::LoadInlinePicture(context_.media.SmallBitmapFolder, name));
}

void ArticleArea::ShowError(const std::string& text) {
  QMessageBox::critical(context_.surface.window(), "Savoria 1999", FromCp1252(text));
}

void ArticleArea::PlayEffect(const std::string& name) {
  if (playEffect_) playEffect_(name);
}

void ArticleArea::ShowDocument(std::int32_t ident) { context_.showDocument(ident); }

void ArticleArea::RunActivity(int activity) {
  if (runActivity_) runActivity_(activity);
}

void ArticleArea::OpenWebAddress(const std::string& address) {
  // Only web addresses leave the program; anything else in the text stays inert.
  const QUrl url = QUrl::fromUserInput(FromCp1252(address));
  if (url.scheme() == "http" || url.scheme() == "https") QDesktopServices::openUrl(url);
}

void ArticleArea::Scrolled(int value) {
  out_.move(out_.x(), container_.contentsRect().top() - Px(value * kScrollStep));
}

bool ArticleArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &out_) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(&out_);
      painter.drawImage(0, 0, surface_.Image());
      return true;
    }
    case QEvent::MouseMove: {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      const bool onLink = engine_->GetLink(p.x() * ViewContext::kTwips, p.y() * ViewContext::kTwips) != 0;
      out_.setCursor(onLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
      out_.update();
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && engine_->HoverIndex() >= 0)
        engine_->FollowLink(engine_->HoverIndex(), *this);
      return false;
    case QEvent::Leave:
      engine_->ClearLinks();
      out_.update();
      return false;
    default:
      return false;
  }
}

}  // namespace views
