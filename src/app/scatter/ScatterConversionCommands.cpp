/*
 * Registers the commands that make scatter sets from other objects, create empty ones or turn
 * scatter sets into TINs. Most handlers pass straight on to a conversion function; those written
 * out here add the warning, question, deletion, redraw or view fit around it. Where a command can
 * come from either menu, its handler asks ptRunningContextCommand as it runs, and the answer
 * decides which objects are converted. The enable rules look at the current data each time they
 * are asked.
 */
#include "app/scatter/ScatterConversionCommands.h"

#include <utility>
#include <vector>

#include "app/scatter/BoreholeSamplesToScatter.h"
#include "app/scatter/BoundingGrid.h"
#include "app/scatter/GisLayerPointsToScatter.h"
#include "app/scatter/GridToScatter.h"
#include "app/scatter/MapToScatter.h"
#include "app/scatter/InterpolateToModflowLayers.h"
#include "app/scatter/MeshToScatter.h"
#include "app/scatter/ModflowLayersToScatter.h"
#include "app/scatter/ScatterToTin.h"
#include "app/scatter/ShapefilePointsToScatter.h"
#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/LayerItems.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "map/conmod/MappableSelection.h"
#include "map/features/CoverageList.h"
#include "wingui/redraw/RedrawRequests.h"

void scTINTo2DScatterPoints() {
  if (!tnGetFirstTin()) {
    utMessage(MSG_WARNING, "There must be TIN data to perform this operation.");
    return;
  }
  fnUpdateElevationFunctions();
  for (tinrec* tin : tnGetTinsToActOn()) scConvertTinToScatterSet(tin, false);
  drRequestRedraw(0);
}

void scScatterPointsToTinCommand(bool fromTree) {
  // False means a TIN was cancelled or could not be made. The question is then not asked and no
  // scatter set is deleted, even if some sets had already become TINs.
  if (!tnScatterToTins(fromTree)) return;
  bool remove = false;
  utAskYesNo(MSG_QUESTION, "Delete active 2D scattered data?", &remove, nullptr);
  if (remove && fromTree) {
    std::vector<ETreeItem*> items;
    // The nodes are gathered into a separate vector first, so the loop does not walk the tree
    // while its items are being deleted.
    ptGetSelectedItemsOfKind(items, TI_SCAT2D);
    for (ETreeItem* item : items) ptDeleteItemAndObject(item, false);
  } else if (remove) {
    scatterlisttype& list = scGet2DScatterList();
    scatterrec* active = scGetActiveScatterSet(list);
    // The active set is looked up after the conversion and may be null, in which case nothing is
    // deleted.
    if (active) scDeleteScatterSet(list, active);
  }
  drRequestRedraw(0);
}

namespace {

// The conversion of the node's point layer; false when the node holds none or nothing was made.
bool convertGisPointLayer(ETreeItemGisLayerBase& node) {
  ETreeGisLayer* layer = node.GetLayer();
  if (!layer) return false;
  EWaitCursor wait;
  // The node's kind decides where the points come from: the layer's shapefile or its map layer.
  // The wait cursor begins once that source is known to exist, so an early return does not start
  // it.
  if (node.GetKind() == TI_GENERICPOINT) {
    const GisShapefile* shapefile = layer->GetShapefile();
    if (!shapefile) return false;
    wait.Begin();
    return scConvertShapefilePointsToScatter(*shapefile);
  }
  if (node.GetKind() == TI_SHAPEPOINT) {
    GisMapLayer* mapLayer = layer->GetMapLayer();
    if (!mapLayer) return false;
    wait.Begin();
    return scConvertGisLayerPointsToScatter(*mapLayer);
  }
  return false;
}

}  // namespace

void scConvertTo2DScatterPoints() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  // front() is reached with exactly one selected item, so an empty selection does not touch it. A
  // node that is not a GIS layer item casts to null and is turned away by the next test.
  auto* node = items.size() == 1 ? dynamic_cast<ETreeItemGisLayerBase*>(items.front()) : nullptr;
  if (!node || !convertGisPointLayer(*node)) return;
  // Reached once a set has been made, so a conversion that fails leaves the user's current view as
  // it was.
  drRequestRedraw(0);
  FrameAllData(0, 0);
}

