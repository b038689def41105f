#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/scatter/ModflowLayersToScatter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterSet.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "platform/RecordingUserInterface.h"
#include "support/ActiveRefreshRecorder.h"

namespace {

constexpr float kAbsent = -999.0f;

struct Surface {
  std::string name;
  std::vector<float> values;
  std::vector<unsigned char> active;
};

struct LayersCase {
  const char* name;
  int subdivisions;
  bool model, heads;
  std::vector<Surface> expected;
};
void PrintTo(const LayersCase& c, std::ostream* os) { *os << c.name; }

// A 2 x 2 x 3 grid, i along x and j along y, 10 wide per cell. Cell (i, j, k) spans 30 - 10 (k - 1)
// down by 10, raised by 2 (i - 1) + (j - 1). IBOUND by column over the layers: (1, 1) 1 1 1,
// (1, 2) 0 0 0 (no point), (2, 1) 0 1 -1 (inactive above active), (2, 2) 1 0 0.
class ModflowLayersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    fdiResetGridModelHooks();
    fdiExchange3DGridDefaults(2);
    gridcreaterec p;
    p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 3;
    p.lengthX = 20.0, p.lengthY = 20.0, p.lengthZ = 30.0;
    p.iAxis = 1, p.jAxis = 2, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    ASSERT_EQ(ni, 2);
    ASSERT_EQ(nj, 2);
    ASSERT_EQ(nk, 3);
    const int columnIbound[2][2][3] = {{{1, 1, 1}, {0, 0, 0}}, {{0, 1, -1}, {1, 0, 0}}};
    ibound.assign(12, 0);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 3; ++k) {
          gridcellrec* c = geGet3DCell(i, j, k);
          mfNewCellRecord(c);
          mfCellRecord(c)->top = 30.0 - 10.0 * (k - 1) + 2 * (i - 1) + (j - 1);
          mfCellRecord(c)->bottom = mfCellRecord(c)->top - 10.0;
          ibound[c->id() - 1] = columnIbound[i - 1][j - 1][k - 1];
        }
    // Heads by (i - 1) x columns + j: 101 to 104 on the top layer.
    EDataSetList::ScalarSteps steps;
    steps.name = "heads";
    steps.values = {{101, 102, 103, 104, 201, 202, 203, 204, 301, 302, 303, 304}};
    headsList.NewScalarDataSet(7, steps, nullptr, nullptr);
    ASSERT_NE(headsList.head(), nullptr);
    scSetModflowLayersToScatterDialog([this](std::string& name, int& subdivisions) {
      proposedNames.push_back(name);
      proposedCounts.push_back(subdivisions);
      if (accept) subdivisions = answer;
      return accept;
    });
  }
  void TearDown() override {
    scSetModflowLayersToScatterDialog({});
    mfSetArrayAccess({});
    daDelete3DGridData(0);
    fnDeleteFunctionList(headsList);
    fdiResetGridModelHooks();
    scResetScatterModule();
    ptResetTree();
  }
  void installModel(bool heads) {
    ModflowArrayAccess access;
    access.getIbound = [this](std::vector<int>& out) { return out = ibound, true; };
    if (heads) access.startingHeadsDataSet = [this] { return headsList.head(); };
    mfSetArrayAccess(access);
  }

  std::vector<int> ibound;
  functionlisttype headsList;
  int answer = 1;
  bool accept = true;
  std::vector<std::string> proposedNames;
  std::vector<int> proposedCounts;
  RecordingUserInterface ui;
};

class ModflowLayersToScatterTest : public ModflowLayersFixture, public ::testing::WithParamInterface<LayersCase> {};

TEST_P(ModflowLayersToScatterTest, ActiveColumnsBecomePointsWithTheLayerSurfaces) {
  const LayersCase& c = GetParam();
  if (c.model) installModel(c.heads);
  answer = c.subdivisions;
  scConvertLayersToData();

  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "Layers");
  const std::size_t points = c.model ? 3 : 0;
  ASSERT_EQ(static_cast<std::size_t>(set->points.count), points);
  // The taken columns (1, 1), (2, 1), (2, 2) at the centres of their top cells, in row order.
  const double xy[3][2] = {{5, 5}, {15, 5}, {15, 15}};
  int n = 0;
  for (const vertexrec* v = set->points.head; v; v = v->next, ++n) {
    EXPECT_EQ(v->id, n + 1);
    EXPECT_DOUBLE_EQ(v->x, xy[n][0]);
    EXPECT_DOUBLE_EQ(v->y, xy[n][1]);
  }

  ASSERT_EQ(set->points.scalars.count(), static_cast<int>(c.expected.size()));
  functionrec* dataset = set->points.scalars.head();
  functionrec* last = nullptr;
  std::vector<float> lastValues;
  for (const Surface& expected : c.expected) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(dataset->GetName(), expected.name);
    EXPECT_EQ(dataset->GetNumValues(), static_cast<int>(points));
    if (points > 0) {
      ASSERT_EQ(dataset->GetNumTimesteps(), 1);
      EXPECT_EQ(dataset->GetTime(0), 0.0);
      std::vector<float> values;
      std::vector<unsigned char> active;
      ASSERT_TRUE(dataset->GetScalarValues(0, values, active));
      ASSERT_EQ(values.size(), expected.values.size());
      for (std::size_t p = 0; p < values.size(); ++p) EXPECT_NEAR(values[p], expected.values[p], 1e-4) << p;
      EXPECT_EQ(active, expected.active);
      lastValues = values;
    }
    last = dataset;
    dataset = dataset->next.get();
  }
  EXPECT_EQ(set->points.scalars.GetActive(false), last);
  n = 0;
  for (const vertexrec* v = set->points.head; v; v = v->next, ++n)
    EXPECT_FLOAT_EQ(static_cast<float>(v->z), lastValues[static_cast<std::size_t>(n)]) << "z shows the last dataset";
  EXPECT_TRUE(ui.messages.empty());
}

