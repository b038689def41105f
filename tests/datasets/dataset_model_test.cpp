/*
 * Exercises the dataset model itself: creating datasets in a list, reading and editing their
 * file-backed steps, choosing the active one, deleting them and reporting unreadable ones. Steps
 * may be given in any time order and are read back sorted, so an index used for reading need not
 * be the index used for building. Further tests cover the value and flag counts derived from an
 * object's shape, and the conversion of times, dates and labels. Time unit, date formats and the
 * sample point counter are shared state, so tests that change them set them again before they end.
 */
#include <cfloat>
#include <filesystem>

#include "DataSetFixtures.h"
#include "base/units/Units.h"
#include "data/DataSetLifecycle.h"
#include "data/DateFormat.h"
#include "data/FileBackedDataSets.h"
#include "data/ObjectSizes.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"

namespace {

// The times are given in descending order on purpose. After sorting, the step with 1, 2, 3 and no
// flags is step 0, and the one holding the none value and the flags is step 1.
EDataSetList::ScalarSteps twoSteps() {
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.values = {{2.0f, -9999999.0f, 5.0f}, {1.0f, 2.0f, 3.0f}};
  steps.flags = {{1, 0}, {}};
  steps.times = {100.0, 0.0};
  steps.nc = 2;
  return steps;
}

}  // namespace

TEST_F(DataSetTest, NewDataSetDefaults) {
  functionlisttype list;
  functionrec* d = fnNewFunction(list, nullptr, nullptr);
  EXPECT_EQ(d->GetCurrentTimestep(), -1);
  EXPECT_EQ(d->GetRefTime(), -9999999.0);
  // The range starts inverted, with the maximum below the minimum, so any ordinary value compared
  // with it replaces both ends.
  EXPECT_EQ(d->maximum, -DBL_MAX);
  EXPECT_EQ(d->minimum, DBL_MAX);
  EXPECT_EQ(d->GetName(), "Dataset");
  EXPECT_EQ(list.count(), 1);
}

TEST_F(DataSetTest, TreeNodeNeedsListAndParent) {
  functionlisttype list;
  FakeNode item(TREE_KIND_SCALAR_DATASET, 7);
  // Without a parent the node is ignored, although the dataset itself is still made and added to
  // the list.
  EXPECT_EQ(fnNewFunction(list, &item, nullptr)->GetTreeItem(), nullptr);
  functionrec* linked = fnNewFunction(list, &item, fakeParent());
  EXPECT_EQ(linked->GetTreeItem(), &item);
  // The link runs both ways: the node also learns its dataset and the list that owns it.
  EXPECT_EQ(item.dataset, linked);
  EXPECT_EQ(item.owner, &list);
}

TEST_F(DataSetTest, BuiltDataSetSortsStepsAndReadsBack) {
  functionlisttype list;
  functionrec* d = list.NewScalarDataSet(3, twoSteps(), nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  // Computed ranges take every value, the none value included.
  EXPECT_EQ(d->GetTimestepMin(1), -9999999.0);
  EXPECT_EQ(d->GetTimestepMax(1), 5.0);
  EXPECT_EQ(d->GetTime(0), 0.0);  // sorted by time
  // Asking past the last step is no error and yields the none value, for times as well as for
  // ranges.
  EXPECT_EQ(d->GetTime(5), DATASET_NONE);
  EXPECT_EQ(d->GetTimestepMax(5), DATASET_NONE);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(d->GetScalarValues(-3, values, flags));  // a negative step reads step 0
  EXPECT_EQ(values, (std::vector<float>{1.0f, 2.0f, 3.0f}));
  EXPECT_TRUE(flags.empty());
  ASSERT_TRUE(d->GetScalarValues(1, values, flags));
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0}));
  const float edited = 9.0f;
  // Values are counted from 1 here while steps are counted from 0, so this replaces the third
  // value of step 1, the 5.
  ASSERT_TRUE(d->SetScalarDatum(1, 3, &edited, 1, nullptr));
  float value = 0;
  ASSERT_TRUE(d->GetScalarDatum(1, 3, value, nullptr));
  EXPECT_EQ(value, 9.0f);
  fnDeleteFunctionList(list);
}

