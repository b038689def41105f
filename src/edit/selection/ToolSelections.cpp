/*
 * Decides whether the selection survives a change of tool and clears it if not. seFollowToolChange
 * puts the question to seToolChangeKeepsSelection, which for a return from a view tool asks
 * tnToolHasSelection whether the new tool already has something selected. That answer is read from
 * the selection lists and counters each time, and nothing is stored here. Row and layer tools have
 * no list of their own, so their answer is worked out from the selected grid cells.
 */
#include "edit/selection/ToolSelections.h"

#include <map>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/VertexStrings.h"
#include "edit/selection/WellSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/xsect/records/XSectSelection.h"

namespace {

// Both ends belong to the range, so it covers four consecutive tool ids.
constexpr int kFirstMeshElementCreation = 0x8404, kLastMeshElementCreation = 0x8407;

bool isViewTool(int tool) { return tool == kToolPan || tool == kToolZoom || tool == kToolRotate; }

bool createsMeshElements(int tool) { return tool >= kFirstMeshElementCreation && tool <= kLastMeshElementCreation; }

// The row index of a cell along an axis: 0 i, 1 j, 2 k.
int cellIndexAlong(const gridcellrec& cell, int axis) { return axis == 0 ? cell.i() : axis == 1 ? cell.j() : cell.k(); }

// True when the cells fill whole rows along the axis: each index taken holds rowSize cells.
bool fillsWholeRows(const std::vector<gridcellrec*>& cells, int axis, int rowSize) {
  // The row size is tested before the remainder is taken, because a grid without cells would
  // otherwise cause a division by zero. No cells at all counts as no row.
  if (cells.empty() || rowSize <= 0 || cells.size() % static_cast<std::size_t>(rowSize) != 0) return false;
  std::map<int, int> cellsPerIndex;
  // In a grid of 4 by 3 cells a row of constant i holds 3. Six cells split 3 and 3 over two
  // indexes pass; split 3, 2 and 1 they get past the remainder test but fail here. The count
  // proves a full row only if no cell is listed twice.
  for (const gridcellrec* cell : cells) ++cellsPerIndex[cellIndexAlong(*cell, axis)];
  for (const auto& [index, count] : cellsPerIndex)
    if (count != rowSize) return false;
  return true;
}

bool hasWhole2DGridRows(int axis) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  // A row of constant i runs along j and so holds nj cells, and the other way round.
  return fillsWholeRows(seGetSelected2DGridCells(), axis, axis == 0 ? nj : ni);
}

bool hasWhole3DGridRows(int axis) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // In 3D a row is a whole layer, sized by the other two dimensions: a grid of 4 by 3 by 2 needs 6
  // cells for an i layer, 8 for j and 12 for k.
  const int rowSize = axis == 0 ? nj * nk : axis == 1 ? ni * nk : ni * nj;
  return fillsWholeRows(seGetSelectedGridCells(), axis, rowSize);
}

}  // namespace

