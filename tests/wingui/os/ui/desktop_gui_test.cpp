/*
 * Puts up a real Qt frame with a 400 by 300 client area and checks the desktop functions against
 * it. The fixture hands the frame to ouInstallQtDesktop before showing it, then waits for exposure
 * so that simulated input has a live window to reach. Tests send QTest events or call a function,
 * then read back the state it reports.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "wingui/os/Clipboard.h"
#include "wingui/os/KeyboardMouse.h"
#include "wingui/os/ui/QtDesktop.h"
#include "wingui/os/ui/WindowMoves.h"
#include "support/ModalDialogs.h"

namespace {

class DesktopGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    frame = new QMainWindow;
    client = new QWidget;
    frame->setCentralWidget(client);
    client->setFixedSize(400, 300);
    ouInstallQtDesktop(frame);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  }
  // The frame owns the client, and through it or directly the widgets the tests create, so this
  // one delete frees them all.
  void TearDown() override { delete frame; }

  QMainWindow* frame = nullptr;
  QWidget* client = nullptr;
};

TEST_F(DesktopGuiTest, ClipboardRoundTrip) {
  ouCopyTextToClipboard({"x\t1", "y\t2"});
  EXPECT_EQ(ouReadClipboardText(), "x\t1\n\ry\t2\n\r");
}

TEST_F(DesktopGuiTest, KeysAndButtonsAreTrackedAsTheyPass) {
  QTest::keyPress(client, Qt::Key_Return);
  EXPECT_LT(ouReturnKeyState(), 0);
  QTest::keyRelease(client, Qt::Key_Return);
  EXPECT_EQ(ouReturnKeyState(), 0);

  QTest::keyPress(client, Qt::Key_Shift);
  QTest::keyPress(client, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(ouShiftSpacePressed(), 1);
  QTest::keyRelease(client, Qt::Key_Space, Qt::ShiftModifier);
  QTest::keyRelease(client, Qt::Key_Shift);
  EXPECT_EQ(ouShiftSpacePressed(), 0);
  EXPECT_EQ(ouWaitSpaceReleased(), 0);

  QTest::mousePress(client, Qt::LeftButton);
  EXPECT_EQ(ouIsMouseButtonDown(1, false), 1);
  EXPECT_EQ(ouIsMouseButtonDown(3, false), 0);
  QTest::mouseRelease(client, Qt::LeftButton);
  EXPECT_EQ(ouIsMouseButtonDown(1, true), 0);
}

TEST_F(DesktopGuiTest, PlaceWindowReadsFractionsCentresAndFarEdges) {
  auto* child = new QWidget(client);
  child->setFixedSize(100, 50);
  // The mask keeps a negative yCode's sign bits out of the upper half, where xCode sits.
  const auto pack = [](int yCode, int xCode) { return (xCode << 16) | (yCode & 0xFFFF); };
  const struct {
    int yCode, xCode;
    QPoint expected;
  } cases[] = {
      {15000, -10000, {150, 150}},  // half way down, centred across
      {20, 30, {30, 20}},
      {-60, -110, {290, 240}},  // from the far edges
  };
  // On the 400 by 300 client, 15000 gives half of 300, and -10000 gives (400 - 100) / 2 = 150. The
  // negative pair gives 400 - 110 = 290 and 300 - 60 = 240: the child's size is not subtracted.
  for (const auto& c : cases) {
    ouPlaceWindow(pack(c.yCode, c.xCode), child);
    EXPECT_EQ(child->pos(), c.expected) << c.yCode << " " << c.xCode;
  }
}

TEST_F(DesktopGuiTest, ActivateRemembersTheModalPartnerUntilForgotten) {
  auto* dialog = new QWidget(frame, Qt::Window);
  dialog->show();
  ouActivateWindow(1, dialog, true);
  EXPECT_EQ(ouModalPartner(), dialog);
  ouActivateWindow(0, nullptr, false);
  EXPECT_EQ(ouModalPartner(), nullptr);
}

}  // namespace
