// What the flow plots learn of the active coverage from the installed sources: its selected feature
// objects with their attributes, and their computed flows from the active MODFLOW solution's results.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "base/text/GuidText.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/ArcGroups.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modflow/tree/FlowBudgetSources.h"
#include "models/observations/ObservationFixture.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "models/observations/results/ObservationResultServices.h"
#include "map/targets/CoverageTargets.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/flow/FlowPlotSources.h"
#include "plots/series/XYSeries.h"

namespace {

// Runs the installed flow plot sources against a small coverage and checks what they report. Each
// test builds its coverage through drainCoverage, which also makes it the active one, then selects
// features or loads a results file and queries the sources. A feature is tied to its computed
// flows by a text key of coverage guid, kind, id and position, so the key built for the plot must
// equal the one written by the run. Selection, active results, series and installed services
// outlive a single test, so TearDown resets them before the base fixture cleans up.
class FeatureFlowSources : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    obInstallObservationResults();
  }
  void TearDown() override {
    seClearSelectedFeatures(true);
    // The path is taken from the dataset itself, and heads stays null in the tests that make no
    // dataset, hence the check.
    if (heads) std::remove((heads->GetFilePath() + "._obs").c_str());
    obLoadActiveModflowResults(nullptr);
    plSetFlowPlotSources(nullptr);
    obSetObservationTargets(nullptr);
    mfSetHeadObservationStatistics(nullptr);
    xyDeleteAllSeries();
    ObservationFixture::TearDown();
  }
  // The active coverage of a MODFLOW model with drains and the observed flows steady or transient.
  coveragerec* drainCoverage(bool transient) {
    coveragerec* c = observingCoverage({});
    // The second type decides how the observed flow is held: with the transient type the rate
    // column takes the id of an XY series, with the steady type a plain number.
    atts(c).SetBcTypes({"Drain", transient ? "Trans. Observed Flow" : "Observed Flow"});
    // The attribute tables follow the types, so they are rebuilt before a test adds rows or sets
    // the flow values.
    atts(c).RebuildTables();
    feSetActiveCoverage(c, false);
    return c;
  }
  // Makes an arc without nodes or vertices of its own. Its label point is set by hand because the
  // arc is keyed there, and its attribute row is added here as well.
  farcrec* newArc(coveragerec* c, double x, double y) {
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->labelPoint = {x, y, 0.0};
    atts(c).AddFeatureRow(arc->id, FK_ARC);
    return arc;
  }
  // Asks the sources for the selected features of one kind. The check inside is an EXPECT because
  // a gtest ASSERT cannot be used in a function that returns a value; after a failure the caller
  // goes on with whatever the selection holds.
  static plFeatureSelection selected(plFeatureKind kind) {
    plFeatureSelection selection;
    EXPECT_TRUE(plFlowSources().SelectedFeatures(kind, selection));
    return selection;
  }

  functionrec* heads = nullptr;
};

// Covers the transient case, from the empty answer before a coverage is active to the points and
// arcs of a mixed selection.
TEST_F(FeatureFlowSources, SelectedObjectsCarryTheirKeysTypesAndObservedFlowSeries) {
  plFeatureSelection none;
  EXPECT_FALSE(plFlowSources().SelectedFeatures(plFeatureKind::Point, none)) << "no active coverage";
  ASSERT_NE(dynamic_cast<EGridFlowBudget*>(&plFlowSources()), nullptr) << "the grid budget answers beside them";

  coveragerec* c = drainCoverage(true);
  fpointrec* first = pointAt(c, {35.0, 55.0, 0.0}, "drain");
  fpointrec* second = pointAt(c, {1.5, 2.25, 0.0}, "NONE");
  pointAt(c, {9.0, 9.0, 0.0}, "drain");  // not selected
  // The call returns the id of the new series. That id goes into the rate column below and must
  // come back as observedSeries.
  const int series = xyNewSeries("", {0.0, 10.0}, {4.0, 6.0}, "observed");
  ASSERT_TRUE(atts(c).SetIntValue(FK_POINT, first->info->id, "Obs. flow rate", series));
  ASSERT_TRUE(atts(c).SetDoubleValue(FK_POINT, first->info->id, "Obs. flow interval", 0.5));
  farcrec* arc = newArc(c, 12.0, 7.5);
  // The second point is toggled before the first, so that the order of selection differs from the
  // order of creation: objects[0] must be second and objects[1] first.
  seToggleFeaturePoint(seFeatureKind::Point, second->info->id);
  seToggleFeaturePoint(seFeatureKind::Point, first->info->id);
  ASSERT_TRUE(seToggleFeatureArc(arc->id, false));

  const plFeatureSelection points = selected(plFeatureKind::Point);
  EXPECT_TRUE(points.hasAttributes);
  EXPECT_TRUE(points.transientObservedFlow);
  EXPECT_EQ(points.coverageGuid, utGuidToText(c->guid));
  ASSERT_EQ(points.objects.size(), 2u);
  const plFlowFeature& p = points.objects[1];
  EXPECT_EQ(points.objects[0].id, second->info->id) << "in the order selected";
  EXPECT_EQ(points.objects[0].type, "NONE");
  // The point has an attribute row but no series was set for it, which is reported as -1.
  EXPECT_EQ(points.objects[0].observedSeries, -1);
  EXPECT_EQ(p.id, first->info->id);
  EXPECT_EQ(p.x, 35.0);
  EXPECT_EQ(p.y, 55.0);
  EXPECT_TRUE(p.hasRow);
  EXPECT_EQ(p.type, "drain");
  EXPECT_EQ(p.observedSeries, series);
  EXPECT_EQ(p.observedInterval, 0.5);

  const plFeatureSelection arcs = selected(plFeatureKind::Arc);
  ASSERT_EQ(arcs.objects.size(), 1u);
  EXPECT_EQ(arcs.objects[0].id, arc->id);
  EXPECT_EQ(arcs.objects[0].x, 12.0) << "an arc keys at its label point";
  EXPECT_EQ(arcs.objects[0].y, 7.5);
  // Kinds with nothing selected still answer true, with an empty list; the helper checks the
  // return value.
  EXPECT_TRUE(selected(plFeatureKind::ArcGroup).objects.empty());
  EXPECT_TRUE(selected(plFeatureKind::Polygon).objects.empty());
}