// Steps given as vectors need a first step with values: without one no dataset is made at all.
TEST_F(DataSetTest, StepsFromVectorsWithoutValuesMakeNoDataSet) {
  struct Case {
    const char* what;
    std::vector<std::vector<float>> values;
  };
  for (const Case& c : {Case{"no steps", {}}, Case{"one step without values", {{}}}}) {
    SCOPED_TRACE(c.what);
    functionlisttype list;
    // Minima and maxima get one entry per step, so the missing values are all that is wrong with
    // the input.
    const std::size_t steps = c.values.size();
    EXPECT_EQ(fnNewFunctionToScalarListFromVectors(&list, 3, "Head", DATASET_NONE, c.values,
                                                   std::vector<float>(steps, 0.0f), std::vector<float>(steps, 1.0f),
                                                   {}, {}, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(list.count(), 0);
    fnDeleteFunctionList(list);
  }
}

// Any non-zero activity flag is written as 1; a step without flags reads back without them.
TEST_F(DataSetTest, VectorBuilderWritesFlagsAsZeroOrOneInTimeOrder) {
  functionlisttype list;
  VectorSteps steps;
  steps.name = "Flow";
  steps.nc = 2;
  steps.values = {{{1, 0, 0}, {0, 2, 0}}, {{3, 0, 0}, {0, 4, 0}}};
  steps.flags = {{7, 0}, {}};
  // The first step given has the later time, so it becomes step 1 and the second becomes step 0.
  steps.times = {10.0, 2.0};
  steps.minima = {1.0f, 3.0f};
  steps.maxima = {2.0f, 4.0f};
  functionrec* d = fnNewFunctionToVectorList(&list, 3, steps, nullptr, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetTime(0), 2.0);
  // The dataset's range joins the ranges given for its steps: the smaller of 1 and 3, and the
  // larger of 2 and 4.
  EXPECT_EQ(d->minimum, 1.0);
  EXPECT_EQ(d->maximum, 4.0);
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(d->GetVectorValues(1, values, flags));
  EXPECT_EQ(values, steps.values[0]);
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0}));
  ASSERT_TRUE(d->GetVectorValues(0, values, flags));
  EXPECT_TRUE(flags.empty());
  fnDeleteFunctionList(list);
}

TEST_F(DataSetTest, TimestepMatching) {
  functionlisttype list;
  EDataSetList::ScalarSteps steps = twoSteps();
  steps.times = {0.0, 100.0};
  functionrec* d = list.NewScalarDataSet(3, steps, nullptr, nullptr);
  EXPECT_EQ(d->FindTimestepIndex(0.0), 0);
  EXPECT_EQ(d->FindTimestepIndex(100.00001), 1);
  EXPECT_EQ(d->FindTimestepIndex(100.001), -1);
  EXPECT_EQ(d->FindNearestTimestep(50.0), d->GetTimestep(0));  // a tie goes to the earlier step
  EXPECT_EQ(d->FindNearestTimestepIndex(70.0), 1);
  fnDeleteFunctionList(list);
}

// A 2D grid list remembers its last active dataset as the second active one, even after the active
// one is cleared; a 3D grid list has none. Calling GetActive with false only reports, while true
// may choose a dataset and make up for a missing choice.
TEST_F(DataSetTest, ActiveAndSecondActiveDataSets) {
  functionlisttype grid2d, grid3d;
  FakeNode a(TREE_KIND_SCALAR_DATASET, 4), b(TREE_KIND_SCALAR_DATASET, 7);
  functionrec* in2d = fnNewFunction(grid2d, &a, fakeParent());
  functionrec* in3d = fnNewFunction(grid3d, &b, fakeParent());
  grid2d.SetActive(in2d);
  grid3d.SetActive(in3d);
  EXPECT_EQ(grid2d.secondActive(), in2d);
  EXPECT_EQ(grid3d.secondActive(), nullptr);
  grid2d.SetActive(nullptr);
  EXPECT_EQ(grid2d.GetActive(false), nullptr);
  EXPECT_EQ(grid2d.secondActive(), in2d);
  EXPECT_EQ(grid2d.GetActive(true), in2d);  // chosen again on request

  functionlisttype noNodes;
  // A dataset without a tree node is not chosen on request, and neither is the vector dataset
  // further down.
  fnNewFunction(noNodes, nullptr, nullptr);
  EXPECT_EQ(noNodes.GetActive(true), nullptr);
  functionlisttype vectors;
  FakeNode v(TREE_KIND_VECTOR_DATASET, 7);
  fnNewFunction(vectors, &v, fakeParent());
  EXPECT_EQ(vectors.GetActive(true), nullptr);
}

