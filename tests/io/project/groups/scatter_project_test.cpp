// Scatter sets through a project file: saved, cleared and read back; damaged set groups are refused
// before anything is built from them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/DataSet.h"
#include "data/DatasetGroupExtras.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingGroups.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/tin/VertexList.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/groups/ScatterGroups.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

// Builds 2D and 3D scatter sets in memory, saves them to an HDF5 project, reads the project back
// and compares points, datasets, kriging options and list order. Several tests change the saved
// file between the two steps, to see which damage drops an array, a dataset or the whole set.
// Those changes sit in their own block, so that the file's handles are closed before the read
// opens it again. Reading replaces the sets, so pointers from before it are not used afterwards:
// sets are found again by GUID or through the lists.
class ScatterProjectTest : public ProjectRoundTripTest {
 protected:
  ScatterProjectTest() : ProjectRoundTripTest("scatter") {}
  void dropObjects() override { scResetScatterModule(); }
  void installObjects() override {
    scInstallScatterTreeItems();
    daInstallProjectGroups();
    daInstallScatterProjectGroups();
  }
};

TEST_F(ScatterProjectTest, SetsPointsAndDatasetsRoundTripAndTheActiveSetStaysActive) {
  scatterrec* empty = scCreateScatterSet(scGet2DScatterList(), true);
  scSetScatterSetName(empty, "empty one");
  scSetScatterSetVisible(empty, false, true);
  empty->symbolAtt.SetColor({1, 2, 3, 0});
  empty->symbolAtt.id = 9;
  empty->symbolAtt.size = 7;
  scatterrec* wells = scCreateScatterSet(scGet2DScatterList(), true);
  scSetScatterSetName(wells, "wells");
  for (int i = 0; i < 3; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(wells->points, v, true);
    v->x = i, v->y = 2.0 * i, v->z = 0.5 * i;
    v->materialId = 4 + i;
    // The names are "p0", "" and "p2". The empty one stands between two others, so a reader that
    // skipped empty labels would move "p2" to the wrong point.
    v->name = i == 1 ? "" : "p" + std::to_string(i);
    if (i == 2) v->flags |= VERTEX_FIXED;
  }
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  // One step with one value for each of the three points.
  steps.values = {{1, 2, 3}};
  steps.times = {0};
  ASSERT_NE(scNewScatterDataSet(*wells, steps), nullptr);
  scatterrec* deep = scCreate3DScatterSet(scGet3DScatterList(), true);
  scSetScatterSetName(deep, "deep");
  // Marked "Active": without the mark the set read last (the empty one) would be active.
  scSetActiveScatterSet(scGet2DScatterList(), wells);
  const Guid emptyGuid = empty->guid, wellsGuid = wells->guid;

  ASSERT_TRUE(save(path("p.h5")));
  ASSERT_TRUE(read(path("p.h5")));
  scatterlisttype& list = scGet2DScatterList();
  ASSERT_EQ(list.count, 2);
  // The GUID is the link between the set saved and the set read, whatever its place in the list.
  scatterrec* backEmpty = scFindScatterSetByGuid(emptyGuid);
  scatterrec* backWells = scFindScatterSetByGuid(wellsGuid);
  ASSERT_NE(backEmpty, nullptr);
  ASSERT_NE(backWells, nullptr);
  EXPECT_EQ(list.active, backWells) << list.active->name;
  EXPECT_EQ(backEmpty->name, "empty one");
  EXPECT_EQ(backEmpty->points.count, 0);
  EXPECT_EQ(backEmpty->visible, 0);
  EXPECT_EQ(drColorToRGB(backEmpty->symbolAtt.GetColor()), drColorToRGB({1, 2, 3, 0}));
  EXPECT_EQ(backEmpty->symbolAtt.id, 9);
  EXPECT_EQ(backEmpty->symbolAtt.size, 7);
  ASSERT_EQ(backWells->points.count, 3);
  // The third point, made with i = 2: x is 2, z is 0.5 * 2 = 1, the material is 4 + 2 = 6, and it
  // alone was marked fixed.
  const vertexrec* v = backWells->points.head->next->next;
  EXPECT_EQ(v->x, 2.0);
  EXPECT_EQ(v->z, 1.0);
  EXPECT_EQ(v->materialId, 6);
  EXPECT_EQ(v->name, "p2");
  EXPECT_NE(v->flags & VERTEX_FIXED, 0);
  EXPECT_EQ(backWells->points.head->next->name, "");
  ASSERT_EQ(backWells->points.scalars.count(), 1);
  EXPECT_EQ(backWells->points.scalars.head()->GetName(), "head");
  ASSERT_EQ(scGet3DScatterList().count, 1);
  EXPECT_EQ(scGet3DScatterList().head->name, "deep");
  EXPECT_EQ(scGet3DScatterList().head->kind, SCATTER_KIND_3D);
}

