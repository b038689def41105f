// Measurements and their solution datasets: which dataset a measurement matches, which measurement
// is current, the observed data of single features and the targets of a coverage's observations.
#include <gtest/gtest.h>

#include "ObservationFixture.h"
#include "map/display/MapDisplaySettings.h"
#include "models/observations/points/MapObservationServices.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "plots/series/XYSeries.h"

namespace {

// Checks how measurements of a coverage are paired with solution datasets, and what the queries
// built on that pairing answer. A test makes a coverage with observingCoverage, puts datasets into
// solution folders below the 3D grid's root and calls the ob functions with a measurement's index
// in the coverage, or -1 for the current one. Several answers depend on the grid's active dataset,
// and the fixture makes each new dataset active, so the order in which datasets are made matters.
// The observation services are installed for the length of each test.
class MeasurementsTest : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    obSetObservationServices(obNewMapObservationServices());
  }
  // The reverse of SetUp: the services are taken out while the coverages and datasets of the base
  // fixture still exist.
  void TearDown() override {
    obSetObservationServices(nullptr);
    ObservationFixture::TearDown();
  }
  // Adds the column to the point table unless it is there already, so a test can ask for one that
  // rebuilding the tables may have made. A series of 1 is passed for a column whose integer is the
  // id of an XY series.
  static void addColumn(coveragerec* c, const std::string& name, int type, int series = 0) {
    EAttTable& table = *atts(c).GetTable(FK_POINT);
    if (table.GetColumnIndex(name) == -1) table.AddColumn(EAttColumn({name, type, ATT_EDIT_NONE, series}));
  }
};

TEST_F(MeasurementsTest, DatasetsMatchMeasurementsByFolderModelAndKind) {
  ETreeItem* modflow = solution("/runs/site.mfs", SOLUTION_MODFLOW);
  ETreeItem* mt3d = solution("/runs/site.ucn", SOLUTION_MT3DMS);
  ETreeItem* femwater = solution("/runs/site.3dm", SOLUTION_FEMWATER);
  ETreeItem* seep = solution("/runs/site.s2d", SOLUTION_SEEP2D);
  ETreeItem* wash = solution("/runs/site.w3d", SOLUTION_WASH123D);
  functionrec* head = dataset(modflow, "head", 8);
  functionrec* drawdown = dataset(modflow, "drawdown", 9);
  // The code is 0 here, and the cases tell this dataset apart by its name: benzene matches it and
  // toluene does not, for the same folder and code.
  functionrec* conc = dataset(mt3d, "benzene", 0);
  functionrec* femHead = dataset(femwater, "head", 17);
  functionrec* pore = dataset(seep, "pore", 4);
  functionrec* washHead = dataset(wash, "h", 18);
  // Same name and code as the first head, but directly below the grid's root, so the missing
  // solution folder alone makes the difference.
  functionrec* loose = dataset(gridRoot, "head", 8);
  const struct {
    const char* kind;
    const char* model;
    functionrec* dataset;
    bool matches;
  } cases[] = {
      {"Drawdown", "MODFLOW", head, true},  // the kind is not compared for MODFLOW
      {"Head", "MODFLOW", drawdown, false},
      {"Head", "MODFLOW", loose, false},  // not in a solution folder
      {"benzene", "MT3DMS", conc, true},
      {"benzene", "RT3D", conc, true},
      {"toluene", "MT3DMS", conc, false},
      {"Trans. Head", "FEMWATER", femHead, true},
      {"Concentration", "FEMWATER", femHead, false},
      {"Pore Pressure", "SEEP2D", pore, true},
      {"Total Head", "SEEP2D", pore, false},
      {"anything", "WASH123D", washHead, true},
      {"Head", "MODAEM", head, false},
  };
  // The dataset is passed in directly, so which one happens to be active plays no part in these
  // answers.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " / " + c.model);
    EXPECT_EQ(obIsMeasurementDataset(c.kind, c.model, c.dataset), c.matches);
  }
}

