// The "Map -> 2D Mesh" dialog as the set-up opens it in the running program: the question about the
// selected polygons comes first, the data set list is enabled for a selected polygon of a data-set
// driven meshing type and lists the 2D scatter sets, the angle and its label follow the merge box,
// and OK stores the merge flag and the angle.
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QMessageBox>

#include "app/frame/RunningProgramFixture.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "map/edit/MapTo2DMeshSetup.h"
#include "map/features/CoverageBuilder.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDC_DATA_SET = 7, IDC_MERGE = 10, IDC_MIN_ANGLE = 2918, IDC_MIN_ANGLE_LABEL = 2920;

class MapTo2DMeshDialogTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
};

TEST_F(MapTo2DMeshDialogTest, DataSetListAngleAndOk) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  for (int type : {4, 3}) {
    fpolyrec* p = nullptr;
    feNewFeaturePoly(coverage, &p);
    p->props.meshType = type;
    p->selected = type == 4;
  }
  struct Shown {
    QString question;
    bool listEnabled = false, angleEnabled = true, labelEnabled = true, angleAfterTick = false;
    int listCount = -1;
  } shown;
  whenModal([&](QWidget* box) {
    shown.question = static_cast<QMessageBox*>(box)->text();
    whenModal([&](QWidget* dialog) {
      shown.listEnabled = kitDialogItem(dialog, IDC_DATA_SET)->isEnabled();
      shown.listCount = qobject_cast<QComboBox*>(kitDialogItem(dialog, IDC_DATA_SET))->count();
      shown.angleEnabled = kitDialogItem(dialog, IDC_MIN_ANGLE)->isEnabled();
      shown.labelEnabled = kitDialogItem(dialog, IDC_MIN_ANGLE_LABEL)->isEnabled();
      qobject_cast<QCheckBox*>(kitDialogItem(dialog, IDC_MERGE))->click();
      shown.angleAfterTick = kitDialogItem(dialog, IDC_MIN_ANGLE)->isEnabled();
      static_cast<CEditZELTFloat*>(kitDialogItem(dialog, IDC_MIN_ANGLE))->SetDouble(30.0, 6);
      static_cast<QDialog*>(dialog)->accept();
    });
    static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
  });
  bool result = false, done = false;
  int deleted = -1;
  QMetaObject::invokeMethod(
      qApp, [&] { result = feMapTo2DMeshSetup(&deleted), done = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(processUntil([&] { return done; }));
  EXPECT_EQ(shown.question, "Mesh only selected polygons?");
  EXPECT_TRUE(shown.listEnabled) << "a selected polygon of type 4";
  EXPECT_EQ(shown.listCount, 0) << "no 2D scatter sets";
  EXPECT_FALSE(shown.angleEnabled) << "merging is off at start";
  EXPECT_FALSE(shown.labelEnabled);
  EXPECT_TRUE(shown.angleAfterTick);
  EXPECT_TRUE(result);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(feGetMergeAfterMeshing(), 1);
  EXPECT_EQ(mdGet2DMeshSettings().minInteriorQuadAngle, 30.0);
}

}  // namespace
