/*
 * Dialog that fetches article files from a server into a chosen folder. Three tabs switch among an
 * assistant panel that starts the transfer, a web panel that opens the publisher's site in a
 * browser, and a folder panel with drive and folder lists. A fourth panel, reached only from code,
 * shows progress. StartTransfer hands the server settings and the chosen folder to run_. While a
 * run is on, the tabs, OK and Cancel are disabled, the cursor is busy and reject does nothing.
 * StepStarted, ArticleStarted and BytesTransferred update the progress panel; Ended restores the
 * dialog and reports the outcome.
 */
#include "app/forms/forminternet.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTabBar>
#include <QUrl>

#include "app/forms/folderlistbox.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "common/settings.h"
#include "update/internetfolder.h"

namespace app {
namespace {

// Help topic shown by the help button and by a plain Esc.
constexpr int kHelpTopic = 502;
// The animation strip holds five 32-pixel tiles stacked vertically.
constexpr int kTile = 32;
constexpr int kTiles = 5;
constexpr int kTransferPanel = 3;  // the fifth panel, after the three of the tabs
const char* const kPublisherSite = "https://www.norvane.example/savoria99/";
// Captions of the four transfer steps, in the order SetBoldStep numbers them 1 to 4.
const char* const kStepTexts[] = {"Connexion...", "Inscription...", "Recherche...", "Copie..."};

// Labels wrap and align top-left so several lines of resource text fit in the fixed rectangles.
QLabel* Label(const QString& text, QWidget* parent, const QRect& place, const char* name = "") {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  return label;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent, const QRect& place) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(place);
  // No button becomes the default when it takes focus, so only OK answers Enter.
  button->setAutoDefault(false);
  return button;
}

// A screen on the left, the world on the right and a packet travelling
// between them: tile k shows the packet at the k-th of five places.
QImage AnimationStrip() {
  // A 32 × 160 transparent image; ShowFrame cuts one tile out of it.
  QImage strip(kTile, kTile * kTiles, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < kTiles; ++k) {
    const int top = k * kTile;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
    painter.drawRect(1, top + 9, 9, 8);
    painter.setBrush(QColor(0x20, 0x60, 0xc0));
    painter.drawEllipse(QRectF(20.5, top + 7.5, 10, 10));
    painter.setPen(Qt::NoPen);
    // Each tile draws five packet marks two pixels apart from x 11. Mark k is red and 4 pixels
    // tall from y 20; the others are grey and 2 pixels tall from y 22. Tile 2, for example, has
    // its red mark at x 15.
    for (int place = 0; place < kTiles; ++place) {
      painter.setBrush(place == k ? QColor(0xe0, 0x20, 0x20) : QColor(0x80, 0x80, 0x80));
      painter.drawRect(11 + place * 2, top + (place == k ? 20 : 22), 2, place == k ? 4 : 2);
    }
  }
  return strip;
}

// The volume that holds `folder`, as the drive list names it.
QString DriveOf(const QString& folder) { return QStorageInfo(folder).rootPath(); }

}  // namespace

FormInternet::FormInternet(const std::string& folder, update::ServerSettings server, platform::FtpTransfer& transfer,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      server_(std::move(server)),
      run_(transfer, *this),
      tabs_(new QTabBar(this)),
      panels_(new QStackedWidget(this)),
      strip_(AnimationStrip()),
      animTimer_(this) {
  setObjectName("FormInternet");
  setWindowTitle("Connexion Internet");
  setFixedSize(420, 318);
  tabs_->setObjectName("TabPanel");
  for (const char* tab : {"Assistant", "Web", "Dossier"}) tabs_->addTab(tab);
  tabs_->setGeometry(8, 8, 404, 26);
  panels_->setGeometry(8, 34, 404, 230);
  panels_->setFrameShape(QFrame::StyledPanel);
  // The order fixes the indices: 0 assistant, 1 web, 2 folder, 3 transfer. The first three match
  // the tab indices that the connection below relies on.
  for (QWidget* panel : {AssistantPanel(), WebPanel(), FolderPanel(), TransferPanel()}) panels_->addWidget(panel);
  connect(tabs_, &QTabBar::currentChanged, panels_, &QStackedWidget::setCurrentIndex);
  AddButtons();
  animTimer_.setObjectName("AnimTimer");
  animTimer_.setInterval(500);
  connect(&animTimer_, &QTimer::timeout, this, &FormInternet::Animate);
  // Tile 0 is shown so the animation label is not empty before the first transfer.
  ShowFrame(0);

  // An existing folder is listed; one that cannot be made gives way to the
  // nearest folder above it that exists.
  update::EnsureFolder(folder);
  QDir start(QString::fromStdString(folder));
  // cdUp fails at the top level, which ends the loop even when no level exists.
  while (!start.exists() && start.cdUp()) {}
  FillDrives(start.absolutePath());
  inetDir_->SetPath(start.absolutePath());
  if (parent) move(parent->geometry().topLeft() + QPoint(13, 53));  // 200 x 800 twips
}

FormInternet::~FormInternet() {
  // Balances the override cursor from StartTransfer when the dialog goes away during a run and
  // Ended never restored it.
  if (run_.Running()) QApplication::restoreOverrideCursor();
}

QWidget* FormInternet::AssistantPanel() {
  auto* panel = new QWidget;
  Label(ResString(common::kStrInetStart), panel, {12, 12, 380, 160}, "ftpStatus");
  connect(Button("&Démarrer", "StartFTP", panel, {292, 190, 100, 28}), &QPushButton::clicked, this,
          &FormInternet::StartTransfer);
  return panel;
}

QWidget* FormInternet::WebPanel() {
  auto* panel = new QWidget;
  Label(ResString(common::kStrInetWelcome), panel, {12, 12, 380, 160}, "Willkommen");
  connect(Button("&Connecter", "Connect", panel, {292, 190, 100, 28}), &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(kPublisherSite)); });
  return panel;
}

