/*
 * Tests the activity dispatcher through hooks that append what they are asked to do to log_. Run
 * clears the log, runs one number and returns the log, so "" means no hook was called. Shell
 * scripts written into the temporary folders are run as the dispatcher's programs and leave their
 * output in files that the tests poll. WhenModalOpens answers each modal dialog the dispatcher
 * opens.
 */
#include "activities/activitydispatcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <thread>

#include "activities/poemfile.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace activities {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// The owner gets read, write and execute permission, so the script can be started directly through
// its #! line.
void WriteScript(const fs::path& file, const std::string& body) {
  testsupport::WriteFile(file, "#!/bin/sh\n" + body + "\n");
  fs::permissions(file, fs::perms::owner_all);
}

// The end of a script line that leaves its output in `file` all at once.
std::string Into(const fs::path& file) {
  return " > \"" + file.string() + ".part\" && mv \"" + file.string() + ".part\" \"" + file.string() + "\"";
}

// Waits for a file that a program started without waiting writes.
std::string AwaitFile(const fs::path& file) {
  // The wait lasts at most 250 × 20 ms, five seconds; after that, "(none)" makes the failed
  // expectation show that nothing came.
  for (int i = 0; i < 250 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return fs::exists(file) ? testsupport::ReadFile(file) : std::string("(none)");
}

// Every hook notes what it was asked to do.
class ActivityDispatcherTest : public ::testing::Test {
 protected:
  ActivityDispatcherTest() {
    // Programs 9 … 13 are looked up in inter_; data_ holds the poem file and program_ holds zenvo.
    media_.InterFolder = inter_.slash();
    dataFolder_ = data_.slash();
    programFolder_ = program_.slash();
    ActivityHooks hooks;
    hooks.openSearchTool = [this] { Note("search tool"); };
    hooks.goBack = [this] { Note("back"); };
    hooks.contextHelp = [this] { Note("help"); };
    hooks.showStartPage = [this] { Note("start page"); };
    hooks.showIdent = [this](std::int32_t ident) { Note("show " + std::to_string(ident)); };
    hooks.showArticle = [this](const std::string& title, const std::string& body) {
      Note("article " + title);
      body_ = body;
    };
    hooks.takePageDown = [this] { Note("page down"); };
    hooks.showPageAgain = [this] { Note("page again"); };
    hooks.stopMedia = [this] { Note("stop media"); };
    // The name has trailing blanks, yet the zenvo test expects zenvo to be passed only "ZEN01".
    hooks.currentMediaName = [] { return std::string("ZEN01   "); };
    hooks.endViewer = [this] { Note("end"); };
    hooks.quiz = [this](int number) { Note("quiz " + std::to_string(number)); };
    dispatcher_ = std::make_unique<ActivityDispatcher>(
        &window_, ActivityFolders{dataFolder_, programFolder_, media_}, std::move(hooks));
  }

  // Entries are joined with commas, so a sequence reads "page down, page again".
  void Note(const std::string& what) { log_ += (log_.empty() ? "" : ", ") + what; }
  std::string Run(int number) {
    log_.clear();
    dispatcher_->RunActivity(number);
    return log_;
  }

  TempFolder inter_, data_, program_;
  views::MediaFolders media_;
  std::string dataFolder_, programFolder_;
  QWidget window_;
  std::unique_ptr<ActivityDispatcher> dispatcher_;
  std::string log_;
  std::string body_;
};

TEST_F(ActivityDispatcherTest, EachNumberDoesWhatTheTableSays) {
  // Each poem-word range is checked at its ends: 200 … 207, 210 … 213 and 220 … 227 show 61130,
  // 61131 and 61132. The numbers outside the table include gaps between quiz numbers, such as 101
  // and 113.
  const struct {
    int number;
    const char* effect;
  } cases[] = {
      {1, "search tool"},     {3, "back"},           {4, "help"},           {121, "start page"},
      {200, "show 61130"},    {207, "show 61130"},   {210, "show 61131"},   {213, "show 61131"},
      {220, "show 61132"},    {227, "show 61132"},
      {6, "quiz 6"},          {100, "quiz 100"},     {110, "quiz 110"},     {112, "quiz 112"},
      {115, "quiz 115"},      {118, "quiz 118"},     {119, "quiz 119"},     {120, "quiz 120"},
      // Numbers outside the table.
      {0, ""},   {2, ""},   {8, ""},   {14, ""},  {-1, ""},  {99, ""},  {122, ""},  {208, ""},  {214, ""},
      {228, ""}, {233, ""}, {32767, ""}, {101, ""}, {109, ""}, {113, ""}, {114, ""},
  };
  // Each failure prints its number, since one loop checks all the cases.
  for (const auto& c : cases) EXPECT_EQ(Run(c.number), c.effect) << c.number;
}

TEST_F(ActivityDispatcherTest, FiveOpensTheUnitConverterOverTheWindow) {
  QString opened;
  testsupport::WhenModalOpens([&opened](QWidget* dialog) {
    opened = dialog->objectName();
    dialog->close();
  });
  // The converter uses no hook, so only the dialog's object name shows that it opened.
  EXPECT_EQ(Run(5), "");
  EXPECT_EQ(opened, "FormUnit");
}

TEST_F(ActivityDispatcherTest, LastChosenWordOfEachKindIsKept) {
  EXPECT_TRUE(dispatcher_->poemWords().colour.empty());
  // Colour and season each get two numbers, so the later one (203, 210) must be the one kept; 227
  // then replaces the weather word set by 222.
  for (int number : {222, 201, 213, 203, 210}) Run(number);
  EXPECT_EQ(dispatcher_->poemWords().colour, "blaugr\xfcnen");
  EXPECT_EQ(dispatcher_->poemWords().season, "Fr\xfchling");
  EXPECT_EQ(dispatcher_->poemWords().weather, "sch\xf6ner");
  Run(227);
  EXPECT_EQ(dispatcher_->poemWords().weather, "na\xdf" "kalter");
}

// The poem file holds one line per place for the matter-of-fact style, each
// with every placeholder.
TEST_F(ActivityDispatcherTest, PoemIsShownAsAnItalicArticleForTheName) {
  std::string file;
  // This writes twelve records, three stanzas of four lines, each naming every placeholder once.
  for (int stanza = 1; stanza <= 3; ++stanza)
    for (int line = 1; line <= 4; ++line) file += EncodePoemRecord({stanza, line, "zzz yyy www xxx", 3});
  testsupport::WriteFile(data_.path() / "varelo99.gdg", file);
  Run(206);  // green, season never chosen
  Run(221);
  testsupport::WhenModalOpens([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->windowTitle(), "Gedichtgenerator");
    input->setTextValue("Anne");
    input->accept();
  });
  // The name given in the dialog becomes the article's title.
  EXPECT_EQ(Run(232), "article F\xfcr Anne");
  // The season placeholder stays empty, which leaves two blanks between the colour word and the
  // weather word.
  const std::string line = "Anne gr\xfcnen  hei\xdf" "er\r\n";
  // Lines end in CR LF, each stanza is followed by an empty line, and the whole poem sits between
  // the emphasis markers.
  EXPECT_EQ(body_, "<EM+>" + line + line + line + line + "\r\n" + line + line + line + line + "\r\n" + line + line +
                       line + line + "\r\n<EM->");
}

