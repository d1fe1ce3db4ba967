/*
 * The companion's dialog. BuildControls lays out fixed-position widgets and wires their signals.
 * The constructor then picks the start tab and fills the panel through ShowEntry, which asks
 * DayInHistory for the current tab's day and redraws the label, date line and article button.
 * Changing the tab calls ShowEntry again, with a newly drawn wording unless k is fixed. The
 * article button writes a favourite file into the hand-over folder and passes it to the open
 * callback. Closing saves the tab.
 */
#include "companion/forms/formtdh.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <chrono>

#include "app/forms/formhelp.h"
#include "common/favouritefile.h"
#include "common/numbers.h"
#include "common/runentry.h"
#include "common/settings.h"
#include "companion/companionsettings.h"
#include "companion/tdhstrings.h"

namespace companion {
namespace {

constexpr int kHelpTopic = 700;
constexpr const char* kHandOverName = "tdh.dbl";
// 8475 × 4380 twips at 15 twips per pixel.
constexpr int kWidth = 565;
constexpr int kHeight = 292;
// The order gives the tab numbers: index i is tab i + 1.
const char* const kTabNames[kTabCount] = {"Images", "Technique", "Arts et culture", "Histoire"};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Sets object name and absolute geometry together; every widget here is positioned by hand, not by
// a layout.
template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* name, int x, int y, int w) {
  return Place(new QPushButton(QString::fromUtf8(caption), parent), name, x, y, w, 25);
}

// A 1-pixel-high frame filled with the palette's window colour. Line1 is grey at y 259 and Line2
// is white at y 260, and together they draw an etched rule.
QFrame* Line(QWidget* parent, const char* name, int y, const QColor& colour) {
  auto* line = Place(new QFrame(parent), name, 8, y, kWidth - 16, 1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, colour);
  line->setPalette(palette);
  return line;
}

// A leaf of a wall calendar. Drawn rather than taken from the icon theme,
// whose lookup costs the start-up more than the whole window.
QPixmap CalendarPicture() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(3, 4, 25, 25);
  p.fillRect(4, 5, 24, 7, QColor(190, 30, 30));
  p.setPen(QColor(120, 120, 120));
  for (int y = 16; y <= 25; y += 4) p.drawLine(7, y, 24, y);
  return picture;
}

}  // namespace

bool DesktopOpen(const QUrl& url) {
  // Falls back to "gio open" with the local path only when Qt reports that it could not open the
  // URL.
  return QDesktopServices::openUrl(url) || QProcess::startDetached("gio", {"open", url.toLocalFile()});
}

// The runtime folder comes first. When there is none, a "varelo99" subfolder of the generic cache
// is used, and OpenArticle creates it when needed.
QString DefaultHandOverFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/varelo99";
}

FormTDH::FormTDH(platform::SettingsStore& settings, platform::Registry& registry, TdhOptions options,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings),
      registry_(registry),
      options_(std::move(options)),
      days_(settings),
      random_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  setObjectName("FormTDH");
  setWindowTitle("Savoria 1999");
  setFixedSize(kWidth, kHeight);
  BuildControls();
  // A --tab option wins over the stored setting.
  tab_ = options_.tab.value_or(StartTab(common::GetSetting(settings_, kTdhTabSetting)));
  {
    const QSignalBlocker quiet(tabPanel_);  // choosing the tab here is no change of tab
    tabPanel_->setCurrentIndex(tab_ - 1);
  }
  ShowEntry();
  // When a run entry already exists, click() checks the box and emits clicked(true).
  // StartTdhClicked then writes this program's current path into the entry again.
  if (!common::ReadRunEntry(registry_).empty()) startTdh_->click();
}

FormTDH::~FormTDH() = default;

