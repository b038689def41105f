// Grid > Create Grid... in the running program: the dialog, the new grid in the explorer and drawn,
// and a second run that is cancelled.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/grid/ui/CDlgCreateGrid.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "io/datafiles/deletion/GridDeletion.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kCreate3DGrid = 37208;

void press(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) {
      button->click();
      return;
    }
}

double editValue(QWidget* dialog, int id) {
  return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id))->text().toDouble();
}

class GridCreateWindowTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    daDelete3DGridData(0);
  }
};

TEST_F(GridCreateWindowTest, CreateGridDrawsTheGridAndASecondRunCanBeCancelled) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_TRUE(processUntil([this] { return command(kCreate3DGrid)->isEnabled(); }));
  gd3DGridDisp.faces.SetOn(1);
  QString title;
  std::vector<double> lengths, cells;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    for (int id : {7, 17, 27}) lengths.push_back(editValue(dialog, id));
    for (int id : {9, 19, 29}) cells.push_back(editValue(dialog, id));
    press(dialog, "OK");
  });
  command(kCreate3DGrid)->trigger();
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists(); }));
  EXPECT_EQ(title, "Create Finite Difference Grid");
  EXPECT_EQ(lengths, (std::vector<double>{100.0, 100.0, 10.0}));
  EXPECT_EQ(cells, (std::vector<double>{10.0, 10.0, 1.0}));
  EXPECT_NE(ge3DGrid().treeItem, nullptr) << "the 3D grid root is in the explorer";
  // Drawn: the redraw built the zone lists and completed the faces and cell-edge lists.
  EXPECT_TRUE(processUntil([] {
    const gridrec& g = ge3DGrid();
    return g.boundaryListsCurrent && !(g.displayDirty & (kGridListFaces | kGridListCells));
  }));
  EXPECT_EQ(ge3DGrid().NumCells(), 100);

  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  // Again: Cancel at the question, then OK there and Cancel in the dialog; the grid stays both times.
  QString question;
  whenModal([&question](QWidget* box) {
    question = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
    press(box, "Cancel");
  });
  command(kCreate3DGrid)->trigger();
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(question.toStdString(), "Only one 3D grid can be displayed; delete existing grid?");
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  bool dialogShown = false;
  whenModal([&dialogShown](QWidget* box) {
    whenModal([&dialogShown](QWidget* dialog) {
      dialogShown = dialog->windowTitle() == "Create Finite Difference Grid";
      press(dialog, "Cancel");
    });
    press(box, "OK");
  });
  command(kCreate3DGrid)->trigger();
  ASSERT_TRUE(processUntil([&dialogShown] { return dialogShown && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(ge3DGrid().NumCells(), 100);
  EXPECT_NE(ge3DGrid().treeItem, nullptr);
}

TEST_F(GridCreateWindowTest, BaseOfMoreThanHalfTheLengthKeepsTheDialogOpen) {
  start({"zelt"});
  gridcreaterec params;
  params.lengthX = 100.0, params.biasX = 1.0, params.baseX = 60.0, params.limitX = 80.0, params.useBaseX = 1;
  params.lengthY = params.lengthZ = 10.0;
  QString warning;
  bool stillOpen = false;
  whenModal([&](QWidget* dialog) {
    whenModal([&](QWidget* box) {
      warning = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
      press(box, "OK");
    });
    press(dialog, "OK");
    stillOpen = dialog->isVisible();
    press(dialog, "Cancel");
  });
  EXPECT_FALSE(fdiShowCreateGridDialog(params));
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(warning.contains("For a bias in the X-dimension of 1.0 or greater, the base cell size must be smaller "
                               "than half the overall length."))
      << warning.toStdString();
}

}  // namespace
