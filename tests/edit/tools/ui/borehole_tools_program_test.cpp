// The borehole select tools with the mouse in the running program: a "Select Boreholes" box takes a
// borehole only when it holds both its top and its bottom, and a drag that starts on an object moves
// that object.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QTimer>

#include "ToolGestureFixture.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

constexpr int kSelectBoreholes = 0x8200, kSelectContacts = 0x8202, kFrontView = 37716;

class BoreholeToolsProgramTest : public ToolGestureFixture {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    std::ofstream(file) << "BHOLE\nBEGH\nBNAM \"north\"\nCONT 3\n  0\t0\t10\t1\t3\t0\n  0\t0\t5\t2\t4\t0\n  0\t0\t0\t2\t4\t0\nENDH\n"
                           "BEGH\nBNAM \"south\"\nCONT 2\n  50\t0\t8\t1\t1\t0\n  50\t0\t-2\t2\t2\t0\nENDH\n";
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 2; }));
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  }
  void TearDown() override {
    seUnselectAll(true);
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  void frontView() {
    // Boreholes start locked against dragging.
    bhSetLockAllBoreholes(false);
    endToolLoopsAfter(deadline, std::chrono::seconds(30));
    triggerWhenAccepted(kFrontView);
    ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewFront; }));
    settle();
  }
  QTimer deadline;
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-borehole-tools-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(BoreholeToolsProgramTest, ABoxTakesABoreholeOnlyWithItsTopAndItsBottom) {
  frontView();
  chooseTool(kSelectBoreholes);
  const boreholerec* north = bhGetBoreholeList();
  const QPoint top = onScreen(0, 0, 10), bottom = onScreen(0, 0, 0);
  // The box starts clear of the borehole's band, which is twice its marker wide.
  const int clear = static_cast<int>(2 * bhGetDisplayOptions().width * maGetScaleX()) + 10;
  const QPoint from(top.x() - clear, top.y() - 5);

  leftGesture(from, QPoint(top.x() + clear, (top.y() + bottom.y()) / 2));
  settle();
  EXPECT_TRUE(seSelectedBoreholeRecords().empty()) << "the box holds the top only";

  leftGesture(from, QPoint(top.x() + clear, bottom.y() + 5));
  ASSERT_TRUE(processUntil([] { return !seSelectedBoreholeRecords().empty(); }));
  EXPECT_EQ(seSelectedBoreholeRecords(), std::vector<boreholerec*>{const_cast<boreholerec*>(north)});
}

TEST_F(BoreholeToolsProgramTest, ADragOnASelectedContactMovesThatContactAlone) {
  frontView();
  chooseTool(kSelectContacts);
  boreholerec* north = bhGetBoreholeList();
  contactrec* top = bhGetContactAtRow(north, 1);
  contactrec* middle = bhGetContactAtRow(north, 2);
  seInsertInterfaceIntoSelectedInterfaces(top, false);
  seInsertInterfaceIntoSelectedInterfaces(middle, false);
  const QPoint from = onScreen(0, 0, 5), to = onScreen(0, 0, 7);
  ASSERT_GT(from.y() - to.y(), 6) << "the drag must be told from a click";

  leftGesture(from, to);
  ASSERT_TRUE(processUntil([middle] { return middle->z > 5.5; }));
  EXPECT_EQ(seSelectedInterfaces(), std::vector<contactrec*>{middle});
  EXPECT_EQ(top->z, 10.0) << "the other selected contact stays";
}

// The right button draws the box and drags an object as the left one does, and opens no pop-up
// after either; a right click still opens the pop-up of the borehole under it.
TEST_F(BoreholeToolsProgramTest, TheRightButtonDrawsTheBoxAndDragsAsTheLeftDoes) {
  int popups = 0;
  QTimer closer;  // closes and counts every pop-up that comes up
  QObject::connect(&closer, &QTimer::timeout, [&popups] {
    if (QWidget* menu = QApplication::activePopupWidget()) ++popups, menu->close();
  });
  closer.start(10);
  frontView();
  chooseTool(kSelectBoreholes);
  boreholerec* north = bhGetBoreholeList();
  const QPoint top = onScreen(0, 0, 10), bottom = onScreen(0, 0, 0);
  const int clear = static_cast<int>(2 * bhGetDisplayOptions().width * maGetScaleX()) + 10;
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
    seClearSelectedBoreholes(false);
    gesture(button, QPoint(top.x() - clear, top.y() - 5), QPoint(top.x() + clear, bottom.y() + 5));
    EXPECT_TRUE(processUntil([] { return !seSelectedBoreholeRecords().empty(); }));
    settle();
    EXPECT_EQ(seSelectedBoreholeRecords(), std::vector<boreholerec*>{north});
    EXPECT_EQ(popups, 0);
  }

  gesture(Qt::RightButton, onScreen(0, 0, 5), onScreen(0, 0, 5));
  EXPECT_TRUE(processUntil([&popups] { return popups == 1; })) << "a right click opens the pop-up";

  chooseTool(kSelectContacts);
  contactrec* middle = bhGetContactAtRow(north, 2);
  gesture(Qt::RightButton, onScreen(0, 0, 5), onScreen(0, 0, 7));
  EXPECT_TRUE(processUntil([middle] { return middle->z > 5.5; }));
  settle();
  EXPECT_EQ(seSelectedInterfaces(), std::vector<contactrec*>{middle});
  EXPECT_EQ(popups, 1);
}

// Without a modifier the borehole under the press moves alone; Control keeps the others with it.
TEST_F(BoreholeToolsProgramTest, ADragOnASelectedBoreholeMovesItAloneUnlessAModifierIsHeld) {
  struct Case {
    Qt::KeyboardModifiers keys;
    bool southMoves;
  };
  frontView();
  chooseTool(kSelectBoreholes);
  boreholerec* north = bhGetBoreholeList();
  boreholerec* south = north->next;
  for (const Case& c : {Case{Qt::NoModifier, false}, Case{Qt::ControlModifier, true}}) {
    SCOPED_TRACE(c.southMoves ? "control" : "no modifier");
    seClearSelectedBoreholes(false);
    for (boreholerec* b : {north, south})
      seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), b->contacts, false);
    const double northTop = north->contacts->z, southTop = south->contacts->z;
    const QPoint from = onScreen(0, 0, northTop - 5), to = onScreen(0, 0, northTop - 3);
    leftGesture(from, to, c.keys);
    ASSERT_TRUE(processUntil([&] { return north->contacts->z > northTop + 1; }));
    settle();
    EXPECT_EQ(south->contacts->z > southTop + 1, c.southMoves);
    EXPECT_EQ(seSelectedBoreholeRecords().size(), c.southMoves ? 2u : 1u);
  }
}

}  // namespace
