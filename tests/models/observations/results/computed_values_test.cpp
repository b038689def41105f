// Computed values of measurements at observation points (MODFLOW results, 3D mesh interpolation with
// its cached weights) and the observed and computed values of single features.
#include <gtest/gtest.h>

#include <fstream>

#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CurrentObservations.h"
#include "map/conmod/ObservationValues.h"
#include "map/features/CoverageTreeItem.h"
#include "map/targets/CoverageTargets.h"
#include "models/modflow/solution/SolutionReader.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/observations/FlowObservationFiles.h"
#include "models/observations/ObservationFixture.h"
#include "models/observations/results/ComputedValues.h"
#include "models/observations/results/FeatureObservationValues.h"
#include "models/observations/results/MeshInterpolation.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "models/observations/results/ObservationResultServices.h"
#include "models/observations/results/ObservationWeightCache.h"
#include "plots/series/XYSeries.h"

namespace {

// Checks computed values from two sources: the lines of a "._obs" file beside a MODFLOW heads
// dataset, found by a feature's key and the time, and interpolation between the nodes of a 3D
// mesh. They arrive in a matrix of one row per time and one column per point, in the coverage's
// "Computed Head" column, or in the values of a single feature; kNone marks a value that was not
// found. The keys contain ids and positions, so features are made before modflowHeads writes their
// results. Tests that install the observation routines unhook them at their end.
constexpr double kNone = -9999999.0;

class ComputedValues : public ObservationFixture {
 protected:
  // The path of the results file is read from the dataset, so this has to come before the base
  // fixture deletes the grid's datasets. Elements are freed before the nodes they point to.
  void TearDown() override {
    obDeleteFlowObsFiles();
    if (heads) std::remove((heads->GetFilePath() + "._obs").c_str());
    elFreeAllElements(&me3DMesh().elements);
    noDeleteAllNodes(&me3DMesh().nodes);
    xyDeleteAllSeries();
    ObservationFixture::TearDown();
  }
  // Active MODFLOW heads at the times with the "._obs" lines, loaded as the active results.
  void modflowHeads(const std::string& results, std::vector<double> times = {0.5, 2.0}) {
    // Makes one step per time with a single value in each; these tests take their results from the
    // file and not from the heads themselves.
    heads = dataset(solution("site.hed", 1), "Head", 8, std::vector<std::vector<float>>(times.size(), {1}), times);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the next line loads it.
    std::ofstream(heads->GetFilePath() + "._obs") << results;
    obLoadActiveModflowResults(heads);
  }
  // The key is made from the id and the x and y of the point, so a point moved in plan no longer
  // finds its line.
  static std::string key(coveragerec* c, const fpointrec* p) {
    return mfFeatureMapId(*c, "POINT", p->info->id, p->x, p->y);
  }
  farcrec* newArc(coveragerec* c, double x, double y) {
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    // The key of an arc is made from its label point, so this is set by hand to give each arc a
    // known place.
    arc->labelPoint = {x, y, 0.0};
    // feNewFeatureArcGroup is given no list of arcs; the tests mark them as selected before they
    // call it.
    arc->selected = 1;
    atts(c).AddFeatureRow(arc->id, FK_ARC);
    return arc;
  }

  // Two stacked hexahedra of size 10 in the 3D mesh; node values z at step 0 and 2 z at step 1.
  static std::pair<std::vector<float>, std::vector<float>> stackedHexahedra() {
    std::vector<noderec*> nodes;
    std::vector<float> step0, step1;
    // Nodes are made layer by layer, four to a layer: 0 to 3 at z = 0, 4 to 7 at z = 10 and 8 to
    // 11 at z = 20.
    for (double z : {0.0, 10.0, 20.0})
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
        noderec* n = noNewNode(&me3DMesh().nodes, true, false);
        n->x = x, n->y = y, n->z = z;
        nodes.push_back(n);
        step0.push_back(float(z)), step1.push_back(float(2 * z));
      }
    for (int level = 0; level < 2; ++level) {
      elementrec* e = nullptr;
      elNewElement(&me3DMesh().elements, &e, 1, 8, -1);
      // Level 0 takes nodes 0 to 7 and level 1 nodes 4 to 11, so the two elements share the middle
      // layer.
      for (int k = 0; k < 8; ++k) e->nodes[k] = nodes[static_cast<size_t>(4 * level + k)];
      // Comes after the node pointers are filled in, since it works from the element's nodes.
      noAddElementToNodes(e);
    }
    return {step0, step1};
  }

