/*
 * Shows a 3D model document: model_ draws the frames on the device window "AviContainer", under
 * which sit the panel "Panel3D" with its slider "Rotator" and two turn buttons, a right-click menu
 * "pop3d" and a one-second clock "TriTimer". The slider is the one path by which the frame
 * changes: the turn buttons set its value, the menu's turn items click those buttons, and every
 * value change calls model_.Frame. OpenModelDocument lays out the window and panel and resets the
 * slider quietly before model_.Init; on failure it warns, forgets the document and closes. While
 * shown_ is set, mouse events on the window go to model_ in coordinates measured inside its
 * border.
 */
#include "views/modelview.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "common/stringtable.h"
#include "views/headline.h"

namespace views {
namespace {

// The model's picture size in pixels, turned into twips for the layout.
constexpr int kModelWidth = 340;
constexpr int kModelHeight = 252;
// The panel, button and slider sizes and positions below are in pixels, used without Px.
constexpr int kPanelHeight = 32;
constexpr int kButtonSize = 22;
constexpr int kRotatorLeft = 56;
constexpr int kPressOffset = 15;  // twips the buttons sink while pressed

QString ResText(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

// What the turn buttons do, said by their tool tips and the model's menu.
constexpr const char* kTurnLeftText = "Rotation de 90° vers la gauche";
constexpr const char* kTurnRightText = "Rotation de 90° vers la droite";

// Owned by the panel; the rest point is captured by value, so press and release always move the
// button between the same two places.
QToolButton* TurnButton(QWidget* panel, const char* name, const char* tip, Qt::ArrowType arrow, QPoint rest) {
  auto* button = new QToolButton(panel);
  button->setObjectName(name);
  button->setToolTip(QString::fromUtf8(tip));
  button->setArrowType(arrow);
  button->setGeometry(QRect(rest, QSize(kButtonSize, kButtonSize)));
  QObject::connect(button, &QToolButton::pressed, button,
                   [button, rest] { button->move(rest + QPoint(Px(kPressOffset), Px(kPressOffset))); });
  QObject::connect(button, &QToolButton::released, button, [button, rest] { button->move(rest); });
  return button;
}

}  // namespace

ModelView::ModelView(const ViewContext& context)
    : context_(context),
      windowHandle_(context.mci.AddWindow(dynamic_cast<platform::VideoSink&>(context.Control("AviContainer")))),
      model_(context, windowHandle_),
      triTimer_(new QTimer(&context.surface)),
      menu_(new QMenu(&context.surface)) {
  QWidget& panel = context.Control("Panel3D");
  auto* rotator = new QSlider(Qt::Horizontal, &panel);
  rotator->setObjectName("Rotator");
  rotator->setAccessibleName("Rotation de la maquette");
  rotator->setRange(0, kModelFrames - 1);
  // A page step is one quarter turn, like the buttons.
  rotator->setPageStep(9);
  // Dragging seeks frame by frame as the thumb goes.
  connect(rotator, &QSlider::valueChanged, this, [this](int frame) { model_.Frame(frame); });
  auto* right = TurnButton(&panel, "TurnRight", kTurnRightText, Qt::RightArrow, {Px(60), Px(75)});
  auto* left = TurnButton(&panel, "TurnLeft", kTurnLeftText, Qt::LeftArrow, {Px(400), Px(75)});
  // Each turn starts from the slider's current value, so turns add up: two left turns from 0 give
  // 27, then 18.
  connect(left, &QToolButton::clicked, this, [this] { Turn(TurnLeftFrame(Rotator().value())); });
  connect(right, &QToolButton::clicked, this, [this] { Turn(TurnRightFrame(Rotator().value())); });

  menu_->setObjectName("pop3d");
  moreInfo_ = menu_->addAction(QString::fromUtf8("Informations supplémentaires"), this,
                               [this] { context_.showDocument(moreInfoLink_); });
  moreInfo_->setObjectName("pop3dInfo");
  // The separator is action 1, which OpenMenu hides along with the info item.
  menu_->addSeparator()->setObjectName("pop3dInfoSeparator");
  // Menu turns click the buttons, so they take the same path as a mouse click.
  menu_->addAction(QString::fromUtf8(kTurnLeftText), left, &QToolButton::click);
  menu_->addAction(QString::fromUtf8(kTurnRightText), right, &QToolButton::click);
  menu_->addAction("&Annuler", menu_, &QMenu::close);

  triTimer_->setObjectName("TriTimer");
  triTimer_->setInterval(1000);
  connect(triTimer_, &QTimer::timeout, this, &ModelView::TriTimer);
  QWidget& window = context.Control("AviContainer");
  // Tracking makes moves arrive without a button held, so model_ follows the pointer.
  window.setMouseTracking(true);
  window.installEventFilter(this);
}

ModelView::~ModelView() { context_.mci.RemoveWindow(windowHandle_); }

QSlider& ModelView::Rotator() const { return context_.Control<QSlider>("Rotator"); }

void ModelView::Enter(const store::DocumentRecord& document) { OpenModelDocument(document); }
void ModelView::Leave() { CloseModelDocument(); }
// Refreshing opens the document again: model_.Init runs anew and the slider goes back to frame 0.
void ModelView::Refresh(const store::DocumentRecord& document) { OpenModelDocument(document); }

void ModelView::OpenModelDocument(const store::DocumentRecord& document) {
  context_.Control("AviContainer").hide();
  ShowHeadline(context_, document);
  PlaceModel();
  PlacePanel();
  {
    const QSignalBlocker quiet(Rotator());
    Rotator().setValue(0);
  }
  context_.Control("Panel3D").show();
  // On failure the document is forgotten and the view taken down before any clock or mouse
  // handling starts.
  if (!model_.Init(document)) {
    QMessageBox::warning(context_.surface.window(), ResText(common::kStrTitle), ResText(common::kStrMediaMissing));
    context_.forgetDocument();
    CloseModelDocument();
    HideHeadline(context_);
    return;
  }
  // From here the event filter passes mouse events to model_.
  shown_ = true;
  triTimer_->start();
}

void ModelView::CloseModelDocument() {
  shown_ = false;
  triTimer_->stop();
  // Closes the device.
  context_.mci.SendMci("Close AVI");
  for (const char* name : {"Container", "Panel3D", "AviContainer"}) context_.Control(name).hide();
}

// Centred left of the sidebar, between the headline and the panel.
void ModelView::PlaceModel() {
  constexpr int kTwips = ViewContext::kTwips;
  QWidget& window = context_.Control("AviContainer");
  const int border = (window.width() - window.contentsRect().width()) * kTwips;
  const int width = kModelWidth * kTwips + border;
  const int height = kModelHeight * kTwips + border;
  const QWidget& band = context_.Control("BackHead");
  const int bandLeft = band.x() * kTwips;
  // Unlike the video, no 100-twip gap is kept before the sidebar.
  const int left = bandLeft + (context_.Control("Sidebar").x() * kTwips - bandLeft - width) / 2;
  const int top0 = band.y() * kTwips + HeadlineHeight(context_) + 100;
  // The space ends above the slider's height, a 200-twip margin and the status bar.
  const int limit = context_.WindowHeight() - Rotator().height() * kTwips - 200 - context_.statusBarHeight();
  window.setGeometry(Px(left), Px(top0 + (limit - top0 - height) / 2), Px(width), Px(height));
}

// Along the bottom, from the headline's left edge to just short of the sidebar.
void ModelView::PlacePanel() {
  const QWidget& band = context_.Control("BackHead");
  const QWidget& sidebar = context_.Control("Sidebar");
  QWidget& panel = context_.Control("Panel3D");
  // The panel is placed in pixels, ending 100 twips short of the sidebar.
  const int width = sidebar.x() - band.x() - Px(100);
  panel.setGeometry(band.x(), sidebar.y() + sidebar.height() - Px(15) - kPanelHeight, width, kPanelHeight);
  // The slider starts after the left button's space and leaves 120 twips for the right button.
  Rotator().setGeometry(kRotatorLeft, Px(75), width - kRotatorLeft - Px(120), kButtonSize);
}

// Setting the value it already has emits no valueChanged, so the model is not asked for the same
// frame again.
void ModelView::Turn(int frame) { Rotator().setValue(frame); }

void ModelView::OpenMenu(QPoint at) {
  moreInfoLink_ = model_.GetLink(at.x(), at.y(), false);
  // A link of 0 means none: the info item and its separator are then hidden and the menu has no
  // default.
  const bool info = moreInfoLink_ != 0;
  moreInfo_->setVisible(info);
  menu_->actions().at(1)->setVisible(info);
  menu_->setDefaultAction(info ? moreInfo_ : nullptr);
  const QWidget& window = context_.Control("AviContainer");
  // Adding the border offset back turns inside-border coordinates into the window's own before
  // mapping them to the screen.
  menu_->popup(window.mapToGlobal(at + window.contentsRect().topLeft()));
}

// The frame is drawn again once when another window comes to the front, and
// once when the main window is active again.
void ModelView::TriTimer() {
  const bool active = context_.surface.window()->isActiveWindow();
  // Inactive and not yet redrawn: draw and set the mark. Active with the mark set: draw again and
  // clear it; every other tick sends nothing.
  if (active == repainted_) {
    context_.mci.SendMci("Update AVI hdc " + std::to_string(windowHandle_));
    repainted_ = !active;
  }
}

// Spots are measured inside the window's border, as the frames are drawn.
bool ModelView::eventFilter(QObject* watched, QEvent* event) {
  // Before a model is open or after it closes, events pass through untouched.
  if (!shown_) return false;
  const auto inside = [watched](const QMouseEvent* mouse) {
    // With a 2-pixel border, a click at (12, 7) becomes (10, 5).
    return mouse->position().toPoint() - static_cast<QWidget*>(watched)->contentsRect().topLeft();
  };
  if (event->type() == QEvent::MouseMove) {
    const QPoint at = inside(static_cast<QMouseEvent*>(event));
    model_.MouseMove(at.x(), at.y());
  } else if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = inside(mouse);
    // The left button hands the point to model_ with true, any other button opens the menu.
    if (mouse->button() == Qt::LeftButton)
      model_.GetLink(at.x(), at.y(), true);
    else
      OpenMenu(at);
  }
  // Nothing is swallowed; the window still gets every event.
  return false;
}

}  // namespace views
