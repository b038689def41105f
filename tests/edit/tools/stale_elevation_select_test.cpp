// The select tools of TIN vertices, mesh nodes and 3D grid cells and nodes make a stale
// elevation dataset again before they pick, also when no redraw has made it since the change;
// Select With Poly under the 3D grid's cell and node tools does so too.
#include <gtest/gtest.h>

#include <functional>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/tin/Tin.h"
#include "support/PlanView.h"
#include "support/SmallTins.h"

namespace {

// Both tests follow one pattern: set the change flag by hand, run a select action without any
// redraw in between, and expect the flag to be cleared. The first sends a click through the tool
// dispatcher for each point-and-click select tool, the second calls the polygon selection
// directly. The current tool, the press-over setting and the selection are shared program state,
// so the fixture sets the view and press-over before each test and puts the rest back afterwards.
class StaleElevationSelectTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
    inSetPressOver(true);  // every event is a click
  }
  void TearDown() override {
    inSetPressOver(false);
    tnSetCurrentTool(0);
    seUnselectAll(true);
    GridFixture::TearDown();
  }
};

TEST_F(StaleElevationSelectTest, AClickMakesTheStaleElevationDatasetFirst) {
  GlobalMesh mesh2D(me2DMesh()), mesh3D(me3DMesh());
  tinrec* tin = makeSmallTin("stale", {{0, 0, 4}, {10, 0, 5}, {0, 10, 6}}, {{1, 2, 3}});
  tnSetActiveTin(tin);
  build3D(2, 2, 2);
  const struct {
    const char* tool;
    int id;
    std::function<void()> makeStale;
    // Reads the same flag that makeStale sets, so the loop can check it before and after the click
    // without knowing which object it belongs to.
    std::function<bool()> stale;
  } cases[] = {
      {"Select Vertices", kToolSelectVertices, [tin] { tin->vertices.changed = true; },
       [tin] { return tin->vertices.changed; }},
      {"Select Nodes of the 2D mesh", kToolSelect2DMeshNodes,
       [&mesh2D] {
         mesh2D.nodes({{0, 0, 1}, {10, 0, 2}});
         mesh2D->nodes.elevationPending = true;
       },
       [&mesh2D] { return mesh2D->nodes.elevationPending; }},
      {"Select Nodes of the 3D mesh", kToolSelect3DMeshNodes,
       [&mesh3D] {
         mesh3D.nodes({{0, 0, 1}, {10, 0, 2}});
         mesh3D->nodes.elevationPending = true;
       },
       [&mesh3D] { return mesh3D->nodes.elevationPending; }},
      {"Select Cells of the 3D grid", kToolSelect3DGridCells, [] { ge3DGrid().geometryChanged = 1; },
       [] { return ge3DGrid().geometryChanged != 0; }},
      {"Select Node of the 3D grid", kToolSelect3DGridNode, [] { ge3DGrid().geometryChanged = 1; },
       [] { return ge3DGrid().geometryChanged != 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    c.makeStale();
    // Without this check a makeStale that set nothing would let the final expectation pass for no
    // reason.
    ASSERT_TRUE(c.stale());
    tnSetCurrentTool(c.id);
    MouseToolEvent event;
    event.button = 1;
    edDispatchToolEvent(event, 0, 500, 500);
    EXPECT_FALSE(c.stale());
  }
  // The TIN must outlive the loop, because the first case's lambdas hold its pointer.
  tnDeleteTin(tin);
}

TEST_F(StaleElevationSelectTest, APolygonUnderTheGridToolsMakesTheStaleElevationDatasetFirst) {
  build3D(2, 2, 2);
  const IntPoint2d window[] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
  for (const int tool : {kToolSelect3DGridCells, kToolSelect3DGridNode}) {
    SCOPED_TRACE(tool);
    // Set again on each pass, since the selection of the pass before has cleared it.
    ge3DGrid().geometryChanged = 1;
    EXPECT_TRUE(seSelectInScreenPolyByTool(tool, window, 4));
    EXPECT_EQ(ge3DGrid().geometryChanged, 0);
  }
}

}  // namespace
