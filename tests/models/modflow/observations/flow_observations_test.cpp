// The flow-observation files: groups of the features with observed flows, cells already holding
// entries, specified-head factors, arc groups over every cell of the kind, and the key order.
#include "ObservationFixture.h"

#include <cstdio>

#include "base/text/GuidText.h"
#include "core/view/DataExtents.h"
#include "models/modflow/observations/BcCellGroups.h"
#include "models/modflow/observations/FlowObservationFile.h"
#include "models/modflow/observations/ObservationText.h"

namespace {

// Codes of the flow file writer, which differ from the store's types: river is 2 here but 0 in the
// store, and specified head is 0 here but 5 there. Drain is 1 in both, so a mix-up of the two sets
// does not show in the drain tests.
constexpr int kDrainCode = 1, kRiverCode = 2, kChdCode = 0;

// Writes one kind's flow file from the current coverages and cell store. Tests compare its data
// lines with the full expected text, so a change in order, number format or counts makes them
// fail.
class FlowObservations : public ObservationFixture {
 protected:
  std::string flowFile(int code, double evf = 1.0) {
    // The features are collected anew on each call, so attribute changes made between two calls
    // take effect.
    mfflowobsfeaturemap features;
    mfCollectFlowObsFeatures(features, mfFlowObsTypeList());
    const std::string path = (folder / "site.flow").string();
    std::FILE* f = std::fopen(path.c_str(), "w");
    // Starts as true on each call, so a warning given for one file does not silence the next
    // file's.
    bool warnOnce = true;
    written = mfWriteFlowObservations(f, code, evf, features, path, warnOnce);
    // The file is closed before it is read, otherwise buffered text could be missing from the
    // result.
    std::fclose(f);
    return read("site.flow");
  }
  // A drain arc with an observed flow.
  farcrec* observedArc(coveragerec* c, const std::string& type, double rate, double deviation) {
    // The geometry supplies the arc's key, not its cells: those come from the identifiers given to
    // drains(). The same 30-long arc therefore also serves a grid 20 wide.
    farcrec* a = arc(c, 0.0, 5.0, 30.0, 5.0);
    setType(c, FK_ARC, a->id, type);
    // This flag marks the arc as observed. A test can set it back to 0 and keep the rate and
    // deviation.
    setInt(c, FK_ARC, a->id, "Obs. flow", 1);
    set(c, FK_ARC, a->id, "Obs. flow rate", rate);
    set(c, FK_ARC, a->id, "Obs. flow std. dev.", deviation);
    return a;
  }
  // The writer's own result from the last flowFile() call, kept apart from the text because an
  // empty file alone does not tell why nothing was written.
  bool written = false;
};

TEST_F(FlowObservations, ASteadyDrainArcIsOneGroupOfItsCells) {
  simulation(3, 1, 1);
  coveragerec* c = coverage({}, {"Drain", "Observed Flow"});
  farcrec* a = observedArc(c, "drain", -2.5, 0.1);
  const std::string key = arcKey(c, a);
  drains(kDrain, {cellId(1, 1, 1), cellId(1, 1, 2), cellId(1, 1, 3)}, {key, key, key});
  const std::string text = flowFile(kDrainCode, 2.0);
  EXPECT_TRUE(written);
  // The first line counts 1 group, 3 cells and 1 observation, and the 2.0 on the second is the evf
  // argument passed above. The group follows with its own counts, 1 observation and 3 cells, then
  // the observation and one line per cell with its factor.
  EXPECT_EQ(dataLines(text), (std::vector<std::string>{"1 3 1", "1.0 2.0 0", "1 3", "drnf0 1 0.0 -2.5 0.1 1 1",
                                                       "1 1 1 1.0", "1 1 2 1.0", "1 1 3 1.0"}));
  // The comment line ties the observation name back to the map feature. For this steady flow it
  // carries time 1.0, while the data line has offset 0.0.
  EXPECT_EQ(comments(text), (std::vector<std::string>{key + " 1.0 drnf0"}));
}

TEST_F(FlowObservations, AnEarlierEntryInTheFirstCellIsListedOnceWithFactorZero) {
  simulation(3, 1, 1);
  coveragerec* c = coverage({}, {"Drain", "Observed Flow"});
  farcrec* a = observedArc(c, "drain", -2.5, 0.1);
  const std::string key = arcKey(c, a);
  // The entry without an identifier stands before the arc's own drain in cell 1 1 1. That cell
  // therefore takes two lines, 0.0 for the foreign entry and 1.0 for the arc's, and the cell count
  // rises from 3 to 4.
  drains(kDrain, {cellId(1, 1, 1), cellId(1, 1, 1), cellId(1, 1, 2), cellId(1, 1, 3)}, {"", key, key, key});
  EXPECT_EQ(dataLines(flowFile(kDrainCode)),
            (std::vector<std::string>{"1 4 1", "1.0 1.0 0", "1 4", "drnf0 1 0.0 -2.5 0.1 1 1", "1 1 1 0.0",
                                      "1 1 1 1.0", "1 1 2 1.0", "1 1 3 1.0"}));
}

TEST_F(FlowObservations, FeaturesWithoutObservedFlowsNeedTheSaveAllOption) {
  simulation(2, 1, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}, {1.0, 1}});
  coveragerec* c = coverage({}, {"Drain", "Observed Flow"});
  farcrec* a = observedArc(c, "drain", -2.5, 0.1);
  // Undoes the flag that observedArc() set, so the arc is still a drain with cells but no longer
  // observed.
  setInt(c, FK_ARC, a->id, "Obs. flow", 0);
  const std::string key = arcKey(c, a);
  drains(kDrain, {cellId(1, 1, 1), cellId(1, 1, 2)}, {key, key});
  mfflowobsfeaturemap features;
  mfCollectFlowObsFeatures(features, mfFlowObsTypeList());
  // The same features are asked about twice and only this option changes, so the differing answers
  // come from it alone.
  mfSimulation()->computeObsFlow = 0;
  EXPECT_FALSE(mfKindHasFlowObservations(kDrain, features));
  mfSimulation()->computeObsFlow = 1;
  EXPECT_TRUE(mfKindHasFlowObservations(kDrain, features));
  const std::vector<std::string> data = dataLines(flowFile(kDrainCode));
  // Nine lines are 3 of counts and multipliers, 4 observations, one for each period, and 2 cells.
  ASSERT_EQ(data.size(), 9u);
  EXPECT_EQ(data[0], "1 2 4");
  EXPECT_EQ(data[2], "4 2");
  // The end of a period is the start of the next; the end of the simulation stays in the last.
  EXPECT_EQ(data[3], "no_drnf0 2 0.0 1.0 1.0e+019 1 1");
  // The fourth period ends at time 4.0 with no period after it, so the observation stays in period
  // 4 at offset 1.0. The first, at time 1.0, moves to period 2 at offset 0.0.
  EXPECT_EQ(data[6], "no_drnf3 4 1.0 1.0 1.0e+019 1 1");
}