TEST_F(DataSetTest, DeletingDataSetsRemovesFilesAndLinks) {
  functionlisttype list, other;
  FakeNode item(TREE_KIND_SCALAR_DATASET, 3);
  // With a neighbour on each side, deleting the middle dataset has to join the two remaining parts
  // of the list.
  list.NewScalarDataSet(3, twoSteps(), nullptr, nullptr);
  functionrec* middle = list.NewScalarDataSet(3, twoSteps(), fakeParent(), &item);
  list.NewScalarDataSet(3, twoSteps(), nullptr, nullptr);
  list.SetActive(middle);
  // The path is kept as a copy, since the dataset is gone when the file is looked for again.
  const std::string file = middle->GetFilePath();
  ASSERT_TRUE(std::filesystem::exists(file));

  // The delete function takes the address of the pointer and clears it on success. A second
  // variable shows that a refused call leaves it as it was.
  functionrec* stranger = middle;
  fnDeleteFunction(other, &stranger);  // not in that list: reported, left alone
  EXPECT_EQ(stranger, middle);
  EXPECT_EQ(ui.messages.back().text, "Error: attempt to delete a function that doesn't exist");

  fnDeleteFunction(list, &middle);
  EXPECT_EQ(middle, nullptr);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(item.removed);
  // The deleted dataset was the active one, so the list must not go on pointing to it.
  EXPECT_EQ(list.GetActive(false), nullptr);
  fnDeleteFunctionList(list);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.head(), nullptr);
}

// A dataset whose file cannot be read is reported once and kept in the project.
TEST_F(DataSetTest, UnreadableDataSetIsReportedAndKept) {
  functionlisttype list;
  functionrec* d = list.NewScalarDataSet(3, twoSteps(), nullptr, nullptr);
  // At 60 bytes the file is too short for either step, so both reads fail.
  std::filesystem::resize_file(d->GetFilePath(), 60);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  EXPECT_FALSE(d->GetScalarValues(0, values, flags));
  EXPECT_FALSE(d->GetScalarValues(1, values, flags));
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(d->unreadable);
  // Two failed reads still give a single entry, because the dataset is listed and not the
  // attempts.
  EXPECT_EQ(fnGetUnreadableDataSets(), (std::vector<std::string>{"Head"}));
  fnReportUnreadableDataSets();
  EXPECT_EQ(ui.messages.back().text, "The following data set(s) could not be read and are marked unreadable: Head");
  EXPECT_EQ(list.count(), 1);
  fnDeleteFunctionList(list);
}

TEST_F(DataSetTest, SolutionBackedDataSetLoadsOnce) {
  functionlisttype list;
  functionrec* d = fnNewFunction(list, nullptr, nullptr);
  d->loadMode = LOAD_SOLUTION_BACKED;
  int loads = 0;
  d->SetSolutionLoader([&](functionrec& self) {
    ++loads;
    // The request comes from inside the load, so loading must already be marked as begun when the
    // loader runs; otherwise the two would call each other without end.
    EXPECT_EQ(self.GetNumTimesteps(), 0);  // nested requests do not load again
  });
  EXPECT_EQ(d->GetNumTimesteps(), 0);
  EXPECT_EQ(d->GetNumTimesteps(), 0);
  EXPECT_EQ(loads, 1);
  // The loader ran but supplied no steps, which makes the dataset unreadable. Later requests do
  // not try again.
  EXPECT_TRUE(d->unreadable);
  EXPECT_EQ(fnGetUnreadableDataSets().size(), 1u);
}