// An empty DEM gives a set without points whose "elevations" has a step of no values: the set keeps
// its datasets, their steps' times and ranges, the active dataset and step, through two saves.
TEST_F(ScatterProjectTest, ASetWithoutPointsKeepsItsDatasetsOfNoValues) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  scSetScatterSetName(set, "no cells");
  EDataSetList::ScalarSteps elevations;
  elevations.name = "elevations";
  // One step that holds no values, which differs from a dataset with no steps at all.
  elevations.values = {{}};
  elevations.times = {0};
  // The minimum lies above the maximum, the inverted range that a search over no values leaves
  // behind.
  elevations.minima = {3.4028235e38f};
  elevations.maxima = {-3.4028235e38f};
  // Starts as a copy, so values, times, minima and maxima are all replaced below: each must have
  // two entries, one for each step.
  EDataSetList::ScalarSteps later = elevations;
  later.name = "later";
  later.refTime = 2451545.0;
  later.values = {{}, {}};
  later.times = {1.5, 7};
  later.minima = {-2, -1};
  later.maxima = {4, 5};
  ASSERT_NE(scNewScatterDataSet(*set, elevations), nullptr);
  functionrec* active = scNewScatterDataSet(*set, later);
  ASSERT_NE(active, nullptr);
  // The second step, so that a reader falling back to the first one is noticed.
  active->SetCurrentTimestep(1);
  scApplyActiveDataSets(SCATTER_KIND_2D);
  const Guid guid = set->guid;

  // The second pass saves what the first pass read, so anything lost only when read data is
  // written again also shows.
  for (const char* file : {"p.h5", "again.h5"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(save(path(file)));
    ASSERT_TRUE(read(path(file)));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    scatterrec* back = scFindScatterSetByGuid(guid);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, "no cells");
    EXPECT_EQ(back->points.count, 0);
    ASSERT_EQ(back->points.scalars.count(), 2);
    functionrec* first = back->points.scalars.head();
    functionrec* second = first->next.get();
    EXPECT_EQ(first->GetName(), "elevations");
    EXPECT_EQ(second->GetName(), "later");
    ASSERT_EQ(second->NumTimestepRecords(), 2);
    EXPECT_EQ(second->GetTimestep(1)->time, 7.0);
    EXPECT_EQ(second->GetTimestepMin(0), -2.0);
    EXPECT_EQ(second->GetTimestepMax(1), 5.0);
    EXPECT_EQ(second->GetRefTime(), 2451545.0);
    EXPECT_EQ(back->points.scalars.GetActive(false), second);
    EXPECT_EQ(second->GetCurrentTimestep(), 1);
    // Begins with one value, so that finding it empty afterwards shows the call really cleared it.
    std::vector<float> values{1};
    std::vector<unsigned char> flags;
    EXPECT_TRUE(first->GetScalarValues(0, values, flags));
    EXPECT_TRUE(values.empty());
  }
}

// The kriging options of a dataset's step come back with it, also when its group holds a GUID that
// the dataset takes on reading.
TEST_F(ScatterProjectTest, KrigingOptionsComeBackWithTheDatasetThatCarriesThem) {
  // Installs the kriging writer and reader for this test only. The destructor runs even when a
  // failed ASSERT leaves the test early, so later tests do not inherit the callbacks or the
  // kriging data.
  struct KrigingGroupsInstalled {
    KrigingGroupsInstalled() {
      daSetScalarDatasetGroupExtras({daiWriteHdf5DatasetKrigingOptions, daiReadHdf5DatasetKrigingOptions});
    }
    ~KrigingGroupsInstalled() {
      daSetScalarDatasetGroupExtras({});
      krResetKrigingData();
    }
  } installed;
  for (const bool storedGuid : {false, true}) {
    SCOPED_TRACE(storedGuid ? "group with a GUID" : "group without a GUID");
    // Without this the second pass would still hold the set of the first, and the "Scatter1"
    // opened below might not be the set just built.
    clearProject();
    scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
    scSetScatterSetName(set, "wells");
    for (int i = 0; i < 3; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = i, v->y = i * i;
    }
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values = {{1, 2, 3}, {4, 5, 6}};
    steps.times = {0, 1};
    functionrec* head = scNewScatterDataSet(*set, steps);
    ASSERT_NE(head, nullptr);
    auto options = std::make_unique<EKrigingData>();
    options->searchRadius = 7.5;
    // Only step 1 gets options. After the read, step 0 must have none and step 1 the radius of
    // 7.5, which shows that the step index is kept too.
    krSetKrigingData(head, 1, std::move(options));
    const Guid setGuid = set->guid, stored = newGuid();
    ASSERT_TRUE(save(path("k.h5")));
    if (storedGuid) {
      hid_t file = -1;
      ASSERT_GE(xfOpenFile(path("k.h5").c_str(), false, &file), 0);
      // Declared before the group's handle and so destroyed after it: the group closes first, then
      // the file.
      const H5Handle owner(file, H5Fclose);
      const H5Handle group = h5OpenGroup(file, "2DScatterModule/Scatter1/Datasets/head");
      ASSERT_TRUE(group.valid());
      // The GUID was generated for this pass and belongs to no object in memory, so the dataset
      // can only have it by taking it from the group.
      ASSERT_GE(zqWriteGuid(group.get(), stored), 0);
    }
    ASSERT_TRUE(read(path("k.h5")));
    scatterrec* back = scFindScatterSetByGuid(setGuid);
    ASSERT_NE(back, nullptr);
    functionrec* dataset = back->points.scalars.head();
    ASSERT_NE(dataset, nullptr);
    // Equal in the pass that wrote the GUID and different in the other, so both outcomes are
    // checked by one line.
    EXPECT_EQ(dataset->guid == stored, storedGuid);
    EXPECT_EQ(krGetKrigingData(dataset, 0), nullptr);
    const EKrigingData* read = krGetKrigingData(dataset, 1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->searchRadius, 7.5);
  }
}