TEST_F(MeasurementsTest, TheHeadASeep2dCoverageObservesIsItsSolutionsTotalHead) {
  coveragerec* c = observingCoverage({"Head"}, "SEEP2D");
  std::string name, model;
  // The name and model are passed on to the matching below as they come from the coverage, so this
  // tests the two functions together rather than a name written out here.
  ASSERT_TRUE(obGetMeasurementNameAndModel(c, 0, name, model));
  ASSERT_EQ(model, "SEEP2D");
  ETreeItem* seep = solution("/runs/dam.s2d", SOLUTION_SEEP2D);
  // Its dataset gets code 3, the same as the total head that matches, so the model of the folder
  // is what rejects it.
  ETreeItem* femwater = solution("/runs/dam.3dm", SOLUTION_FEMWATER);
  const struct {
    ETreeItem* folder;
    const char* dataset;
    int kindCode;
    bool matches;
  } cases[] = {
      {seep, "total head", 3, true},
      {seep, "pressure head", 5, false},
      {seep, "pore pressure", 4, false},
      {seep, "velocity", 6, false},
      {femwater, "head", 3, false},  // another model's solution
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.dataset);
    EXPECT_EQ(obIsMeasurementDataset(name, model, dataset(k.folder, k.dataset, k.kindCode)), k.matches);
  }
}

TEST_F(MeasurementsTest, SolutionDatasetsAreFoundByNameOrBesideTheActiveDataset) {
  ETreeItem* first = solution("/runs/a.mfs", SOLUTION_MODFLOW);
  ETreeItem* second = solution("/runs/b.mfs", SOLUTION_MODFLOW);
  functionrec* headA = dataset(first, "head", 8);
  functionrec* headB = dataset(second, "head", 8);
  functionrec* drawdownB = dataset(second, "drawdown", 9);
  // A solution name restricts the search to that folder; both folders hold a dataset called head.
  EXPECT_EQ(obFindSolutionDataset("Head", "MODFLOW", first->GetName()), headA);
  EXPECT_EQ(obFindSolutionDataset("Head", "MODFLOW", "none"), nullptr);
  // The active dataset is the drawdown, yet the head is asked for: an empty name means the folder
  // of the active dataset, not that dataset itself.
  ge3DGrid().scalarData.SetActive(drawdownB);
  EXPECT_EQ(obFindSolutionDataset("Head", "MODFLOW", ""), headB) << "beside the active dataset";
  ge3DGrid().scalarData.SetActive(headA);
  EXPECT_EQ(obFindSolutionDataset("Head", "MODFLOW", ""), headA);
  // This dataset lies directly below the root, so there is no solution folder to search beside it.
  ge3DGrid().scalarData.SetActive(dataset(gridRoot, "elevation", 0));
  EXPECT_EQ(obFindSolutionDataset("Head", "MODFLOW", ""), nullptr) << "the active dataset is no solution";
  EXPECT_EQ(obFindSolutionDataset("Head", "MODAEM", ""), nullptr);

  coveragerec* c = observingCoverage({"Head"});
  EXPECT_FALSE(obFindComputedDataSet(c, 0, "")) << "the plots find none beside a dataset that is no solution";
  // A named solution is still found while the active dataset belongs to none.
  EXPECT_TRUE(obFindComputedDataSet(c, 0, second->GetName()));

  std::vector<std::string> names;
  // Starts at a value that is no valid index, so the 1 checked below must have been written by the
  // call.
  int current = 5;
  ge3DGrid().scalarData.SetActive(headB);
  obGetMeasurementSolutions(names, current, c, 0);
  EXPECT_EQ(names, (std::vector<std::string>{first->GetName(), second->GetName()}));
  // An index into names: the active headB is in the second folder.
  EXPECT_EQ(current, 1);
  // The coverage has one measurement, so index 1 is past its end: the list is emptied and current
  // becomes -1.
  obGetMeasurementSolutions(names, current, c, 1);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(current, -1);
}

TEST_F(MeasurementsTest, TheLaterOfTwoMatchingMeasurementsIsCurrent) {
  coveragerec* both = observingCoverage({"Head", "Trans. Head"});
  EXPECT_EQ(obGetActiveMeasurement(both), -1) << "no solution yet";
  dataset(solution("/runs/site.mfs", SOLUTION_MODFLOW), "head", 8);
  // The one head dataset matches both Head at index 0 and Trans. Head at index 1, and the higher
  // index is returned.
  EXPECT_EQ(obGetActiveMeasurement(both), 1);
  coveragerec* aem = observingCoverage({"Head"}, "MODAEM");
  EXPECT_EQ(obGetActiveMeasurement(aem), 0) << "MODAEM has no solution datasets";
  std::vector<std::string> names;
  int current = -1;
  // There being no datasets to list, the model's own name stands as the one solution, and it is
  // the current one.
  obGetMeasurementSolutions(names, current, aem, 0);
  EXPECT_EQ(names, (std::vector<std::string>{"MODAEM"}));
  EXPECT_EQ(current, 0);
}

