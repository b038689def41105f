/*
 * Converts small 2D grids to TINs and checks the vertices, copied datasets, messages and centroid
 * that result. A test builds the grid first and then, where values matter, adds a dataset, because
 * the conversion takes no arguments and works on the global grid; its result is read back as the
 * active TIN. Grid, TINs, project tree and hooks are global state, so the fixture resets them
 * around every test, and loops over grid types delete the grid between passes. The last test
 * checks the float minimum and maximum helper by itself.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/tin/GridToTin.h"
#include "core/properties/PropertyItem.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/tin/Tin.h"
#include "platform/RecordingUserInterface.h"

namespace {

class GridToTinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
    fdiResetGridModelHooks();
    fdiExchange2DGridDefaults(2);
    elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
    // The lambda reads answerOk when the sheet is run, so a test can still turn the answer into a
    // cancel after SetUp.
    seSetPropertySheetRunner([this](std::vector<PropertyItem>&, const std::string&) { return answerOk; });
  }
  void TearDown() override {
    // The runner holds a pointer to this fixture, so it has to go before the fixture does.
    seSetPropertySheetRunner({});
    elSetCellActivityQuery(nullptr);
    daDelete2DGridData();
    fdiResetGridModelHooks();
    tnResetTinModule();
    ptResetTree();
  }
  // A 3 by 2 grid of 10 by 10 cells.
  static void build(int type) {
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = 3, p.numCellsY = 2;
    p.lengthX = 30.0, p.lengthY = 20.0;
    ge2DGrid().gridType = type;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // One dataset of two steps: value 10 id + step at each point.
  static void addDataSet(int count) {
    EDataSetList::ScalarSteps steps;
    steps.name = "depth";
    steps.times = {0.0, 5.0};
    for (int step = 0; step < 2; ++step) {
      std::vector<float> values;
      // Point 3 holds 30 at step 0 and 31 at step 1, so a value tells both its point and its step.
      for (int id = 1; id <= count; ++id) values.push_back(10.0f * static_cast<float>(id) + static_cast<float>(step));
      steps.values.push_back(values);
      // Values rise with the id, which makes the first the minimum and the last the maximum; count
      // must be at least 1.
      steps.minima.push_back(values.front());
      steps.maxima.push_back(values.back());
    }
    ASSERT_NE(ge2DGrid().scalarData.NewScalarDataSet(4, steps, nullptr, nullptr), nullptr);
  }
  bool answerOk = true;
  RecordingUserInterface ui;
};

TEST_F(GridToTinTest, OneVertexPerCellOrPerNodeTriangulated) {
  // Three by two cells give 6 centres, while the same grid has (3 + 1) * (2 + 1) = 12 nodes.
  for (const auto& [type, vertices] : {std::pair{kCellCentred, 6}, std::pair{kMeshCentred, 12}}) {
    build(type);
    ASSERT_TRUE(tnConvertCellCentered2DGridtoTin());
    tinrec* tin = tnGetActiveTin();
    ASSERT_NE(tin, nullptr);
    EXPECT_EQ(tin->vertices.count, vertices) << type;
    EXPECT_GT(tin->triangles.count, 0);
    int id = 0;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) EXPECT_EQ(v->id, ++id);
    daDelete2DGridData();
  }
}

TEST_F(GridToTinTest, InactiveCellsGiveNoVertexAndTheDataSetKeepsEachRemainingCellsValues) {
  build(kCellCentred);
  addDataSet(6);
  // Switching off cells 2 and 5 leaves 1, 3, 4 and 6, hence four vertices below.
  ge2DGrid().SetCellActive(2, false);
  ge2DGrid().SetCellActive(5, false);
  ASSERT_TRUE(tnConvertCellCentered2DGridtoTin());
  tinrec* tin = tnGetActiveTin();
  ASSERT_EQ(tin->vertices.count, 4);
  functionrec* copied = tin->vertices.scalars.GetActive(false);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetName(), "depth");
  ASSERT_EQ(copied->GetNumTimesteps(), 2);
  EXPECT_DOUBLE_EQ(copied->GetTime(1), 5.0);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(copied->GetScalarValues(1, values, active));
  // Step 1 holds 10 id + 1 for the old cell ids 1, 3, 4 and 6; values shifted onto the wrong cells
  // would show here.
  EXPECT_EQ(values, (std::vector<float>{11.0f, 31.0f, 41.0f, 61.0f}));
  EXPECT_FLOAT_EQ(copied->GetTimestepMin(1), 11.0f);
  EXPECT_FLOAT_EQ(copied->GetTimestepMax(1), 61.0f);
  // The vertices are renumbered and stand where the kept cells' centres are, z from the dataset.
  std::vector<std::pair<int, double>> kept;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) kept.emplace_back(v->id, v->z);
  // The z values are those of step 0, 10 times the old cell id, although the vertex ids now run
  // from 1 to 4.
  EXPECT_EQ(kept, (std::vector<std::pair<int, double>>{{1, 10.0}, {2, 30.0}, {3, 40.0}, {4, 60.0}}));
}

// The copied dataset counts one activity per vertex, as the TIN's elevations and the datasets the
// calculator makes on it do; a count of its own would keep it out of the vector datasets made of them.
TEST_F(GridToTinTest, TheCopiedDataSetCountsOneActivityPerVertex) {
  for (const auto& [type, points] : {std::pair{kCellCentred, 6}, std::pair{kMeshCentred, 12}}) {
    build(type);
    addDataSet(points);
    ge2DGrid().SetCellActive(1, false);
    ASSERT_TRUE(tnConvertCellCentered2DGridtoTin());
    tinrec* tin = tnGetActiveTin();
    const functionrec* copied = tin->vertices.scalars.GetActive(false);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetNumValues(), tin->vertices.count) << type;
    EXPECT_EQ(copied->GetNumActive(), tin->vertices.count) << type;
    daDelete2DGridData();
  }
}

TEST_F(GridToTinTest, CancelInThePropertiesDeletesTheNewTinAndTheCommandWarnsWithoutAGrid) {
  tnGridToTinCommand();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There must be 2D grid data to perform this operation.");
  build(kCellCentred);
  // From here the property sheet answers cancel, after the grid has been built normally.
  answerOk = false;
  EXPECT_FALSE(tnConvertCellCentered2DGridtoTin());
  EXPECT_EQ(tnGetFirstTin(), nullptr);
}

// The command leaves the TIN with the centre of what it built, which its properties show and its
// marker stands at.
TEST_F(GridToTinTest, TheCommandGivesTheNewTinTheCentroidOfItsVertices) {
  for (int type : {kCellCentred, kMeshCentred}) {
    build(type);
    tnGridToTinCommand();
    const tinrec* tin = tnGetActiveTin();
    ASSERT_NE(tin, nullptr);
    // Cell centres lie at x 5, 15, 25 and y 5, 15; nodes at x 0 to 30 and y 0 to 20. Both average
    // to (15, 10).
    EXPECT_DOUBLE_EQ(tin->centroid.x, 15.0) << type;
    EXPECT_DOUBLE_EQ(tin->centroid.y, 10.0) << type;
    daDelete2DGridData();
  }
}

TEST(FloatRange, TakesTheExtremesFromTheFirstValueOn) {
  const std::vector<std::pair<std::vector<float>, std::pair<float, float>>> cases = {
      {{3.0f}, {3.0f, 3.0f}}, {{-2.0f, 5.0f, -7.5f, 1.0f}, {-7.5f, 5.0f}}, {{4.0f, 4.0f}, {4.0f, 4.0f}}};
  for (const auto& [values, expected] : cases) {
    // Both results start at 0, which lies outside the range of {3} and {4, 4}, so a range that
    // wrongly included the starting value would fail.
    float low = 0.0f, high = 0.0f;
    tnFloatRange(values.data(), static_cast<int>(values.size()), &low, &high);
    EXPECT_EQ(std::pair(low, high), expected);
  }
}

}  // namespace