TEST_F(FeatureFlowSources, ASteadyCoverageGivesNoSeriesAndACoverageWithoutAttributesSaysSo) {
  coveragerec* c = drainCoverage(false);
  fpointrec* p = pointAt(c, {3.0, 4.0, 0.0}, "drain");
  // The same column that holds a series id in a transient coverage holds the rate itself here, so
  // 12.5 must not be read as series 12.
  ASSERT_TRUE(atts(c).SetDoubleValue(FK_POINT, p->info->id, "Obs. flow rate", 12.5));
  seToggleFeaturePoint(seFeatureKind::Point, p->info->id);
  const plFeatureSelection steady = selected(plFeatureKind::Point);
  EXPECT_FALSE(steady.transientObservedFlow);
  ASSERT_EQ(steady.objects.size(), 1u);
  EXPECT_EQ(steady.objects[0].observedSeries, -1) << "a steady rate is no series id";

  // Deleting the attributes leaves the selection in place: the point is still listed, but with
  // hasRow false, and hasAttributes is false for the whole selection.
  fcDeleteCoverageAtts(c);
  const plFeatureSelection bare = selected(plFeatureKind::Point);
  EXPECT_FALSE(bare.hasAttributes);
  ASSERT_EQ(bare.objects.size(), 1u);
  EXPECT_FALSE(bare.objects[0].hasRow);
}

// Follows the flows from the text file beside the heads, through the loaded table, to the list of
// times and values for a key.
TEST_F(FeatureFlowSources, ComputedFlowsComeByKeyFromTheLoadedResults) {
  coveragerec* c = drainCoverage(false);
  fpointrec* p = pointAt(c, {35.0, 55.0, 0.0}, "drain");
  fpointrec* other = pointAt(c, {1.0, 1.0, 0.0}, "drain");
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(c, &group);
  ASSERT_NE(group, nullptr);
  const std::string guid = utGuidToText(c->guid);
  const std::string pointKey = plFeatureFlowKey(guid, plFeatureKind::Point, p->info->id, p->x, p->y);
  ASSERT_EQ(pointKey, mfFeatureMapId(*c, "POINT", p->info->id, p->x, p->y)) << "the plot keys as the run wrote";
  heads = dataset(solution("site.hed", 1), "Head", 8, {{1}, {1}}, {0.5, 2.0});
  // Each line holds a key, a time, the simulated value and three more numbers. The stream is a
  // temporary that closes at the end of the statement, so the text is on disk before the results
  // are loaded.
  std::ofstream(heads->GetFilePath() + "._obs") << pointKey << " 0.5 -3.25 0 0 0\n"
                                                << pointKey << " 2.0 -4.5 0 0 0\n"
                                                << mfArcGroupMapId(*c, group->id) << " 2.0 7.0 0 0 0\n";
  // The list starts with an entry that occurs in no result. Its absence after the first successful
  // call shows that the flows are replaced and not appended to.
  plTimedFlows flows{{"9.0", 1.0}};
  EXPECT_FALSE(obGetComputedFeatureFlows(pointKey, flows)) << "no results are loaded";
  obLoadActiveModflowResults(heads);

  ASSERT_TRUE(obGetComputedFeatureFlows(pointKey, flows));
  EXPECT_EQ(flows, (plTimedFlows{{"0.5", -3.25}, {"2.0", -4.5}}));
  // An arc group has no position in its key, so 0.0 and 0.0 are passed and the key must still
  // match the one from mfArcGroupMapId. The group has a line for time 2.0 alone, hence one entry.
  ASSERT_TRUE(obGetComputedFeatureFlows(plFeatureFlowKey(guid, plFeatureKind::ArcGroup, group->id, 0.0, 0.0), flows));
  EXPECT_EQ(flows, (plTimedFlows{{"2.0", 7.0}}));
  // This point exists in the coverage but has no line in the file. The call fails and the list
  // keeps the arc group's flows from the call before.
  EXPECT_FALSE(
      obGetComputedFeatureFlows(plFeatureFlowKey(guid, plFeatureKind::Point, other->info->id, 1.0, 1.0), flows));
  EXPECT_EQ(flows, (plTimedFlows{{"2.0", 7.0}})) << "a key without results leaves the flows";
}

}  // namespace
