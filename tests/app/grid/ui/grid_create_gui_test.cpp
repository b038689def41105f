// Grid > Create Grid... in the running program: the dialog, the new grid in the explorer and drawn,
// and a second run that is cancelled.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QMessageBox>
#include <QAbstractButton>
#include <set>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "app/frame/ui/MiniGrid.h"
#include "app/grid/ui/CDlgCreateGrid.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridNodeDragFeedback.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Attributes.h"

namespace {

// Drives the started program through its commands and dialogs and checks the global grid, the
// frame and the stored options afterwards. A test arms whenModal with what to do in the next
// dialog and only then triggers the command or opens the dialog, since a modal dialog holds up the
// code that opened it. What a callback reads goes into locals captured by reference, and these are
// checked once the dialog is done, often after a processUntil wait. The 3D grid and its display
// options are global state shared by the tests, so the grid is deleted after each one.
constexpr int kCreate3DGrid = 37208;

// Compares the caption without its '&' mnemonic marks, so "&OK" is found as "OK". Only the first
// match is clicked; with no match nothing happens and the dialog stays open.
void press(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) {
      button->click();
      return;
    }
}

// The id must belong to a line edit, as the cast is used unchecked. Text that is not a number
// reads as 0.
double editValue(QWidget* dialog, int id) {
  return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id))->text().toDouble();
}

class GridCreateWindowTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // The program goes first and the grid after it. A grid left behind would make the next Create
    // Grid... ask about deleting it before showing its dialog.
    RunningProgramFixture::TearDown();
    daDelete3DGridData(0);
  }
};

TEST_F(GridCreateWindowTest, CreateGridDrawsTheGridAndASecondRunCanBeCancelled) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_TRUE(processUntil([this] { return command(kCreate3DGrid)->isEnabled(); }));
  // Faces and cell numbers are switched on before the grid exists, so that its first redraw has
  // both lists to build; the wait on displayDirty below looks for exactly those bits.
  gd3DGridDisp.faces.SetOn(1);
  gd3DGridDisp.cellNumber.SetOn(1);
  QString title;
  std::vector<double> lengths, cells;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // The three dimensions use ids ten apart: 7, 17 and 27 hold the lengths in X, Y and Z, and 9,
    // 19 and 29 the numbers of cells.
    for (int id : {7, 17, 27}) lengths.push_back(editValue(dialog, id));
    for (int id : {9, 19, 29}) cells.push_back(editValue(dialog, id));
    press(dialog, "OK");
  });
  triggerWhenAccepted(kCreate3DGrid);
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists(); }));
  EXPECT_EQ(title, "Create Finite Difference Grid");
  EXPECT_EQ(lengths, (std::vector<double>{100.0, 100.0, 10.0}));
  EXPECT_EQ(cells, (std::vector<double>{10.0, 10.0, 1.0}));
  EXPECT_NE(ge3DGrid().treeItem, nullptr) << "the 3D grid root is in the explorer";
  // Drawn: the redraw built the zone lists and completed the faces, cell-edge and cell-number lists.
  EXPECT_TRUE(processUntil([] {
    const gridrec& g = ge3DGrid();
    // A list that still has to be built keeps its bit in displayDirty, so the masked value is zero
    // only when all three are finished.
    return g.boundaryListsCurrent && !(g.displayDirty & (kGridListFaces | kGridListCells | kGridListCellNumbers));
  }));
  gd3DGridDisp.cellNumber.SetOn(0);
  // 10 x 10 x 1 cells, the numbers read from the dialog.
  EXPECT_EQ(ge3DGrid().NumCells(), 100);

  // The command loop has to be waiting for commands again before the next one is triggered.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  // Again: Cancel at the question, then OK there and Cancel in the dialog; the grid stays both times.
  QString question;
  whenModal([&question](QWidget* box) {
    // A modal that is no message box leaves the question empty, so the comparison below fails
    // instead of a null pointer being used.
    question = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
    press(box, "Cancel");
  });
  triggerWhenAccepted(kCreate3DGrid);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(question.toStdString(), "Only one 3D grid can be displayed; delete existing grid?");
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  bool dialogShown = false;
  whenModal([&dialogShown](QWidget* box) {
    // The handler for the dialog is armed while the question is still open, because OK on the
    // question is what brings the dialog up.
    whenModal([&dialogShown](QWidget* dialog) {
      dialogShown = dialog->windowTitle() == "Create Finite Difference Grid";
      press(dialog, "Cancel");
    });
    press(box, "OK");
  });
  triggerWhenAccepted(kCreate3DGrid);
  // Both conditions are needed: dialogShown is set before Cancel is pressed, and the lack of a
  // modal widget alone would also hold before the question appears.
  ASSERT_TRUE(processUntil([&dialogShown] { return dialogShown && !QApplication::activeModalWidget(); }));
  // OK at the question does not yet delete the grid; with the dialog cancelled the 100 cells are
  // still there.
  EXPECT_EQ(ge3DGrid().NumCells(), 100);
  EXPECT_NE(ge3DGrid().treeItem, nullptr);
}

