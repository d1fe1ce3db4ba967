/*
 * Checks the order in which Dispatcher::ShowDocument calls its hooks and the registered views,
 * each call logged as a string. The order is clear, busy on a change of type, leaving the old
 * view, stop, the disc request, sidebar, history, entering the new view and idle. RecordingView
 * logs each view call, and the fixture's hooks log theirs, while requireCd refuses according to
 * the counters missingCd and refusals. A refused disc makes the dispatcher show the previous
 * document again.
 */
#include "app/dispatcher.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app {
namespace {

using Log = std::vector<std::string>;

class RecordingView : public views::DocumentView {
 public:
  RecordingView(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void Enter(const store::DocumentRecord& d) override { log_.push_back("enter " + name_ + " " + std::to_string(d.Ident)); }
  void Leave() override { log_.push_back("leave " + name_); }
  void Refresh(const store::DocumentRecord& d) override { log_.push_back("refresh " + name_ + " " + std::to_string(d.Ident)); }

 private:
  std::string name_;
  Log& log_;
};

store::DocumentRecord Doc(std::int32_t ident, std::uint8_t type) {
  store::DocumentRecord d;
  d.Ident = ident;
  d.DocType = type;
  return d;
}

class DispatcherTest : public ::testing::Test {
 protected:
  // The hooks capture this and write to log, and the views are registered by reference, so log and
  // both views must be declared, and so built, before dispatcher.
  DispatcherTest() : dispatcher(Hooks()) {
    // Both article types share one view object.
    dispatcher.Register(store::kArticle, article);
    dispatcher.Register(store::kBackgroundArticle, article);
    dispatcher.Register(store::kVideo, video);
  }

  DispatchHooks Hooks() {
    DispatchHooks h;
    h.clearFrames = [this] { log.push_back("clear"); };
    h.setBusy = [this](bool busy) { log.push_back(busy ? "busy" : "idle"); };
    h.stopPlayback = [this] { log.push_back("stop"); };
    h.requireCd = [this](int cd) {
      log.push_back("cd " + std::to_string(cd));
      // While refusals is positive, each request uses one up and is refused; after that only the
      // disc numbered missingCd is refused, and 0 refuses none.
      return !(refusals > 0 && refusals-- > 0) && cd != missingCd;
    };
    h.buildSidebar = [this] { log.push_back("sidebar"); };
    h.addToHistory = [this](const store::DocumentRecord& d) { log.push_back("history " + std::to_string(d.Ident)); };
    return h;
  }

  void Show(store::DocumentRecord d) {
    dispatcher.CurrentDocument = std::move(d);
    // The log is cleared before each show, so each expectation covers that show alone.
    log.clear();
    dispatcher.ShowDocument();
  }

  Log log;
  int missingCd = 0;
  int refusals = 0;
  RecordingView article{"article", log}, video{"video", log};
  Dispatcher dispatcher;
};

TEST_F(DispatcherTest, ChangingTypeLeavesTheOldViewBeforeEnteringTheNew) {
  Show(Doc(10, store::kArticle));
  // The first document has no view to leave.
  EXPECT_EQ(log, (Log{"clear", "busy", "stop", "cd 1", "sidebar", "history 10", "enter article 10", "idle"}));
  Show(Doc(20, store::kVideo));
  EXPECT_EQ(log, (Log{"clear", "busy", "leave article", "stop", "cd 2", "sidebar", "history 20",
                      "enter video 20", "idle"}));
  // PreviousDocument takes each document once it is shown.
  EXPECT_EQ(dispatcher.PreviousDocument.Ident, 20);
}

TEST_F(DispatcherTest, AnArticleAfterAnArticleIsLaidOutAgainWithoutLeaving) {
  Show(Doc(10, store::kArticle));
  Show(Doc(11, store::kArticle));
  // The type is the same as before, so there is no busy and no leave, but idle still comes at the
  // end.
  EXPECT_EQ(log, (Log{"clear", "stop", "cd 1", "sidebar", "history 11", "enter article 11", "idle"}));
  // Types sharing one view still count as a change of type.
  Show(Doc(12, store::kBackgroundArticle));
  // Index 2 comes after clear and busy.
  EXPECT_EQ(log[2], "leave article");
}

TEST_F(DispatcherTest, ARefusedDiscBringsBackTheDocumentShownBefore) {
  Show(Doc(10, store::kArticle));
  missingCd = 2;
  Show(Doc(20, store::kVideo));
  // The fallback to document 10 repeats clear, stop and the disc request, but neither busy nor a
  // leave, since the video view was never entered.
  EXPECT_EQ(log, (Log{"clear", "busy", "leave article", "stop", "cd 2",
                      "clear", "stop", "cd 1", "sidebar", "history 10", "enter article 10", "idle"}));
  EXPECT_EQ(dispatcher.CurrentDocument.Ident, 10);
  EXPECT_EQ(dispatcher.PreviousDocument.Ident, 10);
}

TEST_F(DispatcherTest, TheFallbackAsksAgainUntilADiscIsSupplied) {
  Show(Doc(10, store::kArticle));
  refusals = 3;  // the video's disc, then twice the article's
  Show(Doc(20, store::kVideo));
  const Log asked(log.begin(), log.end());
  // The video's disc uses up the first refusal, and the next two refusals fail the first two
  // requests for disc 1, so the third request succeeds.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "cd 1"), 3);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "cd 2"), 1);
  EXPECT_EQ(log.back(), "idle");
  EXPECT_EQ(dispatcher.CurrentDocument.Ident, 10);
}

TEST_F(DispatcherTest, TypesWithoutAViewShowNothingAndRefreshFollowsTheCurrentType) {
  Show(Doc(10, store::kArticle));
  Show(Doc(30, store::kMap));
  // A type with no registered view still asks for disc 1, builds the sidebar and enters the
  // history, but enters no view.
  EXPECT_EQ(log, (Log{"clear", "busy", "leave article", "stop", "cd 1", "sidebar", "history 30", "idle"}));
  log.clear();
  dispatcher.RefreshDocumentView();
  EXPECT_TRUE(log.empty());
  Show(Doc(40, store::kVideo));
  log.clear();
  dispatcher.RefreshDocumentView();
  // Refresh goes only to the view of the current type.
  EXPECT_EQ(log, (Log{"refresh video 40"}));
}

}  // namespace
}  // namespace app