TEST_F(MeasurementsTest, MeasurementQueriesAnswerNoneWithoutAnAttributeSet) {
  coveragerec* plain = nullptr;
  feNewFeatureCoverage(&plain, &feCoverageList, false, nullptr);
  // Makes sure that the coverage has no attribute set, whatever its creation gave it.
  fcDeleteCoverageAtts(plain);
  coveragerec* c = observingCoverage({"Head", "Trans. Head"});
  EXPECT_EQ(obGetMeasurementName(plain, 0), "NONE");
  EXPECT_EQ(obGetMeasurementModelName(plain, 0), "NONE");
  // The coverage has measurements 0 and 1; an index past them gives the same NONE as a coverage
  // without attributes.
  EXPECT_EQ(obGetMeasurementName(c, 2), "NONE");
  EXPECT_EQ(obGetMeasurementName(c, 1), "Trans. Head");
  EXPECT_EQ(obGetMeasurementModelName(c, 0), "MODFLOW");
  EXPECT_FALSE(obHasMeasurements(plain));
  EXPECT_TRUE(obIsMeasurementTransientAt(c, 1));
  EXPECT_FALSE(obIsMeasurementTransientAt(c, 0));
  // The old entry shows that the list is replaced and not appended to.
  std::vector<std::string> names{"stale"};
  obGetMeasurementNames(c, names);
  EXPECT_EQ(names, (std::vector<std::string>{"Head", "Trans. Head"}));
  std::string name = "x", model = "y";
  EXPECT_FALSE(obGetMeasurementNameAndModel(plain, 0, name, model));
  // Both strings were filled beforehand, so an empty sum shows that the failing call cleared them
  // both.
  EXPECT_EQ(name + model, "");

  const struct {
    const char* model;
    std::vector<std::string> kinds;
  } offered[] = {
      {"MODFLOW", {"NONE", "Head"}},
      {"MT3DMS", {}},  // no species
      {"FEMWATER", {"NONE", "Head", "Concentration"}},
      {"SEEP2D", {"NONE", "Total Head", "Pressure Head", "Pore Pressure", "Velocity Magnitude"}},
      {"ART3D", {"NONE", "benzene"}},
      {"UTCHEM", {"NONE"}},
  };
  for (const auto& o : offered) {
    SCOPED_TRACE(o.model);
    std::vector<std::string> kinds{"stale"};
    // The same species is passed for each model, but among these rows only ART3D lists it.
    obGetMeasurementKinds(nullptr, o.model, "benzene", kinds);
    EXPECT_EQ(kinds, o.kinds);
  }
}

TEST_F(MeasurementsTest, PointsShowTheirOwnColourElseTheMapsPointColourArcsTheMapsArcColour) {
  coveragerec* c = observingCoverage({"Head"});
  addColumn(c, "Color", ATT_INT);
  fpointrec* red = pointAt(c, {1, 2, 3});
  fpointrec* plain = pointAt(c, {4, 5, 6});
  // The row is looked up by the point's id, since an id is not a row number.
  atts(c).GetTable(FK_POINT)->SetIntValueByName(atts(c).GetTable(FK_POINT)->FindRowById(red->info->id), "Color",
                                                 0x1000FF);
  EXPECT_EQ(obGetPointColor(red), 0x1000FFu);
  // Without the column no point can have a colour of its own, which leads to the map's colour.
  atts(c).GetTable(FK_POINT)->RemoveColumn(atts(c).GetTable(FK_POINT)->GetColumnIndex("Color"));
  // Only the low 24 bits of the map's colour are compared.
  EXPECT_EQ(obGetPointColor(plain), feMapDisplayOptions().points.GetColorRef() & 0xFFFFFF);
  // No name was given to the point, so one is made from its id.
  EXPECT_EQ(obGetPointName(red), "point_" + std::to_string(red->info->id));

  // Arcs have no colour of their own: their curves take the map's arc colour.
  const uint32_t before = feMapDisplayOptions().arcs.GetColorRef();
  feMapDisplayOptions().arcs.SetColorRef(0x30A050);
  farcrec arc;
  EXPECT_EQ(obGetArcColor(&arc), 0x30A050u);
  feMapDisplayOptions().arcs.SetColorRef(before);
}