// A transient observed flow: only the series points within the simulation, each in its period with
// its offset, named in turn and commented with the point's time as stored.
TEST_F(FlowObservations, ATransientObservedFlowWritesItsPointsWithinTheSimulation) {
  simulation(2, 1, 1, {{1.0, 1}, {1.0, 1}});
  mfSimulation()->computeObsFlow = 0;
  coveragerec* c = coverage({}, {"Drain", "Trans. Observed Flow"});
  farcrec* a = arc(c, 0.0, 5.0, 20.0, 5.0);
  setType(c, FK_ARC, a->id, "drain");
  setInt(c, FK_ARC, a->id, "Obs. flow", 1);
  set(c, FK_ARC, a->id, "Obs. flow std. dev.", 0.2);
  // With the transient type the rate column holds the id of a series instead of a number, hence
  // setInt() and an arc built without observedArc(). The simulation ends at 2.0: time 0.25 falls
  // in period 1, 1.5 becomes offset 0.5 in period 2, and 7.0 is dropped.
  setInt(c, FK_ARC, a->id, "Obs. flow rate", xyNewSeries(XY_NO_LIST, {0.25, 1.5, 7.0}, {-1.0, -3.0, -9.0}, "flow"));
  const std::string key = arcKey(c, a);
  drains(kDrain, {cellId(1, 1, 1), cellId(1, 1, 2)}, {key, key});
  const std::string text = flowFile(kDrainCode);
  EXPECT_EQ(dataLines(text), (std::vector<std::string>{"1 2 2", "1.0 1.0 0", "2 2", "drnf0 1 0.25 -1.0 0.2 1 1",
                                                       "drnf1 2 0.5 -3.0 0.2 1 1", "1 1 1 1.0", "1 1 2 1.0"}));
  // The second comment keeps the stored time 1.5 where its data line has the offset 0.5.
  EXPECT_EQ(comments(text), (std::vector<std::string>{key + " 0.25 drnf0", key + " 1.5 drnf1"}));
}