TEST_F(ActivityDispatcherTest, StyleWithoutLinesGivesTheMessageAndACancelledNameNothing) {
  // No poem file is written in this test, so 230 finds no lines for its style.
  testsupport::WhenModalOpens([](QWidget* modal) {
    static_cast<QInputDialog*>(modal)->setTextValue("Paul");
    static_cast<QInputDialog*>(modal)->accept();
  });
  EXPECT_EQ(Run(230), "article F\xfcr Paul");
  EXPECT_EQ(body_, std::string("<EM+>") + kTooFewLines + "<EM->");
  // A rejected name dialog shows no article at all.
  testsupport::WhenModalOpens([](QWidget* modal) { static_cast<QInputDialog*>(modal)->reject(); });
  EXPECT_EQ(Run(231), "");
}

TEST_F(ActivityDispatcherTest, ProgramsOfTheActivityFolderRunAndThePageComesBack) {
  const struct {
    int number;
    const char* program;
  } cases[] = {{9, "pfehl_f"}, {10, "pbike_f"}, {11, "plinse_f"}, {12, "pblitz_f"}};
  for (const auto& c : cases) {
    // "$0" is the path the script was started by, so the file shows that each program is found by
    // name in the activity folder.
    WriteScript(inter_.path() / c.program, "echo \"$0\"" + Into(data_.path() / "ran"));
    // The page is taken down before the program runs and shown again afterwards.
    EXPECT_EQ(Run(c.number), "page down, page again") << c.number;
    EXPECT_EQ(AwaitFile(data_.path() / "ran"), inter_.slash() + c.program + "\n");
    // The file is removed so that the next case's AwaitFile waits for its own output.
    fs::remove(data_.path() / "ran");
  }
  // A program that is not there leaves at once, and the page comes back.
  fs::remove(inter_.path() / "pfehl_f");
  EXPECT_EQ(Run(9), "page down, page again");
}

