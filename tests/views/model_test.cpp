// 3D models: the hot spots read out of the body, the turning arithmetic, and
// the view driving the device "AVI" on the main window.
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <algorithm>

#include "support/modal.h"
#include "views/mediafixture.h"
#include "views/modelbody.h"
#include "views/modelview.h"

namespace views {
namespace {

TEST(ModelTurning, NineFramesEitherWayWrappingRoundTheCircle) {
  // A turn moves nine frames and wraps at the frame count: 27 right gives 0, 30 right gives 3, 8
  // left gives 35.
  const std::pair<int, int> right[] = {{0, 9}, {26, 35}, {27, 0}, {30, 3}, {35, 8}};
  const std::pair<int, int> left[] = {{9, 0}, {8, 35}, {4, 31}, {0, 27}, {35, 26}};
  for (const auto& [from, to] : right) EXPECT_EQ(TurnRightFrame(from), to) << from;
  for (const auto& [from, to] : left) EXPECT_EQ(TurnLeftFrame(from), to) << from;
  // Four turns of nine go full circle, and a left turn undoes a right turn.
  for (int frame = 0; frame < kModelFrames; ++frame) {
    EXPECT_EQ(TurnRightFrame(TurnRightFrame(TurnRightFrame(TurnRightFrame(frame)))), frame);
    EXPECT_EQ(TurnLeftFrame(TurnLeftFrame(TurnLeftFrame(TurnLeftFrame(frame)))), frame);
    EXPECT_EQ(TurnLeftFrame(TurnRightFrame(frame)), frame);
  }
}

TEST(ModelRect, CornersInEitherOrderAndEdgesOutside) {
  // All four hold the same box with their corners given in different orders. Points on an edge
  // count as outside.
  const ModelRect rects[] = {{10, 20, 50, 60}, {50, 60, 10, 20}, {50, 20, 10, 60}, {10, 60, 50, 20}};
  for (const ModelRect& r : rects) {
    EXPECT_TRUE(r.Contains(11, 21));
    EXPECT_TRUE(r.Contains(49, 59));
    for (const auto& [x, y] : {std::pair{10, 30}, std::pair{50, 30}, std::pair{30, 20}, std::pair{30, 60}})
      EXPECT_FALSE(r.Contains(x, y)) << x << "," << y;
  }
  // Two equal x or y: nothing is inside, the spot is out of that frame.
  for (const ModelRect& r : {ModelRect{30, 20, 30, 60}, ModelRect{10, 40, 50, 40}, ModelRect{}})
    for (int x = 0; x <= 60; ++x) EXPECT_FALSE(r.Contains(x, 40));
}

// Spot 0 links to 3006 with a box that moves with the frame. Spot 9 has no link and the same box,
// x 40 to 60 and y 60 to 80, in every frame.
ModelSpots TwoSpots() {
  ModelSpots spots;
  spots[0] = {3006, "fxharp", {}};
  spots[9] = {0, "fxpoof", {}};
  for (int f = 0; f < kModelFrames; ++f) {
    spots[0].frames[static_cast<std::size_t>(f)] = {100 + f, 50, 10 + f, 150};
    spots[9].frames[static_cast<std::size_t>(f)] = {40, 60, 60, 80};
  }
  return spots;
}

TEST(ModelSpots, TheBodyHoldsTenSpotsInFixedFieldsAndReadsBack) {
  const std::string body = WriteModelSpots(TwoSpots());
  ASSERT_EQ(body.size(), static_cast<std::size_t>(kModelBodyWidth));
  // Each spot header is 14 characters: the link right-aligned in 6, then the sound in 8.
  EXPECT_EQ(body.substr(0, 14), "  3006fxharp  ");
  // The rectangles begin at 140, after the ten 14-character headers. Each is four 3-character
  // fields, so frame 0 of spot 0 reads 100, 50, 10, 150.
  EXPECT_EQ(body.substr(140, 12), "100 50 10150");
  const ModelSpots back = ReadModelSpots(body);
  EXPECT_EQ(back[0].link, 3006);
  EXPECT_EQ(back[0].sound, "fxharp");
  // x1 is 100 plus the frame number, so frame 35 gives 135.
  EXPECT_EQ(back[0].frames[35].x1, 135);
  EXPECT_EQ(back[9].sound, "fxpoof");
  // The higher spot wins where both hold the point; frames apart.
  EXPECT_EQ(ModelSpotAt(back, 0, 50, 70), 9);
  // (50,70) lies in both boxes of frame 0 and spot 9 wins. (80,100) lies only in spot 0's box, x
  // 10 to 100 and y 50 to 150.
  EXPECT_EQ(ModelSpotAt(back, 0, 80, 100), 0);
  EXPECT_EQ(ModelSpotAt(back, 35, 11, 100), -1);  // left of frame 35's box
  EXPECT_EQ(ModelSpotAt(back, 36, 50, 70), -1);
  EXPECT_EQ(ModelSpotAt(back, -1, 50, 70), -1);
  // 1000 does not fit a 3-character field, so writing it throws std::out_of_range.
  EXPECT_THROW(WriteModelSpots([] { ModelSpots s; s[0].frames[0].x1 = 1000; return s; }()), std::out_of_range);
}

TEST(ModelSpots, ABodyCutShortLeavesWhatItDoesNotReachEmpty) {
  const std::string body = WriteModelSpots(TwoSpots());
  // The body is 140 header characters plus 10 spots of 36 frames of 12 characters, 4460 in all.
  // Spot 9's frame-35 box is the last 12 characters, so a cut at 4459 loses it.
  const std::size_t cuts[] = {0, 10, 140, 146, 4000, 4459};
  for (std::size_t cut : cuts) {
    const ModelSpots spots = ReadModelSpots(body.substr(0, cut));
    EXPECT_EQ(spots[0].link, cut >= 6 ? 3006 : 0) << cut;
    // Spot 9's rectangles sit at the end: a cut body has none of the last one.
    EXPECT_EQ(ModelSpotAt(spots, 35, 42, 70), cut >= 4460 ? 9 : -1) << cut;
  }
  // A cut at 146 keeps x1 and y1 of spot 0's first box; the fields it does not reach read as 0.
  EXPECT_EQ(ReadModelSpots(body.substr(0, 146))[0].frames[0], (ModelRect{100, 50, 0, 0}));
}

class ModelViewTest : public MediaViewsTest {
 protected:
  store::DocumentRecord Model() const {
    store::DocumentRecord document = Document(store::kModel3d, "molecule", WriteModelSpots(TwoSpots()));
    return document;
  }
  QSlider& Rotator() const { return Control<QSlider>("Rotator"); }
  QMenu& Menu() const { return *window.Surface()->findChild<QMenu*>("pop3d"); }
  static bool Has(const std::vector<std::string>& sent, const std::string& command) {
    return std::find(sent.begin(), sent.end(), command) != sent.end();
  }
  // The press goes straight to the video frame, with the same point given as local and global
  // position.
  void Press(Qt::MouseButton button, QPoint at) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&Control<QWidget>("AviContainer"), &event);
  }

