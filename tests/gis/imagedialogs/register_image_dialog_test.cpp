// The Register Image dialog on an image GDAL wrote without a placement: its default points and what
// Cancel leaves, picking near markers, typed pixel positions, the zoom tool's click and box, the world
// file import and OK's registration.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "../images/GdalRasters.h"
#include "gis/images/Image.h"
#include "gis/images/ui/CDlgRegisterImg.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/MouseEventRec.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogToolBar.h"
#include "uikit/ui/ToolBarInDialog.h"
#include "uikit/ui/KitControl.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh 200 x 100 PNG and a visible dialog working on it. The dialog holds a
// pointer to the image, so it has to go first: TearDown resets it, and the member order would
// destroy it before the image as well.
class RegisterImageDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one program
    // share the name, so TearDown has to remove the folder.
    folder = fs::temp_directory_path() / ("zelt-register-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string file = (folder / "loose.png").string();
    ASSERT_TRUE(writeGreyRaster(file, "PNG", 200, 100, 90));
    ASSERT_TRUE(image.Load(file, true));
    // The premise of the tests below: the file gave no placement, so a later mode of 2 was set by
    // the dialog.
    ASSERT_EQ(image.registration.pointMode, 0);
    dialog = std::make_unique<CDlgRegisterImg>(&image);
    dialog->resize(800, 600);
    dialog->show();
    ASSERT_TRUE(dialog->isVisible());
  }
  // The canvas has been painted once, so the view is fitted to it.
  void waitForCanvas() {
    // Painting happens in the event loop, which is why events are pumped here; the deadline turns
    // a canvas that is never painted into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (dialog->View().width <= 1 && std::chrono::steady_clock::now() < deadline) QApplication::processEvents();
    ASSERT_GT(dialog->View().width, 1);
  }
  // Google Test also runs this after a fatal failure in SetUp, when the dialog may not exist yet,
  // hence the null check.
  void TearDown() override {
    if (dialog) dialog->hide();
    dialog.reset();
    fs::remove_all(folder);
  }
  void click(int x, int y, int button = 1) {
    mouseeventrec event;
    event.button = button;
    dialog->OnCanvasButtonDown(CDlgRegisterImg::kCanvas, x, y, &event);
    dialog->OnCanvasButtonUp(CDlgRegisterImg::kCanvas, x, y, &event);
  }
  // One drag call jumps straight to the end point and the release follows there. The same event,
  // with its button and Shift state, serves all three calls.
  void drag(int x0, int y0, int x1, int y1, int button = 1, bool shift = false) {
    mouseeventrec event;
    event.button = button;
    event.shift = shift ? 1 : 0;
    dialog->OnCanvasButtonDown(CDlgRegisterImg::kCanvas, x0, y0, &event);
    dialog->OnCanvasDrag(CDlgRegisterImg::kCanvas, x1, y1, &event);
    dialog->OnCanvasButtonUp(CDlgRegisterImg::kCanvas, x1, y1, &event);
  }
  // Gives the marker's canvas pixel in the view of the moment, so call it after waitForCanvas and
  // again whenever the view or the point has changed.
  QPoint marker(int point) {
    double sx, sy;
    dialog->View().ToScreen(dialog->Points().shownX[point], dialog->Points().shownY[point], sx, sy);
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  // The cast is unchecked: the id must be that of a sheet.
  CSpreadSheetZELT* grid(int id) { return static_cast<CSpreadSheetZELT*>(kitDialogItem(dialog.get(), id)); }
  fs::path folder;
  RecordingUserInterface ui;
  EImage image{"loose"};
  std::unique_ptr<CDlgRegisterImg> dialog;
};

// In an image of 200 x 100 the default columns 20 and 180 lie at 10 % and 90 % of the width. The
// sheet counts rows from the bottom: it shows 90 where the registration stores 100 - 90 = 10.
// Cancel still stores these points, taking the mode from 0 to 2.
TEST_F(RegisterImageDialogTest, TheDefaultPointsAndCancelLeaveTheDefaultRegistration) {
  EXPECT_EQ(grid(CDlgRegisterImg::kGrid1)->GetItemText(1, 2), "20");
  EXPECT_EQ(grid(CDlgRegisterImg::kGrid1)->GetItemText(2, 2), "90");
  EXPECT_EQ(grid(CDlgRegisterImg::kGrid3)->GetItemText(1, 2), "180");
  dialog->OnCancel();
  EXPECT_EQ(image.registration.pointMode, 2);
  EXPECT_EQ(image.registration.points[0].column, 20);
  EXPECT_EQ(image.registration.points[0].row, 10);
  EXPECT_EQ(image.registration.points[2].column, 180);
}

