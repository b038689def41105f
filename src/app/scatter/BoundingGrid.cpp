/*
 * Builds a grid around a scatter set or mesh nodes from its points. Both operations go through the
 * same steps: get consent to replace what exists, create the object, then request a redraw and
 * mark the project modified. A refusal at the consent step returns before anything has been
 * changed. The three grid commands share one function and differ in a small table of source and
 * grid kinds.
 */
#include "app/scatter/BoundingGrid.h"

#include "app/grid/GridCreateCommands.h"
#include "app/scatter/InterpolateToObject.h"
#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSetOwner.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromScatter.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGrid2D = 4, kGrid3D = 7;
constexpr int kBounding2DGrid = 37179, kBounding3DGridFrom2D = 37762, kBounding3DGridFrom3D = 37241,
              kScatterToMeshNodes = 37246;

}  // namespace

bool scBoundingGrid(int sourceKind, int gridKind, bool fromTree) {
  const bool is2D = gridKind == kGrid2D;
  if (is2D && ge2DGrid().exists()) {
    // ok starts false, so a question that leaves it untouched counts as a refusal.
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D grid can be displayed; delete existing grid?", &ok);
    if (!ok) return false;
  } else if (!is2D && !fdiOkToReplace3DGrid()) {
    return false;
  }
  if (!fdiCreateGrid(is2D, sourceKind, false, fromTree ? 1 : 0)) return false;
  geBuildGridElevations(is2D);
  // Cleared after the elevations are built, so that a change noted during creation does not remain
  // pending on a grid that is already complete.
  geGrid(is2D).geometryChanged = 0;
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return true;
}

bool scScatterPointsTo3DMeshNodes(bool fromTree) {
  meshrec& mesh = me3DMesh();
  // Nodes without elements count as a mesh too, as this very command leaves them.
  if (mesh.nodes.first || mesh.elements.head) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 3D mesh can be displayed; delete existing mesh?", &ok);
    if (!ok) return false;
    daDelete3DMeshData();
  }
  scatterrec* set = sciGetInterpolationScatterSet(fromTree, false);
  if (!set) return false;
  if (!bmBuild3DMeshNodesFromScatter(*set)) utOutOfMemory("scScatterPointsTo3DMeshNodes");
  // The offer to delete the scatter points is made only when nodes exist; after a build that gave
  // none, the points are still the user's sole copy of the data.
  if (mesh.nodes.first) {
    bool remove = false;
    utAskYesNo(MSG_INFO, "Delete existing 3D scatter points?", &remove, nullptr);
    // This comes last because set is the source of the nodes and must not be used after its
    // deletion.
    if (remove) scDeleteScatterSet(scGet3DScatterList(), set);
  }
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return true;
}

void scInstallBoundingGridCommands() {
  const struct {
    int id, source, grid;
  } grids[] = {{kBounding2DGrid, OBJECT_SCAT2D, kGrid2D},
               {kBounding3DGridFrom2D, OBJECT_SCAT2D, kGrid3D},
               {kBounding3DGridFrom3D, OBJECT_SCAT3D, kGrid3D}};
  for (const auto& g : grids) {
    // g is captured by value because the handler outlives the local table. The context menu query
    // sits inside the lambda so that it is answered at each run.
    cmSetCommandHandler(g.id, [g] { scBoundingGrid(g.source, g.grid, ptRunningContextCommand()); });
    cmSetEnableRule(g.id, [g] {
      // The rule checks the list of the source kind, so the 3D grid from 2D points depends on 2D
      // sets.
      return (g.source == OBJECT_SCAT2D ? scGet2DScatterList() : scGet3DScatterList()).head != nullptr;
    });
  }
  cmSetCommandHandler(kScatterToMeshNodes, [] { scScatterPointsTo3DMeshNodes(ptRunningContextCommand()); });
  cmSetEnableRule(kScatterToMeshNodes, [] { return scGet3DScatterList().head != nullptr; });
}