  ModelView view{context};
};

TEST_F(ModelViewTest, OpensTheModelAtFrameZeroWithExactSeeksAndItsSound) {
  view.Enter(Model());
  const auto sent = mci.Take();
  ASSERT_GE(sent.size(), 6u);
  // A model opens as AVIVideo with exact seeks switched on, and its effect sound bears the model's
  // name.
  EXPECT_TRUE(Has(sent, "Open /cd1/media/3dm/molecule.3dm Alias AVI Type AVIVideo"));
  EXPECT_TRUE(Has(sent, "SET AVI SEEK Exactly on"));
  EXPECT_TRUE(Has(sent, "Window AVI Handle  7"));
  EXPECT_TRUE(Has(sent, "Set AVI Time format Frames"));
  EXPECT_EQ(sounds.calls.back(), "PlayEffect molecule");
  EXPECT_TRUE(Control("AviContainer")->isVisible());
  EXPECT_TRUE(Control("Panel3D")->isVisible());
  EXPECT_EQ(Control("AviContainer")->contentsRect().size(), QSize(340, 252));
  EXPECT_EQ(Rotator().value(), 0);
  EXPECT_EQ(Rotator().maximum(), 35);

  // Moving the rotator seeks to its value. TurnLeft from 5 gives 5 - 9 + 36 = 32, and TurnRight
  // brings it back to 5.
  Rotator().setValue(5);
  EXPECT_EQ(mci.Take(), std::vector<std::string>{"Seek avi to 5"});
  QTest::mouseClick(&Control<QToolButton>("TurnLeft"), Qt::LeftButton);
  EXPECT_EQ(view.Model().CurrentFrame(), 32);
  QTest::mouseClick(&Control<QToolButton>("TurnRight"), Qt::LeftButton);
  EXPECT_EQ(mci.Take(), (std::vector<std::string>{"Seek avi to 32", "Seek avi to 5"}));

  view.Leave();
  EXPECT_TRUE(Has(mci.Take(), "Close AVI"));
  EXPECT_FALSE(Control("Panel3D")->isVisible());
  EXPECT_FALSE(Control("AviContainer")->isVisible());
}

