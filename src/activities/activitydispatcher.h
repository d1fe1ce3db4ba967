#pragma once
// Turns the activity numbers of hyperpage spots and article links into what
// they ask for: a view of the viewer, a step of the poem generator, or a
// program of the disc or of the installation folder.
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "activities/activitytable.h"
#include "activities/poemgenerator.h"
#include "activities/programrunner.h"
#include "views/mediafolders.h"

namespace activities {

// What the activities ask of the rest of the viewer.
struct ActivityHooks {
  std::function<void()> openSearchTool;
  std::function<void()> goBack;
  std::function<void()> contextHelp;
  std::function<void()> showStartPage;
  std::function<void(std::int32_t ident)> showIdent;
  // Shows an article (type 1) made in memory; both texts cp1252, the title
  // cut to its field.
  std::function<void(const std::string& title, const std::string& body)> showArticle;
  // Before a program of the disc runs: the page down, the search tool parked,
  // the window repainted. After it: the page of the current document afresh.
  std::function<void()> takePageDown;
  std::function<void()> showPageAgain;
  std::function<void()> stopMedia;
  // The media name of the current document (cp1252, as stored).
  std::function<std::string()> currentMediaName;
  // Ends the viewer through its normal shutdown.
  std::function<void()> endViewer;
  // Every quiz number: 6, 100, 110 to 112, 115 to 120.
  std::function<void(int number)> quiz;
};

// The folders the activities find their programs and the poem file in; each
// ends in a separator and is read when an activity runs.
struct ActivityFolders {
  const std::string& dataFolder;
  const std::string& programFolder;
  const views::MediaFolders& media;
};

class ActivityDispatcher : public QObject {
  Q_OBJECT
 public:
  ActivityDispatcher(QWidget* window, ActivityFolders folders, ActivityHooks hooks);

  // A number the table does not hold does nothing.
  void RunActivity(int number);
  // Runs the program `name` ("x" or "x.exe") of the activity folder and waits
  // for it; the page comes back afterwards. A name that would leave the folder
  // runs nothing.
  void RunActivityProgram(const std::string& name);

  // The words chosen on the selection pages so far (cp1252).
  const PoemWords& poemWords() const { return words_; }
  ProgramRunner& runner() { return runner_; }

 private:
  void Run(const Activity& activity);
  void MakePoemOfStyle(std::string_view style);
  void RunZenvo();
  void StartStarChart();

  QWidget* window_;
  ActivityFolders folders_;
  ActivityHooks hooks_;
  ProgramRunner runner_;
  PoemWords words_;
  std::function<double()> random_;
};

}  // namespace activities