  // Null until modflowHeads is called, which TearDown tests for; afterwards the dataset made last.
  functionrec* heads = nullptr;
};

TEST_F(ComputedValues, ModflowValuesComeFromTheResultsAtTheTextOfEachTime) {
  coveragerec* c = observingCoverage({"Head"});
  fpointrec* p = pointAt(c, {35.0, 55.0, 15.0});
  fpointrec* absent = pointAt(c, {1.0, 1.0, 1.0});
  // After the key and the time 0.5 come two computed values, 16.25 and 162.5, and then the
  // differences to their observed values, 0.25 and 2.5. There is no line for time 2.0.
  modflowHeads(key(c, p) + " 0.5 16.25 162.5 0.25 2.5\n");
  obvaluematrix values;
  obComputeMeasurementValues({p, absent}, values, c, 0, {0.5, 2.0}, "", false, false);
  // The first row is time 0.5 and the second 2.0. The second point has no line at any time, so its
  // column is kNone throughout.
  EXPECT_EQ(values, (obvaluematrix{{16.25, kNone}, {kNone, kNone}}));
  // The first flag selects the second value of the pair, 162.5 instead of 16.25.
  obComputeMeasurementValues({p}, values, c, 0, {0.5, 2.0}, "", true, false);
  EXPECT_EQ(values, (obvaluematrix{{162.5}, {kNone}}));
  obGetModflowObservedValues({p}, values, c, 0, {0.5, 2.0}, "", false);
  // The observed value is the computed one plus the difference: 16.25 + 0.25 = 16.5, and below
  // 162.5 + 2.5 = 165.
  EXPECT_EQ(values, (obvaluematrix{{16.5}, {kNone}}));
  obGetModflowObservedValues({p}, values, c, 0, {0.5, 2.0}, "", true);
  EXPECT_EQ(values, (obvaluematrix{{165.0}, {kNone}}));
  // No times: the current time of the solution, whose column the activation keeps.
  heads->SetCurrentTimestep(0);
  obUpdateComputedColumns(c);
  double stored = 0.0;
  EXPECT_TRUE(atts(c).GetDoubleValue(FK_POINT, p->info->id, "Computed Head", stored));
  EXPECT_EQ(stored, 16.25);
}

// The grid's own refresh may be installed before or after the observations: the results and the
// computed columns follow the grid's active dataset either way, after the grid took its values.
TEST_F(ComputedValues, RefreshingTheGridsActiveDatasetLoadsItsResultsAndTheComputedColumns) {
  for (const bool gridRefreshLast : {true, false}) {
    SCOPED_TRACE(gridRefreshLast ? "grid refresh installed last" : "grid refresh installed first");
    // Empties the refresh routines so that each pass builds its own order of installation.
    fnSetDataSetItemServices({});
    int gridRefreshes = 0;
    const auto gridRefresh = [&gridRefreshes](bool vector, int moduleKind) {
      if (vector || moduleKind != MK_GRID3D) return false;
      ++gridRefreshes;
      return true;
    };
    if (!gridRefreshLast) fnAddActiveRefresh(gridRefresh);
    obInstallObservationResults();
    if (gridRefreshLast) fnAddActiveRefresh(gridRefresh);
    coveragerec* c = observingCoverage({"Head"});
    fpointrec* p = pointAt(c, {35.0, 55.0, 15.0});
    modflowHeads(key(c, p) + " 0.5 16.25 162.5 0.25 2.5\n");
    // modflowHeads has already loaded the results. They are emptied again so that what is found
    // below can only come from the refresh.
    obLoadActiveModflowResults(nullptr);
    ASSERT_TRUE(obModflowResults().empty());
    heads->SetCurrentTimestep(0);
    fnRefreshActiveFunction(false, MK_GRID3D);
    // The grid's routine must run exactly once in either order, neither skipped nor repeated by
    // the observations' routine.
    EXPECT_EQ(gridRefreshes, 1);
    EXPECT_EQ(obModflowResults().size(), 1u);
    double stored = 0.0;
    EXPECT_TRUE(atts(c).GetDoubleValue(FK_POINT, p->info->id, "Computed Head", stored));
    EXPECT_EQ(stored, 16.25);
    obTargetValues target;
    EXPECT_TRUE(obGetPointTarget(p, target));
    EXPECT_EQ(target.computed, 16.25);
    // The next pass makes another heads dataset, and TearDown removes the file of the last one
    // only.
    std::remove((heads->GetFilePath() + "._obs").c_str());
  }
  obSetObservationTargets(nullptr);
  mfSetHeadObservationStatistics(nullptr);
}

