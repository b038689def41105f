/*
 * Converts solids into MODFLOW layer elevations and cell properties, column by column, in one of
 * three modes chosen in the settings. The cells are saved first and a guard object restores them
 * unless the run reaches its end. For each column a probe point gives the vertical line, the line
 * gives a list of solid crossings, and convertColumn applies the mode to that list. Changed
 * activity gathers in a working copy that is smoothed along with the layers and stored last, if a
 * simulation exists. The menu command around it runs the dialog and saves the settings, which the
 * conversion reads back from the shared record.
 */
#include "models/modflow/solids/SolidsToModflow.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTempLocations.h"
#include "geom/grid/TrueLayers.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/convert/ColumnLayering.h"
#include "geom/solid/convert/GridLayerSmoothing.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

SolidsToModflowDialog solidsToModflowDialog;

// What one run holds; a run that does not reach the end writes the saved cells back.
class ModflowRun {
 public:
  ~ModflowRun() {
    goiFreeIntersectList(list);
    geTemp3DCellCentroids(0, false);
    goiFreeSolidTriangleIndex();
    // The saved cells are dropped after a complete run and written back after any other, so a
    // plain return false is enough to undo a run.
    if (finished)
      goiFreeTemporaryElevationArrays();
    else
      goiRestoreTemporaryElevationArrays();
  }
  solidintersectlist list;
  bool finished = false;
};

// Items that carry no solid record are left out, so an empty result means there is nothing to
// convert below the folder.
std::vector<solidrec*> solidsBelow(const ETreeItem* folder) {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(folder, TI_SOLID, items);
  std::vector<solidrec*> solids;
  for (const ETreeItem* item : items)
    if (solidrec* solid = soGetItemSolid(item)) solids.push_back(solid);
  return solids;
}

// Stops at the first solid that does not fit. On a grid of 3 layers a solid assigned to layers 2
// to 4 fails on its bottom layer, and one starting at layer 0 fails on its top.
bool layerRangesFit(const std::vector<solidrec*>& solids, int layers) {
  for (const solidrec* solid : solids) {
    if (solid->beginLayer < 1) {
      utMessage(MSG_WARNING, "The top layer assignment for solid " + solid->GetName() +
                                 "is out of the bounds for the current grid. Aborting.");
      return false;
    }
    if (solid->endLayer > layers) {
      utMessage(MSG_WARNING, "The bottom layer assignment for solid " + solid->GetName() + " is out " +
                                 "of the bounds for the current grid. Aborting");
      return false;
    }
  }
  return true;
}

// The cells' materials live in the active material set: one is made when none is, and a set of a
// stochastic simulation gives way to the "default" set.
void useDefaultMaterialSet() {
  ETreeItem* active = ptGetActiveMaterialSetItem();
  if (!active) {
    mlEnsureActiveMaterialSet();
    return;
  }
  const ETreeItem* parent = ptGetParentItem(active);
  // A set whose parent is not a simulation stays active; one below a simulation, or without a
  // parent, goes on to the search.
  if (parent && parent->GetKind() != TI_3DGRIDMATSIM) return;
  auto* fallback = dynamic_cast<ETreeItemMatSet*>(
      ptFindDescendantOfKindNamed(ptCreateMaterialSetFolder(), TI_3DGRIDMATSET, "default", true));
  // If no set named "default" is found, the active set stays as it is.
  if (fallback) mlApplyMaterialSet(*fallback);
}

// Takes the first cell from the top that is active and also has a MODFLOW record; a column without
// one is passed over.
bool solidsToModflowProbePoint(std::size_t column, std::size_t columns, const std::vector<int32_t>& ibound, Point3d& point) {
  const gridrec& grid = ge3DGrid();
  for (std::size_t n = column; n < grid.cells.size(); n += columns)
    if (mfCellRecord(grid.cells[n]) && n < ibound.size() && ibound[n] != 0) {
      geGet3DCellCentroid(&point, static_cast<int>(n + 1));
      return true;
    }
  return false;
}

enum class ColumnOutcome { Done, Stop };

// Done means the walk may go on, even if this column was left alone; Stop ends the whole run.
ColumnOutcome convertColumn(solidintersectlist& list, int result, int column, std::vector<int>& ibound,
                            const Point3d& point) {
  const gomodflowsettingsrec& s = goModflowSettings();
  if (s.mode == SOLIDS_BOUNDARY_MATCHING) {
    // A line that meets no solid is not an error in this mode; only a failed match stops the run.
    if (result == -1) return ColumnOutcome::Done;
    if (goiMatchLayersToSolids(list, column, ibound)) return ColumnOutcome::Done;
    goiRestoreTemporaryElevationArrays();
    utMessage(MSG_WARNING, std::string("Error executing Solids->MODFLOW. The error occurred at ") + "x = " +
                               ouFormatReal(point.x, -1, 15, 0) + ", y = " + ouFormatReal(point.y, -1, 15, 0) + ".");
    return ColumnOutcome::Stop;
  }
  // The two overlay modes first divide the column into layers. If no solid was met or the division
  // fails, the column is skipped without any materials being assigned.
  if (result == -1 || !goiSubdivideColumn(list, column, ibound, s.minThickness)) return ColumnOutcome::Done;
  if (s.mode == SOLIDS_GRID_OVERLAY) {
    goiOverlayMaterials(list, column);
    return ColumnOutcome::Done;
  }
  // Reached by the remaining mode, which sets equivalent conductivities in place of materials and
  // can stop the run.
  if (goiOverlayEquivalentK(list, column)) return ColumnOutcome::Done;
  goiRestoreTemporaryElevationArrays();
  return ColumnOutcome::Stop;
}

}  // namespace