TEST_F(GridCreateWindowTest, NewGridOpensInOrthoModeAndTheMiniGridStepsThroughItsLayers) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_TRUE(processUntil([this] { return command(kCreate3DGrid)->isEnabled(); }));
  triggerWhenAccepted(37718);  // plan view
  gd3DGridDisp.faces.SetOn(1);
  gd3DGridDisp.cellFaceColoring = kFacesByMaterial;
  // This is a reference to the values the dialog opens with, so changing them here gives three
  // layers without typing into the dialog. Three is the least that has a first, a middle and a
  // last layer to step through.
  gridcreaterec& remembered = fdiRememberedCreateParams();
  remembered.numCellsZ = 3, remembered.lengthZ = 30.0;
  whenModal([](QWidget* dialog) { press(dialog, "OK"); });
  triggerWhenAccepted(kCreate3DGrid);
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists(); }));
  EXPECT_EQ(orGetOrthoMode(), 1);
  EXPECT_EQ(orGetViewDirection(), kOrthoLayer);
  CMiniGrid* bar = app->frame()->miniGrid();
  // The mini grid follows the new grid only after some event processing, so its label and field
  // are waited for before it is used.
  ASSERT_TRUE(processUntil([bar] { return bar->label()->text() == "Lay (k):" && bar->field()->isEnabled(); }));
  // Each layer is drawn alone: 11 + 11 runs for a layer of 10 x 10 active cells, and its faces.
  auto drawnAlone = [](int slice) {
    return processUntil([slice] {
      const gridrec& g = ge3DGrid();
      // Slices count from 1. An edge list count of 22 belongs to a single layer, so it also shows
      // that the other two layers are left out.
      return orGetCurrentSlice() == slice && g.boundaryListsCurrent && g.edgeListCount == 22 &&
             !(g.displayDirty & (kGridListCells | kGridListFaces));
    });
  };
  // The picture draws the layer in red across the block: its rows move with the slice.
  auto redRows = [bar] {
    // Only pure red counts, and a row is entered once however many red pixels it has. Two pictures
    // can then be compared as sets of rows, whatever the columns.
    const QImage image = bar->canvas()->grab().toImage();
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == QColor(255, 0, 0)) rows.insert(y);
    return rows;
  };
  EXPECT_TRUE(drawnAlone(1));
  const std::set<int> firstLayerRows = redRows();
  EXPECT_FALSE(firstLayerRows.empty());
  EXPECT_FALSE(bar->stepButton(1)->isEnabled()) << "no layer above the first";
  // Button 0 steps to the next layer, from 1 to 2 and then to 3, where it must be disabled; button
  // 1 steps back, from 3 to 2 at the end.
  for (int slice : {2, 3}) {
    bar->stepButton(0)->click();
    EXPECT_TRUE(drawnAlone(slice));
  }
  // The canvas may be repainted later than the grid. An empty set also differs from the first
  // layer's rows, so it is ruled out separately.
  EXPECT_TRUE(processUntil([&] { return !redRows().empty() && redRows() != firstLayerRows; }));
  EXPECT_FALSE(bar->stepButton(0)->isEnabled());
  bar->stepButton(1)->click();
  EXPECT_TRUE(drawnAlone(2));

  triggerWhenAccepted(37316);  // Display > General Mode: the whole grid again, from its zone lists
  // Leaving ortho mode must drop the edge runs of the single layer, rebuild the zone lists and
  // disable the slice field, as there is no slice to choose.
  EXPECT_TRUE(processUntil([bar] {
    const gridrec& g = ge3DGrid();
    return orGetOrthoMode() == 0 && g.edgeList.empty() && g.boundaryListsCurrent && !bar->field()->isEnabled();
  }));
}