TEST_F(ComputedValues, MovedPointsReReadTheCurrentMeasurementAndKeepTheirValueWhereNoneIsFound) {
  obInstallObservationResults();
  coveragerec* c = observingCoverage({"Head"});
  fpointrec* p = pointAt(c, {35.0, 55.0, 15.0});
  fpointrec* absent = pointAt(c, {1.0, 1.0, 1.0});
  modflowHeads(key(c, p) + " 0.5 16.25 162.5 0.25 2.5\n");
  heads->SetCurrentTimestep(0);
  // Taken before the columns are changed, and passed on to say which measurement is to be read
  // again.
  const CurrentMeasurement current = fcGetCurrentMeasurement(c);
  EXPECT_EQ(current.index, 0);
  EXPECT_EQ(current.name, "Head");
  EXPECT_EQ(current.model, "MODFLOW");
  // Differs from the 16.25 in the results, so the check below shows that the value was read again
  // and not merely left.
  atts(c).SetDoubleValue(FK_POINT, p->info->id, "Computed Head", 1.0);
  atts(c).SetDoubleValue(FK_POINT, absent->info->id, "Computed Head", 5.0);
  fcReReadComputedValues(c, current, {p, absent});
  double stored = 0.0;
  EXPECT_TRUE(atts(c).GetDoubleValue(FK_POINT, p->info->id, "Computed Head", stored));
  EXPECT_EQ(stored, 16.25);
  EXPECT_TRUE(atts(c).GetDoubleValue(FK_POINT, absent->info->id, "Computed Head", stored));
  EXPECT_EQ(stored, 5.0) << "no result at its place";
  obSetObservationTargets(nullptr);
  mfSetHeadObservationStatistics(nullptr);
  // The routines for the current measurement are taken out too, besides the targets and the
  // statistics.
  fcSetCurrentObservationRoutines(nullptr, nullptr);
}