// Step ranges of another count than the step times are refused before a step is made of them.
TEST_F(ScatterProjectTest, StepsWithoutValuesWhoseRangesDoNotMatchTheTimesAreLeftOut) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  scSetScatterSetName(set, "no cells");
  EDataSetList::ScalarSteps steps;
  steps.name = "elevations";
  steps.values = {{}};
  steps.times = {0};
  ASSERT_NE(scNewScatterDataSet(*set, steps), nullptr);
  ASSERT_TRUE(save(path("p.h5")));
  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(path("p.h5").c_str(), false, &file), 0);
    const H5Handle owner(file, H5Fclose);
    hid_t group = -1;
    ASSERT_GE(xfOpenGroup(file, "2DScatterModule/Scatter1/Datasets/elevations", &group), 0);
    const H5Handle dataset(group, H5Gclose);
    // The old array has to go first, because HDF5 does not create a dataset under a name already
    // in use.
    ASSERT_EQ(zqRemoveDataset(dataset.get(), "Maxs"), 1);
    // Three maxima against the single step time written above.
    const float three[] = {1, 2, 3};
    ASSERT_GE(xfWriteFloatArray(dataset.get(), "Maxs", 3, three, -1), 0);
  }
  read(path("p.h5"));
  // The damage costs the dataset only: its set stays in the list, and the message names what was
  // left out.
  ASSERT_EQ(scGet2DScatterList().count, 1);
  EXPECT_EQ(scGet2DScatterList().head->points.scalars.count(), 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, "Could not read data set \"elevations\" from p.h5.");
}

TEST_F(ScatterProjectTest, APointCountTheArraysCannotHoldIsRefused) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  scSetScatterSetName(set, "liar");
  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  ASSERT_TRUE(save(path("p.h5")));
  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(path("p.h5").c_str(), false, &file), 0);
    const H5Handle owner(file, H5Fclose);
    hid_t group = -1;
    ASSERT_GE(xfOpenGroup(file, "2DScatterModule/Scatter1", &group), 0);
    const H5Handle mesh(group, H5Gclose);
    // Two billion still fits a 32-bit int, whose limit is 2147483647, so the count does not turn
    // negative. It has to be refused because the file holds the arrays of one point.
    ASSERT_GE(zqSetNodeCount(mesh.get(), 2000000000), 0);
  }
  read(path("p.h5"));
  // Here the whole set is dropped, unlike a damaged dataset, which leaves its set in place.
  EXPECT_EQ(scGet2DScatterList().count, 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, "The scatter set: liar cannot be opened and will be deleted.");
}

