// Map -> 2D Scatter Points reads a coverage into the conversions' form: its points, nodes and, from its
// attribute set, the observed measurements that send it to the observation conversion.
#include <gtest/gtest.h>

#include "SetNameAnswer.h"
#include "SimulatorCoverage.h"
#include "app/scatter/MapToScatter.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"

namespace {

using MapToScatterTest = SimulatorCoverageTest;

TEST_F(MapToScatterTest, AnObservationCoverageBringsItsMeasurementsWithTheirModelAndKind) {
  MakeCoverage("MODFLOW");
  Choose({}, {}, {"Color", "Head", "Trans. Head"});
  fpointrec* well = Point(10, 20);
  atts->AddFeatureRow(well->info->id, FK_POINT);
  Node(5, 5);

  const CoveragePoints form = scReadCoveragePoints(coverage);
  ASSERT_EQ(form.points.size(), 1u);
  EXPECT_EQ(form.points[0].id, well->info->id);
  ASSERT_EQ(form.measurements.size(), 2u) << "the colour is no measurement";
  std::vector<std::string> names;
  for (const ObservationMeasurement& m : form.measurements) {
    names.push_back(m.name);
    EXPECT_EQ(m.model, "MODFLOW") << m.name;
  }
  std::string first, second;
  atts->GetObsMeasureName(0, first);
  atts->GetObsMeasureName(1, second);
  EXPECT_EQ(names, (std::vector<std::string>{first, second})) << "in the attribute set's order";
  bool firstIsSeries = false;
  atts->IsObsMeasureSeries(0, firstIsSeries);
  EXPECT_EQ(form.measurements[0].transient, firstIsSeries);
  EXPECT_TRUE(form.pointAttributes.HasColumn("Obs. Head"));
}

TEST_F(MapToScatterTest, ACoverageWithoutObservationsHasNoMeasurements) {
  MakeCoverage("MODFLOW");
  Choose({}, {}, {"Color"});
  Point(1, 2);
  const CoveragePoints form = scReadCoveragePoints(coverage);
  EXPECT_TRUE(form.hasAttributes);
  EXPECT_TRUE(form.measurements.empty());
}

// The command marks the project modified only through a conversion that was given its set's name.
TEST_F(MapToScatterTest, ACancelledSetNameLeavesTheProjectUnmodified) {
  MakeCoverage("MODFLOW");
  Choose({});
  Point(1, 2);
  feSetActiveCoverage(coverage, false);
  SetNameAnswer asker;
  setQuestionAsker(&asker);
  RecordingUserInterface ui;
  struct Case {
    bool named;
    int sets;
    int modified;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{true, 1, 2}}) {
    SCOPED_TRACE(c.named);
    setProjectModifiedFlags(PM_ALL, 0);
    asker.answer = c.named;
    scMapTo2DScatterPoints(false);
    EXPECT_EQ(scGet2DScatterList().count, c.sets);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA), c.modified);
  }
  setQuestionAsker(nullptr);
  feSetActiveCoverage(nullptr, false);
  scResetScatterModule();
  setProjectModifiedFlags(PM_ALL, 0);
}

// The explorer's menu over a coverage that is not selected leaves no selection: the active coverage is
// converted, as from the Feature Objects menu.
TEST_F(MapToScatterTest, WithNothingSelectedTheActiveCoverageConverts) {
  MakeCoverage("MODFLOW");
  Choose({});
  Point(1, 2);
  feSetActiveCoverage(coverage, false);
  SetNameAnswer asker;
  asker.answer = true;
  setQuestionAsker(&asker);
  RecordingUserInterface ui;
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  ASSERT_TRUE(selected.empty());
  for (const bool fromTree : {false, true}) {
    SCOPED_TRACE(fromTree);
    scResetScatterModule();
    scMapTo2DScatterPoints(fromTree);
    EXPECT_EQ(scGet2DScatterList().count, 1);
  }
  setQuestionAsker(nullptr);
  feSetActiveCoverage(nullptr, false);
  scResetScatterModule();
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