void scInstallScatterConversionCommands() {
  cmSetCommandHandler(CMD_SCAT2D_NEW_SET, [] { scNewScatterSet2D(); });
  cmSetCommandHandler(CMD_SCAT3D_NEW_SET, [] { scNewScatterSet3DCommand(); });
  for (int id : {int(CMD_SCAT2D_NEW_SET), int(CMD_SCAT3D_NEW_SET)}) cmSetEnableRule(id, [] { return true; });
  for (const auto& [text, kind] : {std::pair{"2D Scatter Set", SCATTER_KIND_2D}, {"3D Scatter Set", SCATTER_KIND_3D}})
    ptSetExplorerAction(text, [kind = kind](const std::vector<ETreeItem*>&) {
      scNewScatterSet(kind);
      // The node shown is that of the set active after the creation. If there is none, the project
      // is not marked modified and no entry is shown.
      scatterrec* active = scGetActiveScatterSet(scGetScatterList(kind));
      if (!active) return;
      setProjectModifiedFlags(PM_DATA, 1);
      ptShowNewEntry(active->treeItem, false);
    });
  cmSetCommandHandler(CMD_MAP_TO_2D_SCATTER, [] { scMapTo2DScatterPoints(ptRunningContextCommand()); });
  // From the main menu it converts the active coverage, whatever the explorer has selected.
  cmSetEnableRule(CMD_MAP_TO_2D_SCATTER, [] { return feCoverageHasPointsOrArcs(feGetActiveCoverage()); });
  ptSetContextCommandState(CMD_MAP_TO_2D_SCATTER, {feCoverageToConvertHasFeatures, {}});
  cmSetCommandHandler(CMD_TIN_TO_2D_SCATTER, scTINTo2DScatterPoints);
  cmSetEnableRule(CMD_TIN_TO_2D_SCATTER, [] { return tnGetTinMenuState().tinTo2DScatterPoints; });
  cmSetCommandHandler(CMD_GRID_TO_2D_SCATTER, scGridTo2DScatterPoints);
  cmSetEnableRule(CMD_GRID_TO_2D_SCATTER, [] { return ge2DGrid().exists(); });
  cmSetCommandHandler(CMD_GRID_TO_3D_SCATTER, scGridTo3DScatterPoints);
  cmSetEnableRule(CMD_GRID_TO_3D_SCATTER, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(CMD_MESH_TO_2D_SCATTER, meMeshTo2DScatterPoints);
  // One node is enough for the 2D mesh; the 3D rule below also accepts a mesh that has elements
  // but no nodes.
  cmSetEnableRule(CMD_MESH_TO_2D_SCATTER, [] { return me2DMesh().nodes.first != nullptr; });
  cmSetCommandHandler(CMD_MESH_TO_3D_SCATTER, scMeshTo3DScatterPoints);
  cmSetEnableRule(CMD_MESH_TO_3D_SCATTER,
                  [] { return me3DMesh().nodes.first != nullptr || me3DMesh().elements.head != nullptr; });
  // The origin is read when the command runs, not when it is registered, because the same command
  // id serves both menus.
  cmSetCommandHandler(CMD_SCATTER_TO_TIN, [] { scScatterPointsToTinCommand(ptRunningContextCommand()); });
  // A set that exists is selected or made active by the command.
  cmSetEnableRule(CMD_SCATTER_TO_TIN, [] { return scGet2DScatterList().head != nullptr; });
  cmSetCommandHandler(CMD_GIS_POINTS_TO_2D_SCATTER, scConvertTo2DScatterPoints);
  // These conversions register their own commands, so one call of this installer covers them as
  // well.
  scInstallBoundingGridCommands();
  scInstallModflowLayersCommand();
  scInstallModflowLayersToScatterCommand();
  scInstallBoreholeSamplesCommand();
}