// A third of a layer's thickness.
constexpr float kThird = 10.0f / 3.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, ModflowLayersToScatterTest,
    ::testing::Values(
        LayersCase{"OneSurfacePerLayer",
                   1,
                   true,
                   true,
                   {{"Starting Head", {101, 103, 104}, {1, 1, 1}},
                    {"Top Elevation Layer 1", {30, kAbsent, 33}, {1, 0, 1}},
                    // (2, 1) is inactive in layer 1 above an active cell: its bottom is still given.
                    {"Bottom Elevation Layer 1", {20, 22, 23}, {1, 1, 1}},
                    {"Bottom Elevation Layer 2", {10, 12, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 3", {0, 2, kAbsent}, {1, 1, 0}}}},
        // Without starting heads the first is the top and the others keep their numbers; only the
        // lowest surface of an inactive cell over an active one is given.
        LayersCase{"ThreeSurfacesPerLayerWithoutStartingHeads",
                   3,
                   true,
                   false,
                   {{"Top Elevation Layer 1", {30, kAbsent, 33}, {1, 0, 1}},
                    {"Bottom Elevation Layer 1", {30 - kThird, kAbsent, 33 - kThird}, {1, 0, 1}},
                    {"Bottom Elevation Layer 2", {30 - 2 * kThird, kAbsent, 33 - 2 * kThird}, {1, 0, 1}},
                    {"Bottom Elevation Layer 3", {20, 22, 23}, {1, 1, 1}},
                    {"Bottom Elevation Layer 4", {20 - kThird, 22 - kThird, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 5", {20 - 2 * kThird, 22 - 2 * kThird, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 6", {10, 12, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 7", {10 - kThird, 12 - kThird, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 8", {10 - 2 * kThird, 12 - 2 * kThird, kAbsent}, {1, 1, 0}},
                    {"Bottom Elevation Layer 9", {0, 2, kAbsent}, {1, 1, 0}}}},
        LayersCase{"NoSubdivisions",
                   0,
                   true,
                   true,
                   {{"Starting Head", {101, 103, 104}, {1, 1, 1}},
                    {"Top Elevation Layer 1", {30, kAbsent, 33}, {1, 0, 1}}}},
        // No MODFLOW model: no IBOUND, so no column is taken; the datasets are made without values.
        LayersCase{"NoModel",
                   1,
                   false,
                   false,
                   {{"Top Elevation Layer 1", {}, {}},
                    {"Bottom Elevation Layer 1", {}, {}},
                    {"Bottom Elevation Layer 2", {}, {}},
                    {"Bottom Elevation Layer 3", {}, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModflowLayersFixture, TheChosenCountIsProposedAgainAndTheNameIsLayersEachTime) {
  installModel(true);
  answer = 2;
  scConvertLayersToData();
  answer = 0;
  accept = false;
  scConvertLayersToData();  // Cancel: no set, and the count stays
  scConvertLayersToData();
  ASSERT_EQ(proposedCounts.size(), 3U);
  EXPECT_EQ(proposedCounts[1], 2);
  EXPECT_EQ(proposedCounts[2], 2);
  EXPECT_EQ(proposedNames, (std::vector<std::string>{"Layers", "Layers", "Layers"}));
  EXPECT_EQ(scGet2DScatterList().count, 1);
}

// The plots and the calibration values follow a new set's active dataset through the refresh.
TEST_F(ModflowLayersFixture, TheNewSetsActiveDataSetGoesThroughTheActiveRefresh) {
  installModel(true);
  refreshedScalarModuleKinds().clear();
  scConvertLayersToData();
  EXPECT_EQ(refreshedScalarModuleKinds(), std::vector<int>{MK_SCAT2D});
}

TEST_F(ModflowLayersFixture, AColumnTestEndsAtACellTheIboundListDoesNotReach) {
  // Column (1, 1) is active only in layer 3; column (2, 2) in layer 1.
  const std::vector<int> full = ibound;
  for (int k = 1; k <= 3; ++k) ibound[geGet3DCell(1, 1, k)->id() - 1] = k == 3 ? 1 : 0;
  EXPECT_TRUE(scColumnHasActiveCell(1, 1, ibound));
  EXPECT_FALSE(scColumnHasActiveCell(1, 2, ibound));
  EXPECT_FALSE(scColumnHasActiveCell(1, 1, std::vector<int>(ibound.begin(), ibound.begin() + 1)));
  EXPECT_TRUE(scColumnHasActiveCell(2, 2, full));
  EXPECT_FALSE(scColumnHasActiveCell(2, 2, {}));
}

}  // namespace
