// Points taken out of a scatter set keep every dataset in step; coincident points are found and,
// once the user agrees, removed before interpolation.
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "base/geom/Tolerance.h"
#include "base/io/TempFolder.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterPointEditCases.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"
#include "io/datafiles/scatter/ScatterTabularImport.h"
#include "platform/UserInterface.h"

namespace {

// Shared ground for the tests: `step` and `ids` turn a dataset step and a point list into plain
// vectors, so one comparison covers count, order and content. `threePointSet` gives the loops a
// set they may change freely, since the next round builds a new one.
class ScatterPointEditingTest : public ScatterFilesTest {
 protected:
  // Returns the values of one step and drops the active flags, which are read only because the
  // call needs somewhere to put them. Tests that look at flags call `GetScalarValues` themselves.
  static std::vector<float> step(functionrec* d, int s) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    d->GetScalarValues(s, values, active);
    return values;
  }
  // A fresh module with one 2D set of three points along x, values 1, 2 and 3.
  scatterrec* threePointSet() {
    // The reset comes first so that the list's head is the set read on the next line, not one left
    // by an earlier round of a loop.
    scResetScatterModule();
    read2D(write("three.xy", "SCAT2D\nXYD 3 three 1 a\n0 0 1\n1 0 2\n2 0 3\n"));
    return scGet2DScatterList().head;
  }
  // Walks the list in its linked order, so comparing the result checks the numbering and the order
  // of the points together.
  static std::vector<int> ids(const scatterrec* set) {
    std::vector<int> found;
    for (const vertexrec* p = set->points.head; p; p = p->next) found.push_back(p->id);
    return found;
  }
};