bool tnToolHasSelection(int tool) {
  switch (tool) {
    // TIN vertices and scatter points share one list, so these three tools give the same answer
    // whichever kind is selected.
    case kToolSelectVertices:
    case kToolSelectScatterPoints2D:
    case kToolSelectScatterPoints3D: return !seSelectedVertices().empty();
    case kToolSelectTriangles: return !seSelectedTriangles().empty();
    case kToolSelectTinsId: return !seSelectedTins().empty();
    case kToolSelectVertexStrings: return !seSelectedVertexStrings().empty();
    case kToolSelectBoreholes: return !seSelectedBoreholes().empty();
    case kToolSelectSegments: return !seSelectedBhRegions().empty();
    case kToolSelectContacts: return seCountSelectedInterfaces() > 0;
    case kToolSelectSolids: return seCountSelectedSolids() > 0;
    case kToolSelectSolidXSections: return !seSelectedXSects().empty();
    case kToolSelect2DMeshNodes: return seCountSelected2DMeshNodes() > 0;
    case kToolSelect2DMeshElements: return seCountSelectedElements(me2DMesh().elements) > 0;
    // For node strings the question is whether any exist, not whether one is selected; the 3D case
    // below does the same.
    case kToolSelect2DMeshNodeStrings: return !meGet2DNodeStrings().empty();
    case kToolSelect2DGridCells: return seCountSelected2DGridCells() > 0;
    case kToolSelect2DGridI: return hasWhole2DGridRows(0);
    case kToolSelect2DGridJ: return hasWhole2DGridRows(1);
    case kToolSelect2DGridNode: return seCountSelected2DGridNodes() > 0;
    case kToolSelectScatterSet2D: return seCountSelectedScatterSets(scGet2DScatterList()) > 0;
    case kToolSelectScatterSets3D: return seCountSelectedScatterSets(scGet3DScatterList()) > 0;
    case kToolSelect3DMeshBoundaryNodes: return seCountSelected3DMeshNodes(2) > 0;
    case kToolSelect3DMeshBoundaryFaces: return seCountSelectedBoundaryFaces() > 0;
    case kToolSelect3DMeshMaterialZones:
    case kToolSelect3DGridMaterialZones: return seAnyMaterialZoneSelected();
    case kToolSelect3DMeshElements: return seCountSelected3DMeshElements() > 0;
    case kToolSelect3DMeshNodes: return seCountSelected3DMeshNodes(3) > 0;
    case kToolSelect3DMeshWells: return seCountSelectedWells() > 0;
    case kToolSelect3DMeshNodeStrings: return !meGet3DNodeStrings().empty();
    case kToolSelect3DGridCells: return seCountSelectedGridCells() > 0;
    case kToolSelect3DGridI: return hasWhole3DGridRows(0);
    case kToolSelect3DGridJ: return hasWhole3DGridRows(1);
    case kToolSelect3DGridK: return hasWhole3DGridRows(2);
    case kToolSelect3DGridNode: return seCountSelectedGridNodes() > 0;
    case kToolSelectMapPointsNodes: return seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES) > 0;
    case kToolSelectMapVertices: return seCountSelectedFeaturePoints(SE_FEATURE_VERTICES) > 0;
    case kToolSelectMapArcs: return seAnyFeatureArcSelected();
    case kToolSelectMapPolygons: return seCountSelectedFeaturePolys() > 0;
    case kToolSelect1DMeshNodes: return seCountSelected1DMeshNodes() > 0;
    case kToolSelect1DMeshElements:
    case kToolSelect1DMeshBranches: return seCountSelected1DMeshElements() > 0;
    // Tools without a case here, the view tools among them, count as having no selection.
    default: return false;
  }
}

bool seToolChangeKeepsSelection(int module, int fromTool, int toTool) {
  // Going to a view tool keeps everything, so this comes before the tests of the tool being left.
  if (isViewTool(toTool)) return true;
  // Returning from panning to the triangle tool keeps the selected triangles. Going from panning
  // to the vertex tool with no vertex selected falls through and normally clears them.
  if (isViewTool(fromTool) && tnToolHasSelection(toTool)) return true;
  // The exceptions below hold for the 2D mesh module alone: selected nodes or node strings outlast
  // a change to an element creation tool. Elsewhere, choosing the same selection tool again also
  // gives false.
  if (module != MODULE_2DMESH) return false;
  if (fromTool == kToolSelect2DMeshNodes) return createsMeshElements(toTool);
  return fromTool == kToolSelect2DMeshNodeStrings && createsMeshElements(toTool);
}

void seFollowToolChange(int fromTool, int toTool) {
  // The clearing uses the default argument, so it requests a redraw as well.
  if (!seToolChangeKeepsSelection(tnGetCurrentModule(), fromTool, toTool)) seUnselectAll();
}
