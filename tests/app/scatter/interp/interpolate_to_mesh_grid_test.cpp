// Interpolate -> 2D/3D Mesh and -> 2D/3D Grid without windows: targets by node id or by cell and node
// id, hidden targets, the recorded weights of a caller's run, and the commands' handlers and rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/scatter/InterpolateToGrid.h"
#include "app/scatter/InterpolateToMesh.h"
#include "app/scatter/InterpolateToObject.h"
#include "app/scatter/InterpolationCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/PilotPointCells.h"
#include "data/tree/ExplorerMenus.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"
#include "support/SubdomainMeshes.h"

namespace {

// Lies far outside the 1 to 91 that the plane takes over the sample points, and float holds it
// exactly, so an equality test tells a defaulted target from an interpolated one.
constexpr double kDefault = -999.0;

// z = x + 2y + 1, sampled so that inverse distance weighting with gradient planes reproduces it.
double plane(double x, double y) { return x + 2 * y + 1; }

// Replaces the name dialog with a recorder and gives each test fresh options, contours switched
// off and an unmarked project, so that whatever is on or marked afterwards comes from the command
// under test.
class InterpolateToMeshGridTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    gInterpOptions2D() = EInterpOptions(true, false);
    gInterpOptions3D() = EInterpOptions(false, false);
    mdGet2DMeshDispOpts().contours.SetOn(0);
    gd2DGridDisp.displayContours.SetOn(0);
    setProjectModifiedFlags(PM_ALL, 0);
    // Accepts each proposal unchanged and logs it as caption|kind|name; an empty log therefore
    // proves that no dialog was asked for.
    scSetInterpToObjectDialog([this](const std::string& caption, EInterpOptions&, int kind, std::string& name) {
      asked.push_back(caption + "|" + std::to_string(kind) + "|" + name);
      return true;
    });
  }
  void TearDown() override {
    // The installed function captures this fixture and must not outlive it.
    scSetInterpToObjectDialog(nullptr);
    for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) {
      mesh->Reset();
      mesh->DeleteTreeItem();  // the tree is reset next: the meshes must not keep their roots
    }
    daDelete2DGridData();
    daDelete3DGridData(0);
    // Recorded weights and the pilot point list are shared state that the next test would
    // otherwise still see.
    inEndWeightRecording();
    gePilotPointCellList().clear();
    setProjectModifiedFlags(PM_ALL, 0);
    ScatterFilesTest::TearDown();
  }
  // Writes a 4 x 4 grid of points, 10 apart over [0, 30] x [0, 30], in rows of rising y. The point
  // i = 2, j = 1, for example, gets the value 20 + 2 * 10 + 1 = 41.
  void readPlane() {
    std::string text = "SCAT2D\nXYD 16 plane 1 head\n";
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i)
        text +=
            std::to_string(10 * i) + " " + std::to_string(10 * j) + " " + std::to_string(plane(10 * i, 10 * j)) + "\n";
    read2D(write("plane.xy", text));
  }
  // Reads step 0 of the first dataset in the list; an empty list gives an empty vector, which the
  // callers' size checks catch.
  static std::vector<float> values(const functionlisttype& list) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    if (list.head()) list.head()->GetScalarValues(0, v, active);
    return v;
  }
  // Lays 3 x 2 square cells of side 10 over [0, 30] x [0, 20]: 6 cells and 12 nodes. A visibility
  // array, when given, needs one byte per cell. The ASSERT ends only this helper, not the calling
  // test.
  static void build2DGrid(int gridType, const unsigned char* visibility = nullptr) {
    gridcreaterec p;
    p.is2D = 1;
    p.lengthX = 30.0, p.lengthY = 20.0;
    p.numCellsX = 3, p.numCellsY = 2;
    ge2DGrid().gridType = gridType;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, visibility, nullptr, false));
  }

  std::vector<std::string> asked;
};

