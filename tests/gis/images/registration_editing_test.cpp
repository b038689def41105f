// The registration dialog's points and view without its window: the default points, picking, moving
// and clamping, zooming, the world-file import and the registration OK makes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gis/images/RegistrationEditing.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Works on the state behind the dialog: an `imRegistrationEdit` holds the points in shown
// coordinates, and an `imCanvasView` turns those into screen pixels and back. Shown y counts up
// from the bottom of the image, whereas rows and screen y count down from the top, so most
// expectations here involve a flip. This helper starts an edit on the default points with the
// whole image as its range.
imRegistrationEdit editOf(int width, int height) {
  imRegistrationEdit edit;
  edit.width = width, edit.height = height;
  edit.minX = 0, edit.maxX = width, edit.minY = 0, edit.maxY = height;
  edit.Start(imDefaultDialogRegistration(width, height));
  return edit;
}

// Fits the view to the full range of the edit. With a canvas as large as the image, one screen
// pixel is one image pixel, which lets the tests mix the two units.
imCanvasView viewOf(const imRegistrationEdit& edit, int width, int height) {
  imCanvasView view;
  view.width = width, view.height = height;
  view.Fit(edit.minX, edit.minY, edit.maxX - edit.minX, edit.maxY - edit.minY);
  return view;
}

TEST(RegistrationEditingTest, TheDefaultPointsLieAtTenAndNinetyPercent) {
  const EImageRegistration r = imDefaultDialogRegistration(200, 100);
  EXPECT_EQ(r.pointMode, 2);
  EXPECT_EQ(r.points[0].column, 20);
  EXPECT_EQ(r.points[0].row, 10);
  EXPECT_EQ(r.points[2].column, 180);
  EXPECT_EQ(r.points[2].row, 90);
  const imRegistrationEdit edit = editOf(200, 100);
  // Ten percent of 200 columns is 20. Row 10 of 100 is shown at 100 - 10 = 90.
  EXPECT_DOUBLE_EQ(edit.shownX[0], 20);
  EXPECT_DOUBLE_EQ(edit.shownY[0], 90) << "shown y counts up from the bottom row";
  // OK gives the pixel positions back.
  const EImageRegistration back = edit.Registration();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.points[i].column, r.points[i].column);
    EXPECT_EQ(back.points[i].row, r.points[i].row);
  }
}

TEST(RegistrationEditingTest, PickingMovingAndClamping) {
  imRegistrationEdit edit = editOf(200, 100);
  const imCanvasView view = viewOf(edit, 200, 100);
  double sx, sy;
  view.ToScreen(edit.shownX[0], edit.shownY[0], sx, sy);
  EXPECT_EQ(edit.PointNear(view, static_cast<int>(sx) + 3, static_cast<int>(sy)), 0);
  EXPECT_EQ(edit.PointNear(view, static_cast<int>(sx) + 6, static_cast<int>(sy)), -1) << "6 pixels from every marker";
  // Two markers within 5 pixels: the nearer wins.
  edit.MoveTo(1, edit.shownX[0] + 4, edit.shownY[0]);
  // The pick lies 3 pixels from point 0 and 1 pixel from point 1, which was moved to 4 beside it.
  EXPECT_EQ(edit.PointNear(view, static_cast<int>(sx) + 3, static_cast<int>(sy)), 1);
  // A typed position outside the image is clamped to its edge; point 3 stays in two-point mode.
  edit.MoveTo(0, -50, 500);
  EXPECT_DOUBLE_EQ(edit.shownX[0], 0);
  EXPECT_DOUBLE_EQ(edit.shownY[0], 100);
  edit.threePoints = false;
  const double before = edit.shownX[2];
  // The third point ignores being moved while two points are in use, so its position is still
  // there when the third is wanted again.
  edit.MoveToScreen(2, view, 10, 10);
  EXPECT_DOUBLE_EQ(edit.shownX[2], before);
  edit.MoveToScreen(0, view, -40, 30);
  EXPECT_DOUBLE_EQ(edit.shownX[0], 0);
  // Screen y 30 counts from the top, so the point lies 70 above the bottom; x was clamped from -40
  // to 0.
  EXPECT_EQ(edit.PixelY(0), 70);
}

TEST(RegistrationEditingTest, ZoomingAtAPointOrToABox) {
  imCanvasView view;
  view.width = 100, view.height = 100;
  view.minX = 0, view.maxX = 100, view.minY = 0, view.maxY = 100;
  view.ZoomAt(75, 25, true);
  // The range halves about the chosen point. Screen (75, 25) is (75, 75) in view units, so both
  // axes run from 50 to 100.
  EXPECT_DOUBLE_EQ(view.minX, 50);
  EXPECT_DOUBLE_EQ(view.maxX, 100);
  EXPECT_DOUBLE_EQ(view.maxY, 100);
  view.minX = 0, view.maxX = 100, view.minY = 0, view.maxY = 100;
  view.ZoomBox(10, 10, 12, 60, true);  // 2 x 50 pixels
  // The longer side of the box decides the zoom, so a thin box is still shown whole: 50 units high
  // and centred on x = 11.
  EXPECT_NEAR(view.maxY - view.minY, 50, 1e-9);
  EXPECT_NEAR((view.minX + view.maxX) / 2, 11, 1e-9);
  view.Pan(10, 0);
  // At half a unit a pixel, dragging by 10 pixels moves the centre by 5, from 11 to 6.
  EXPECT_NEAR((view.minX + view.maxX) / 2, 6, 1e-9);
}

TEST(RegistrationEditingTest, AWorldFilePlacesThreePointsAndAShortOneIsRefused) {
  const std::string folder = std::filesystem::temp_directory_path() / ("zelt-regedit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/good.wld") << "2\n0\n0\n-2\n1000\n5000\n";
  std::ofstream(folder + "/short.wld") << "2\n0\n0\n-2\n1000\n";
  RecordingUserInterface ui;
  imRegistrationEdit edit = editOf(200, 100);
  // Starting with two points shows that a refused file leaves the mode alone and a good one
  // switches to three.
  edit.threePoints = false;
  EXPECT_FALSE(edit.ImportWorldFile(folder + "/short.wld"));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading world file"});
  EXPECT_FALSE(edit.threePoints);
  EXPECT_FALSE(edit.ImportWorldFile(folder + "/missing.wld"));
  ASSERT_TRUE(edit.ImportWorldFile(folder + "/good.wld"));
  EXPECT_TRUE(edit.threePoints);
  // The lines hold the x step, two rotation terms, the y step and the origin. Column 180 gives
  // 1000 + 360 = 1360 and row 90 gives 5000 - 180 = 4820.
  EXPECT_DOUBLE_EQ(edit.worldX[2], 1000 + 2 * 180.0);
  EXPECT_DOUBLE_EQ(edit.worldY[1], 5000 - 2 * 90.0);
  EXPECT_DOUBLE_EQ(edit.shownX[2], 180);
  EXPECT_DOUBLE_EQ(edit.shownY[2], 10);
  std::filesystem::remove_all(folder);
}

}  // namespace
