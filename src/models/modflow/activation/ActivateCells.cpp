#include "models/modflow/activation/ActivateCells.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/GridNodes.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridPolygonItems.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSegmentColumns.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/meshgen/ArcPointSets.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

struct LayerRange {
  int from = 1, to = 1;
};

// The feature's "From layer" and "To layer", the coverage's range where the table has none.
LayerRange layersOf(const ECovAtts& atts, int kind, int id) {
  LayerRange range{atts.m_fromLayer, atts.m_toLayer};
  atts.GetIntValue(kind, id, "From layer", range.from);
  atts.GetIntValue(kind, id, "To layer", range.to);
  return range;
}

// The polygons of a coverage but its universal one.
std::vector<fpolyrec*> polygonsOf(const coveragerec& coverage) {
  std::vector<fpolyrec*> polygons;
  for (fpolyrec* p = coverage.polygons.head; p; p = p->next)
    if (p->outside) polygons.push_back(p);
  return polygons;
}

// The coverages under the active coverage's conceptual model that define the model boundary;
// false when there is no such model or it has no coverage.
bool boundaryCoverages(std::vector<coveragerec*>& found) {
  const coveragerec* active = feGetActiveCoverage();
  ETreeItem* model = active ? ptFindAncestorOfKind(active->treeItem, TI_CONMOD) : nullptr;
  if (!model) return false;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  if (items.empty()) return false;
  for (ETreeItem* item : items) {
    const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
    coveragerec* coverage = cover ? cover->Coverage() : nullptr;
    const ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (atts && atts->m_defineBoundary) found.push_back(coverage);
  }
  return true;
}

// "The following layers ... inactivated: 3." when some layer of the grid has no polygon; true to go on.
bool acceptUnusedLayers(const std::vector<bool>& used) {
  std::string list;
  for (std::size_t k = 0; k < used.size(); ++k)
    if (!used[k]) list += (list.empty() ? " " : ", ") + std::to_string(k + 1);
  if (list.empty()) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    "The following layers are not assigned to any polygons and will be inactivated:" + list + ".",
                    &ok);
  return ok;
}

// The cells of the layer range under each column a typed boundary arc of the polygon crosses.
void markUnderBoundaryArcs(const ECovAtts& atts, const fpolyrec* polygon, int layers, std::vector<bool>& marks) {
  for (const farcrec* arc : meiPolygonArcs(polygon)) {
    std::string type = CONMOD_NONE;
    atts.GetStringValue(FK_ARC, arc->id, "Type", type);
    if (type == CONMOD_NONE) continue;
    const LayerRange range = layersOf(atts, FK_ARC, arc->id);
    const std::vector<Point3d> points = feGetArcMpoints(arc);
    for (std::size_t n = 0; n + 1 < points.size(); ++n)
      for (const auto& [i, j] : geGetSegmentCells(points[n].x, points[n].y, points[n + 1].x, points[n + 1].y))
        for (int k = std::max(range.from, 1); k <= std::min(range.to, layers); ++k)
          if (gridcellrec* cell = geGet3DCell(i, j, k)) {
            cell->gridFlags |= GRID_CELL_VISIBLE;
            marks[cell->id() - 1] = true;
          }
  }
}

void applyIbound(const std::vector<bool>& marks, std::vector<int32_t>& ibound) {
  gridrec& grid = ge3DGrid();
  for (std::size_t c = 0; c < grid.cells.size() && c < ibound.size(); ++c) {
    ibound[c] = marks[c] ? 1 : 0;
    if (marks[c]) grid.cells[c]->gridFlags |= GRID_CELL_VISIBLE;
  }
  mfSetCellIbounds(ibound);
}

// A marked cell that was inactive for transport becomes active; every other cell inactive.
void applyIcbund(const std::vector<bool>& marks) {
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec* transport = mtCellRecord(cell);
    if (!transport) continue;
    if (!marks[cell->id() - 1])
      transport->icbund = 0;
    else if (transport->icbund == 0)
      transport->icbund = 1;
  }
  ge3DGrid().activeCells.clear();
}

// The 2D grid has no activity of its own to set: its cells (nodes, on a grid of nodes) whose centres
// lie inside the polygons stay shown and every other one is hidden, as the 3D grid's are without
// MODFLOW. marks holds one entry per 2D cell or node.
void showOnly2DItemsInPolygons(const std::vector<coveragerec*>& coverages, std::vector<bool>& marks) {
  gridrec& grid = ge2DGrid();
  std::vector<bool> found;
  for (const coveragerec* coverage : coverages)
    for (const fpolyrec* polygon : polygonsOf(*coverage)) {
      const std::vector<Point3d> ring = feGetPolygonMpoints(polygon);
      fdiFindGridItemsInPolygon(ring.data(), static_cast<int>(ring.size()), true, 1, 1, found);
      for (std::size_t n = 0; n < found.size() && n < marks.size(); ++n)
        if (found[n]) marks[n] = true;
    }
  if (grid.gridType == kCellCentred) {
    for (gridcellrec* cell : grid.cells)
      cell->gridFlags = marks[cell->id() - 1] ? cell->gridFlags | GRID_CELL_VISIBLE
                                              : cell->gridFlags & static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  } else {
    for (gridnoderec* node : grid.nodes)
      node->flags = marks[node->id() - 1] ? node->flags | GRID_NODE_SHOWN
                                        : node->flags & static_cast<unsigned char>(~GRID_NODE_SHOWN);
  }
  cnFreeContourListRecord(grid.contourList);
  cnFreeLinkedList(grid.contourLabels);
  grid.displayDirty = ~0u;
  grid.boundaryListsCurrent = 0;
}

}  // namespace