TEST_F(FlowObservations, SpecifiedHeadsOfOneCellShareItsFlowByTheirValues) {
  simulation(3, 1, 1);
  // The last cell's heads sum to 0: its entries share the flow equally.
  const BcCellSeries start = {{1.0}, {3.0}, {2.0}, {0.0}, {0.0}}, end = start;
  const int first = cellId(1, 1, 1), second = cellId(1, 1, 2);
  // The first cell holds two entries, both of the arc. The other three carry no identifier, so
  // they get factors but stay out of the group.
  const std::vector<int> cells = {first, first, second, cellId(1, 1, 3), cellId(1, 1, 3)};
  const std::size_t n = cells.size();
  mfSimulation()->computeObsFlow = 0;
  coveragerec* c = coverage({}, {"Specified Head", "Observed Flow"});
  const std::string key = arcKey(c, observedArc(c, "spec. head", 3.0, 0.5));
  ASSERT_TRUE(mfModelData()->AddBcCells(kChd, cells, {key, key, "", "", ""}, std::vector<std::string>(n),
                                        std::vector<double>(n, 1.0), std::vector<int>(n, 0), &start, &end));
  std::vector<double> factors;
  ASSERT_TRUE(mfComputeChdFlowFactors(factors));
  // Each factor is the entry's head over the sum of its cell's heads: 1 / (1 + 3) = 0.25 and 3 / 4
  // = 0.75, and the lone entry gets 2 / 2 = 1.0. A sum of 0 cannot be divided by, so the two
  // entries there get 1 / 2 each.
  EXPECT_EQ(factors, (std::vector<double>{0.25, 0.75, 1.0, 0.5, 0.5}));
  // A cell's entries are no earlier listings of one another in the specified-head file.
  EXPECT_EQ(dataLines(flowFile(kChdCode)), (std::vector<std::string>{"1 2 1", "1.0 1.0 0", "1 2",
                                                                     "chdf0 1 0.0 3.0 0.5 1 1", "1 1 1 0.25",
                                                                     "1 1 1 0.75"}));
}

TEST_F(FlowObservations, AnAllRiverArcGroupListsEveryRiverCell) {
  simulation(3, 2, 1);
  mfSimulation()->computeObsFlow = 0;
  coveragerec* c = coverage({}, {"River", "Observed Flow"});
  farcrec* a = arc(c, 0.0, 15.0, 30.0, 15.0);
  farcrec* b = arc(c, 0.0, 5.0, 10.0, 5.0);
  farcrec* other = arc(c, 20.0, 5.0, 30.0, 5.0);
  for (farcrec* r : {a, b, other}) setType(c, FK_ARC, r->id, "river");
  // The new group is given no list of arcs and takes the selected ones, so the flags must be set
  // before feNewFeatureArcGroup() is called.
  a->selected = b->selected = 1;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(c, &group);
  // The observation sits on the group alone. The member arcs have no observed flow of their own,
  // so the file holds one group and not three.
  setInt(c, FK_ARCGROUP, group->id, "Obs. flow", 1);
  set(c, FK_ARCGROUP, group->id, "Obs. flow rate", 4.0);
  set(c, FK_ARCGROUP, group->id, "Obs. flow std. dev.", 0.5);
  // The cells are stored in the order a, other, b, and the file keeps it. The cell of the arc
  // outside the group stays in the list with factor 0.0 and counts towards the 3 cells.
  drains(kRiver, {cellId(1, 1, 1), cellId(1, 2, 3), cellId(1, 2, 1)}, {arcKey(c, a), arcKey(c, other), arcKey(c, b)});
  // Filling the store does not switch the package on, so the test sets the river slot itself.
  packageOn(mfIunitSlots().riv1);
  const std::string text = flowFile(kRiverCode);
  EXPECT_EQ(dataLines(text), (std::vector<std::string>{"1 3 1", "1.0 1.0 0", "1 3", "rivf0 1 0.0 4.0 0.5 1 1",
                                                       "1 1 1 1.0", "1 2 3 0.0", "1 2 1 1.0"}));
  // Membership is asked by key, and only the arcs that were selected when the group was made
  // belong to it.
  EXPECT_TRUE(mfArcInObservedArcGroup(arcKey(c, b)));
  EXPECT_FALSE(mfArcInObservedArcGroup(arcKey(c, other)));
  EXPECT_TRUE(mfHasFlowObservationsOfKind(kRiver));
}