// Values at nodes need one more than the cell count in each direction: 11 x 11 x 6 = 726 for 10 x
// 10 x 5 cells, and 11 x 11 = 121 for a layer. Flags belong to cells in either case, 500 and 100.
// Cell-centred grids have as many values as flags.
TEST_F(DataSetTest, ObjectSizesFollowTheOwnersShape) {
  FakeOwner grid;
  grid.shape.isGrid = true;
  grid.shape.ni = 10, grid.shape.nj = 10, grid.shape.nk = 5;
  fnSetDataSetOwner(OBJECT_GRID3D, &grid);
  struct Case {
    int objectType;
    bool cellCentred;
    int values, flags;
  } cases[] = {{OBJECT_GRID3D, false, 726, 500}, {OBJECT_GRID3D, true, 500, 500},
               {OBJECT_GRID3D_LAYER, false, 121, 100}, {OBJECT_GRID3D_LAYER, true, 100, 100}};
  for (const Case& c : cases) {
    grid.shape.cellCentred = c.cellCentred;
    // Starting from -1 shows whether the call wrote the sizes, as it leaves them alone when it has
    // no answer.
    int values = -1, flags = -1;
    fnGetObjectSizes(c.objectType, values, flags);
    EXPECT_EQ(values, c.values) << c.objectType;
    EXPECT_EQ(flags, c.flags) << c.objectType;
  }
  int values = -1, flags = -1;
  fnGetObjectSizes(OBJECT_MESH2D, values, flags);  // no 2D mesh: unchanged
  fnGetObjectSizes(9, values, flags);
  EXPECT_EQ(values, -1);
}

// The boreholes' values are their sample points, one activity flag each, as the borehole module
// counts them; before it says how, the sizes are left alone.
TEST_F(DataSetTest, BoreholeSizesAreTheSamplePointsOfAllBoreholes) {
  int values = -1, flags = -1;
  fnSetSamplePointCounter(nullptr);
  fnGetObjectSizes(OBJECT_BOREHOLES, values, flags);
  EXPECT_EQ(values, -1);
  fnSetSamplePointCounter([] { return 17; });
  fnGetObjectSizes(OBJECT_BOREHOLES, values, flags);
  EXPECT_EQ(values, 17);
  EXPECT_EQ(flags, 17);
  // The counter outlives the test, so it is removed again to keep later tests from seeing 17
  // sample points.
  fnSetSamplePointCounter(nullptr);
}

TEST(TimeUnits, SpansAndDates) {
  EXPECT_EQ(fnTimeSpanFromUnits(1, TIME_YEARS), 365.242198781);
  EXPECT_EQ(fnTimeSpanToUnits(1.0, TIME_MINUTES), 1440.0);
  // Unit 7 is not converted: a span of 5 comes back as 1, and the opposite direction gives -1.
  EXPECT_EQ(fnTimeSpanFromUnits(5, 7), 1.0);
  EXPECT_EQ(fnTimeSpanToUnits(1.0, 7), -1.0);
  EDate later;
  // In a negative date the whole part counts days back from 30 December 1899, but the fraction
  // still runs forward within the day. So -1.5 is noon on 29 December, and a quarter day later is
  // 18:00, written -1.75 and not -1.25.
  fnAddTimeToDate(EDate{-1.5, true}, later, 0.25, TIME_DAYS);
  EXPECT_DOUBLE_EQ(later.days, -1.75);
  const reftimerec r = fnRefTimeFromDate(later);
  EXPECT_EQ((std::vector<int>{r.year, r.month, r.day, r.hour, r.minute}), (std::vector<int>{1899, 12, 29, 18, 0}));
}