void FormTDH::BuildControls() {
  auto* welcome = Place(new QLabel("Bienvenue", this), "Label1", 8, 2, 320, 40);
  welcome->setFont(QFont("MS Serif", 24));
  tabPanel_ = Place(new QTabBar(this), "TabPanel", 8, 44, kWidth - 16, 24);
  for (const char* name : kTabNames) tabPanel_->addTab(QString::fromUtf8(name));
  tabPanel_->setDrawBase(false);
  auto* panel = Place(new QWidget(this), "SSPanel1", 8, 68, kWidth - 16, 154);
  panel->setAutoFillBackground(true);
  QPalette tips = panel->palette();
  tips.setColor(QPalette::Window, tips.color(QPalette::ToolTipBase));
  tips.setColor(QPalette::WindowText, tips.color(QPalette::ToolTipText));
  panel->setPalette(tips);
  auto* image = Place(new QLabel(panel), "Image1", 8, 8, 32, 32);
  image->setPixmap(CalendarPicture());
  // The width of 10 is only a start: ShowEntry calls adjustSize after each new date line.
  logo_ = Place(new QLabel(panel), "logo", 48, 8, 10, 16);
  logo_->setFont(QFont("Arial", 10, QFont::Bold));
  schlag_ = Place(new QLabel(panel), "Schlag", 48, 30, kWidth - 16 - 56, 120);
  schlag_->setFont(QFont("Arial", 10));
  schlag_->setWordWrap(true);
  schlag_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  nachschlag_ = Button(this, "&Afficher l'article", "Nachschlag", 8, 228, 160);
  auto* help = Button(this, "A&ide", "Command2", 176, 228, 90);
  Line(this, "Line1", 259, QColor(128, 128, 128));
  Line(this, "Line2", 260, Qt::white);
  startTdh_ = Place(new QCheckBox(QString::fromUtf8("Afficher l'éphéméride à chaque ouverture de &session"), this),
                    "StartTDH", 8, 266, 400, 22);
  auto* closeIt = Button(this, "&Quitter", "CloseIT", kWidth - 98, 264, 90);
  // Without auto-default, Enter does not trigger Quitter.
  closeIt->setAutoDefault(false);
  connect(tabPanel_, &QTabBar::currentChanged, this, &FormTDH::ChangeTab);
  connect(nachschlag_, &QPushButton::clicked, this, &FormTDH::OpenArticle);
  connect(help, &QPushButton::clicked, this, &FormTDH::ShowHelp);
  connect(closeIt, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well
  connect(startTdh_, &QCheckBox::clicked, this, &FormTDH::StartTdhClicked);
}

// A fixed k from the options wins. Otherwise each call draws 0..4 anew, so every ShowEntry, and so
// every change of tab, may change the wording.
int FormTDH::DrawK() {
  if (options_.k) return *options_.k;
  return std::uniform_int_distribution<int>(0, kWordings - 1)(random_);
}

void FormTDH::ShowEntry() {
  const DayView view = days_.Show(options_.today, tab_, DrawK());
  logo_->setText(Utf8(view.DateLine));
  logo_->adjustSize();
  // A fault message takes the label's place and also sets document_ to 0, which disables the
  // article button.
  schlag_->setText(Utf8(days_.Fault().empty() ? view.Schlag() : days_.Fault()));
  document_ = days_.Fault().empty() ? view.Document : 0;
  nachschlag_->setEnabled(document_ != 0);
}

void FormTDH::ChangeTab(int index) {
  // Skips a repeated signal for the tab already shown, so the wording is not drawn again for
  // nothing.
  if (index + 1 == tab_) return;
  tab_ = index + 1;
  ShowEntry();
}

void FormTDH::OpenArticle() {
  if (document_ == 0) return;
  QDir().mkpath(options_.handOverFolder);
  const QString path = options_.handOverFolder + '/' + kHandOverName;
  try {
    // The favourite holds the current document_. The file is written again, in the same place, on
    // every click.
    common::WriteFavouriteFile(QFile::encodeName(path).toStdString(), {document_, 1, {}});
  } catch (const std::exception&) {
    QMessageBox::warning(this, windowTitle(),
                         QString::fromUtf8("Le fichier de transmission ne peut pas être écrit :\n") + path);
    return;
  }
  if (options_.open) options_.open(QUrl::fromLocalFile(path));
}

void FormTDH::ShowHelp() {
  // Created once, on first use, with the dialog as parent, and reused for later requests.
  if (!help_) help_ = new app::FormHelp(this);
  help_->ShowTopic(kHelpTopic);
}

void FormTDH::StartTdhClicked(bool checked) {
  // A key that cannot be written is not reported: the box is only a wish.
  common::WriteRunEntry(registry_, checked ? options_.programPath.toStdString() : std::string());
}

// Closing through Quitter, Esc or the title bar all end in done, so the tab is saved on every
// close. Sync writes it out before the dialog closes.
void FormTDH::done(int result) {
  common::SaveSetting(settings_, kTdhTabSetting, common::StrForm(tab_));
  settings_.Sync();
  QDialog::done(result);
}

}  // namespace companion