TEST_F(MeasurementsTest, ObservedSeriesOfSteadyTransientAndFlowObservations) {
  coveragerec* c = observingCoverage({"Head", "Trans. Head"});
  atts(c).SetBcTypes({"Trans. Observed Flow"});
  addColumn(c, "Obs. flow", ATT_INT);
  addColumn(c, "Obs. flow rate", ATT_INT, 1);
  // Gives both measurements a matching solution, which makes the later, transient one current for
  // the call with index -1.
  dataset(solution("/runs/site.mfs", SOLUTION_MODFLOW), "head", 8);
  fpointrec* well = pointAt(c, {1, 2, 3});
  fpointrec* flow = pointAt(c, {4, 5, 6}, "well");
  fpointrec* plain = pointAt(c, {7, 8, 9}, "NONE");
  const int wellId = well->info->id, flowId = flow->info->id;
  atts(c).SetDoubleValue(FK_POINT, wellId, "Obs. Head", 12.5);
  const int series = xyNewSeries(XY_NO_LIST, {0, 10}, {5, 15}, "head");
  atts(c).SetIntValue(FK_POINT, wellId, "Obs. Trans. Head", series);
  atts(c).SetIntValue(FK_POINT, flowId, "Obs. flow", 1);
  // A series id of -1 means that the flow is marked as observed but has no series.
  atts(c).SetIntValue(FK_POINT, flowId, "Obs. flow rate", -1);

  // The vectors start with a value that no expected answer holds, so old contents left behind
  // would show.
  std::vector<double> times{99}, values{99};
  obGetObservedSeries(c, well, times, values, 0);
  // A steady observation has no time of its own and comes back as a single entry at time -1.
  EXPECT_EQ(times, (std::vector<double>{-1.0}));
  EXPECT_EQ(values, (std::vector<double>{12.5}));
  obGetObservedSeries(c, well, times, values, -1);
  EXPECT_EQ(times, (std::vector<double>{0, 10})) << "the current measurement is the transient one";
  EXPECT_EQ(values, (std::vector<double>{5, 15}));
  obGetObservedSeries(c, flow, times, values, 0);
  EXPECT_EQ(times, (std::vector<double>{-1.0}));
  EXPECT_EQ(values, (std::vector<double>{0.0})) << "a transient flow observation without a series";
  obGetObservedSeries(c, plain, times, values, 0);
  EXPECT_TRUE(times.empty() && values.empty());

  EXPECT_TRUE(obHasObservedSeries(well));
  EXPECT_FALSE(obHasObservedSeries(plain));
  EXPECT_DOUBLE_EQ(obGetObservedValue(well, 0, 0.0), 12.5);
  // Interpolated between the series points (0, 5) and (10, 15): at time 5 this is 5 + 0.5 x 10 =
  // 10.
  EXPECT_DOUBLE_EQ(obGetObservedValue(well, 1, 5.0), 10.0);
  EXPECT_DOUBLE_EQ(obGetObservedValue(plain, 7, 0.0), OB_NO_VALUE);
  EXPECT_TRUE(obIsObservationPoint(well, 1));
  // The coverage has two measurements, so index 2 is out of range and the answer is false.
  EXPECT_FALSE(obIsObservationPoint(well, 2));
}

TEST_F(MeasurementsTest, IntervalsComeFromTheCurrentMeasurementsObservationPoints) {
  coveragerec* c = observingCoverage({"Head"});
  dataset(solution("/runs/site.mfs", SOLUTION_MODFLOW), "head", 8);
  fpointrec* a = pointAt(c, {1, 2, 3});
  // A point of type NONE between the two others; it must add no entry, which is why two intervals
  // are expected below and not three.
  pointAt(c, {4, 5, 6}, "NONE");
  fpointrec* b = pointAt(c, {7, 8, 9});
  atts(c).SetDoubleValue(FK_POINT, a->info->id, "Obs. Head interval", 0.5);
  atts(c).SetDoubleValue(FK_POINT, a->info->id, "Obs. Head std. dev", 0.25);
  atts(c).SetDoubleValue(FK_POINT, b->info->id, "Obs. Head interval", 2.0);
  atts(c).SetDoubleValue(FK_POINT, b->info->id, "Obs. Head std. dev", 1.0);
  std::vector<double> intervals, deviations;
  obGetObservationIntervals(c, intervals, deviations);
  // In list order, where new points go to the front.
  EXPECT_EQ(intervals, (std::vector<double>{2.0, 0.5}));
  EXPECT_EQ(deviations, (std::vector<double>{1.0, 0.25}));

  EXPECT_DOUBLE_EQ(obMeanAbsolute({-1.0, 3.0}), 2.0);
  // The zeros count in the divisor: the root of (9 + 16) / 4 = 6.25 is 2.5.
  EXPECT_DOUBLE_EQ(obRootMeanSquare({-3.0, 4.0, 0.0, 0.0}), 2.5);
  // An empty list gives 0 in both functions instead of a division by its size.
  EXPECT_DOUBLE_EQ(obMeanAbsolute({}), 0.0);
  EXPECT_DOUBLE_EQ(obRootMeanSquare({}), 0.0);
}

}  // namespace