TEST(TimeUnits, ReferenceTimeDropsFractionalSeconds) {
  reftimerec r;
  r.year = 2004, r.month = 2, r.day = 29, r.hour = 13, r.minute = 5, r.seconds = 59.7;
  const EDate date = fnDateFromRefTime(r);
  ASSERT_TRUE(date.valid);
  EXPECT_EQ(fnRefTimeFromDate(date).seconds, 59.0);
  const std::string path = ioUniqueFileName();
  FilePtr file = openFile(path, "w");
  fnWriteRefTimeCard(file.get(), r);
  // Closing the file writes out what is still buffered; the line could otherwise be missing when
  // read below.
  file.reset();
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "REFTIME  s 1 2004 2 29 13 5 59");
  std::filesystem::remove(path);
  r.month = 13;
  EXPECT_FALSE(fnDateFromRefTime(r).valid);
  // An invalid date is passed on as year -1, so callers can tell it from a real one.
  EXPECT_EQ(fnRefTimeFromDate(EDate{0, false}).year, -1);
}

// The animation clock's text: whole seconds, rounded, carry into the minute, hour and day instead of
// showing 60 (a time of whole hours or minutes rarely falls exactly on a day fraction).
TEST(TimeUnits, ClockTextCarriesRoundedSeconds) {
  reftimerec r;
  r.year = 2004, r.month = 2, r.day = 28, r.hour = 0, r.minute = 0, r.seconds = 0.0;
  // The clock reads the time in the current unit, which is global. It is saved here and restored
  // after the loop.
  const int previousUnit = gnGetCurrentUnits(nullptr);
  struct Case {
    int unit;
    double time;
    const char* text;
  };
  const Case cases[] = {
      {TIME_HOURS, 0.0, "2/28/2004  0:0:0"},         {TIME_HOURS, 1.0, "2/28/2004  1:0:0"},
      {TIME_HOURS, 7.0, "2/28/2004  7:0:0"},         {TIME_MINUTES, 59.0, "2/28/2004  0:59:0"},
      {TIME_SECONDS, 59.6, "2/28/2004  0:1:0"},      {TIME_SECONDS, 2.6, "2/28/2004  0:0:3"},
      {TIME_HOURS, 47.0, "2/29/2004  23:0:0"},       {TIME_SECONDS, 86399.6, "2/29/2004  0:0:0"},
  };
  // For example, 59.6 seconds round to 60 and show as 0:1:0, and 86399.6 round to a full day,
  // which moves the date to 2/29. A time of 47 hours is one day and 23 hours.
  for (const Case& c : cases) {
    gnSetTimeUnits(c.unit);
    std::string text;
    fnFormatRefTimeDate(r, c.time, text);
    EXPECT_EQ(text, c.text) << c.unit << " " << c.time;
  }
  gnSetTimeUnits(previousUnit);
}

// Step labels: the time itself, or with dates and a reference time the date it stands for in the
// user's formats; without a reference time the times stay even when dates are asked for.
TEST(TimeUnits, StepLabelsShowDatesInTheUsersFormats) {
  reftimerec r;
  r.year = 2004, r.month = 2, r.day = 29, r.hour = 0, r.minute = 0, r.seconds = 0.0;
  const double refTime = fnDateFromRefTime(r).days;
  utSetUserDateFormats("dd.MM.yy", "HH:mm:ss");
  const int previousUnit = gnGetCurrentUnits(nullptr);
  gnSetTimeUnits(TIME_HOURS);
  // Half past one comes from 13.5 hours after midnight of the reference day. The year appears with
  // four digits although the pattern says yy.
  EXPECT_EQ(fnFormatTimestepLabel(13.5, refTime, true), "29.02.2004 13:30:00");
  EXPECT_EQ(fnFormatTimestepLabel(13.5, refTime, false), "13.5");
  EXPECT_EQ(fnFormatTimestepLabel(13.5, DATASET_NONE, true), "13.5");
  // Widened to double, 1.1f is about 1.10000002; the label must not show these extra digits.
  EXPECT_EQ(fnFormatTimestepLabel(static_cast<double>(1.1f), DATASET_NONE, false), "1.1");
  gnSetTimeUnits(previousUnit);
  // The formats are shared as well, so a fixed pair is set again for whatever runs next.
  utSetUserDateFormats("M/d/yyyy", "h:mm:ss AP");
}