gomodflowsettingsrec& goModflowSettings() {
  static gomodflowsettingsrec settings;
  return settings;
}

void goSetSolidsToModflowDialog(SolidsToModflowDialog dialog) { solidsToModflowDialog = std::move(dialog); }

ETreeItem* goFindSolidsFolder(const std::string& path) {
  ETreeItem* root = ptGetModuleRoot(MK_SOLID);
  if (!root) return nullptr;
  auto holdsSolid = [](const ETreeItem* folder) { return !solidsBelow(folder).empty(); };
  // The stored path counts only if it still leads to the root or a folder and there is a solid
  // somewhere below it. Otherwise the first folder holding a solid is taken.
  if (ETreeItem* stored = path.empty() ? nullptr : ptFindItemByPath(root, path);
      stored && (stored == root || stored->GetKind() == TI_FOLDER) && holdsSolid(stored))
    return stored;
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(root, TI_FOLDER, folders);
  for (ETreeItem* folder : folders)
    if (folder != root && holdsSolid(folder)) return folder;
  // Solids that lie directly under the root, outside any folder, do not give a result here.
  return nullptr;
}

void goSolidsToModflow() {
  // The dialog edits a copy, so a cancel changes nothing in the shared settings.
  gomodflowsettingsrec settings = goModflowSettings();
  ETreeItem* folder = nullptr;
  if (!solidsToModflowDialog || !solidsToModflowDialog(settings, folder)) return;
  ETreeItem* root = ptGetModuleRoot(MK_SOLID);
  if (root && folder) {
    std::vector<std::string> names;
    // The path is kept relative to the solids root, the form in which goFindSolidsFolder looks it
    // up. If no relative path can be formed, the previous one stays.
    if (ptGetRelativeItemPath(root, folder, names)) settings.folderPath = ptJoinItemPath(names);
  }
  // Must come before the conversion, which takes its mode and limits from the shared settings.
  goModflowSettings() = settings;
  goiConvertSolidsToModflow(settings.useFolder && folder ? folder : root);
}

bool goiConvertSolidsToModflow(ETreeItem* folder) {
  if (!folder) return false;
  EWaitCursor busy;
  busy.Begin();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // Checked before anything is saved or changed, so a refusal here needs no restoring.
  if (!layerRangesFit(solidsBelow(folder), nk)) return false;
  gridrec& grid = ge3DGrid();
  const std::size_t cells = grid.cells.size();
  const std::size_t columns = static_cast<std::size_t>(ni) * nj;
  if (!goiCreateTemporaryElevationArrays(static_cast<int>(cells))) return false;
  // Created only after the cells were saved; from here on every early return writes them back.
  ModflowRun run;
  useDefaultMaterialSet();
  if (!goiBuildSolidTriangleIndex(folder)) return false;
  const gomodflowsettingsrec& s = goModflowSettings();
  if (s.mode == SOLIDS_BOUNDARY_MATCHING) geTemp3DCellCentroids(1, true);
  EProgress progress;
  progress.Begin("Creating Intersection List", 0.01);
  // Clears marks left by an earlier run before any column is worked on.
  for (gridcellrec* cell : grid.cells) cell->gridFlags &= ~(GRID_CELL_TOP_FIXED | GRID_CELL_PROPERTIES_SET);
  std::vector<int32_t> ibound;
  if (mfSimulation()) mfGetCellIboundVector(ibound);
  // Without a simulation every cell takes part.
  if (ibound.size() != cells) ibound.assign(cells, 1);
  // Probing reads ibound, while the conversion changes only this copy, so the choice of probe
  // points depends on the activity before the run.
  std::vector<int> working(ibound.begin(), ibound.end());
  const int solidCount = soGetSolidCount();
  for (std::size_t c = 0; c < columns && c < cells; ++c) {
    progress.Update(static_cast<double>(c) / static_cast<double>(columns));
    Point3d point;
    if (!solidsToModflowProbePoint(c, columns, ibound, point)) continue;
    const int result = goiBuildSolidIntersectList(run.list, point.x, point.y);
    // The destructor of run frees the list and restores the cells already converted.
    if (result == 1) return false;
    // Allows two crossings per solid, one going in and one coming out: with 3 solids a list of 6
    // passes and one of 7 ends the run.
    if (run.list.count > 2 * solidCount) {
      utMessage(MSG_WARNING, std::string("More Layers are needed in your grid for this command to ") +
                                 "function properly. Aborting.");
      return false;
    }
    const ColumnOutcome outcome = convertColumn(run.list, result, static_cast<int>(c), working, point);
    // The list is shared by all columns, so it is emptied before the next one is built.
    goiFreeIntersectList(run.list);
    if (outcome == ColumnOutcome::Stop) return false;
  }
  progress.Update(1.0);
  // A tolerance of 100 or more turns smoothing off.
  if (s.smoothTolerance < 100.0) goiSmoothGridLayers(working, s.smoothTolerance, s.maxIterations);
  if (mfSimulation()) mfSetCellIbounds(std::vector<int32_t>(working.begin(), working.end()));
  // Comes after the smoothing, so that the nodes follow the final layer elevations.
  tlPositionGridNodes();
  gd3DGridDisp.SetDirty(true);
  grid.displayDirty = ~0u;
  ptInvalidateModflowArrays(-1);
  mlEnsureActiveMaterialSet();
  drRequestRedraw(0);
  // Set as the last step; setting it earlier would make a later failure keep half-converted cells.
  run.finished = true;
  return true;
}