// The drag tool draws its feedback in exclusive-or: the same figure drawn twice leaves the window's
// pixels as they were.
TEST_F(GridCreateWindowTest, NodeDragFeedbackDrawnTwiceLeavesThePicture) {
  start({"zelt", "-dm", "3dgrid"});
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([this] { return command(kCreate3DGrid)->isEnabled(); }));
  triggerWhenAccepted(37718);  // plan view
  whenModal([](QWidget* dialog) { press(dialog, "OK"); });
  triggerWhenAccepted(kCreate3DGrid);
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists() && ge3DGrid().boundaryListsCurrent; }));
  // The redraws asked for are done once several grabs agree.
  QImage before;
  int same = 0;
  ASSERT_TRUE(processUntil([&] {
    const QImage now = graphics.grabPicture();
    // The first grab is compared with a null image and gives 0, so the earliest end is the fourth
    // grab. A redraw in between changes the picture and starts the count again.
    same = now == before ? same + 1 : 0;
    before = now;
    return same >= 3;
  }));
  auto feedback = [&graphics] {
    graphics.runCurrent([] {
      // The former draw mode is put back after the figure, so that later redraws do not inherit
      // the mode used for the feedback.
      const int previous = drSetDrawMode(1);
      gdDrag3DGridNodeFeedback(50.0, 50.0, 5.0, 0, 0, 0);
      drSetDrawMode(previous);
    });
    return graphics.grabPicture();
  };
  const QImage during = feedback();
  EXPECT_NE(during, before) << "the figure shows";
  // This second call draws over the first figure, which is still in the window. With exclusive-or
  // a channel of 200 combined with 255 becomes 55, and 55 combined with 255 is 200 again.
  EXPECT_EQ(feedback(), before);
}

// Data > Cell Shading Options... on a grid in ortho mode: manual ranges must be in order; ordered
// ones are stored.
TEST_F(GridCreateWindowTest, CellShadingOptionsStoreOnlyOrderedCutoffs) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_TRUE(processUntil([this] { return command(kCreate3DGrid)->isEnabled(); }));
  triggerWhenAccepted(37718);  // plan view: the new grid opens in ortho mode
  whenModal([](QWidget* dialog) { press(dialog, "OK"); });
  triggerWhenAccepted(kCreate3DGrid);
  ASSERT_TRUE(processUntil([this] { return ge3DGrid().exists() && command(37190)->isEnabled(); }));
  // Two manual ranges with the given start and end values.
  auto enterRanges = [](QWidget* dialog, const char* start, const char* middle, const char* end) {
    auto* automatic = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 21));
    // A click toggles the box, so it is clicked only when automatic ranges are on.
    if (automatic->isChecked()) automatic->click();
    auto* count = static_cast<CEditZELTInt*>(kitDialogItem(dialog, 24));
    count->SetInt(2);
    // Setting the number from code is not the end of an edit by the user, so the signal is raised
    // by hand for the dialog to take the count of two before the table is filled.
    emit count->editingFinished();
    auto* table = static_cast<CGridCtrl*>(kitDialogItem(dialog, 1009));
    // Row 1 gets its start and end, row 2 only its end, since it starts where row 1 stops: "1",
    // "2", "3" means 1 to 2 and 2 to 3, stored as three cutoffs.
    table->SetItemText(1, 2, start);
    table->SetItemText(1, 3, middle);
    table->SetItemText(2, 3, end);
  };
  QString title, error;
  bool stayedOpen = false;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // 5 followed by 3 is out of order, so OK must be refused.
    enterRanges(dialog, "5", "3", "9");
    whenModal([&](QWidget* box) {
      error = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
      press(box, "OK");
    });
    press(dialog, "OK");
    // The press on OK returns only after the message box has been closed, so a visible dialog here
    // means that OK was refused. Cancel then ends it.
    stayedOpen = dialog->isVisible();
    press(dialog, "Cancel");
  });
  triggerWhenAccepted(37190);
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Cell Shading Options");
  EXPECT_EQ(error.toStdString(), "Cutoff values must be listed in order.");
  EXPECT_TRUE(stayedOpen);
  // Cutoff 1 is the end of the first range and would be 3 had the refused values been stored.
  EXPECT_NE(gdCellShadingOpts.ranges.cutoffs[1], 3.0) << "nothing stored";

  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  whenModal([&](QWidget* dialog) {
    enterRanges(dialog, "1", "2", "3");
    // The legend is shown with three fixed decimals, set on the text button beside its box.
    auto* legend = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 18));
    if (!legend->isChecked()) legend->click();
    auto* style = dynamic_cast<CColorButtonText*>(kitDialogItem(dialog, 2486));
    // A failed ASSERT leaves only this callback, not the test itself.
    ASSERT_NE(style, nullptr);
    style->m_bAutoPrecision = false;
    style->m_nPrecision = 3;
    press(dialog, "OK");
  });
  triggerWhenAccepted(37190);
  // The end of the second range is the last of the three cutoffs, so its value of 3 tells that OK
  // has stored the ranges.
  ASSERT_TRUE(processUntil([] { return gdCellShadingOpts.ranges.cutoffs[2] == 3.0; }));
  EXPECT_EQ(gdCellShadingOpts.legend.IsOn(), 1);
  EXPECT_EQ(gdCellShadingOpts.legend.autoformat, 0);
  EXPECT_EQ(gdCellShadingOpts.legend.precision, 3);
  const shaderangesrec& r = gdCellShadingOpts.ranges;
  EXPECT_EQ(r.autoCompute, 0);
  EXPECT_EQ(r.numRanges, 2);
  EXPECT_EQ((std::vector<double>{r.cutoffs[0], r.cutoffs[1], r.cutoffs[2]}), (std::vector<double>{1.0, 2.0, 3.0}));
  // The options are global; defaults are put back so that these ranges do not reach another test.
  gdCellShadingOpts = cellshadingrec{};
}