QWidget* FormInternet::FolderPanel() {
  auto* panel = new QWidget;
  Label(ResString(common::kStrInetFolderHint), panel, {12, 8, 380, 34}, "Anleitung");
  Label("Chemin actuel :", panel, {12, 46, 100, 20});
  actualPath_ = new QLineEdit(panel);
  actualPath_->setObjectName("ActualPath");
  actualPath_->setReadOnly(true);
  actualPath_->setFocusPolicy(Qt::NoFocus);
  actualPath_->setStyleSheet("background: #c0c0c0;");
  actualPath_->setGeometry(112, 44, 280, 22);
  inetDir_ = new FolderListBox(panel);
  inetDir_->setObjectName("InetDir");
  inetDir_->setGeometry(12, 72, 380, 104);
  connect(inetDir_, &FolderListBox::PathChanged, this, &FormInternet::FolderChosen);
  inetDrive_ = new QComboBox(panel);
  inetDrive_->setObjectName("InetDrive");
  inetDrive_->setGeometry(12, 182, 380, 24);
  connect(inetDrive_, &QComboBox::activated, this, &FormInternet::DriveChosen);
  filesFound_ = Label({}, panel, {12, 208, 380, 18}, "FilesFound");
  return panel;
}

QWidget* FormInternet::TransferPanel() {
  auto* panel = new QWidget;
  albern_ = new QLabel(panel);
  albern_->setObjectName("Albern");
  albern_->setGeometry(12, 12, kTile, kTile);
  // Status1 to Status4, 22 pixels apart.
  for (int step = 0; step < 4; ++step) {
    steps_[static_cast<std::size_t>(step)] = Label(kStepTexts[step], panel, {60, 12 + step * 22, 200, 20},
                                                   QString("Status%1").arg(step + 1).toUtf8().constData());
  }
  statistics_ = new QGroupBox("Statistiques", panel);
  statistics_->setObjectName("Statistiques");
  statistics_->setGeometry(12, 104, 380, 84);
  Label("Transmission de :", statistics_, {10, 20, 120, 18});
  currentFile_ = Label({}, statistics_, {130, 20, 240, 36}, "CurrentFile");
  Label("Octets transmis :", statistics_, {10, 58, 120, 18});
  progress_ = Label({}, statistics_, {130, 58, 240, 18}, "Progress");
  // Hidden until ArticleStarted reports the first article.
  statistics_->hide();
  stop_ = Button("&Annuler", "StopFTP", panel, {292, 194, 100, 28});
  connect(stop_, &QPushButton::clicked, this, &FormInternet::StopTransfer);
  return panel;
}

void FormInternet::AddButtons() {
  connect(Button("A&ide", "btnHelp", this, {8, 280, 96, 28}), &QPushButton::clicked, this, &FormInternet::ShowHelp);
  cancel_ = Button("&Annuler", "ICancel", this, {212, 280, 96, 28});
  // Calls done directly, so the Cancel button bypasses the reject override below.
  connect(cancel_, &QPushButton::clicked, this, [this] { done(Rejected); });
  ok_ = Button("OK", "IOK", this, {316, 280, 96, 28});
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// The folder is read back from the path box, in the form FolderChosen wrote it there, with a
// trailing separator.
std::string FormInternet::Folder() const { return actualPath_->text().toStdString(); }

// The mounted volumes, the one that holds `folder` chosen.
void FormInternet::FillDrives(const QString& folder) {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid()) roots << volume.rootPath();
  // The start folder's volume is added even when it is not among the mounted volumes, so the
  // selection below always finds it.
  lastGoodDrive_ = DriveOf(folder);
  if (!roots.contains(lastGoodDrive_)) roots << lastGoodDrive_;
  roots.sort();
  for (const QString& root : roots) inetDrive_->addItem(root, root);
  inetDrive_->setCurrentIndex(inetDrive_->findData(lastGoodDrive_));
}

