/*
 * Activity numbers are turned into actions: RunActivity looks the number up in the table, and Run
 * switches on its kind. Most kinds just call one of the hooks. The program kinds start outside
 * processes, either waiting for them or running beside the viewer. The three choice kinds store a
 * word in words_, and a later poem request reads those words back, together with the user's name
 * and the poem file. The random source is made once and shared by every poem.
 */
#include "activities/activitydispatcher.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <chrono>
#include <random>

#include "activities/programpath.h"
#include "common/cp1252.h"
#include "common/letters.h"
#include "common/stringtable.h"
#include "tools/forms/formunit.h"

namespace activities {
namespace {

constexpr const char* kPoemFileName = "varelo99.gdg";
constexpr const char* kStarChart = "Astrova";
constexpr const char* kZenvo = "zenvo";

// Loads a resource string and reads its bytes as UTF-8.
QString Text(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }
QString FromCp1252(std::string_view text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

// The engine sits in a shared_ptr so that the returned std::function can be copied and every copy
// draws from one sequence. A fresh distribution on each call gives values in [0, 1).
std::function<double()> TimeSeededRandom() {
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

// The random source is seeded only here, so successive poems continue one sequence rather than
// restarting it.
ActivityDispatcher::ActivityDispatcher(QWidget* window, ActivityFolders folders, ActivityHooks hooks)
    : window_(window), folders_(folders), hooks_(std::move(hooks)), runner_(window), random_(TimeSeededRandom()) {}

void ActivityDispatcher::RunActivity(int number) { Run(LookUpActivity(number)); }

void ActivityDispatcher::Run(const Activity& activity) {
  switch (activity.kind) {
    case ActivityKind::OpenSearchTool: hooks_.openSearchTool(); break;
    case ActivityKind::GoBack: hooks_.goBack(); break;
    case ActivityKind::ContextHelp: hooks_.contextHelp(); break;
    case ActivityKind::ShowStartPage: hooks_.showStartPage(); break;
    case ActivityKind::RunProgram: RunActivityProgram(std::string(activity.word)); break;
    case ActivityKind::StartStarChart: StartStarChart(); break;
    case ActivityKind::RunZenvo: RunZenvo(); break;
    case ActivityKind::MakePoem: MakePoemOfStyle(activity.word); break;
    case ActivityKind::ChooseColour:
    case ActivityKind::ChooseSeason:
    case ActivityKind::ChooseWeather: {
      // Picks which of the stored words the choice overwrites; choosing again of the same kind
      // replaces the earlier word. After that, the selection page whose ident the table gave is
      // shown again.
      std::string& word = activity.kind == ActivityKind::ChooseColour   ? words_.colour
                          : activity.kind == ActivityKind::ChooseSeason ? words_.season
                                                                        : words_.weather;
      word = activity.word;
      hooks_.showIdent(activity.ident);
      break;
    }
    // This is the only hook checked before it is called; every other hook must be set.
    case ActivityKind::Quiz:
      if (hooks_.quiz) hooks_.quiz(activity.ident);
      break;
    case ActivityKind::UnitConverter: tools::FormUnit(folders_.dataFolder, window_).exec(); break;
    case ActivityKind::None: break;
  }
}

// When ProgramPath gives nothing, the page is left untouched. Otherwise the page is taken down
// before the blocking run and shown again only after the program ends.
void ActivityDispatcher::RunActivityProgram(const std::string& name) {
  const auto path = ProgramPath(folders_.media.InterFolder, name);
  if (!path) return;
  hooks_.takePageDown();
  runner_.RunAndWait(QString::fromStdString(*path));
  hooks_.showPageAgain();
}

void ActivityDispatcher::StartStarChart() {
  // It runs beside the viewer; a chart that does not start is no matter.
  const QString folder = QString::fromStdString(folders_.media.InterFolder);
  // The folder is also the working directory. The result of the start is ignored.
  QProcess::startDetached(folder + kStarChart, {}, folder);
}

void ActivityDispatcher::RunZenvo() {
  // Media stops before the question, so it stays stopped even when the user declines.
  hooks_.stopMedia();
  if (QMessageBox::warning(window_, Text(common::kStrTitle), Text(common::kStrZenvoConfirm),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  QStringList arguments;
  std::string stored = hooks_.currentMediaName();
  // The stored name is cut at its first NUL and trimmed. When nothing is left, the program starts
  // without an argument.
  if (const auto nul = stored.find('\0'); nul != std::string::npos) stored.resize(nul);  // none stored
  const std::string_view media = common::TrimBlanks(stored);
  if (!media.empty()) arguments << FromCp1252(media);
  // The viewer ends only once the program runs: a failed start leaves it as it was.
  if (QProcess::startDetached(QString::fromStdString(folders_.programFolder) + kZenvo, arguments)) {
    hooks_.endViewer();
  } else {
    QMessageBox::critical(window_, Text(common::kStrTitle), Text(common::kStrZenvoFailed));
  }
}

void ActivityDispatcher::MakePoemOfStyle(std::string_view style) {
  bool accepted = false;
  const QString name = QInputDialog::getText(window_, "Gedichtgenerator",
                                             "Bitte geben Sie den Namen Ihrer Angebeteten ein:",
                                             QLineEdit::Normal, {}, &accepted);
  // A cancelled name dialog makes no poem.
  if (!accepted) return;
  // The name goes into a copy, so it never stays in words_ for later poems.
  PoemWords words = words_;
  words.name = common::Utf8ToCp1252Lossy(name.toStdString());
  const std::string poem = MakePoem(ReadPoemFile(folders_.dataFolder + kPoemFileName), words,
                                    std::string(style), random_);
  hooks_.showArticle("F\xfcr " + words.name, "<EM+>" + poem + "<EM->");
}

}  // namespace activities