TEST_F(GridCreateWindowTest, BaseOfMoreThanHalfTheLengthKeepsTheDialogOpenUnlessTheMapSizesTheCells) {
  start({"zelt"});
  // In the map form an axis without refine points is evenly divided: its base and limit are not checked.
  for (const unsigned char fromMap : {0, 1}) {
    // The cast makes the trace print 0 or 1 rather than an unprintable character.
    SCOPED_TRACE(static_cast<int>(fromMap));
    gridcreaterec params;
    params.fromMap = fromMap;
    // Half the length is 50, so a base of 60 with a bias of 1.0 breaks the rule, and the dialog
    // form must refuse it.
    params.lengthX = 100.0, params.biasX = 1.0, params.baseX = 60.0, params.limitX = 80.0, params.useBaseX = 1;
    params.lengthY = params.lengthZ = 10.0;
    QString warning;
    bool stillOpen = false;
    whenModal([&](QWidget* dialog) {
      // The warning is expected only outside the map form, so only then is there a box to answer.
      if (!fromMap)
        whenModal([&](QWidget* box) {
          warning = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
          press(box, "OK");
        });
      press(dialog, "OK");
      stillOpen = dialog->isVisible();
      if (stillOpen) press(dialog, "Cancel");
    });
    // The call returns when the dialog has closed, with true for OK. The map form is accepted at
    // once; the other is refused and then cancelled, which gives false.
    EXPECT_EQ(fdiShowCreateGridDialog(params), fromMap != 0);
    EXPECT_EQ(stillOpen, !fromMap);
    if (!fromMap) {
      EXPECT_TRUE(warning.contains("For a bias in the X-dimension of 1.0 or greater, the base cell size must be "
                                   "smaller than half the overall length."))
          << warning.toStdString();
    }
  }
}

TEST_F(GridCreateWindowTest, OrientationButtonTurnsTheChosenAxesIntoCodes) {
  start({"zelt"});
  for (int id : {37147, 37208, 37135, 37189}) EXPECT_TRUE(cmHasCommandHandler(id)) << id;
  gridcreaterec params;
  // The orientation button is tested with the custom type chosen beforehand.
  params.orientationType = kOrientationCustom;
  bool buttonEnabled = false;
  whenModal([&](QWidget* dialog) {
    QWidget* button = kitDialogItem(dialog, 301);
    buttonEnabled = button && button->isEnabled();
    // Armed before the button is clicked, as the click opens the orientation dialog on top of this
    // one.
    whenModal([&](QWidget* orientation) {
      // i (along y, decreasing) takes x from j, which gets y; the directions keep their sense.
      qobject_cast<QAbstractButton*>(kitDialogItem(orientation, 261))->click();
      press(orientation, "OK");
    });
    qobject_cast<QAbstractButton*>(button)->click();
    press(dialog, "OK");
  });
  ASSERT_TRUE(fdiShowCreateGridDialog(params));
  EXPECT_TRUE(buttonEnabled);
  // A code is the axis number, 1 for x, 2 for y and 3 for z, negative where the direction
  // decreases. So i goes from -2 to -1 and j from 1 to 2, while k stays at -3.
  EXPECT_EQ(params.iAxis, -1);
  EXPECT_EQ(params.jAxis, 2);
  EXPECT_EQ(params.kAxis, -3);
}

}  // namespace