// A set group edited by another program: "ReadAs" names a 3D set only when it is exactly
// "Scatterset3D", and a per-point array of another length than the points is left out, so the
// points keep what a new point gets.
TEST_F(ScatterProjectTest, ReadAsAndPerPointArraysOfAnotherLengthAreReadAsTheDefaults) {
  // One change to the saved file and what must survive it. threeD tells which list the set lands
  // in; the three flags after it tell whether the points keep their own materials, fixed marks and
  // labels. A null group leaves the file as written.
  struct Case {
    const char* what;
    const char* group;  // below the set's group
    const char* item;
    bool asText;
    bool threeD, materials, fixed, labels;
  };
  const Case cases[] = {
      {"as written", nullptr, nullptr, false, true, true, true, true},
      {"another kind's text", "PROPERTIES", "ReadAs", true, false, true, true, true},
      {"short materials", "Nodes/PROPERTIES", "Material", false, true, false, true, true},
      {"short fixed flags", "Nodes/PROPERTIES", "Fixed", false, true, true, false, true},
      {"short labels", "Nodes/PROPERTIES", "Label", true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearProject();
    scatterrec* set = scCreate3DScatterSet(scGet3DScatterList(), true);
    scSetScatterSetName(set, "bores");
    for (int i = 0; i < 2; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = i;
      v->materialId = 5 + i;
      v->name = i == 0 ? "a" : "b";
      v->flags |= VERTEX_FIXED;
    }
    ASSERT_TRUE(save(path("p.h5")));
    if (c.group) {
      hid_t file = -1;
      ASSERT_GE(xfOpenFile(path("p.h5").c_str(), false, &file), 0);
      const H5Handle owner(file, H5Fclose);
      hid_t opened = -1;
      ASSERT_GE(xfOpenGroup(file, ("3DScatterModule/Scatter1/" + std::string(c.group)).c_str(), &opened), 0);
      const H5Handle group(opened, H5Gclose);
      ASSERT_EQ(zqRemoveDataset(group.get(), c.item), 1);
      // One value for two points. As a fixed flag it would mark the first point if the array were
      // used in part, yet neither point may come back fixed.
      const int one = 1;
      // The text written begins with the exact "Scatterset3D", so a comparison of the beginning
      // alone would wrongly accept it. This item is handled before asText is looked at.
      if (std::string(c.item) == "ReadAs")
        ASSERT_GE(zqWriteString(group.get(), c.item, "Scatterset3D copy"), 0);
      else if (c.asText)
        ASSERT_EQ(zqWriteStringList(group.get(), c.item, {"x"}), 1);
      else
        ASSERT_GE(zqWriteIntArray(group.get(), c.item, 1, &one, -1), 0);
    }
    ASSERT_TRUE(read(path("p.h5")));
    scatterlisttype& list = c.threeD ? scGet3DScatterList() : scGet2DScatterList();
    ASSERT_EQ(list.count, 1);
    // The other list must stay empty, so the set was neither read twice nor put in both.
    EXPECT_EQ((c.threeD ? scGet2DScatterList() : scGet3DScatterList()).count, 0);
    EXPECT_EQ(list.head->kind, c.threeD ? SCATTER_KIND_3D : SCATTER_KIND_2D);
    ASSERT_EQ(list.head->points.count, 2);
    // k is the position in the list and also the x given to that point, so the order of the points
    // is checked as well.
    int k = 0;
    for (const vertexrec* v = list.head->points.head; v; v = v->next, ++k) {
      EXPECT_EQ(v->x, k);
      // With a short array both points get the default, the first one too, although the array had
      // a value for it: it is dropped whole.
      EXPECT_EQ(v->materialId, c.materials ? 5 + k : vrGetDefaultMaterialId());
      EXPECT_EQ((v->flags & VERTEX_FIXED) != 0, c.fixed);
      EXPECT_EQ(v->name, c.labels ? (k == 0 ? "a" : "b") : "");
    }
  }
}

// Each list of ten or more sets comes back in the order it was saved ("Scatter10" after "Scatter9").
TEST_F(ScatterProjectTest, TenOrMoreSetsOfEachListComeBackInTheirSavedOrder) {
  // Eleven sets, because order by name first goes wrong at ten: "Scatter10" and "Scatter11" sort
  // before "Scatter2", which would give flat1, flat10, flat11, flat2.
  for (int k = 1; k <= 11; ++k) {
    scSetScatterSetName(scCreateScatterSet(scGet2DScatterList(), true), "flat" + std::to_string(k));
    scSetScatterSetName(scCreate3DScatterSet(scGet3DScatterList(), true), "deep" + std::to_string(k));
  }
  // Returns copies of the names, 2D list first and then 3D, so the saved order stays valid after
  // the sets themselves are gone.
  const auto names = [] {
    std::vector<std::string> all;
    for (scatterlisttype* list : {&scGet2DScatterList(), &scGet3DScatterList()})
      for (const scatterrec* s = list->head; s; s = s->next) all.push_back(s->name);
    return all;
  };
  const std::vector<std::string> saved = names();
  ASSERT_TRUE(save(path("many.h5")));
  ASSERT_TRUE(read(path("many.h5")));
  EXPECT_EQ(names(), saved);
}

}  // namespace
