#include "app/forms/formmain.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <cmath>

#include "app/forms/mainmenu.h"
#include "app/forms/sidebarwidget.h"
#include "app/forms/toolkitpanel.h"
#include "app/forms/viewcontrols.h"

namespace app {
namespace {

// The search tool opens when the pointer comes this close to the left edge.
constexpr int kAutoExpandZone = 100;

class BackgroundView : public QWidget {
 public:
  BackgroundView(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName("Background");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.drawImage(0, 0, picture_);
  }

 private:
  const QImage& picture_;
};

}  // namespace

FormMain::FormMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("FormMain");
  // Smaller than this the search tool and the sidebar would overlap.
  setMinimumSize(640, 480);
  auto* surface = new BackgroundView(background_, this);
  surface->setFocusPolicy(Qt::ClickFocus);
  setCentralWidget(surface);
  surface->installEventFilter(this);
  // Letters typed anywhere over the window, whichever control has the focus.
  QApplication::instance()->installEventFilter(this);
  BuildMainMenu(*menuBar());
  CreateViewControls(*surface);
  sidebar_ = new SidebarWidget(surface);
  toolKit_ = new ToolKitPanel(surface);
  toolKit_->move(-Px(kToolKitWidth), 0);
  BuildStatusBar();
  connect(toolKit_, &ToolKitPanel::CloseClicked, this, [this] {
    PlayUiSound(kUiSoundSearchTool);
    CloseSearchTool();
  });
  connect(MenuItem("menuDateiSuch"), &QAction::triggered, this, &FormMain::ToggleSearchTool);
  connect(MenuItem("menuDateiQuit"), &QAction::triggered, this, &FormMain::close);
  // The tip box was sized for 96 dpi; elsewhere a smaller font keeps its text inside.
  if (logicalDpiX() != 96) surface->findChild<QWidget*>("QuickTip")->setFont(QFont("Small Fonts", 6));
  auto* outline = surface->findChild<QTreeWidget*>("Outline");
  connect(outline, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { OutlineClicked(item->data(0, Qt::UserRole).toInt()); });
}

void FormMain::BuildStatusBar() {
  statusBar()->setObjectName("StatusBar");
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(statusBar());
    panels_[i]->setObjectName(QString("Panel%1").arg(i + 1));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(panels_[i], i == 2 ? 0 : 1);
  }
  panels_[2]->setMinimumWidth(120);
}

QAction* FormMain::MenuItem(const char* name) const { return menuBar()->findChild<QAction*>(name); }

void FormMain::CheckFontSize(int size) {
  for (const char* item : {"menuFontSmall", "menuFontMedium", "menuFontLarge"}) {
    QAction* action = MenuItem(item);
    action->setChecked(action->data().toInt() == size);
  }
}

void FormMain::SetBackground(QImage picture) {
  background_ = std::move(picture);
  centralWidget()->update();
}

bool FormMain::IsSearchToolOpen() const { return toolKit_->x() == 0; }

void FormMain::OpenSearchTool() {
  if (IsSearchToolOpen()) return;
  PlayUiSound(kUiSoundSearchTool);
  ShowSearchTool();
}

void FormMain::ShowSearchTool() {
  toolKit_->raise();
  toolKit_->move(0, 0);
  if (toolKit_->SuchMich()->isVisible()) toolKit_->SuchMich()->setFocus();
}

void FormMain::CloseSearchTool() {
  if (!IsSearchToolOpen()) return;
  // Letters typed from now on belong to the window (quick search), not to a
  // box of the parked tool.
  if (toolKit_->isAncestorOf(QApplication::focusWidget())) centralWidget()->setFocus();
  toolKit_->move(-toolKit_->width(), 0);
  update();
}

void FormMain::ToggleSearchTool() {
  // Only the opening is heard: closing from the menu is silent.
  if (IsSearchToolOpen()) CloseSearchTool();
  else OpenSearchTool();
}

void FormMain::ShowStatus(const QString& text) {
  statusBar()->showMessage(text);
  statusBar()->repaint();
}