TEST_F(ScatterPointEditingTest, DeletingPointsShortensEveryStepOfEveryDataSet) {
  read2D(write("five.xy", "SCAT2D\nXYD 5 five 2 a b\n0 0 1 10\n1 0 2 20\n2 0 3 30\n3 0 4 40\n4 0 5 50\n"));
  scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  // Positions count from 0: 1 and 3 are the points at x = 1 and x = 3, with values 2 and 4 in the
  // first dataset and 20 and 40 in the second.
  scDeletePointsByIndex(*set, {1, 3}, SCATTER_KIND_2D);
  // The survivors had ids 1, 3 and 5. They are numbered anew without gaps, so an id kept from
  // before a delete may name another point.
  EXPECT_EQ(ids(set), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(set->points.scalars.count(), 2);
  // The datasets are looked up after the delete, because an edit can put replacement records in
  // the list and a pointer taken earlier might not be in it any more.
  functionrec* a = set->points.scalars.head();
  functionrec* b = a->next.get();
  EXPECT_EQ(a->GetName(), "a") << "the datasets keep their order";
  EXPECT_EQ(b->GetName(), "b");
  EXPECT_EQ(step(a, 0), (std::vector<float>{1, 3, 5}));
  EXPECT_EQ(step(b, 0), (std::vector<float>{10, 30, 50}));
  // The deleted 20 and 40 lie inside the range, so both of its ends stay where they were.
  EXPECT_EQ(b->GetTimestepMin(0), 10);
  EXPECT_EQ(b->GetTimestepMax(0), 50);

  // Position 0 exists, so the kind alone makes this call do nothing. The next call has a valid
  // kind and an empty list of positions.
  scDeletePointsByIndex(*set, {0}, 12);
  scDeletePointsByIndex(*set, {}, SCATTER_KIND_2D);
  EXPECT_EQ(ids(set).size(), 3u) << "kind 12 and no positions change nothing";
}

TEST_F(ScatterPointEditingTest, TheCheckBeforeInterpolationAsksOnceAboutDuplicates) {
  // Points 1 and 3 share (0, 0), points 2 and 4 share (1, 0): two coincident pairs, each with
  // different values so that the survivor can be told from its copy.
  const std::string file =
      write("dup.xy", "SCAT2D\nXYD 4 dup 1 head\n0 0 1\n1 0 2\n0 0 3\n1 0 4\n");
  EInterpOptions options(true, false);
  functionrec* dataSet = nullptr;
  int stepIndex = 0;

  read2D(file);
  // The answer has to be queued before the check, which asks its question while it runs.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(scCheckSetForInterpolation(scGet2DScatterList().head, options, dataSet, stepIndex));
  EXPECT_EQ(scGet2DScatterList().head->points.count, 4) << "refused: nothing deleted";

  // Drops the question of the refused round, so the count below covers the second check alone: one
  // question for both pairs.
  ui.messages.clear();
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(scCheckSetForInterpolation(scGet2DScatterList().head, options, dataSet, stepIndex));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There are duplicate nodes. delete them?");
  // The first point of each pair stays. Values 1 and 2 belong to the kept points, 3 and 4 went
  // with the later copies.
  EXPECT_EQ(ids(scGet2DScatterList().head), (std::vector<int>{1, 2}));
  // `dataSet` went in as null, so the dataset read here is the one the check handed back. It has
  // already been shortened to the two remaining points.
  EXPECT_EQ(step(dataSet, 0), (std::vector<float>{1, 2}));
}

TEST_F(ScatterPointEditingTest, ACreatedPointExtendsEveryStepOnceAndASecondAtThatPlaceIsRefused) {
  read2D(write("two.xy", "SCAT2D\nXYD 2 two 1 a\n0 0 1\n1 0 2\n"));
  scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  // The last argument pairs the new point's value, 7, with a default z that a 2D set does not use.
  vertexrec* made = scCreateScatterPoint(*set, {5, 5, 0}, {7.0, 0.0});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id, 3);
  EXPECT_EQ(made->z, 7.0) << "a 2D point's z is its value";
  functionrec* a = set->points.scalars.head();
  EXPECT_EQ(a->GetName(), "a");
  // The new value goes to the end, in line with the new point's place in the list.
  EXPECT_EQ(step(a, 0), (std::vector<float>{1, 2, 7}));
  EXPECT_EQ(a->GetTimestepMax(0), 7);
  // The centre is the middle of the extents, not the mean of the points: x now runs from 0 to 5,
  // which gives 2.5, while the mean of 0, 1 and 5 would be 2.
  EXPECT_EQ(set->center.x, 2.5);

  // Only the place counts for the refusal. The value differs from the first point's, 9 against 7,
  // and the point is still turned down with a message, with the set and its dataset unchanged.
  EXPECT_EQ(scCreateScatterPoint(*set, {5, 5, 0}, {9.0, 0.0}), nullptr);
  EXPECT_EQ(set->points.count, 3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Point already exists at that location.");
  EXPECT_EQ(step(set->points.scalars.head(), 0).size(), 3u);
}

// The range of a step with non-detect points only widens by the new value: a steady table counts
// its non-detects in the range, a transient one leaves them out, and neither may change by the add.
TEST_F(ScatterPointEditingTest, ACreatedPointWidensTheRangeOfStepsWithNonDetects) {
  // The first table is steady and its range starts at -999, so adding 6 leaves -999 to 7. The
  // other two are transient with the range 5 to 7: adding 6 changes nothing, adding 9 moves only
  // the maximum. A range worked out afresh with the non-detect included would bring -999 into the
  // transient cases.
  const struct Case {
    const char* table;
    double value, min, max;
  } cases[] = {
      {"NONDET -999\nx y head\n0 0 5\n1 0 -999\n2 0 7\n", 6.0, -999.0, 7.0},
      {"NONDET -999\nhead\n1.0\n0 0 -999\n1 0 5\n2 0 7\n", 6.0, 5.0, 7.0},
      {"NONDET -999\nhead\n1.0\n0 0 -999\n1 0 5\n2 0 7\n", 9.0, 5.0, 9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Each table needs an empty module, or the head of the list could be the set of an earlier
    // case.
    scResetScatterModule();
    ASSERT_TRUE(scImportTabularScatterFile(write("table.txt", c.table), SCATTER_KIND_2D));
    scatterrec* set = scGet2DScatterList().head;
    ASSERT_NE(scCreateScatterPoint(*set, {5, 5, 0}, {c.value, 0.0}), nullptr);
    functionrec* head = set->points.scalars.head();
    ASSERT_NE(head, nullptr) << "the flagged dataset survives the add";
    EXPECT_EQ(step(head, 0).size(), 4u);
    EXPECT_EQ(head->GetTimestepMin(0), c.min);
    EXPECT_EQ(head->GetTimestepMax(0), c.max);

    // Position 3 is the point created above, so the set is back to the three points of the table.
    scDeletePointsByIndex(*set, {3}, SCATTER_KIND_2D);
    // Fetched again, because the pointer from before the delete may belong to a replaced record.
    head = set->points.scalars.head();
    ASSERT_NE(head, nullptr) << "and the delete";
    std::vector<float> values;
    std::vector<unsigned char> flags;
    head->GetScalarValues(0, values, flags);
    // One flag for each remaining point: the flags must shrink with the values, or a non-detect
    // mark would end up on the wrong point.
    EXPECT_EQ(flags.size(), 3u);
  }
}

TEST_F(ScatterPointEditingTest, A3DPointCoincidesWithinTheProgramsZTolerance) {
  read3D(write("one.xyz", "SCAT3D\nXYZD 1 one 1 a\n0 0 0 1\n"));
  scatterrec* set = scGet3DScatterList().head;
  ASSERT_NE(set, nullptr);
  // The tolerance is a global, so it is put back at the end of the test to keep later tests from
  // running with this value.
  gmToleranceZ = 1e-3;  // as the extents of elevations up to 1e6 give it
  struct Case {
    double z;
    bool added;
  };
  // The set's only point is at z 0. A new one at 0.0005 lies within the tolerance of 0.001 and is
  // refused, one at 0.01 lies outside it and is added. The location passed has z 0 both times, so
  // the z compared is the default z.
  for (const Case& c : {Case{5e-4, false}, Case{0.01, true}}) {
    const int before = set->points.count;
    const bool added = scCreateScatterPoint(*set, {0, 0, 0}, {2.0, c.z}) != nullptr;
    EXPECT_EQ(added, c.added) << "default z " << c.z;
    EXPECT_EQ(set->points.count, before + (c.added ? 1 : 0));
  }
  gmResetTolerance();
}


// A set's vector datasets follow its points as its scalar ones do: a deleted point takes its vector
// with it, a new point gets a vector of length 0.
TEST_F(ScatterPointEditingTest, VectorDataSetsStayInStepWithThePoints) {
  // The imported vectors lie along x with lengths 1, 2 and 4. Deleting position 1 leaves 1 and 4
  // and the range 1 to 4. Creating a point appends a zero vector, which pulls the minimum down to
  // 0.
  const struct Case {
    const char* name;
    std::function<void(scatterrec&)> edit;
    std::vector<float> x;
    float min, max;
  } cases[] = {
      {"delete", [](scatterrec& set) { scDeletePointsByIndex(set, {1}, SCATTER_KIND_2D); }, {1, 4}, 1, 4},
      {"create", [](scatterrec& set) { ASSERT_NE(scCreateScatterPoint(set, {5, 5, 0}, {7.0, 0.0}), nullptr); },
       {1, 2, 4, 0}, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scatterrec* set = threePointSet();
    ASSERT_NE(set, nullptr);
    const std::string file =
        write("flow.dat", "DATASET\nBEGVEC\nND 3\nNAME \"flow\"\nTS 0 0\n1 0 0\n2 0 0\n4 0 0\nENDDS\n");
    // The importer gets both lists and sorts by the file's keyword: `BEGVEC` puts "flow" in the
    // vector list, while the set's own scalar dataset stays where it is.
    const DataSetImportTarget target{&set->points.scalars, &set->points.vectors, -1, 3, 0, nullptr, {}};
    ASSERT_TRUE(daReadAsciiDatasetFile(file, target));
    ASSERT_EQ(set->points.vectors.count(), 1);

    c.edit(*set);
    ASSERT_EQ(set->points.vectors.count(), 1);
    functionrec* flow = set->points.vectors.head();
    EXPECT_EQ(flow->GetName(), "flow");
    // The dataset must still be the active one after the edit, even where a new record has taken
    // its place.
    EXPECT_EQ(set->points.vectors.GetActive(false), flow);
    EXPECT_EQ(flow->GetNumValues(), set->points.count);
    std::vector<EVector3f> vectors;
    std::vector<unsigned char> flags;
    // The x components alone are compared below. That is enough here, as the file gives each
    // vector a y and z of 0.
    ASSERT_TRUE(flow->GetVectorValues(0, vectors, flags));
    std::vector<float> x;
    for (const EVector3f& v : vectors) x.push_back(v.x);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(flow->GetTimestepMin(0), c.min);
    EXPECT_EQ(flow->GetTimestepMax(0), c.max);
  }
}


// Adding or deleting a point leaves every dataset, scalar or vector, at the time step it was at.
TEST_F(ScatterPointEditingTest, TheDataSetsStayAtTheirCurrentStep) {
  for (const ScatterPointEditCase& c : scatterPointEditCases()) {
    SCOPED_TRACE(c.name);
    scatterrec* set = threePointSet();
    ASSERT_NE(set, nullptr);
    // Builds a file with a scalar and a vector dataset of three steps each, so that both lists
    // hold something with a current step other than the first.
    std::string text = "DATASET\nBEGSCL\nND 3\nNAME \"head\"\n";
    for (const char* time : {"0", "1", "2"}) text += std::string("TS 0 ") + time + "\n1\n2\n3\n";
    text += "ENDDS\nBEGVEC\nND 3\nNAME \"flow\"\n";
    for (const char* time : {"0", "1", "2"}) text += std::string("TS 0 ") + time + "\n1 0 0\n2 0 0\n3 0 0\n";
    const DataSetImportTarget target{&set->points.scalars, &set->points.vectors, -1, 3, 0, nullptr, {}};
    ASSERT_TRUE(daReadAsciiDatasetFile(write("steps.dat", text + "ENDDS\n"), target));
    functionlisttype* lists[] = {&set->points.scalars, &set->points.vectors};
    for (functionlisttype* list : lists) {
      // The set comes with a scalar dataset "a" of a single step. Searching by the number of steps
      // passes over it and finds the imported one.
      functionrec* transient = list->head();
      while (transient && transient->GetNumTimesteps() != 3) transient = transient->next.get();
      ASSERT_NE(transient, nullptr);
      list->SetActive(transient);
      // Steps count from 0, so 2 is the last one. An edit that fell back to the first step would
      // show up below.
      transient->SetCurrentTimestep(2);
    }

    c.edit(*set);
    for (functionlisttype* list : lists) {
      // Asked of the list after the edit, since the `transient` pointer may no longer be in it.
      // This checks that the active dataset is carried over as well as its step.
      functionrec* active = list->GetActive(false);
      ASSERT_NE(active, nullptr);
      EXPECT_EQ(active->GetNumTimesteps(), 3);
      EXPECT_EQ(active->GetCurrentTimestep(), 2) << active->GetName();
    }
  }
}

// What a user sees of a set: its points and, per list, which datasets it holds in what order, their
// names, values, current steps, tree nodes and the active one.
struct ScatterSnapshot {
  struct DataSetState {
    // Compared by address: after a refused edit the very same record must be in the list, and an
    // equal copy would not pass.
    const functionrec* record;
    std::string name;
    const void* node;
    int current;
    std::vector<std::vector<float>> steps;  // scalar values, or vector x components
    // The defaulted comparison takes in each member, so a member added to the struct is compared
    // without further work.
    bool operator==(const DataSetState&) const = default;
  };
  std::vector<std::vector<double>> points;
  std::vector<DataSetState> scalars, vectors;
  const functionrec *activeScalar, *activeVector;
  bool operator==(const ScatterSnapshot&) const = default;

  // Reads each step of each dataset in list order. For vectors it keeps only x, which is enough
  // while the test files leave y and z at 0.
  static std::vector<DataSetState> of(functionlisttype& list, bool vector) {
    std::vector<DataSetState> states;
    for (functionrec* d = list.head(); d; d = d->next.get()) {
      DataSetState state{d, d->GetName(), d->GetTreeItem(), d->GetCurrentTimestep(), {}};
      for (int s = 0; s < d->GetNumTimesteps(); ++s) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        if (vector) {
          std::vector<EVector3f> vectors;
          EXPECT_TRUE(d->GetVectorValues(s, vectors, flags)) << d->GetName();
          for (const EVector3f& v : vectors) values.push_back(v.x);
        } else {
          EXPECT_TRUE(d->GetScalarValues(s, values, flags)) << d->GetName();
        }
        state.steps.push_back(values);
      }
      states.push_back(state);
    }
    return states;
  }
  // Call it right before and right after the edit under test. It holds addresses of records and
  // tree nodes, so two snapshots can be compared only while the same set exists.
  static ScatterSnapshot of(scatterrec& set) {
    ScatterSnapshot shot{{}, of(set.points.scalars, false), of(set.points.vectors, true),
                         set.points.scalars.GetActive(false), set.points.vectors.GetActive(false)};
    // One row per point: id, x, y, z and value. The id is converted explicitly because a braced
    // list does not accept an `int` variable as a `double`.
    for (const vertexrec* p = set.points.head; p; p = p->next)
      shot.points.push_back({double(p->id), p->x, p->y, p->z, p->scalarValue});
    return shot;
  }
};

// When the file of one of the replacement datasets cannot be made (a full or failing disk), the add
// or delete is refused as a whole: the set keeps its points and every dataset it had, and the
// replacements already made are thrown away.
TEST_F(ScatterPointEditingTest, AReplacementDataSetThatCannotBeMadeLeavesTheSetAsItWas) {
  // The failing replacement: the first or second scalar one, or the vector one after every scalar one.
  const struct Failure {
    int madeBefore;  // replacement files made before the one that fails, -1 for every scalar one
    const char* message;
  } failures[] = {
      {0, "Error in fnInitializeBinaryFile called from fnNewFunctionToScalarList."},
      {1, "Error in fnInitializeBinaryFile called from fnNewFunctionToScalarList."},
      {-1, "Error in fnInitializeBinaryFile called from fnNewFunctionToVectorList."},
  };
  // `refused` runs the edit and, where the edit returns something, checks that it reports the
  // refusal. Setting a value touches scalar datasets only, so it has no vector replacement that
  // could fail.
  const struct Edit {
    const char* name;
    std::function<void(scatterrec&)> refused;
    bool rebuildsVectors;
  } edits[] = {
      {"create", [](scatterrec& set) { EXPECT_EQ(scCreateScatterPoint(set, {5, 5, 0}, {7.0, 0.0}), nullptr); }, true},
      {"delete", [](scatterrec& set) { EXPECT_FALSE(scDeletePointsByIndex(set, {0}, SCATTER_KIND_2D)); }, true},
      {"set value", [](scatterrec& set) { scSetPointValues(set, {set.points.head}, 9.0f); }, false},
  };
  // Taken before any source is installed, so the lambda below can hand out the real folder for the
  // replacements that are meant to succeed.
  const std::string folder = ioGetTempFolder();
  for (const Edit& edit : edits) {
    for (const Failure& failure : failures) {
      if (failure.madeBefore < 0 && !edit.rebuildsVectors) continue;
      SCOPED_TRACE(std::string(edit.name) + " failing after " + std::to_string(failure.madeBefore));
      scatterrec* set = threePointSet();
      ASSERT_NE(set, nullptr);
      // Together with the set's own "a" this makes two scalar datasets and one vector dataset,
      // enough for a failure at the first scalar, the second scalar and the vector one.
      std::string text = "DATASET\nBEGSCL\nND 3\nNAME \"head\"\n";
      for (const char* time : {"0", "1", "2"}) text += std::string("TS 0 ") + time + "\n4\n5\n6\n";
      text += "ENDDS\nBEGVEC\nND 3\nNAME \"flow\"\nTS 0 0\n1 0 0\n2 0 0\n4 0 0\nENDDS\n";
      const DataSetImportTarget target{&set->points.scalars, &set->points.vectors, -1, 3, 0, nullptr, {}};
      ASSERT_TRUE(daReadAsciiDatasetFile(write("steps.dat", text), target));
      functionrec* head = fnFindDataSetByName(&set->points.scalars, "head");
      ASSERT_NE(head, nullptr);
      ASSERT_EQ(set->points.vectors.count(), 1);
      set->points.scalars.SetActive(head);
      // Puts the set in a state that is not the default, so that a lost active dataset or a step
      // fallen back to 0 would differ from the snapshot.
      head->SetCurrentTimestep(2);
      const ScatterSnapshot before = ScatterSnapshot::of(*set);
      const Point3d center = set->center;
      // The paths of the files behind the present datasets. They must outlive the refused edit, or
      // the records kept in the list would have lost their data.
      std::vector<std::string> files;
      for (functionlisttype* list : {&set->points.scalars, &set->points.vectors})
        for (functionrec* d = list->head(); d; d = d->next.get()) files.push_back(d->GetFilePath());

      ui.messages.clear();
      // For -1 the number is the count of scalar datasets, 2 here: the first two requests succeed
      // and the third, for the vector dataset, fails.
      const int madeBefore = failure.madeBefore < 0 ? set->points.scalars.count() : failure.madeBefore;
      int made = 0;
      // Counts the requests for a temporary folder. With `madeBefore` 1 the first request sees 0 <
      // 1 and gets the real folder, the second sees 1 < 1 and gets one that does not exist. The
      // number means datasets only as long as each replacement asks once.
      ioSetTempFolderSource([&made, &folder, madeBefore] {
        return made++ < madeBefore ? folder : std::string("/nonexistent-zelt-folder/");
      });
      edit.refused(*set);
      // Removed straight after the edit: the lambda refers to `made`, which ends with this round,
      // and the next round has to create its files again.
      ioSetTempFolderSource({});

      EXPECT_EQ(ScatterSnapshot::of(*set), before);
      EXPECT_EQ(set->points.count, 3);
      EXPECT_EQ(set->center.x, center.x);
      for (const std::string& file : files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
      // The dataset layer names the file it could not create, then the builder: the first failure
      // stops the rebuild.
      ASSERT_EQ(ui.messages.size(), 2u);
      // `rfind` from position 0 tests how the text begins. The file name after the folder is left
      // open.
      EXPECT_EQ(ui.messages[0].text.rfind("Couldn't initialize binary file, /nonexistent-zelt-folder/", 0), 0u)
          << ui.messages[0].text;
      EXPECT_EQ(ui.messages[1].text, failure.message);
    }
  }
}

// Coincident points that cannot be taken out stop an interpolation, as a refused clean-up does.
TEST_F(ScatterPointEditingTest, DuplicatesThatCannotBeDeletedStopTheInterpolation) {
  read2D(write("dup.xy", "SCAT2D\nXYD 3 dup 1 head\n0 0 1\n1 0 2\n0 0 3\n"));
  scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  EInterpOptions options(true, false);
  functionrec* dataSet = nullptr;
  int stepIndex = 0;
  // The user agrees to the clean-up, so only the failing delete can make the check return false.
  ui.queueAnswer(IDOK);
  ioSetTempFolderSource([] { return std::string("/nonexistent-zelt-folder/"); });
  // The result is kept in a variable so that the normal folder is back before any expectation is
  // checked.
  const bool checked = scCheckSetForInterpolation(set, options, dataSet, stepIndex);
  ioSetTempFolderSource({});
  EXPECT_FALSE(checked);
  EXPECT_EQ(set->points.count, 3);
  ASSERT_EQ(set->points.scalars.count(), 1);
  // The value 3 of the coincident point is still there: a failed clean-up must not leave a set
  // that is half cleaned.
  EXPECT_EQ(step(set->points.scalars.head(), 0), (std::vector<float>{1, 2, 3}));
}

}  // namespace