TEST_F(ComputedValues, TheFeaturePropertiesTableTakesTheSolutionAtThePositionsItHolds) {
  obInstallObservationResults();
  coveragerec* c = observingCoverage({"Head"});
  fpointrec* p = pointAt(c, {35.0, 55.0, 15.0});
  modflowHeads(key(c, p) + " 0.5 16.25 162.5 0.25 2.5\n");
  heads->SetCurrentTimestep(0);
  // The dialog's copy of the points: the stored point, then the same point moved off its key.
  EAttTable points;
  points.AddColumn(EAttColumn({ATT_ID_COLUMN, ATT_INT, ATT_EDIT_NONE, 0}));
  for (const char* axis : {"X", "Y", "Z"}) points.AddColumn(EAttColumn({axis, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  points.AddColumn(EAttColumn({ATT_NAME_COLUMN, ATT_STRING, ATT_EDIT_NONE, 0}));
  points.AppendRows(2);
  for (int r = 0; r < 2; ++r) {
    points.SetIntValueByName(r, ATT_ID_COLUMN, p->info->id);
    // Both rows have the same id. Row 1 lies 1.0 further along X, so its key has no line, although
    // the point itself has not moved: the position comes from the table.
    points.SetDoubleValueByName(r, "X", r == 0 ? p->x : p->x + 1.0);
    points.SetDoubleValueByName(r, "Y", p->y);
  }
  std::vector<std::vector<double>> results;
  ComputeObservationValues(points, results, c, 0);
  // One row, for the current time alone, and one column for each row of the table.
  EXPECT_EQ(results, (obvaluematrix{{16.25, kNone}}));
  points.RemoveColumn(points.GetColumnIndex(ATT_NAME_COLUMN));
  // The matrix still holds the answer from before, so an empty one shows that the call cleared it.
  ComputeObservationValues(points, results, c, 0);
  EXPECT_TRUE(results.empty()) << "a table without names computes nothing";
  // Both routines are replaced by empty ones, so that later tests do not call into the
  // observations.
  feSetCoverageObservationUpdate({});
  fcSetObservationValueRoutine({});
  obSetObservationTargets(nullptr);
  mfSetHeadObservationStatistics(nullptr);
}

TEST_F(ComputedValues, ActivatingACoverageRecomputesItsComputedColumns) {
  obInstallObservationResults();
  coveragerec* c = observingCoverage({"Head"});
  fpointrec* p = pointAt(c, {35.0, 55.0, 15.0});
  modflowHeads(key(c, p) + " 0.5 16.25 162.5 0.25 2.5\n");
  heads->SetCurrentTimestep(0);
  coveragerec* other = observingCoverage({"Head"});
  // Another coverage is made active first, so that activating c below is a real change.
  feSetActiveCoverage(other, false);
  // Overwrites whatever the set-up stored, so that 16.25 can only come from the activation.
  atts(c).SetDoubleValue(FK_POINT, p->info->id, "Computed Head", kNone);
  ASSERT_NE(c->treeItem, nullptr);
  c->treeItem->MakeActive();
  double stored = 0.0;
  EXPECT_TRUE(atts(c).GetDoubleValue(FK_POINT, p->info->id, "Computed Head", stored));
  EXPECT_EQ(stored, 16.25);
  feSetCoverageObservationUpdate({});
  fcSetObservationValueRoutine({});
  obSetObservationTargets(nullptr);
  mfSetHeadObservationStatistics(nullptr);
}

TEST_F(ComputedValues, AnArcGroupWithoutAFlowOfItsOwnSumsItsArcs) {
  coveragerec* c = observingCoverage({});
  atts(c).SetBcTypes({"Drain", "Observed Flow"});
  atts(c).RebuildTables();
  // Both arcs are made before the group, and each gets a label point of its own so that their keys
  // differ.
  farcrec* a = newArc(c, 10.0, 5.0);
  farcrec* b = newArc(c, 20.0, 5.0);
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(c, &group);
  ASSERT_NE(group, nullptr);
  const auto arcKey = [c](const farcrec* r) { return mfFeatureMapId(*c, "ARC", r->id, r->labelPoint.x, r->labelPoint.y); };
  struct groupcase {
    std::string results;
    double expected;
  };
  // In the first case the group has no line and sums its arcs: 2.5 - 1.0 = 1.5. In the second the
  // only line is for time 2.0, which is not the current time, so there is no value. In the third
  // the group's own 7.0 is taken and the arc's 2.5 is not added.
  for (const groupcase& g : {groupcase{arcKey(a) + " 0.5 2.5 0 0 0\n" + arcKey(b) + " 0.5 -1.0 0 0 0\n", 1.5},
                             groupcase{arcKey(a) + " 2.0 2.5 0 0 0\n", kNone},
                             groupcase{mfArcGroupMapId(*c, group->id) + " 0.5 7.0 0 0 0\n" + arcKey(a) + " 0.5 2.5 0 0 0\n",
                                       7.0}}) {
    modflowHeads(g.results);
    obfeaturevalues values;
    obGetArcGroupFlowValues(c, group, values);
    EXPECT_EQ(values.computedValue, g.expected) << g.results;
    EXPECT_EQ(values.model, "MODFLOW");
  }
}

TEST_F(ComputedValues, ATransientFlowSeriesIsOutsideOnlyBeyondItsTimes) {
  coveragerec* c = observingCoverage({});
  atts(c).SetBcTypes({"Drain", "Trans. Observed Flow"});
  atts(c).RebuildTables();
  farcgrouprec* group = nullptr;
  newArc(c, 10.0, 5.0);
  feNewFeatureArcGroup(c, &group);
  // Runs from 1 at time 0 to 3 at time 10.
  const int series = xyNewSeries("", {0.0, 10.0}, {1.0, 3.0}, "observed");
  // The first column marks the flow as observed, and the second holds the id of the series.
  ASSERT_TRUE(atts(c).SetIntValue(FK_ARCGROUP, group->id, "Obs. flow", 1));
  ASSERT_TRUE(atts(c).SetIntValue(FK_ARCGROUP, group->id, "Obs. flow rate", series));
  // No results are needed: the two times serve to place the current time inside the series and
  // beyond its end.
  modflowHeads("", {5.0, 12.0});
  // At time 5 the series gives 1 + 0.5 x 2 = 2 and is not outside. Time 12 is past the end at 10,
  // so the last value 3 is held and outside is set.
  for (const auto& [step, outside, observed] : {std::tuple{0, 0, 2.0}, std::tuple{1, 1, 3.0}}) {
    heads->SetCurrentTimestep(step);
    obfeaturevalues values;
    obGetArcGroupFlowValues(c, group, values);
    EXPECT_EQ(values.observed, 1);
    EXPECT_EQ(values.outside, outside) << step;
    EXPECT_EQ(values.observedValue, observed) << step;
  }
}

TEST_F(ComputedValues, APointTypedNoneIsNotObservedAndAnObservationPointWithoutMeasurementIsAFlow) {
  coveragerec* c = observingCoverage({});
  fpointrec* none = pointAt(c, {1.0, 2.0, 0.0}, "NONE");
  fpointrec* p = pointAt(c, {3.0, 4.0, 0.0});
  modflowHeads(key(c, p) + " 0.5 -4.0 0 0 0\n");
  obfeaturevalues values;
  // A value left from an earlier call; the check below shows that it is reset to kNone for a point
  // that is not observed.
  values.observedValue = 1.0;
  obGetPointObservationValues(c, none, values);
  EXPECT_EQ(values.observed, 0);
  EXPECT_EQ(values.observedValue, kNone);
  EXPECT_EQ(values.computedValue, kNone);
  obGetPointObservationValues(c, p, values);
  // The coverage has no measurement that could give a head, so the value on the point's line is
  // taken as its flow.
  EXPECT_EQ(values.computedValue, -4.0);
}

TEST_F(ComputedValues, MeshWeightsAreFoundOnceAndAPointOutsideIsNeverSearchedAgain) {
  const auto [step0, step1] = stackedHexahedra();
  coveragerec* c = observingCoverage({"Head"}, "FEMWATER");
  functionrec* solutionData = dataset(solution("run.fws", 2), "Head", 1, {step0, step1}, {0.0, 10.0});
  // The first round puts point 1 in the lower element and point 2 outside the mesh. The second
  // moves both into the upper element under the same ids, and the answers must not change.
  for (const std::vector<Point3d>& at : {std::vector<Point3d>{{5, 5, 5}, {50, 50, 50}},
                                         std::vector<Point3d>{{5, 5, 15}, {5, 5, 15}}}) {
    // The second round moves both points: the cached weights still place them where they were.
    obvaluematrix values(2, std::vector<double>(2, kNone));
    obInterpolateMeshToPoints({1, 2}, at, values, {0.0, 10.0}, solutionData, c);
    // The node values equal z at step 0 and 2 z at step 1, so the place at z = 5 gives 5 and 10.
    // Fresh weights at z = 15 would give 15 and 30 in the second round.
    EXPECT_NEAR(values[0][0], 5.0, 1e-5);
    EXPECT_NEAR(values[1][0], 10.0, 1e-5);
    EXPECT_EQ(values[0][1], kNone);
    EXPECT_EQ(values[1][1], kNone);
  }
  EObsWeightCache cache;
  // 12 is the number of nodes in the mesh, three layers of four.
  cache.Read(*c, 12);
  ASSERT_EQ(cache.Size(), 2u);
  // A point outside is kept as a single entry with the weight kNone, which is how a later call
  // knows not to search for it; a point inside has one weight for each of the eight nodes.
  EXPECT_EQ(*cache.Find(EObsWeightCache::Key(*c, 2)), (EObsWeightCache::NodeWeights{{1, kNone}}));
  EXPECT_EQ(cache.Find(EObsWeightCache::Key(*c, 1))->size(), 8u);
}

// On the active coverage one time without the mesh flag takes the stored values; more interpolate.
TEST_F(ComputedValues, AFemwaterMeasurementTakesItsStoredValuesOnlyForOneTimeWithoutTheMeshFlag) {
  const auto [step0, step1] = stackedHexahedra();
  coveragerec* c = observingCoverage({"Head"}, "FEMWATER");
  feSetActiveCoverage(c, false);
  fpointrec* p = pointAt(c, {5.0, 5.0, 5.0});
  // Differs from the 5 and 10 that interpolation gives at this place, so the result tells which
  // way was taken.
  ASSERT_TRUE(atts(c).SetDoubleValue(FK_POINT, p->info->id, "Computed Head", 7.0));
  functionrec* solutionData = dataset(solution("run.fws", 2), "Head", 1, {step0, step1}, {0.0, 10.0});
  struct meshcase {
    std::vector<double> times;
    bool meshFlag;
    double expected;
  };
  // One time without the flag gives the stored 7. With the flag, time 10 is interpolated to 2 x 5
  // = 10. Two times are interpolated even without it, and the first row, time 0, is 5.
  for (const meshcase& m : {meshcase{{10.0}, false, 7.0}, meshcase{{10.0}, true, 10.0}, meshcase{{0.0, 10.0}, false, 5.0}}) {
    obvaluematrix values(m.times.size(), std::vector<double>(1, kNone));
    obGetMeshValuesAtPoints(c, {p->info->id}, {{p->x, p->y, p->z}}, values, m.times, solutionData, 0, m.meshFlag);
    EXPECT_NEAR(values[0][0], m.expected, 1e-5) << m.times.size() << " " << m.meshFlag;
  }
}

}  // namespace