TEST_F(InterpolateToMeshGridTest, MeshValuesLandByNodeIdAndHiddenNodesTakeTheDefault) {
  readPlane();
  meshrec& mesh = me2DMesh();
  // Four nodes; the third is deleted so the ids run 1, 2, 4, 5 and the last id is 5.
  std::vector<noderec*> n;
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{5, 5}, {25, 5}, {0, 0}, {15, 25}, {28, 28}}) {
    n.push_back(noNewNode(&mesh.nodes, true, false));
    n.back()->x = x, n.back()->y = y;
  }
  // Leaves a gap at id 3: the value array is still sized by the last id, so slot 2 exists without
  // a node and is not checked below.
  noDeleteNode(&mesh.nodes, &n[2]);
  elementrec* shown = nullptr;
  elNewElement(&mesh.elements, &shown, 1, 3, -1);
  shown->nodes = {n[0], n[1], n[3]};
  noAddElementToNodes(shown);
  elementrec* hidden = nullptr;  // node 5 only belongs to a hidden element
  elNewElement(&mesh.elements, &hidden, 1, 3, -1);
  // Shares nodes 2 and 4 with the shown element, so these stay visible targets and node 5 alone
  // counts as hidden.
  hidden->nodes = {n[1], n[4], n[3]};
  hidden->flags &= ~ELEMENT_SHOWN;
  noAddElementToNodes(hidden);
  gInterpOptions2D().defaultToHidden = true;
  gInterpOptions2D().defaultExtrapolation = kDefault;

  scInterpolateFromScatteredDataToNodelist(false, 3, SCATTER_KIND_2D, false, true);

  EXPECT_EQ(asked, std::vector<std::string>{"Interpolate to 2D Mesh|5|head_idw_grad"});
  ASSERT_EQ(mesh.nodes.scalarDataSets.count(), 1);
  EXPECT_EQ(mesh.nodes.scalarDataSets.head()->GetName(), "head_idw_grad");
  const std::vector<float> got = values(mesh.nodes.scalarDataSets);
  ASSERT_EQ(got.size(), 5u);
  // A node's value sits in slot id - 1: 5 + 2 * 5 + 1 = 16 for node 1, and 66 for node 4 in slot
  // 3, not slot 2, because of the gap.
  EXPECT_NEAR(got[0], plane(5, 5), 1e-3);
  EXPECT_NEAR(got[1], plane(25, 5), 1e-3);
  EXPECT_NEAR(got[3], plane(15, 25), 1e-3);
  EXPECT_EQ(got[4], float(kDefault));
  EXPECT_TRUE(mdGet2DMeshDispOpts().contours.IsOn());
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
}

TEST_F(InterpolateToMeshGridTest, NodesOfUnloadedSubdomainsTakeTheDefaultWhenAsked) {
  readPlane();
  gInterpOptions2D().defaultExtrapolation = kDefault;
  for (const bool unloadedToDefault : {false, true}) {
    SCOPED_TRACE(unloadedToDefault ? "option on" : "option off");
    meshrec& mesh = me2DMesh();
    mesh.Reset();
    buildTwoSquares(mesh, "left", "right");
    mesh.subdomains->Show(0, &mesh);  // the right square's two outer nodes stay only in the store
    gInterpOptions2D().defaultToUnloaded = unloadedToDefault;

    scInterpolateFromScatteredDataToNodelist(false, 3, SCATTER_KIND_2D, false, true);

    // Every stored node gets a value by its id, whether or not it is in memory.
    const std::vector<float> got = values(mesh.nodes.scalarDataSets);
    ASSERT_EQ(got.size(), 6u);
    // Two of the six stored nodes are unloaded: both hold the default with the option on, and
    // neither does with it off.
    EXPECT_EQ(std::count(got.begin(), got.end(), float(kDefault)), unloadedToDefault ? 2 : 0);
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      EXPECT_NEAR(got[static_cast<size_t>(n->id - 1)], plane(n->x, n->y), 1e-3) << "loaded node " << n->id;
  }
}

TEST_F(InterpolateToMeshGridTest, MissingTargetsWarnAndChangeNothing) {
  readPlane();
  // The scatter data is loaded, so the missing target is the one reason for refusal, and it must
  // be found before the name dialog opens.
  scInterpolateFromScatteredDataToNodelist(false, 6, SCATTER_KIND_2D, false, true);
  scInterpolateFromScatteredDataToGrid(false, kGridModule3D, SCATTER_KIND_2D, false, nullptr);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "No mesh nodes defined can not continue.");
  EXPECT_EQ(ui.messages[1].text, "No grid defined can not continue.");
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(testProjectModifiedFlags(0x1));
}

class GridTargetTest : public InterpolateToMeshGridTest, public ::testing::WithParamInterface<int> {};

