/*
 * Non-modal help window that reads a topic file once, lists its topics on the left and shows one
 * topic's HTML on the right. The contents button, topic links, list clicks and the public calls
 * all go through ShowTopic. ShowTopic loads the file if needed, falls back to the contents topic
 * for unknown numbers and pushes the previous topic onto a history stack. Display alone sets the
 * current topic, the list selection and the back button's state. GoBack pops the history and calls
 * Display directly, so it pushes nothing.
 */
#include "app/forms/formhelp.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/installation.h"

namespace app {
namespace {

const char* const kCaption = "Aide de Savoria 1999";

// Beside the program in a build folder; in the shared folder once installed.
QString ProgramHelpFile() {
  // The name constant is converted with its explicit length, so it need not end in a null
  // character.
  const QString name =
      QString::fromUtf8(common::kHelpFileName.data(), static_cast<qsizetype>(common::kHelpFileName.size()));
  const QString beside = QCoreApplication::applicationDirPath() + "/" + name;
  if (QFile::exists(beside)) return beside;
  // Paths pass to and from the std::string helpers in the local file-name encoding rather than as
  // UTF-8.
  const auto shared = common::InstalledShareFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  return QFile::decodeName(shared.c_str()) + "/" + name;
}

// Empty when the file cannot be read. A file without the contents topic has
// nowhere to fall back to for unknown numbers, so it counts as damaged too.
std::vector<common::HelpTopic> ReadTopics(const QString& file) {
  // A read that throws and a file without the contents topic both give an empty list, which Load
  // treats as failure.
  try {
    auto topics = common::ReadHelpFile(QFile::encodeName(file).toStdString());
    if (common::FindHelpTopic(topics, common::kHelpContents)) return topics;
  } catch (const common::HelpFileError&) {
  }
  return {};
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// Only the widgets are built here; the help file is first read when a topic is asked for.
FormHelp::FormHelp(QWidget* owner, QString helpFile)
    : QWidget(owner, Qt::Window),
      helpFile_(helpFile.isEmpty() ? ProgramHelpFile() : std::move(helpFile)),
      list_(new QListWidget),
      text_(new QTextBrowser),
      back_(Button("&Précédent", "btnBack", this)) {
  setObjectName("FormHelp");
  setWindowTitle(kCaption);
  resize(760, 500);
  list_->setObjectName("TopicList");
  list_->setAccessibleName("Rubriques de l'aide");
  text_->setObjectName("TopicText");
  text_->setAccessibleName("Texte de la rubrique");
  // Clicked links go to FollowLink instead of being opened by the browser itself.
  text_->setOpenLinks(false);
  auto* contents = Button("&Sommaire", "btnContents", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* panes = new QSplitter(this);
  panes->addWidget(list_);
  panes->addWidget(text_);
  panes->setSizes({220, 540});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(panes);
  connect(contents, &QPushButton::clicked, this, &FormHelp::ShowContents);
  connect(back_, &QPushButton::clicked, this, &FormHelp::GoBack);
  connect(text_, &QTextBrowser::anchorClicked, this, &FormHelp::FollowLink);
  connect(list_, &QListWidget::currentRowChanged, this, &FormHelp::ChooseRow);
}

void FormHelp::ShowContents() { ShowTopic(common::kHelpContents); }

void FormHelp::ShowHelpOnHelp() { ShowTopic(common::kHelpOnHelp); }

void FormHelp::ShowTopic(int contextNumber) {
  if (!Load()) return;
  const common::HelpTopic* topic = common::FindHelpTopic(topics_, contextNumber);
  // Load succeeds only when the contents topic exists, so this fallback always finds a topic.
  if (!topic) topic = common::FindHelpTopic(topics_, common::kHelpContents);
  // current_ is 0 before the first display, so nothing is pushed then, and showing the topic
  // already on screen adds nothing either.
  if (current_ != 0 && current_ != topic->number) history_.push_back(current_);
  Display(*topic);
  show();
  raise();
  activateWindow();
}

bool FormHelp::Load() {
  // A failed read leaves topics_ empty, so every later call tries the file again and shows the
  // warning again until a read succeeds.
  if (!topics_.empty()) return true;
  topics_ = ReadTopics(helpFile_);
  if (topics_.empty()) {
    QMessageBox::warning(parentWidget(), kCaption,
                         "Le fichier d'aide varelo99.hlp est introuvable ou endommagé.");
    return false;
  }
  FillList();
  return true;
}

void FormHelp::FillList() {
  for (const auto& topic : topics_) {
    auto* item = new QListWidgetItem(QString::fromStdString(topic.title), list_);
    item->setData(Qt::UserRole, topic.number);
  }
}

void FormHelp::Display(const common::HelpTopic& topic) {
  current_ = topic.number;
  text_->setHtml("<h2>" + QString::fromStdString(topic.title).toHtmlEscaped() + "</h2>" +
                 QString::fromStdString(topic.html));
  // The topic is an element of topics_, and FillList added one row per topic in the same order, so
  // its index is its list row.
  const auto row = &topic - topics_.data();
  // Signals are blocked so that moving the selection does not call ChooseRow and re-enter
  // ShowTopic.
  const QSignalBlocker quiet(list_);
  list_->setCurrentRow(static_cast<int>(row));
  back_->setEnabled(!history_.empty());
}

void FormHelp::GoBack() {
  if (history_.empty()) return;
  const int previous = history_.back();
  history_.pop_back();
  // History holds only numbers of topics already shown, so this lookup finds them.
  Display(*common::FindHelpTopic(topics_, previous));
}

void FormHelp::FollowLink(const QUrl& link) {
  // Only "topic:" links are acted on, their path read as the number: "topic:300" shows topic 300,
  // and a non-numeric path gives 0.
  if (link.scheme() == "topic") ShowTopic(link.path().toInt());
}

void FormHelp::ChooseRow(int row) {
  // Row -1, which the list reports when it has no current row, is ignored.
  if (row >= 0) ShowTopic(list_->item(row)->data(Qt::UserRole).toInt());
}

}  // namespace app
