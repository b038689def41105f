// Converting CAD layers to feature objects: the report covers the conversion's own skipped entities
// and follows only when some layer was left out.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "../CadFixture.h"
#include "core/project/ProjectState.h"
#include "io/datafiles/cad/ui/CadLayerConversion.h"
#include "io/datafiles/cad/ui/DlgDxfSelectLayers.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kOk = 1;

// Layers "0", "plan" (a line, a spline, two texts) and "extra" (a line).
const char* const kPlan = R"(
doc = ezdxf.new('R2000', setup=False)
doc.layers.remove('Defpoints')
doc.layers.add('plan')
doc.layers.add('extra')
msp = doc.modelspace()
msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'plan'})
msp.add_spline([(0, 0), (3, 4), (6, 0), (9, 4)], dxfattribs={'layer': 'plan'})
msp.add_mtext('a', dxfattribs={'layer': 'plan'})
msp.add_mtext('b', dxfattribs={'layer': 'plan'})
msp.add_line((5, 5), (6, 5), dxfattribs={'layer': 'extra'})
doc.saveas(folder + 'plan.dxf')
)";

// Opens plan.dxf for each test. The application object is made once for the suite, because the
// layer dialog needs one.
class CadLayerConversionTest : public CadFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    CadFixture::SetUp();
    if (!ezdxfAvailable()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    ASSERT_TRUE(runEzdxf(folder, kPlan));
    ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "plan.dxf")));
  }
  void TearDown() override {
    // The coverages hang on a global list that outlives the test, so they are deleted here, or the
    // next test would find them.
    feDeleteAllCoverages(&feCoverageList);
    CadFixture::TearDown();
  }
  // Unticks "extra" (row 4) in the next layer dialog and presses OK.
  static void answerWithoutExtra() {
    // Has to be called before the conversion, which does not return until its modal dialog is
    // answered.
    whenModal([](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgDxfSelectLayers*>(modal);
      ASSERT_NE(dialog, nullptr);
      // The cell gets its new value first and the dialog is then told of the change, so it finds
      // the box already unticked when it handles the notice.
      dynamic_cast<CGridCellCheckbox*>(dialog->Sheet()->GetCell(4, 1))->SetData(false);
      dialog->OnGridNotify(dialog->Sheet(), GRID_CELL_CHANGED, 4, 1);
      qobject_cast<QAbstractButton*>(kitDialogItem(modal, kOk))->click();
    });
  }
};

TEST_F(CadLayerConversionTest, EachConversionReportsOnlyWhatItSkipped) {
  const std::string report =
      "The following errors/warnings occurred while converting data:\n\n1 spline not converted.\n"
      "2 mtexts not converted.\n";
  // The second round guards against counts carried over: added to the first, they would report 2
  // splines and 4 mtexts.
  for (int round = 0; round < 2; ++round) {
    answerWithoutExtra();
    ASSERT_TRUE(dxCADToFeatureObjects(true));
    // Messages are not cleared between rounds, so each round must add exactly one.
    ASSERT_EQ(messageTexts().size(), static_cast<std::size_t>(round + 1));
    EXPECT_EQ(messageTexts().back(), report) << round;
    ASSERT_NE(feGetActiveCoverage(), nullptr);
    EXPECT_EQ(feGetActiveCoverage()->GetName(), "CAD layers");
    // The line is all that is converted from plan. The spline and the texts are only reported, and
    // the line on extra was left out.
    EXPECT_EQ(feGetActiveCoverage()->arcs.count, 1);
  }
}

TEST_F(CadLayerConversionTest, EveryLayerTakenGivesNoReport) {
  // With false no dialog is answered and all layers are taken. The spline and texts are skipped
  // here as well, but no message follows.
  ASSERT_TRUE(dxCADToFeatureObjects(false));
  EXPECT_TRUE(messageTexts().empty());
  ASSERT_NE(feGetActiveCoverage(), nullptr);
  EXPECT_EQ(feGetActiveCoverage()->GetName(), "CAD");
  // One line from plan and one from extra.
  EXPECT_EQ(feGetActiveCoverage()->arcs.count, 2);
}

TEST_F(CadLayerConversionTest, WithoutCadDataNothingIsMade) {
  dxSetCADData(nullptr);
  // Filled beforehand, to show that the list is emptied even though the call fails.
  std::vector<Point3d> points{{1, 2, 3}};
  std::string name = "kept";
  EXPECT_FALSE(dxCADToTIN(points, name, false));
  EXPECT_TRUE(points.empty());
  // Read before the next call, so the single message belongs to dxCADToTIN.
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{"No CAD data in memory."}));
  EXPECT_FALSE(dxCADToFeatureObjects(false));
}

// A drawing made in memory, so the conversion runs without ezdxf.
class CadMemoryConversionTest : public CadFixture {
 protected:
  void TearDown() override {
    feDeleteAllCoverages(&feCoverageList);
    CadFixture::TearDown();
  }
};

// The coverage made is the project's and is saved with it; without CAD data nothing changes.
TEST_F(CadMemoryConversionTest, TheCoverageMadeMarksTheProjectModified) {
  // All flags are cleared first, so that a data flag found set at the end comes from the steps of
  // this test.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_FALSE(dxCADToFeatureObjects(false));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);

  // No drawing has to be made first: dxGetCADData gives one to add to, and the conversion that
  // failed above now succeeds.
  dxGetCADData().addLayer("roads");
  dxGetCADData().addEntity(
      {"LINE", "roads", {{10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "3.0"}, {21, "4.0"}, {31, "0.0"}}, {}});
  ASSERT_TRUE(dxCADToFeatureObjects(false));
  ASSERT_NE(feGetActiveCoverage(), nullptr);
  EXPECT_EQ(feGetActiveCoverage()->arcs.count, 1);
  // Checked after the coverage, to tie the mark to a conversion that made something.
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

}  // namespace