// Runs once for cell data and once for node data; both expect exactly one defaulted target, so a
// mask applied to the wrong kind of target shows up in the count.
TEST_P(GridTargetTest, CellCentresOrNodesInIdOrderHiddenOnesTakeTheDefault) {
  const int gridType = GetParam();
  readPlane();
  // Cell 6 is hidden: under cell data it is the hidden target; under node data only the grid corner
  // that no other cell shares is.
  const unsigned char visibility[6] = {1, 1, 1, 1, 1, 0};
  build2DGrid(gridType, visibility);
  gInterpOptions2D().defaultToHidden = true;
  gInterpOptions2D().defaultExtrapolation = kDefault;

  scInterpolateFromScatteredDataToGrid(false, kGridModule2D, SCATTER_KIND_2D, false, nullptr);

  EXPECT_EQ(asked, std::vector<std::string>{"Interpolate to 2D Grid|5|head_idw_grad"});
  const gridrec& grid = ge2DGrid();
  ASSERT_EQ(grid.scalarData.count(), 1);
  const std::vector<float> got = values(grid.scalarData);
  const bool cells = gridType == kCellCentred;
  ASSERT_EQ(int(got.size()), cells ? 6 : 12);
  std::vector<Point3d> defaulted;
  for (int id = 1; id <= int(got.size()); ++id) {
    Point3d p;
    cells ? geGet2DCellCentroid(&p, id) : geGet2DNodeLocation(&p, id);
    if (got[id - 1] == float(kDefault))
      defaulted.push_back(p);
    else
      EXPECT_NEAR(got[id - 1], plane(p.x, p.y), 1e-3) << id;
  }
  ASSERT_EQ(defaulted.size(), 1u);
  if (cells) {
    Point3d sixth;
    geGet2DCellCentroid(&sixth, 6);
    EXPECT_EQ(defaulted[0].x, sixth.x);
    EXPECT_EQ(defaulted[0].y, sixth.y);
  } else {
    // Any of the four outer corners will do, so the test does not depend on where cell 6 lies.
    EXPECT_TRUE(defaulted[0].x == 0 || defaulted[0].x == 30);
    EXPECT_TRUE(defaulted[0].y == 0 || defaulted[0].y == 20);
  }
  EXPECT_TRUE(gd2DGridDisp.displayContours.IsOn());
}

INSTANTIATE_TEST_SUITE_P(Types, GridTargetTest, ::testing::Values(kCellCentred, kMeshCentred),
                         [](const auto& info) { return info.param == kCellCentred ? "cells" : "nodes"; });

TEST_F(InterpolateToMeshGridTest, TheThreeDimensionalModuleUsesItsOptionsAndCentroidsWithZ) {
  // f = x + y + z at 40 points spread over [0, 30] x [0, 20] x [0, 20].
  std::string text = "SCAT3D\nXYZD 40 cloud 1 conc\n";
  std::mt19937 random(3);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int i = 0; i < 40; ++i) {
    const double x = 30 * u(random), y = 20 * u(random), z = 20 * u(random);
    text +=
        std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " + std::to_string(x + y + z) + "\n";
  }
  read3D(write("cube.xyz", text));
  // The source points have a z, and the flat grid supplies its elevation as the z of its targets.
  // With 10 set before the build, the expected value at a cell centre is x + y + 10, so 20 at (5,
  // 5).
  ge2DGrid().elevation = 10.0;
  build2DGrid(kCellCentred);

  scInterpolateFromScatteredDataToGrid(false, kGridModule2D, SCATTER_KIND_3D, false, nullptr);

  EXPECT_EQ(asked, std::vector<std::string>{"Interpolate to 2D Grid|8|conc_idw_grad"});
  const std::vector<float> got = values(ge2DGrid().scalarData);
  ASSERT_EQ(got.size(), 6u);
  for (int id = 1; id <= 6; ++id) {
    Point3d p;
    geGet2DCellCentroid(&p, id);
    EXPECT_NEAR(got[id - 1], p.x + p.y + 10.0, 1e-3) << id;
  }
}