TEST_F(RegisterImageDialogTest, PickingTypingAndZooming) {
  waitForCanvas();
  const QPoint first = marker(0);
  click(first.x() + 6, first.y());
  EXPECT_EQ(dialog->CurrentPoint(), -1) << "6 pixels from every marker";
  // Starting 2 pixels from the marker is near enough to pick point 0, and the move to the right
  // must raise its column above the default 20.
  drag(first.x() + 2, first.y(), first.x() + 40, first.y() + 20);
  EXPECT_EQ(dialog->CurrentPoint(), 0);
  EXPECT_GT(dialog->Points().shownX[0], 20.0);

  // A typed pixel position outside the image is clamped to its edge.
  grid(CDlgRegisterImg::kGrid2)->SetItemText(1, 2, "-50");
  grid(CDlgRegisterImg::kGrid2)->SetItemText(2, 2, "400");
  // The notice names only cell (1, 2), yet the value in row 2 has to be clamped too, so both cells
  // are filled in before it is sent. The edit also makes point 1 the current one.
  dialog->OnGridNotify(grid(CDlgRegisterImg::kGrid2), GRID_END_EDIT, 1, 2);
  EXPECT_EQ(dialog->CurrentPoint(), 1);
  EXPECT_DOUBLE_EQ(dialog->Points().shownX[1], dialog->Points().minX);
  EXPECT_DOUBLE_EQ(dialog->Points().shownY[1], dialog->Points().maxY);

  dialog->SetTool(CDlgRegisterImg::kZoom);
  const imCanvasView before = dialog->View();
  // One long side is enough for a box, even with the other only 2 pixels wide. Its 50 pixels of
  // height then fill the canvas, so the vertical range shrinks to 50 / height of the old one: a
  // tenth on a canvas 500 pixels high.
  drag(300, 200, 302, 250);  // a box of 2 x 50 pixels
  const imCanvasView boxed = dialog->View();
  EXPECT_NEAR((boxed.maxY - boxed.minY) / (before.maxY - before.minY), 50.0 / before.height, 1e-9);
  drag(300, 200, 302, 202);  // 2 x 2: a click zooms in on the point
  EXPECT_NEAR((dialog->View().maxX - dialog->View().minX) / (boxed.maxX - boxed.minX), 0.5, 1e-9);
}

// A box zooms in to the box with either button and out of it only with Shift.
TEST_F(RegisterImageDialogTest, AZoomBoxZoomsOutOnlyWithShift) {
  waitForCanvas();
  dialog->SetTool(CDlgRegisterImg::kZoom);
  const struct {
    const char* name;
    int button;
    bool shift;
    bool in;
  } cases[] = {{"left button", 1, false, true}, {"right button", 3, false, true}, {"shift", 1, true, false}};
  // The cases share one dialog, each starting from the view the last one left, so the width is
  // measured anew before every drag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double before = dialog->View().maxX - dialog->View().minX;
    drag(300, 200, 380, 260, c.button, c.shift);
    const double after = dialog->View().maxX - dialog->View().minX;
    EXPECT_EQ(after < before, c.in);
  }
}

// The pressed tool-bar button is the tool in use, also after "Frame", which is no tool.
TEST_F(RegisterImageDialogTest, TheToolBarShowsTheToolInUse) {
  auto* bar = static_cast<CDialogToolBar*>(kitDialogItem(dialog.get(), CDlgRegisterImg::kToolBar));
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> buttons = bar->GetToolBar()->actions();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_EQ(bar->GetCheckedButton(), CDlgRegisterImg::kPick);
  // Button 3 is "Frame". It is pressed once after Zoom and once after Pan, to show that it hands
  // the check mark back to whichever tool was in use.
  const struct {
    int pressed;
    int checked;
  } presses[] = {{1, CDlgRegisterImg::kZoom}, {3, CDlgRegisterImg::kZoom}, {2, CDlgRegisterImg::kPan},
                 {3, CDlgRegisterImg::kPan}, {0, CDlgRegisterImg::kPick}};
  for (const auto& p : presses) {
    buttons[p.pressed]->trigger();
    EXPECT_EQ(bar->GetCheckedButton(), p.checked) << "after button " << p.pressed;
  }
}

// An image whose size is unknown cannot be placed: the dialog ends at once and leaves the image
// the registration it had.
TEST_F(RegisterImageDialogTest, AnImageOfNoSizeKeepsItsRegistration) {
  EImage bare{"bare"};
  bare.registration.Clear();
  bare.registration.pointMode = 2;
  bare.registration.points[0] = {5, 6, 100.0, 200.0};
  bare.registration.points[1] = {5, 60, 100.0, 140.0};
  bare.registration.points[2] = {50, 60, 190.0, 140.0};
  // Copied before the dialog is built, so that a change made by its constructor or by show() would
  // be noticed.
  const EImageRegistration kept = bare.registration;
  CDlgRegisterImg empty(&bare);
  empty.show();
  EXPECT_FALSE(empty.isVisible());
  EXPECT_EQ(bare.registration.pointMode, kept.pointMode);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bare.registration.points[i].column, kept.points[i].column);
    EXPECT_EQ(bare.registration.points[i].row, kept.points[i].row);
    EXPECT_EQ(bare.registration.points[i].x, kept.points[i].x);
  }
}

TEST_F(RegisterImageDialogTest, AWorldFileSetsThreePointsAndOkRegistersTheImage) {
  std::ofstream((folder / "short.wld").string()) << "1\n0\n0\n-1\n10\n";
  dialog->ImportWorldFile((folder / "short.wld").string());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading world file"});
  // The six lines give pixels of 2 x 2 units with the centre of the top left pixel at (1000,
  // 5000). Column 180 therefore lies at 1000 + 180 * 2 = 1360.
  std::ofstream((folder / "good.wld").string()) << "2\n0\n0\n-2\n1000\n5000\n";
  dialog->ImportWorldFile((folder / "good.wld").string());
  EXPECT_DOUBLE_EQ(std::stod(grid(CDlgRegisterImg::kGrid3)->GetItemText(1, 1)), 1360.0);
  dialog->OnOK();
  EXPECT_EQ(image.registration.pointMode, 2);
  double x0, y0, x1, y1;
  ASSERT_TRUE(image.GetBounds(x0, y0, x1, y1));
  // The bounds run along the outer pixel edges, half a pixel or 1 unit beyond the centre the world
  // file names: 999 on the left and 5001 at the top.
  EXPECT_NEAR(x0, 1000 - 1, 1e-6);
  EXPECT_NEAR(y1, 5000 + 1, 1e-6);
  EXPECT_NEAR(image.pixelSize, 2.0, 1e-9);
}

}  // namespace
