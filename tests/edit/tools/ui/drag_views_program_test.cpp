// Dragging TIN vertices, mesh nodes, grid nodes and map points outside plan view, in the running
// program: a plain drag carries the object up or down its vertical line, and Ctrl moves it in the
// plane that faces the viewer.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "ToolGestureFixture.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/GridNodes.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"

namespace {

constexpr int kFrontViewCommand = 37716;

// The caller gets copied coordinates, or nothing while no vertex is selected, so a wait can poll
// this before the drag has taken hold. The test selects nothing itself: the object found here is
// the one the press picked up.
std::optional<Point3d> firstSelectedVertex() {
  const std::vector<vertexrec*> selected = seSelectedVertices();
  if (selected.empty()) return std::nullopt;
  return Point3d{selected.front()->x, selected.front()->y, selected.front()->z};
}
std::optional<Point3d> firstSelectedNode(bool is2D) {
  const std::vector<noderec*> selected = seSelectedMeshNodes(is2D ? me2DMesh() : me3DMesh());
  if (selected.empty()) return std::nullopt;
  return Point3d{selected.front()->x, selected.front()->y, selected.front()->z};
}

// The position is looked up by node id through geGetNodeLocation, where the other helpers read x,
// y and z from the selected record.
std::optional<Point3d> firstSelectedGridNode() {
  const std::vector<gridnoderec*> selected = seGetSelected2DGridNodes();
  if (selected.empty()) return std::nullopt;
  return geGetNodeLocation(selected.front()->id(), true);
}

// A mesh-centred 2D grid of 3 x 2 cells over 30 x 20, built once the program runs.
bool buildMeshCentredGrid() {
  // Cells come out 10 x 10, so the grid cases can drag the node at (10, 20, 0), on the far edge in
  // y.
  gridcreaterec flat;
  flat.is2D = 1;
  flat.gridType = 0;
  flat.numCellsX = 3, flat.numCellsY = 2;
  flat.lengthX = 30, flat.lengthY = 20;
  return fdiBuild2DGrid(flat, 1, nullptr, nullptr, nullptr, false);
}

// The active coverage's first selected point, node or vertex.
std::optional<Point3d> firstSelectedFeaturePoint() {
  const std::vector<fpointrec*> selected = feSelectedFeaturePoints(feGetActiveCoverage(), 0x7);
  if (selected.empty()) return std::nullopt;
  return Point3d{selected.front()->x, selected.front()->y, selected.front()->z};
}

// An active coverage with the free point (10, 20, 0) between two others, framed.
bool buildPointCoverage() {
  // Returning true on the first call matters: this runs as a wait's condition, and another pass
  // would add a second coverage.
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  feSetActiveCoverage(coverage, false);
  for (const Point3d& at : {Point3d{0, 0, 0}, Point3d{10, 20, 0}, Point3d{40, 40, 0}}) {
    fpointrec* p = nullptr;
    feNewFeaturePoint(coverage, &p, 'p', &at);
  }
  FrameAllData(0, 0);
  return true;
}

// With contents set, loaded only checks that the file has been read; with null contents it does
// the building. Each case keeps y the same in from and to, and changes x only where control is
// set.
struct DragViewCase {
  const char* name;
  const char* extension;
  const char* contents;  // the file opened at the start; none: loaded builds the object
  std::function<bool()> loaded;
  int module, tool;
  Point3d from, to;  // the object, and where the cursor carries it in the front view
  bool control;
  std::function<std::optional<Point3d>()> moved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DragViewCase; failures then show the case name instead of raw bytes.
void PrintTo(const DragViewCase& c, std::ostream* os) { *os << c.name; }

const DragViewCase kDragViewCases[] = {
    {"TinVertexUp", ".tin", "TIN\nBEGT\nTNAM \"t\"\nVERT 4\n0 0 0 0\n100 0 0 0\n0 100 0 0\n50 50 0 0\nENDT\n",
     [] { return tnGetTinCount() == 1; }, MK_TIN, 0x8100, {50, 50, 0}, {50, 50, 20}, false, firstSelectedVertex},
    {"MeshNodeUp", ".2dm", "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 10 20 0\n",
     [] { return me2DMesh().nodes.numNodes == 3; }, MK_MESH2D, 0x8400, {10, 20, 0}, {10, 20, 8}, false,
     [] { return firstSelectedNode(true); }},
    {"MeshNodeInTheViewPlane", ".2dm", "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 10 20 0\n",
     [] { return me2DMesh().nodes.numNodes == 3; }, MK_MESH2D, 0x8400, {10, 20, 0}, {14, 20, 8}, true,
     [] { return firstSelectedNode(true); }},
    {"TetrahedronApexUp", ".3dm", "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 0 30 0\nND 4 10 10 10\n",
     [] { return me3DMesh().nodes.numNodes == 4; }, MK_MESH3D, 0x8704, {10, 10, 10}, {10, 10, 15}, false,
     [] { return firstSelectedNode(false); }},
    {"MeshCentredGridNodeUp", "", nullptr, buildMeshCentredGrid, MK_GRID2D, 0x8503, {10, 20, 0}, {10, 20, 6}, false,
     firstSelectedGridNode},
    {"MeshCentredGridNodeInTheViewPlane", "", nullptr, buildMeshCentredGrid, MK_GRID2D, 0x8503, {10, 20, 0},
     {14, 20, 6}, true, firstSelectedGridNode},
    {"MapPointUp", "", nullptr, buildPointCoverage, MK_MAP, 0x8A00, {10, 20, 0}, {10, 20, 6}, false,
     firstSelectedFeaturePoint},
    {"MapPointInTheViewPlane", "", nullptr, buildPointCoverage, MK_MAP, 0x8A00, {10, 20, 0}, {14, 20, 6}, true,
     firstSelectedFeaturePoint},
};

class DragViewsProgramTest : public ToolGestureFixture, public ::testing::WithParamInterface<DragViewCase> {
 protected:
  // Every case runs the whole cleanup, whatever it built. The selection is cleared before the
  // records it refers to are deleted, and the active coverage is reset before its list is freed.
  // Removing a file that was never written is no error.
  void TearDown() override {
    seUnselectAll(true);
    daDelete3DMeshData();
    daDelete2DGridData();
    feSetActiveCoverage(nullptr, false);
    CoverageBuilder::FreeCoverageList();
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  QTimer deadline;
  // The process id keeps test programs running side by side apart. The test appends the extension
  // to this name.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-drag-views-" + std::to_string(QCoreApplication::applicationPid()));
};

TEST_P(DragViewsProgramTest, TheDragFollowsTheCursorInTheFrontView) {
  const DragViewCase& c = GetParam();
  if (c.contents) {
    file += c.extension;
    std::ofstream(file) << c.contents;
    start({"zelt", "-f", file.string()});
  } else {
    start({"zelt"});
  }
  // For the cases without a file, this wait is what builds the object, inside the running program.
  ASSERT_TRUE(processUntil(c.loaded));
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  // A locked object answers a drag with a warning instead of moving. Mesh node locks can only be
  // toggled here, so each is read first; a blind toggle would lock unlocked nodes.
  tnSetLockAllVertices(0);
  for (bool is2D : {true, false})
    if (mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
  chooseModuleTool(c.module, c.tool);
  endToolLoopsAfter(deadline, std::chrono::seconds(30));
  triggerWhenAccepted(kFrontViewCommand);
  ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewFront; }));
  settle();
  // Screen points are taken only after the front view has settled, since they depend on the
  // current view.
  const QPoint from = onScreen(c.from.x, c.from.y, c.from.z), to = onScreen(c.to.x, c.to.y, c.to.z);
  // Screen y grows downwards, so an upward drag has the larger y at its start. With 7 pixels
  // between the points, the gesture's first move covers at most 4 and still counts as a click; the
  // second, at the full 7, starts the drag and the third carries the object.
  ASSERT_GT(from.y() - to.y(), 6) << "the drag must be told from a click";

  leftGesture(from, to, c.control ? Qt::ControlModifier : Qt::NoModifier);
  // Passing halfway shows that the drag has begun: for TinVertexUp, z must exceed 10 on its way
  // from 0 to 20. The final position is read only after the picture settles.
  ASSERT_TRUE(processUntil([&c] { return c.moved() && c.moved()->z > c.from.z + (c.to.z - c.from.z) / 2; }));
  settle();
  const Point3d at = *c.moved();
  // The scale is pixels per world unit, so its inverse is one pixel's size in the world. Both ends
  // of the drag were rounded to whole pixels, hence a tolerance of two.
  const double pixel = 1 / maGetScaleX();
  EXPECT_NEAR(at.z, c.to.z, 2 * pixel);
  // A tolerance of 0 demands the exact x for a plain drag; with Ctrl, x must follow the cursor,
  // from 10 to about 14.
  EXPECT_NEAR(at.x, c.to.x, c.control ? 2 * pixel : 0) << "a plain drag keeps x";
  EXPECT_EQ(at.y, c.from.y) << "the depth stays";
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(FrontView, DragViewsProgramTest, ::testing::ValuesIn(kDragViewCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