TEST_F(FlowObservations, AnArcGroupOfMixedTypesIsReportedAndLeftOut) {
  simulation(2, 1, 1);
  mfSimulation()->computeObsFlow = 0;
  coveragerec* c = coverage({}, {"River", "Drain", "Observed Flow"});
  farcrec* a = arc(c, 0.0, 5.0, 10.0, 5.0);
  farcrec* b = arc(c, 10.0, 5.0, 20.0, 5.0);
  setType(c, FK_ARC, a->id, "river");
  setType(c, FK_ARC, b->id, "drain");
  a->selected = b->selected = 1;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(c, &group);
  setInt(c, FK_ARCGROUP, group->id, "Obs. flow", 1);
  // Just the river arc has a cell. The drain file is empty because the group is refused, and the
  // header 0 0 0 is still written.
  drains(kRiver, {cellId(1, 1, 1)}, {arcKey(c, a)});
  const std::string path = (folder / "site.flow").string();
  // The group lists its arcs newest first: the drain, then the river.
  EXPECT_EQ(dataLines(flowFile(kDrainCode)).front(), "0 0 0");
  EXPECT_EQ(dataLines(flowFile(kRiverCode)).front(), "0 0 0");
  // Both files use the same path, so the type named in the text is what tells the two messages
  // apart. Arc a is a river and cannot be reported as failing to be one.
  EXPECT_EQ(warnings(mfObsFormat("Arc id:%d is part of Arc group id:%d", a->id, group->id) + " in coverage:\"" +
                     c->GetName() + "\" This arc is not of type \"River.\" This arc group will not be written to " +
                     "the file: " + path + "."),
            0);
  // The drain arc b comes first and fits the drain file. Arc a then breaks the match, so it is the
  // one named, once.
  EXPECT_EQ(warnings(mfObsFormat("Arc id:%d is part of Arc group id:%d", a->id, group->id) + " in coverage:\"" +
                     c->GetName() + "\" This arc is not of type \"Drain.\" This arc group will not be written to " +
                     "the file: " + path + "."),
            1);
}

TEST_F(FlowObservations, KeysWithinTheToleranceAreOneKey) {
  const mfFeatureKeyLess less;
  const double tol = GetXYTolerance();
  const std::string a = "g ARC 3 10.0 5.0";
  // Neither key is less than the other, which is how an ordered container recognises equal keys.
  // Both directions must be checked, since one false result alone would also fit a greater key.
  EXPECT_FALSE(less(a, "g ARC 3 " + std::to_string(10.0 + tol / 2) + " 5.0"));
  EXPECT_FALSE(less("g ARC 3 " + std::to_string(10.0 + tol / 2) + " 5.0", a));
  EXPECT_TRUE(less(a, "g ARC 3 11.0 5.0"));
  // The parts are compared in turn. Arc 3 precedes arc 4 although its coordinates are larger, so
  // the id outranks them, and in the next line ARC precedes POINT although its id is larger. The y
  // coordinate decides when all else is equal.
  EXPECT_TRUE(less(a, "g ARC 4 0.0 0.0"));
  EXPECT_TRUE(less("g ARC 3 10.0 5.0", "g POINT 1 0.0 0.0"));
  EXPECT_TRUE(less(a, "g ARC 3 10.0 6.0"));
}

TEST_F(FlowObservations, CancellingTheDateWarningWritesNothing) {
  simulation(1, 1, 1, {{1.0, 1}, {1.0, 1}});
  coveragerec* c = coverage({}, {"Drain", "Trans. Observed Flow"});
  farcrec* a = arc(c, 0.0, 5.0, 10.0, 5.0);
  setType(c, FK_ARC, a->id, "drain");
  setInt(c, FK_ARC, a->id, "Obs. flow", 1);
  const int series = xyNewSeries(XY_NO_LIST, {0.5}, {1.0}, "flow");
  // Marks the series times as dates, which raises the warning that this test answers. Its one
  // point at 0.5 lies within the simulation, so it would not be dropped for its time.
  xySetDateTimeFlag(series, true);
  setInt(c, FK_ARC, a->id, "Obs. flow rate", series);
  drains(kDrain, {cellId(1, 1, 1)}, {arcKey(c, a)});
  // The answer must be queued before the writer runs, because the message is raised inside
  // flowFile().
  ui.queueAnswer(IDCANCEL);
  // flowFile() has already created the file, so cancelling leaves it empty, without even the line
  // of counts that a file with no groups gets.
  EXPECT_EQ(flowFile(kDrainCode), "");
  EXPECT_FALSE(written);
}

}  // namespace
