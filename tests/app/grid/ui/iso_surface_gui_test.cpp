// Iso-surfaces in the running program: Data > Iso-surface Options... with "Default" draws one surface
// per value, and Data > Iso-surface Volumes... shows the bands with their total.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/FrameGate.h"
#include "data/DataSet.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the iso-surface commands in the live program, from building a grid to reading the volumes
// dialog. gridWithHeightData makes the grid and leaves its height range in low and high, which the
// test then compares with the surfaces' values. Each dialog is answered by a handler given to
// whenModal before its command is triggered. Between steps processUntil waits for the program's
// global state to change, because a command sent too early is dropped.
constexpr int kIsoSurfaceGuiCreate3DGrid = 37208, kGeneralMode = 37316, kIsoOptions = 37198, kIsoVolumes = 37199;

// The '&' that marks a shortcut key is removed before comparing, so a button labelled "&OK"
// matches "OK". Only the first match is clicked, and the loop ends there because the click may
// close the dialog.
void isoSurfaceGuiPress(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) {
      button->click();
      return;
    }
}

QString itemText(QWidget* dialog, int id) { return qobject_cast<QLabel*>(kitDialogItem(dialog, id))->text(); }

class IsoSurfaceWindowTest : public RunningProgramFixture {
 protected:
  // The display switch, the surfaces and the grid are globals that outlive the fixture, so without
  // these calls they would carry over into the next test of the process.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    gd3DGridDisp.isosurfaces.SetOn(0);
    isFreeIsoSurfaces();
    daDelete3DGridData(0);
  }

  // A mesh-centred grid of 3 x 3 x 3 cells of 10 whose active dataset is the node's height.
  void gridWithHeightData() {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_TRUE(processUntil([this] { return command(kIsoSurfaceGuiCreate3DGrid)->isEnabled(); }));
    gridcreaterec& remembered = fdiRememberedCreateParams();
    remembered.gridType = kMeshCentred;
    remembered.numCellsX = remembered.numCellsY = remembered.numCellsZ = 3;
    remembered.lengthX = remembered.lengthY = remembered.lengthZ = 30.0;
    // The dialog is accepted unchanged, so the grid's size comes from the remembered parameters
    // set above.
    whenModal([](QWidget* dialog) { isoSurfaceGuiPress(dialog, "OK"); });
    triggerWhenAccepted(kIsoSurfaceGuiCreate3DGrid);
    ASSERT_TRUE(processUntil([] { return ge3DGrid().exists() && ge3DGrid().boundaryListsCurrent; }));
    if (orGetOrthoMode()) {
      // The frame drops commands while it finishes the grid, so wait until it takes them again.
      ASSERT_TRUE(processUntil([this] { return command(kGeneralMode)->isEnabled() && FrameAcceptsCommands(); }));
      triggerWhenAccepted(kGeneralMode);
      ASSERT_TRUE(processUntil([] { return orGetOrthoMode() == 0; }));
    }
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "height";
    steps.times = {0.0};
    steps.values.emplace_back();
    for (gridnoderec* n : g.nodes) {
      // The value is read back from the node after the cast to float, so the dataset and the nodes
      // hold identical numbers.
      n->setScalar(static_cast<float>(n->z()));
      steps.values[0].push_back(n->scalar());
    }
    low = *std::min_element(steps.values[0].begin(), steps.values[0].end());
    high = *std::max_element(steps.values[0].begin(), steps.values[0].end());
    // The dataset has a single time step, so one minimum and one maximum are enough.
    steps.minima = {low};
    steps.maxima = {high};
    functionrec* height = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(height, nullptr);
    height->SetCurrentTimestep(0);
    g.scalarData.SetActive(height);
    gd3DGridDisp.isosurfaces.SetOn(1);
  }

  float low = 0.0f, high = 0.0f;
};

TEST_F(IsoSurfaceWindowTest, DefaultValuesDrawThreeSurfacesWhoseBandsFillTheGrid) {
  gridWithHeightData();
  // The contour, label, vector, colour ramp and iso-surface rows of both grids' Data menus.
  for (int id : {37138, 37137, 37143, 37136, 37193, 37192, 37201, 37191, 37198, 37199, 37221, 37222})
    EXPECT_TRUE(cmHasCommandHandler(id)) << id;
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  // The grid's picture, once several grabs agree.
  QImage before;
  // Counts repeats in a row and falls back to 0 at any change. Grabs A, B, B, B, B give 0, 0, 1,
  // 2, 3, so four equal pictures are needed before one serves as the reference.
  int same = 0;
  ASSERT_TRUE(processUntil([&] {
    const QImage now = graphics.grabPicture();
    same = now == before ? same + 1 : 0;
    before = now;
    return same >= 3;
  }));
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* count = static_cast<CEditZELTInt*>(kitDialogItem(dialog, 9));
    count->SetInt(3);
    // Sent by hand, as if the user had left the field, so that the dialog takes up the 3 before
    // "Default" is pressed.
    emit count->editingFinished();
    isoSurfaceGuiPress(dialog, "Default");
    // Faces on: seen from above, the edges of horizontal surfaces lie on the grid's own lines.
    static_cast<QAbstractButton*>(kitDialogItem(dialog, 11))->setChecked(true);
    isoSurfaceGuiPress(dialog, "OK");
  });
  ASSERT_TRUE(processUntil([this] { return command(kIsoOptions)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kIsoOptions);
  ASSERT_TRUE(processUntil([] {
    const isomodulestate& s = isIsoState;
    return s.allocated && s.surfaces[0]->surface && s.surfaces[1]->surface && s.surfaces[2]->surface;
  }));
  EXPECT_EQ(title, "Iso-surface Options");
  EXPECT_EQ(isIsoState.source, kIsoFromGrid);
  EXPECT_EQ(isIsoOptions.numValues, 3);
  // Three values cut the range into four equal steps: heights from 0 to 30 would give 7.5, 15 and
  // 22.5.
  EXPECT_EQ((std::vector<double>{isIsoState.surfaces[0]->value, isIsoState.surfaces[1]->value,
                                 isIsoState.surfaces[2]->value}),
            (std::vector<double>{low + 0.25 * (high - low), low + 0.5 * (high - low), low + 0.75 * (high - low)}));
  EXPECT_EQ(isIsoState.surfaces[3]->surface, nullptr);
  // Drawn: the picture changes once the surfaces' list is built.
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture() != before; }));

  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  QString volumesTitle, totalLabel, total, difference;
  int rows = 0;
  // The texts are copied out while the dialog is open, and the checks on them run after "Done".
  whenModal([&](QWidget* dialog) {
    volumesTitle = dialog->windowTitle();
    totalLabel = itemText(dialog, 2450);
    total = itemText(dialog, 10);
    difference = itemText(dialog, 9);
    rows = static_cast<CGridCtrl*>(kitDialogItem(dialog, 2449))->GetRowCount();
    isoSurfaceGuiPress(dialog, "Done");
  });
  triggerWhenAccepted(kIsoVolumes);
  // A title shows that the handler ran, and the missing modal widget shows that the dialog has
  // closed again.
  ASSERT_TRUE(processUntil([&] { return !volumesTitle.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(volumesTitle, "Iso-surface Volumes");
  EXPECT_EQ(totalLabel, "Total:");
  EXPECT_EQ(rows, 5) << "the header and four bands";
  // The grid measures 30 x 30 x 30 = 27000, so the four bands together must leave no gap and no
  // overlap.
  EXPECT_NEAR(total.toDouble(), 27000.0, 1e-6);
  EXPECT_EQ(difference.toDouble(), 0.0);
}

}  // namespace