// A missing or unreadable drive brings a warning and puts the list back to the last drive that
// worked. Otherwise the folder list moves to the new drive's root.
void FormInternet::DriveChosen(int index) {
  const QString root = inetDrive_->itemData(index).toString();
  const QDir drive(root);
  if (!drive.exists() || !drive.isReadable()) {
    QMessageBox::warning(this, ResString(common::kStrTitle), ResString(common::kStrDriveUnreadable));
    inetDrive_->setCurrentIndex(inetDrive_->findData(lastGoodDrive_));
    return;
  }
  lastGoodDrive_ = root;
  inetDir_->SetPath(root);
}

void FormInternet::FolderChosen(const QString& folder) {
  actualPath_->setText(QString::fromStdString(common::WithTrailingSeparator(folder.toStdString())));
  // Only files directly in the folder that match *.lxp count; the hint turns grey when there are
  // none.
  const bool found = !QDir(folder).entryList({"*.lxp"}, QDir::Files).isEmpty();
  filesFound_->setText(ResString(found ? common::kStrArticleFilesFound : common::kStrNoArticleFiles));
  filesFound_->setStyleSheet(found ? "color: black;" : "color: #808080;");
}

void FormInternet::ShowPanel(int panel) {
  panels_->setCurrentIndex(panel);
  // The transfer panel has no tab, so the tab bar keeps its last tab while that panel is shown.
  if (panel < kTransferPanel) tabs_->setCurrentIndex(panel);
}

void FormInternet::StartTransfer() {
  // A second start while a run is on is ignored.
  if (run_.Running()) return;
  stop_->setEnabled(true);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  for (QWidget* control : std::initializer_list<QWidget*>{tabs_, ok_, cancel_}) control->setEnabled(false);
  frame_ = 0;
  direction_ = 1;
  ShowFrame(0);
  animTimer_.start();
  SetBoldStep(0);
  ShowPanel(kTransferPanel);
  run_.Start(server_, Folder());
}

void FormInternet::StopTransfer() {
  if (!run_.Running()) return;
  stop_->setEnabled(false);
  // The cursor becomes a wait cursor while the run winds down; Ended restores it.
  QApplication::changeOverrideCursor(Qt::WaitCursor);
  run_.Stop();
}

// The frames run 1, 2, 3, 4, 3, 2, 1, 0, 1, ...
void FormInternet::Animate() {
  // Reaching 5 turns back to 3 and reaching −1 turns to 1, so each end tile is shown once per
  // sweep rather than twice.
  frame_ += direction_;
  if (frame_ == kTiles) {
    frame_ = 3;
    direction_ = -1;
  } else if (frame_ == -1) {
    frame_ = 1;
    direction_ = 1;
  }
  ShowFrame(frame_);
}

void FormInternet::ShowFrame(int frame) {
  albern_->setPixmap(QPixmap::fromImage(strip_.copy(0, frame * kTile, kTile, kTile)));
}

// Step 1..4 in bold, the others normal; 0 makes them all normal.
void FormInternet::SetBoldStep(int step) {
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    QFont font = steps_[i]->font();
    // i counts from 0 and steps from 1, so step 0 matches no label.
    font.setBold(static_cast<int>(i) + 1 == step);
    steps_[i]->setFont(font);
  }
}

void FormInternet::ShowHelp() {
  if (help_) help_(kHelpTopic);
}

// Esc calls the help, as the help button is the dialog's cancel button.
void FormInternet::keyPressEvent(QKeyEvent* event) {
  // Esc with any modifier held goes to the base handler, which calls reject.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FormInternet::reject() {
  // While a run is on this does nothing, so neither Esc nor the window's close button can close
  // the dialog mid-transfer.
  if (!run_.Running()) QDialog::reject();
}

void FormInternet::StepStarted(int step) { SetBoldStep(step); }

void FormInternet::ArticleStarted(const std::string& description) {
  // Descriptions arrive in Windows-1252 and are converted before display.
  currentFile_->setText(QString::fromStdString(common::Cp1252ToUtf8(description)));
  progress_->setText("0");
  statistics_->show();
}

void FormInternet::BytesTransferred(std::int64_t bytes) { progress_->setText(QString::number(bytes)); }

void FormInternet::Ended(update::Outcome outcome, int fetched) {
  QApplication::restoreOverrideCursor();
  SetBoldStep(0);
  statistics_->hide();
  animTimer_.stop();
  for (QWidget* control : std::initializer_list<QWidget*>{tabs_, ok_, cancel_}) control->setEnabled(true);
  stop_->setEnabled(false);
  ShowPanel(0);
  // The outcome's numeric value is used directly as a resource string number. For kFetched, the
  // count and a closing string follow it: 3 files fetched gives that text, then "3", then the
  // closing string.
  QString text = ResString(static_cast<int>(outcome));
  if (outcome == update::Outcome::kFetched)
    text += QString::number(fetched) + ResString(common::kStrInetFetchedAfter);
  // Shown once the client's event that ended the run has returned.
  QTimer::singleShot(0, this, [this, text] { QMessageBox::information(this, ResString(common::kStrTitle), text); });
}

}  // namespace app