bool mfActivateMapPolygonCells() {
  gridrec& grid = ge3DGrid();
  if (!grid.exists() && !ge2DGrid().exists()) {
    utMessage(MSG_INFO, "No grid exists--activation aborted.");
    return false;
  }
  const ECovAtts* activeAtts = fcGetCoverageAtts(feGetActiveCoverage());
  const bool modflowModel = activeAtts && activeAtts->GetConModName() == "MODFLOW";
  // Any conceptual model that defines the boundary sets IBOUND once a simulation exists; only a
  // MODFLOW model's cells keep their display flags, the others' hide outside the polygons.
  const bool withModflow = mfSimulation() != nullptr;
  const bool keepDisplayFlags = modflowModel && withModflow;
  if (modflowModel && !withModflow) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      std::string("WARNING!!!  MODFLOW is not initialized so cell activity (IBOUND) cannot be ") +
                          "changed.  You should initialize MODFLOW prior to using this command.  If you continue, " +
                          "the cells outside the polygons will be hidden.  Continue?",
                      &ok);
    if (!ok) return false;
  }
  std::vector<coveragerec*> coverages;
  if (!boundaryCoverages(coverages)) return false;
  int ni = 0, nj = 0, layers = 0;
  geGet3DGridDimensions(&ni, &nj, &layers);
  std::vector<bool> used(static_cast<std::size_t>(grid.exists() ? layers : 0), false);
  bool anyPolygon = false;
  for (const coveragerec* coverage : coverages) {
    const ECovAtts& atts = *fcGetCoverageAtts(coverage);
    for (const fpolyrec* polygon : polygonsOf(*coverage)) {
      anyPolygon = true;
      const LayerRange range = layersOf(atts, FK_POLYGON, polygon->id);
      for (int k = std::max(range.from, 1); k <= std::min(range.to, layers); ++k) used[k - 1] = true;
    }
  }
  if (!acceptUnusedLayers(used)) return false;
  if (coverages.empty()) {
    utMessage(MSG_ERROR, std::string("There are no MODFLOW coverages with the option \"Use to define model ") +
                             "boundary (active area)\" turned on. Activation of cells aborted.");
    return false;
  }
  if (!anyPolygon) {
    utMessage(MSG_ERROR, "No polygons exist in the MODFLOW coverage(s). Activation of cells aborted.");
    return false;
  }
  // Everything the pass needs is allocated before the reset, so that no early end leaves the cells
  // half reset.
  std::vector<bool> marks, found, marks2D;
  std::vector<int32_t> ibound;
  const gridrec& grid2D = ge2DGrid();
  try {
    marks.assign(grid.cells.size(), false);
    if (grid2D.exists())
      marks2D.assign(grid2D.gridType == kCellCentred ? grid2D.cells.size() : grid2D.nodes.size(), false);
    if (withModflow) mfGetIboundVector(ibound);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfActivateMapPolygonCells");
    return false;
  }
  const bool byCell = grid.gridType == kCellCentred;
  for (gridcellrec* cell : grid.cells)
    if (!keepDisplayFlags || !byCell) cell->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  if (grid.exists()) {
    EWaitCursor busy;
    busy.Begin();
    for (const coveragerec* coverage : coverages) {
      const ECovAtts& atts = *fcGetCoverageAtts(coverage);
      for (const fpolyrec* polygon : polygonsOf(*coverage)) {
        const LayerRange range = layersOf(atts, FK_POLYGON, polygon->id);
        const std::vector<Point3d> ring = feGetPolygonMpoints(polygon);
        found.clear();
        // A grid of nodes shows its cells by the same rule; only a grid of cells takes activity from them.
        fdiShow3DCellsInPolygon(ring.data(), static_cast<int>(ring.size()), range.from, range.to, found);
        for (std::size_t c = 0; c < found.size() && c < marks.size(); ++c)
          if (found[c]) marks[c] = true;
        if (grid.kAxis == 3 || grid.kAxis == -3) markUnderBoundaryArcs(atts, polygon, layers, marks);
      }
    }
    if (byCell && withModflow) applyIbound(marks, ibound);
    if (byCell && mtSimulationExists()) applyIcbund(marks);
  }
  if (grid2D.exists()) showOnly2DItemsInPolygons(coverages, marks2D);
  gdModflowDisp.gdSetGridDisplayDirty(true);
  grid.displayDirty |= 0x8000;
  grid.boundaryListsCurrent = 0;
  ptInvalidateModflowArrays(-1);
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