void FormMain::ClearStatus() { statusBar()->clearMessage(); }

void FormMain::SetStatusPanel(int n, const QString& text) { panels_[n - 1]->setText(text); }

QString FormMain::StatusPanel(int n) const { return panels_[n - 1]->text(); }

void FormMain::PlayUiSound(int sound) const {
  if (playUiSound_) playUiSound_(sound);
}

void FormMain::OutlineClicked(int headingTop) {
  PlayUiSound(kUiSoundClick);
  auto* scroll = centralWidget()->findChild<QScrollBar*>("Scroll");
  scroll->setValue(std::min(static_cast<int>(std::lround(headingTop / 30.0)), scroll->maximum()));
}

void FormMain::ApplyLayout() {
  if (isMinimized()) return;
  QWidget* surface = centralWidget();
  LayoutInput in;
  in.statusBarHeight = statusBar()->height() * kTwipsPerPixel;
  in.innerWidth = surface->width() * kTwipsPerPixel;
  in.innerHeight = surface->height() * kTwipsPerPixel + in.statusBarHeight;
  in.suchMichHeight = toolKit_->SuchMich()->sizeHint().height() * kTwipsPerPixel;
  in.listRowTextHeight = QFontMetrics(toolKit_->font()).height() * kTwipsPerPixel;
  in.listBorder = 2 * toolKit_->findChild<QFrame*>("Liste")->frameWidth() * kTwipsPerPixel;
  if (auto* tour = toolKit_->findChild<QLabel*>("ChannelCont"); tour && !tour->pixmap().isNull())
    in.channelContHeight = tour->pixmap().height() * kTwipsPerPixel;
  layout_ = ComputeMainLayout(in);
  const Box& b = layout_.sidebar;
  sidebar_->setGeometry(Px(b.left), Px(b.top), Px(b.width), Px(b.height));
  toolKit_->ApplyLayout(layout_);
  if (!IsSearchToolOpen()) toolKit_->move(-toolKit_->width(), 0);
  emit Relaid();
  update();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakesLetter(watched, *static_cast<QKeyEvent*>(event))) return true;
  // Kept from the text box, the override stays unaccepted and the menu's shortcut fires.
  if (event->type() == QEvent::ShortcutOverride && KeepsBackShortcut(watched, *static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == centralWidget()) {
    if (event->type() == QEvent::Resize) ApplyLayout();
    if (event->type() == QEvent::MouseMove && autoExpand_ &&
        static_cast<QMouseEvent*>(event)->position().x() * kTwipsPerPixel < kAutoExpandZone)
      OpenSearchTool();
  }
  return QMainWindow::eventFilter(watched, event);
}

bool IsQuickSearchLetter(const QKeyEvent& key) {
  if (key.text().size() != 1 || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  const QChar c = key.text().front();
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == QChar(0xE4) || c == QChar(0xF6) ||
         c == QChar(0xFC);
}

bool FormMain::TakesLetter(QObject* receiver, const QKeyEvent& key) {
  // Text boxes keep what is typed into them; any other control of the window
  // (the outline, the article, the sidebar) hands a letter to the quick search.
  const auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr || widget->window() != this || IsSearchToolOpen() || !IsQuickSearchLetter(key) ||
      qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
    return false;
  emit LetterTyped(key.text());
  return true;
}

bool FormMain::KeepsBackShortcut(QObject* receiver, const QKeyEvent& key) const {
  // A text box takes Ctrl+Z as its own undo; the menu binds it to "&Retour",
  // which wins while it is enabled.
  const auto* edit = qobject_cast<const QLineEdit*>(receiver);
  const QAction* back = MenuItem("menuEditBack");
  return edit != nullptr && edit->window() == this && back->isEnabled() &&
         back->shortcut().matches(QKeySequence(key.keyCombination())) == QKeySequence::ExactMatch;
}

void FormMain::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return;
    case Qt::Key_Escape:
      CloseSearchTool();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void FormMain::closeEvent(QCloseEvent* event) {
  emit Unloading();
  event->accept();
}

}  // namespace app
