// Map -> MODFLOW in the running program: from Feature Objects it asks "Map -> Model" and draws the
// mapped wells and general heads; from a coverage's "Map To" > "MODFLOW/MODPATH" it maps at once,
// drawing specified heads and barriers, and names the lakes without bathymetry in one warning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "MapToModflowProgramFixture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/BarrierData.h"

namespace {

// Item numbers within the "Map -> Model" dialog, looked up with kitDialogItem.
constexpr int kApplicable = 6, kMapToModflowProgramOk = 1;
// Condition kinds as GetNumBcs takes them; a wrong number would count another package's cells.
constexpr int kGhb = 2, kWell = 3, kChd = 5;

// Starts the program for each test on a 100 x 100 grid of 10 x 10 cells, so a line running the
// whole length of the grid meets ten cells. The counts of 10 in the tests come from this.
class MapToModflowProgramTest : public MapToModflowProgramFixture {
 protected:
  void SetUp() override {
    MapToModflowProgramFixture::SetUp();
    start({"zelt"});
    // The simulation is made on the grid, so the grid comes first. A fatal failure inside a helper
    // only returns from that helper; the macro makes it end SetUp too.
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
    ASSERT_TRUE(mfNewSimulation());
    // The tests wait for these symbols' display lists, so the symbols are turned on here whatever
    // the defaults are.
    gdModflowDisp.wells.SetOn(1);
    gdModflowDisp.generalHead.SetOn(1);
    gdModflowDisp.specifiedHead.SetOn(1);
    gdModflowDisp.barrier.SetOn(1);
  }

  // A MODFLOW coverage, made active, with a well at (45, 45) and a general-head arc down x = 5.
  coveragerec* wellAndHeadCoverage() {
    // The well lies in the middle of one cell (40-50 both ways) and the arc runs along the middle
    // of the first column (0-10), so mapping gives one well and ten general heads, one for each
    // row.
    coveragerec* c = mappedCoverage({"Wells", "General Head"});
    ECovAtts& atts = *fcGetCoverageAtts(c);
    fpointrec* well = nullptr;
    const Point3d at{45.0, 45.0, 5.0};
    feNewFeaturePoint(c, &well, 'p', &at);
    EAttTable& points = *atts.GetTable(FK_POINT);
    // The type is set before the flow rate, and the row is found by the feature's id, not by a
    // fixed position.
    points.SetStringValueByName(points.FindRowById(well->info->id), "Type", "well");
    atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -100.0);
    farcrec* arc = typedArc(c, {5.0, 0.0, 0.0}, {5.0, 100.0, 0.0}, "gen. head");
    atts.SetDoubleValue(FK_ARC, arc->id, "Cond.", 1.0);
    return c;
  }
};

TEST_F(MapToModflowProgramTest, SpecifiedHeadsAndABarrierAreDrawn) {
  coveragerec* c = mappedCoverage({"Specified Head", "Barrier"});
  farcrec* heads = typedArc(c, {5.0, 0.0, 0.0}, {5.0, 100.0, 0.0}, "spec. head");
  fcGetCoverageAtts(c)->SetDoubleValue(FK_ARC, heads->id, "Node1 Head-Stage", 10.0);
  // x = 50 is the face between the fifth and sixth columns, so the barrier separates one pair of
  // cells in each of the ten rows.
  farcrec* barrier = typedArc(c, {50.0, 0.0, 0.0}, {50.0, 100.0, 0.0}, "barrier");
  fcGetCoverageAtts(c)->SetDoubleValue(FK_ARC, barrier->id, "Hyd. char.", 0.01);
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kChd) == 10 && commandsAccepted(); }));
  ASSERT_TRUE(mfBarrierData());
  EXPECT_EQ(mfBarrierData()->numBarriers, 10);
  // The data and the picture are waited for separately: the display lists may be built only in a
  // later turn of the event loop.
  EXPECT_TRUE(processUntil([this] { return displayListShown("mf_spechead") && displayListShown("mf_horzflow"); }));
}

TEST_F(MapToModflowProgramTest, LakesWithoutBathymetryAreNamedInOneWarning) {
  coveragerec* c = mappedCoverage({"Lake"});
  ECovAtts& atts = *fcGetCoverageAtts(c);
  for (const char* name : {"A", "B"}) {
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(c, &polygon);
    atts.AddFeatureRow(polygon->id, FK_POLYGON);
    EAttTable& table = *atts.GetTable(FK_POLYGON);
    table.SetStringValueByName(table.FindRowById(polygon->id), "Type", "lake");
    table.SetStringValueByName(table.FindRowById(polygon->id), "Name", name);
  }
  // Static, so the hook needs no capture and the list outlives it; cleared because a repeated run
  // in one process would find the earlier texts.
  static std::vector<std::string> shown;
  shown.clear();
  // Set before the mapping starts, since the warning is modal and the mapping cannot go on until
  // something answers it.
  whenModal([](QWidget* box) {
    shown.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
    qobject_cast<QMessageBox*>(box)->accept();
  });
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return !shown.empty() && commandsAccepted(); }));
  // Both names come in one text, in the order the polygons were made, joined by a comma.
  EXPECT_EQ(shown, (std::vector<std::string>{"The bathymetry is not defined for the following lake(s): A, B. These "
                                             "lakes will not be assigned to the MODFLOW grid."}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no second warning";
}

TEST_F(MapToModflowProgramTest, FeatureObjectsAsksTheScopeAndDrawsTheMappedSymbols) {
  wellAndHeadCoverage();
  bool shown = false, applicable = false;
  // The hook writes to locals by reference, so the test must not leave before it has run. It reads
  // the title and the scope button before OK is clicked, while the dialog is still open.
  whenModal([&](QWidget* dialog) {
    shown = dialog->windowTitle() == "Map -> Model";
    applicable = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kApplicable))->isChecked();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kMapToModflowProgramOk))->click();
  });
  // The well count becomes 1 only after the dialog is accepted, so the wait below covers both the
  // hook and the mapping.
  runInModule(MK_MAP, kMapToModflow);
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kWell) == 1 && commandsAccepted(); }));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(applicable);
  EXPECT_EQ(mfModelData()->GetNumBcs(kGhb), 10);
  EXPECT_TRUE(processUntil([this] { return displayListShown("mf_Wells") && displayListShown("mf_genhead"); }));
}

TEST_F(MapToModflowProgramTest, TheCoveragesMapToMenuMapsWithoutTheDialog) {
  coveragerec* c = wellAndHeadCoverage();
  // A watch that ends with the test: a hook left waiting for a dialog that never comes would act
  // on the next test's dialog.
  bool asked = false;
  // Declared after the flag its slot writes to, so it is destroyed first and cannot fire into a
  // dead variable.
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&asked] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      asked = true;
      // Queued, so the dialog is rejected after this slot has returned. Without it an unexpected
      // dialog would stay open and hold up the test instead of failing it.
      QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    }
  });
  watch.start();
  ASSERT_NO_FATAL_FAILURE(mapFromTheExplorer(c));
  ASSERT_TRUE(processUntil([] { return mfModelData()->GetNumBcs(kWell) == 1 && commandsAccepted(); }));
  EXPECT_FALSE(asked);
}

}  // namespace