TEST_F(InterpolateToMeshGridTest, ACallersOptionsRecordWeightsInsteadOfDataSets) {
  readPlane();
  build2DGrid(kCellCentred);
  // Passing its own options makes the caller's run silent, and the name matches the set that
  // readPlane loads. With the constant nodal function a result is a plain weighted sum of the
  // point values, which weights alone can describe.
  EInterpOptions own(true, true);
  own.scatterSetName = "plane";
  own.idw.nodalFunction = 0;
  // Entry t gives target t its layer and its place in that layer, both counted from 1. The fourth
  // entry {2, 1} therefore sends weight 3 of a point to layers[1][0].
  gePilotPointCellList() = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};

  scInterpolateFromScatteredDataToGrid(false, kGridModule2D, SCATTER_KIND_2D, false, &own);

  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(ge2DGrid().scalarData.count(), 0);
  // Every target's weights over the 16 points sum to 1.
  std::vector<double> sums(6, 0.0);
  // The recording is kept per point, with one weight per target in it, so a target's sum has to be
  // gathered across all 16 calls.
  for (int point = 1; point <= 16; ++point) {
    std::vector<double> w;
    ASSERT_TRUE(inGetRecordedWeights(point, w));
    ASSERT_EQ(w.size(), 6u);
    for (int t = 0; t < 6; ++t) sums[t] += w[t];
  }
  for (double s : sums) EXPECT_NEAR(s, 1.0, 1e-9);

  std::vector<double> first;
  inGetRecordedWeights(1, first);
  std::vector<std::vector<double>> layers(2, std::vector<double>(3, -1.0));
  ASSERT_TRUE(inCopyRecordedWeightsToCells(1, layers));
  EXPECT_EQ(layers, (std::vector<std::vector<double>>{{first[0], first[1], first[2]}, {first[3], first[4], first[5]}}));
  gePilotPointCellList()[5] = {3, 1};  // a layer beyond the arrays
  EXPECT_THROW(inCopyRecordedWeightsToCells(1, layers), std::out_of_range);
  // The bad layer entry is still in the list, so this also shows that an unrecorded point number
  // is turned down before the cells are looked at.
  EXPECT_FALSE(inCopyRecordedWeightsToCells(17, layers));
}

TEST_F(InterpolateToMeshGridTest, CommandsAreEnabledByTheirTarget) {
  scInstallInterpolationCommands(nullptr);
  // Evaluates the command's rule at the time of the call, so the same id can change its answer as
  // targets and data are added; a command left undecided counts as disabled.
  auto enabled = [](int id) { return cmUpdateCommand(id).enabled.value_or(false); };
  const int toMesh2D = 37173, toGrid2D = 37172, toMesh3D = 37175, toGrid3D = 37174;
  build2DGrid(kCellCentred);
  // One node is enough to make the 3D mesh a target. The 2D mesh and the 3D grid stay empty, which
  // is why just two of the four commands turn on once data is read.
  noNewNode(&me3DMesh().nodes, true, false);
  EXPECT_FALSE(enabled(toGrid2D)) << "no scatter dataset";
  readPlane();
  EXPECT_TRUE(enabled(toGrid2D));
  EXPECT_TRUE(enabled(toMesh3D));
  EXPECT_FALSE(enabled(toMesh2D));
  EXPECT_FALSE(enabled(toGrid3D));
  EXPECT_FALSE(enabled(37231)) << "the 3D list is empty";
  const int readScript3D = 37238;
  EXPECT_FALSE(enabled(readScript3D)) << "the 3D list is empty";
  read3D(write("one.xyz", "SCAT3D\nXYZD 1 one 1 conc\n1 2 3 4\n"));
  EXPECT_TRUE(enabled(readScript3D)) << "the active 3D set has a dataset";
  for (int id : {37172, 37173, 37174, 37175, 37231, 37232, 37233, 37234}) EXPECT_TRUE(cmHasCommandHandler(id)) << id;
  cmResetCommandHandlers();
  cmResetCommandRules();
}

// The explorer's Interpolate To items are the module menu's commands: greyed by the same rules.
TEST_F(InterpolateToMeshGridTest, ExplorerItemsAreGreyedByTheModuleMenusRules) {
  scInstallInterpolationCommands(nullptr);
  build2DGrid(kCellCentred);
  readPlane();
  ETreeItemScat2D node(scGetActiveScatterSet(scGet2DScatterList()));
  const ContextMenu menu = ptPrepareContextMenu(&node, 0, 0);
  const auto interpolateTo = std::find_if(menu.entries.begin(), menu.entries.end(),
                                          [](const MenuEntry& e) { return e.text == "Interpolate To"; });
  ASSERT_NE(interpolateTo, menu.entries.end());
  const struct {
    int id;
    // The 2D grid is the only target that exists, so one entry is enabled. Each row is checked
    // against both the menu and the command router, which must agree.
    bool enabled;
  } cases[] = {{37177, false}, {37173, false}, {37172, true}, {37175, false}, {37174, false}};
  for (const auto& c : cases) {
    const auto item = std::find_if(interpolateTo->children.begin(), interpolateTo->children.end(),
                                   [&](const MenuEntry& e) { return e.id == c.id; });
    ASSERT_NE(item, interpolateTo->children.end()) << c.id;
    EXPECT_EQ(item->enabled, c.enabled) << c.id;
    EXPECT_EQ(cmUpdateCommand(c.id).enabled.value_or(false), c.enabled) << c.id;
  }
  // The handlers and rules are global and would stay in force for the tests that follow.
  cmResetCommandHandlers();
  cmResetCommandRules();
}

}  // namespace