TEST_F(ActivityDispatcherTest, NamesThatLeaveTheFolderRunNothing) {
  // The script lies in data_, outside the activity folder. The four names reach it through a
  // relative path or an absolute path, or are ".." or empty.
  WriteScript(data_.path() / "escape", "touch \"" + data_.path().string() + "/escaped\"");
  const std::string outside = "../" + data_.path().filename().string() + "/escape";
  for (const std::string& name : {outside, data_.path().string() + "/escape", std::string(".."), std::string()}) {
    log_.clear();
    // The method is called directly, without a number, so only the name decides what runs.
    dispatcher_->RunActivityProgram(name);
    EXPECT_EQ(log_, "") << name;
  }
  // Had any name run the script, this file would exist.
  EXPECT_FALSE(fs::exists(data_.path() / "escaped"));
}

TEST_F(ActivityDispatcherTest, StarChartStartsInItsFolderWithoutWaiting) {
  WriteScript(inter_.path() / "Astrova", "pwd" + Into(data_.path() / "cwd"));
  EXPECT_EQ(Run(13), "");
  // pwd shows that the working directory is the activity folder.
  EXPECT_EQ(AwaitFile(data_.path() / "cwd"), inter_.path().string() + "\n");
  fs::remove(inter_.path() / "Astrova");
  EXPECT_EQ(Run(13), "");  // a chart that cannot start is no matter
}

TEST_F(ActivityDispatcherTest, ZenvoAsksThenRunsWithTheMediaNameAndEndsTheViewer) {
  WriteScript(program_.path() / "zenvo", "echo \"$@\"" + Into(data_.path() / "args"));
  // Answering "No" still stops the media but runs nothing.
  testsupport::WhenModalOpens([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
  EXPECT_EQ(Run(7), "stop media");
  EXPECT_FALSE(fs::exists(data_.path() / "args"));
  testsupport::WhenModalOpens([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  EXPECT_EQ(Run(7), "stop media, end");
  // The media name reaches zenvo without its trailing blanks.
  EXPECT_EQ(AwaitFile(data_.path() / "args"), "ZEN01\n");
}

TEST_F(ActivityDispatcherTest, ZenvoThatCannotStartLeavesTheViewerRunning) {
  QString message;
  testsupport::WhenModalOpens([&message](QWidget* modal) {
    static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    // The error box opens from inside the answer to the first dialog, so its handler is registered
    // there.
    testsupport::WhenModalOpens([&message](QWidget* error) {
      message = static_cast<QMessageBox*>(error)->text();
      static_cast<QMessageBox*>(error)->accept();
    });
  });
  // No zenvo script exists in program_ in this test, so the viewer is not ended.
  EXPECT_EQ(Run(7), "stop media");
  EXPECT_TRUE(message.contains("pas pu être lancé"));
}

}  // namespace
}  // namespace activities