TEST_F(ModelViewTest, AMissingModelIsReportedAndTheViewTakenDown) {
  // A failure reply to the realize step makes the model count as missing.
  mci.replies["Realize AVI background"] = "#";
  QString message;
  testsupport::WhenModalOpens([&message](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    message = box->text();
    box->accept();
  });
  view.Enter(Model());
  EXPECT_EQ(message, QString::fromUtf8("Le média demandé n'a pu être chargé. Vérifiez la présence du CD-ROM."));
  EXPECT_EQ(forgotten, 1);
  EXPECT_FALSE(Control("Panel3D")->isVisible());
  EXPECT_FALSE(Control("AviContainer")->isVisible());
}

TEST_F(ModelViewTest, SpotsAnswerThePointerTheLeftClickAndTheMenu) {
  view.Enter(Model());
  // (80,100) lies only in spot 0's frame-0 box.
  Mouse(Control<QWidget>("AviContainer"), QEvent::MouseMove, {80, 100});
  EXPECT_EQ(Control("AviContainer")->toolTip(), "Cliquez ici...");
  EXPECT_EQ(Control("AviContainer")->cursor().shape(), Qt::PointingHandCursor);
  Press(Qt::LeftButton, {80, 100});
  EXPECT_EQ(sounds.calls.back(), "PlayEffect fxharp");
  EXPECT_TRUE(shown.empty());

  // A right click opens the menu, whose default action shows spot 0's link.
  Press(Qt::RightButton, {80, 100});
  ASSERT_TRUE(Menu().isVisible());
  EXPECT_TRUE(Menu().defaultAction() && Menu().defaultAction()->isVisible());
  Menu().defaultAction()->trigger();
  EXPECT_EQ(shown, std::vector<std::int32_t>{3006});
  Menu().close();

  // Spot 9 has no link: the hand and its sound, a menu without the link.
  Mouse(Control<QWidget>("AviContainer"), QEvent::MouseMove, {50, 70});
  EXPECT_EQ(Control("AviContainer")->toolTip(), "Cliquez ici...");
  Press(Qt::RightButton, {50, 70});
  EXPECT_EQ(Menu().defaultAction(), nullptr);
  // Without a link the first action is hidden and there is no default action.
  EXPECT_FALSE(Menu().actions().front()->isVisible());
  Menu().close();
  // Outside every box the tooltip is cleared.
  Mouse(Control<QWidget>("AviContainer"), QEvent::MouseMove, {300, 10});
  EXPECT_EQ(Control("AviContainer")->toolTip(), "");
}

}  // namespace
}  // namespace views
