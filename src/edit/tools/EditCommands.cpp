#include "edit/tools/EditCommands.h"

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/Preferences.h"
#include "core/project/DataPresence.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/contour/ContourListOwners.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/BoreholePicking.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/BoundaryTriangles.h"
#include "edit/selection/CursorMoves.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/WellPicking.h"
#include "edit/selection/WellSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/XSectionPicking.h"
#include "edit/tools/MeshCommands.h"
#include "edit/tools/TinTriangleEditing.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/ContactSelection.h"
#include "geom/borehole/SampleData.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridFrame.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/ZoneDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterPointProperties.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterProperties.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_DELETE = 37355,
  CMD_SELECT_ALL = 37358,
  CMD_SELECT_WITH_POLY = 37360,
  CMD_UNSELECT_ALL = 37362
};

bool isScatterPointTool(int tool) { return tool == kToolSelectScatterPoints2D || tool == kToolSelectScatterPoints3D; }
bool isScatterSetTool(int tool) { return tool == kToolSelectScatterSet2D || tool == kToolSelectScatterSets3D; }
// A point just created is selected, so Delete takes it under the create tools too.
bool deletesScatterPoints(int tool) {
  return isScatterPointTool(tool) || tool == kToolCreateScatterPoints2D || tool == kToolCreateScatterPoints3D;
}
// A vertex just created is selected, so Delete takes it under the create tool too.
bool deletesTinVertices(int tool) { return tool == kToolSelectVertices || tool == kToolCreateVertices; }
int scatterKindOf(int tool) {
  return tool == kToolSelectScatterPoints2D || tool == kToolSelectScatterSet2D || tool == kToolCreateScatterPoints2D
             ? SCATTER_KIND_2D
             : SCATTER_KIND_3D;
}

// The selected points of the active set leave it, with every dataset kept in step; all of them take
// the set with them. TIN vertices selected beside them stay.
void deleteSelectedScatterPoints(int kind) {
  scatterlisttype& list = scGetScatterList(kind);
  scatterrec* set = list.active;
  if (!set) return;
  vrNumberVertices(set->points);
  std::set<int> positions;
  for (const vertexrec* v : seSelectedVerticesOf(set->points)) positions.insert(v->id - 1);
  seClearSelectedVertices(true);
  if (static_cast<int>(positions.size()) == set->points.count) {
    scDeleteScatterSet(list, set);
    return;
  }
  scDeletePointsByIndex(*set, positions, kind);
  scComputeScatterSetCenter(set);
}

// Deleting elements keeps the nodes and their datasets, unless midside nodes went with them.
void deleteSelected2DElements() {
  meshrec& mesh = me2DMesh();
  const int nodes = mesh.nodes.numNodes;
  meDeleteSelectedElements(mesh, true);
  if (mesh.nodes.numNodes != nodes) meDeleteMeshDataSets(mesh);
  meFinishMeshEdit(mesh);
}

// The mesh's boundary display follows what is left of its elements.
void finish3DMeshDeletion() {
  meshrec& mesh = me3DMesh();
  cnFreeContourListsOf(ContourListOwner::Mesh3D);
  mesh.boundaryListsCurrent = false;
  mesh.shellListCurrent = false;
  meFinishMeshEdit(mesh);
}

void deleteSelected3DElements() {
  meDrop3DMeshBoundaryLists();
  meDeleteSelectedElements(me3DMesh(), false);
  finish3DMeshDeletion();
}

void deleteSelected3DZones() {
  meDrop3DMeshBoundaryLists();
  mlDeleteSelectedZones(me3DMesh());
  finish3DMeshDeletion();
}

bool any3DMeshZoneSelected() {
  for (const materialzone* z = me3DMesh().materialZones.get(); z; z = z->next.get())
    if (z->selected) return true;
  return false;
}

bool isXSectionTool(int tool) {
  return tool == kToolSelectSolidXSections || tool == kToolSelectMeshXSections || tool == kToolSelectGridXSections;
}

// The sections at the boreholes go first; false after a Cancel there, which keeps every selected
// borehole.
bool deleteSelectedBoreholes() {
  // The borehole list is copied: deleting a borehole takes its entry out of the selection.
  std::vector<contactrec*> selection = seSelectedBoreholes();
  if (!bhDeleteSelectionXSects(selection, "Deleting a borehole")) return false;
  bhDeleteSelectedBoreholes(selection, bhGetBoreholeList(), &bhGetSampleDataSets());
  seClearSelectedBoreholes(true);
  return true;
}

// A contact goes as the segment starting at it does: the segment above takes its place. The
// sections at their boreholes go first; false after a Cancel there, which deletes none of them.
bool deleteSelectedContactsOrRegions(bool regions) {
  std::vector<contactrec*>& chosen = regions ? seSelectedBhRegions() : seSelectedInterfaces();
  std::vector<contactrec*>& other = regions ? seSelectedInterfaces() : seSelectedBhRegions();
  if (!bhDeleteSelectionXSects(chosen, regions ? "Deleting a borehole region" : "Deleting a contact")) return false;
  bhDeleteSelectedRegions(chosen, other);
  return true;
}

std::function<void()>& boreholeSectionSelectAll() {
  static std::function<void()> selectAll;
  return selectAll;
}

std::function<bool()>& boreholeSectionsExist() {
  static std::function<bool()> exist;
  return exist;
}

// Offered while the project holds any data: without a select tool the command itself says to
// choose one. The 2D grid's node tool has nothing to select all of, nor the borehole section
// tool while there are no sections.
bool selectAllOffered() {
  if (!daAnyDataExists()) return false;
  const int tool = tnGetCurrentTool();
  if (tool == kToolSelect2DGridNode) return false;
  return tool != kToolSelectBoreholeXSects || (boreholeSectionsExist() && boreholeSectionsExist()());
}

// The GIS tools select their features on the map's own terms, never by a drawn polygon.
bool selectWithPolyOffered() {
  const int tool = tnGetCurrentTool();
  const bool gisTool = tool == kToolGisIdentify || tool == kToolGisSelectFeatures || tool == kToolGisSelectElements;
  return !gisTool && selectAllOffered();
}

// Select All of the mesh, grid, borehole, solid and section tools; false for other tools.
std::map<int, std::function<void()>>& toolSelectAlls() {
  static std::map<int, std::function<void()>> selectAlls;
  return selectAlls;
}

bool selectAllOfModelKind(int tool) {
  switch (tool) {
    case kToolSelectBoreholes:
      seSelectAllBoreholes();
      return true;
    case kToolSelectSegments:
      seSelectAllBhRegions();
      return true;
    case kToolSelectContacts:
      seSelectAllInterfaces();
      return true;
    case kToolSelectBoreholeXSects:
      if (boreholeSectionSelectAll()) boreholeSectionSelectAll()();
      return true;
    case kToolSelectSolids:
      seSelectAllSolids();
      return true;
    case kToolSelectSolidXSections:
    case kToolSelectMeshXSections:
      seSelectAllXSections();
      return true;
    case kToolSelect2DMeshNodes:
    case kToolSelect3DMeshNodes:
      seSelectAllMeshNodes();
      return true;
    case kToolSelect2DMeshElements:
    case kToolSelect3DMeshElements:
      seSelectAllMeshElements();
      return true;
    case kToolSelect2DGridCells:
    case kToolSelect2DGridI:
    case kToolSelect2DGridJ:
      seSelectAll2DGridCells();
      return true;
    case kToolSelect3DMeshBoundaryNodes:
      seSelectAllBoundaryNodes();
      return true;
    case kToolSelect3DMeshBoundaryFaces:
      seSelectAllBoundaryFaces();
      return true;
    case kToolSelect3DMeshMaterialZones:
    case kToolSelect3DGridMaterialZones:
      seSelectAllMaterialZones();
      return true;
    case kToolSelect3DMeshWells:
      seSelectAllWells();
      return true;
    case kToolSelect3DGridCells:
    case kToolSelect3DGridI:
    case kToolSelect3DGridJ:
    case kToolSelect3DGridK:
      // Every cell, in an ortho view too: the other slices' cells are the grid's as well.
      seSelectAllGridCells(false);
      return true;
    case kToolSelect3DGridNode:
      seSelectAll3DGridNodes(false);
      return true;
    case kToolSelectGridFrame:  // the frame is picked alone: nothing to add
      return true;
    default:
      if (const auto it = toolSelectAlls().find(tool); it != toolSelectAlls().end()) {
        it->second();
        return true;
      }
      return false;
  }
}

struct FeatureDeletion {
  std::function<bool()> canDelete;
  std::function<void()> deleteSelected;
};

FeatureDeletion& featureDeletion() {
  static FeatureDeletion deletion;
  return deletion;
}

FeatureDeletion& boreholeSectionDeletion() {
  static FeatureDeletion deletion;
  return deletion;
}


bool boreholeSectionsToDelete() {
  const FeatureDeletion& d = boreholeSectionDeletion();
  return tnGetSelectionTool() == kToolSelectBoreholeXSects && d.canDelete && d.canDelete();
}

bool featuresSelected() { return featureDeletion().canDelete && featureDeletion().canDelete(); }

std::function<void()>& drawingDeletion() {
  static std::function<void()> deletion;
  return deletion;
}

// "Create Line" to "Select Drawing Objects".
bool isDrawingTool(int tool) { return tool >= kToolCreateLine && tool <= kToolSelectDrawingObjects; }

bool hasSelectedDrawingObjects() {
  for (seDrawingKind kind : {seDrawingKind::Line, seDrawingKind::Vertex, seDrawingKind::Shape, seDrawingKind::Text})
    if (seSelectedDrawingObjects(kind).Count() > 0) return true;
  return false;
}

// Under a drawing tool Delete takes the selected drawing objects.
bool drawingObjectsToDelete() {
  return isDrawingTool(tnGetSelectionTool()) && drawingDeletion() && hasSelectedDrawingObjects();
}

}  // namespace

void seSetDrawingSelectionDeletion(std::function<void()> deleteSelected) {
  drawingDeletion() = std::move(deleteSelected);
}

void seSetFeatureSelectionDeletion(std::function<bool()> canDelete, std::function<void()> deleteSelected) {
  featureDeletion() = {std::move(canDelete), std::move(deleteSelected)};
}

void seSetBoreholeXSectDeletion(std::function<bool()> canDelete, std::function<void()> deleteSelected) {
  boreholeSectionDeletion() = {std::move(canDelete), std::move(deleteSelected)};
}

void seSetBoreholeXSectSelectAll(std::function<bool()> exist, std::function<void()> selectAll) {
  boreholeSectionsExist() = std::move(exist);
  boreholeSectionSelectAll() = std::move(selectAll);
}

namespace {

std::map<int, FeatureDeletion>& toolDeletions() {
  static std::map<int, FeatureDeletion> deletions;
  return deletions;
}

}  // namespace

void seSetToolSelectionDeletion(int tool, std::function<bool()> canDelete, std::function<void()> deleteSelected) {
  toolDeletions()[tool] = {std::move(canDelete), std::move(deleteSelected)};
}

namespace {

// Picked alone or with the map's objects, the frame is deleted beside what the tool deletes.
bool gridFrameSelected() {
  const gridframerec* frame = gdGetGridFrame();
  return frame && frame->selected && ptGetGridFrameItem();
}

}  // namespace

bool seCanDeleteSelection() {
  // Pan, Zoom and Rotate keep the selection, so Delete takes what the tool before them selected.
  if (gridFrameSelected()) return true;
  const int tool = tnGetSelectionTool();
  if (deletesTinVertices(tool) || deletesScatterPoints(tool)) return !seSelectedVertices().empty();
  if (tool == kToolSelectTriangles) return !seSelectedTriangles().empty();
  if (tool == kToolSelectTinsId) return !seSelectedTins().empty();
  if (isScatterSetTool(tool)) return seCountSelectedScatterSets(scGetScatterList(scatterKindOf(tool))) > 0;
  if (tool == kToolSelectBoreholes) return !seSelectedBoreholes().empty();
  if (tool == kToolSelectSegments) return !seSelectedBhRegions().empty();
  if (tool == kToolSelectContacts) return seCountSelectedInterfaces() > 0;
  if (tool == kToolSelectBoreholeXSects) return boreholeSectionsToDelete();
  if (tool == kToolSelect2DMeshNodes) return !seSelectedMeshNodes(me2DMesh()).empty();
  if (tool == kToolSelect3DMeshNodes) return !seSelectedMeshNodes(me3DMesh()).empty();
  if (tool == kToolSelect2DMeshElements) return seCountSelectedElements(me2DMesh().elements) > 0;
  if (tool == kToolSelectSolids) return seCountSelectedSolids() > 0;
  if (isXSectionTool(tool)) return !seSelectedXSects().empty();
  if (tool == kToolSelect3DMeshElements) return seCountSelected3DMeshElements() > 0;
  if (tool == kToolSelect3DMeshMaterialZones) return any3DMeshZoneSelected();
  if (const auto it = toolDeletions().find(tool); it != toolDeletions().end()) return it->second.canDelete();
  if (drawingObjectsToDelete()) return true;
  return featuresSelected();
}

namespace {

constexpr char kNodeDataSetLoss[] = "Deleting a node will delete all data sets.";

std::function<void()>& flowObservationFilesDeletion() {
  static std::function<void()> deletion;
  return deletion;
}

void deleteFlowObservationFiles() {
  if (flowObservationFilesDeletion()) flowObservationFilesDeletion()();
}

// Deleting vertices takes the TIN's datasets with them; asked only when more than the elevations exist.
bool confirmTinDataSetLoss(const tinrec& tin) {
  if (tin.vertices.scalars.count() + tin.vertices.vectors.count() <= 1) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "Deleting a vertex will delete all data sets.", &ok);
  return ok;
}

// Labels placed on a TIN's contours may sit on vertices or triangles that are gone; only these
// deletions let them go, so labels survive the deletion of any other kind of object.
void dropTinContours() {
  cnFreeAllTinContourLabels();
  cnFreeAllTinContourLists();
}

}  // namespace

void seSetFlowObservationFilesDeletion(std::function<void()> deletion) {
  flowObservationFilesDeletion() = std::move(deletion);
}

void gnDeleteSelection() {
  if (!seCanDeleteSelection()) {
    ouBeep();
    return;
  }
  if (prefsrec().general.confirmDeletions) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Are you sure you want to delete the selected item(s)?", &ok);
    if (!ok) return;
  }
  EWaitCursor wait;
  wait.Begin();
  // A frame chosen together with polygons stays: the polygons are what the user meant.
  const bool deleteFrame = gridFrameSelected() && seCountSelectedFeaturePolys() == 0;
  const int tool = tnGetSelectionTool();
  tinrec* tin = tnGetActiveTin();
  // Vertices and nodes that go leave their object's elevation dataset out of step with it.
  bool elevationsStale = false;
  if (deletesTinVertices(tool) && tin) {
    if (!confirmTinDataSetLoss(*tin)) return seUnselectAll();
    etDeleteSelectedVertices(*tin, true);
    dropTinContours();
    elevationsStale = true;
  } else if (tool == kToolSelectTriangles && tin) {
    etDeleteSelectedTriangles(*tin);
    dropTinContours();
  } else if (tool == kToolSelectTinsId)
    tnDeleteSelectedTins();
  else if (deletesScatterPoints(tool))
    deleteSelectedScatterPoints(scatterKindOf(tool));
  else if (isScatterSetTool(tool))
    scDeleteSelectedScatterSets(scGetScatterList(scatterKindOf(tool)));
  else if (tool == kToolSelectBoreholes) {
    if (!deleteSelectedBoreholes()) return seUnselectAll();
  } else if (tool == kToolSelectSegments || tool == kToolSelectContacts) {
    if (!deleteSelectedContactsOrRegions(tool == kToolSelectSegments)) return seUnselectAll();
  } else if (tool == kToolSelectBoreholeXSects)
    boreholeSectionDeletion().deleteSelected();
  else if (tool == kToolSelect2DMeshNodes) {
    if (!meConfirmDataSetLoss(me2DMesh(), kNodeDataSetLoss)) return seUnselectAll();
    meDelete2DNodes(prefsrec().mesh2d.retriangulateWhenDeleting, true);
    elevationsStale = true;
  } else if (tool == kToolSelect3DMeshNodes) {
    if (!meConfirmDataSetLoss(me3DMesh(), kNodeDataSetLoss)) return seUnselectAll();
    meDelete3DNodes();
    deleteFlowObservationFiles();
    elevationsStale = true;
  }
  else if (tool == kToolSelect2DMeshElements) {
    deleteSelected2DElements();
    elevationsStale = true;  // midside nodes may have gone with them
  }
  else if (tool == kToolSelectSolids)
    soDeleteSelectedSolids();
  else if (isXSectionTool(tool))
    xsDeleteSelectedXSections();
  else if (tool == kToolSelect3DMeshElements) {
    deleteSelected3DElements();
    deleteFlowObservationFiles();
  } else if (tool == kToolSelect3DMeshMaterialZones) {
    deleteSelected3DZones();
    deleteFlowObservationFiles();
  }
  else if (toolDeletions().count(tool)) {
    toolDeletions()[tool].deleteSelected();
    // Boundary conditions and wells of the 3D mesh feed the flow observations.
    if (tool == kToolSelect3DMeshBoundaryNodes || tool == kToolSelect3DMeshBoundaryFaces ||
        tool == kToolSelect3DMeshWells)
      deleteFlowObservationFiles();
  }
  else if (drawingObjectsToDelete())
    drawingDeletion()();
  else if (featuresSelected())
    featureDeletion().deleteSelected();
  if (deleteFrame) {
    ETreeItem* item = ptGetGridFrameItem();
    ptDeleteItemAndObject(item, false);
  }
  if (elevationsStale) fnUpdateElevationFunctions();
  // What a deletion left selected (a refused contact, particles of other sets) is let go as well.
  seUnselectAll();
  setProjectModifiedFlags(0x1, 1);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
}

void seSelectAllByTool() {
  const int tool = tnGetCurrentTool();
  tinrec* tin = tnGetActiveTin();
  const bool tinShown = tin && (tin->flags & TIN_VISIBLE);
  if (tool == kToolSelectVertices || tool == kToolSelectTriangles) {
    if (!tinShown)
      ouBeep();
    else if (tool == kToolSelectVertices)
      seSelectAllVertices(tin->vertices);
    else
      seSelectAllTriangles();
  } else if (isScatterPointTool(tool)) {
    if (scatterrec* set = scGetScatterList(scatterKindOf(tool)).active) seSelectAllVertices(set->points);
  } else if (tool == kToolSelectTinsId) {
    seSelectAllTins();
  } else if (isScatterSetTool(tool)) {
    seSelectAllScatterSets(scGetScatterList(scatterKindOf(tool)));
  } else if (tool == kToolSelect1DMeshNodes) {
    seSelectAll1DMeshNodes();
  } else if (tool == kToolSelect1DMeshElements) {
    seSelectAll1DMeshElements();
  } else if (!selectAllOfModelKind(tool)) {
    utMessage(MSG_WARNING, "You must choose one of the select tools first");
    return;
  }
  drFlush();
  // Outside a tool the window may not be current for drawing: the redraw shows every highlight.
  drRequestRedraw(0);
  ewUpdateXYZFBar();
}

namespace {

// The solid, cross-section, mesh and grid kinds of Select With Poly; false for other tools.
bool selectMeshOrGridInPoly(int tool, const IntPoint2d* screen, int count) {
  switch (tool) {
    case kToolSelectSolids:
      seSelectSolidsInPoly(screen, count);
      return true;
    case kToolSelectSolidXSections:
    case kToolSelectMeshXSections:
    case kToolSelectGridXSections:
      seSelectXSectionsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DMeshBoundaryNodes:
      // Only nodes that are drawn can be meant by the polygon.
      if (!me3DMesh().boundaryNodes || !mdGet3DMeshDispOpts().node.IsOn())
        ouBeep();
      else
        seSelectBoundaryNodesInPoly(screen, count);
      return true;
    case kToolSelectGridFrame:  // the frame is picked alone
      return true;
    case kToolSelect2DMeshNodes:
    case kToolSelect3DMeshNodes:
      seSelectMeshNodesInPoly(nullptr, screen, count);
      return true;
    case kToolSelect2DMeshElements:
      seSelect2DMeshElementsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DMeshElements:
      seSelect3DMeshElementsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DMeshBoundaryFaces:
      // Under a drawn shell the faces do not show.
      if (!me3DMesh().boundaryFaces || mdGet3DMeshDispOpts().meshShell.IsOn())
        ouBeep();
      else
        seSelectBoundaryFacesInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DMeshMaterialZones:
    case kToolSelect3DGridMaterialZones:
      seSelectMaterialZonesInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DMeshWells:
      seSelectWellsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect2DGridCells:
      seSelect2DGridCellsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect2DGridI:
      seSelect2DGridRowsInPoly(screen, count);
      return true;
    case kToolSelect2DGridJ:
      seSelect2DGridColumnsInPoly(screen, count);
      return true;
    case kToolSelect3DGridCells:
      // As for a click: a grid changed since its elevation dataset was made gets it made again first.
      geRefreshGridElevations(false);
      seSelectGridCellsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect3DGridI:
    case kToolSelect3DGridJ:
    case kToolSelect3DGridK:
      seSelectGridLinesInPoly(tool - kToolSelect3DGridI, nullptr, screen, count);
      return true;
    case kToolSelect3DGridNode:
      geRefreshGridElevations(false);
      seSelect3DGridNodesInPoly(screen, count);
      return true;
    case kToolSelect1DMeshNodes:
      seSelect1DMeshNodesInPoly(nullptr, screen, count);
      return true;
    case kToolSelect1DMeshElements:
      seSelect1DMeshElementsInPoly(nullptr, screen, count);
      return true;
    case kToolSelect1DMeshBranches:
      seSelect1DMeshBranchesInPoly(nullptr, screen, count);
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

using PolySelection = std::function<void(const IntPoint2d* polygon, int count)>;

std::map<int, PolySelection>& polySelections() {
  static std::map<int, PolySelection> selections;
  return selections;
}

}  // namespace

void seSetPolySelection(int tool, std::function<void(const IntPoint2d* polygon, int count)> select) {
  polySelections()[tool] = std::move(select);
}

void seSetToolSelectAll(int tool, std::function<void()> selectAll) { toolSelectAlls()[tool] = std::move(selectAll); }

bool seSelectInScreenPolyByTool(int tool, const IntPoint2d* points, int count) {
  EWaitCursor wait;
  wait.Begin();
  if (tool == kToolSelectVertices || isScatterPointTool(tool)) {
    if (vertexlistrec* list = seGetCurrentVertexList()) seSelectVerticesInPoly(*list, nullptr, points, count);
  } else if (tool == kToolSelectTriangles) {
    const tinrec* tin = tnGetActiveTin();
    if (!tin || !(tin->flags & TIN_VISIBLE))
      ouBeep();
    else
      seSelectTrianglesInPoly(nullptr, points, count);
  } else if (tool == kToolSelectTinsId) {
    seSelectTinsInPoly(nullptr, points, count);
  } else if (isScatterSetTool(tool)) {
    seSelectScatterSetsInPoly(scGetScatterList(scatterKindOf(tool)), nullptr, points, count);
  } else if (tool == kToolSelectBoreholes) {
    seSelectBoreholesInPoly(nullptr, points, count);
  } else if (tool == kToolSelectSegments) {
    seSelectBhRegionsInPoly(nullptr, points, count);
  } else if (tool == kToolSelectContacts) {
    seSelectInterfacesInPoly(nullptr, points, count);
  } else if (const auto module = polySelections().find(tool); module != polySelections().end()) {
    module->second(points, count);
  } else {
    return selectMeshOrGridInPoly(tool, points, count);
  }
  return true;
}

void seSelectWithPolyByTool() {
  std::vector<IntPoint2d> points;
  drSetCurrentGraphicsWindow(0, -1);
  // Escape hands back the vertices clicked so far: only a polygon ended by the user selects.
  if (drTrackRubberPolyline(&points, 1, edNotifyCursorMoved) != 1 || points.empty()) return;
  if (!seSelectInScreenPolyByTool(tnGetCurrentTool(), points.data(), static_cast<int>(points.size()))) {
    utMessage(MSG_WARNING, "Polygon selection for this tool is not available.");
    return;
  }
  drFlush();
  drRequestRedraw(0);
  ewUpdateXYZFBar();
}

namespace {

std::function<int()>& elementAttributesEditor() {
  static std::function<int()> editor;
  return editor;
}

std::function<void()>& drawingAttributesEditor() {
  static std::function<void()> editor;
  return editor;
}


struct MapAttributesBranch {
  std::function<bool()> applies;
  std::function<void()> editor;
};

MapAttributesBranch& mapAttributes() {
  static MapAttributesBranch branch;
  return branch;
}

struct ToolAttributesRow {
  std::function<bool()> applies;
  std::function<bool()> editor;
};

// The tools of modules above this layer whose selection has properties of the module's.
std::map<int, ToolAttributesRow>& toolAttributes() {
  static std::map<int, ToolAttributesRow> rows;
  return rows;
}

const ToolAttributesRow* toolAttributesOf(int tool) {
  const auto found = toolAttributes().find(tool);
  return found == toolAttributes().end() ? nullptr : &found->second;
}

// The map answers for every tool that has no properties of its own.
bool mapAttributesApply() { return mapAttributes().applies && mapAttributes().applies(); }

bool isMeshElementTool(int tool) { return tool == kToolSelect2DMeshElements || tool == kToolSelect3DMeshElements; }
bool is2DGridCellTool(int tool) {
  return tool == kToolSelect2DGridCells || tool == kToolSelect2DGridI || tool == kToolSelect2DGridJ;
}

// Only the active set's properties open: the sheet shows the active set's datasets.
bool editSelectedScatterSet(scatterlisttype& list) {
  const int selected = seCountSelectedScatterSets(list);
  if (selected > 1) {
    utMessage(MSG_WARNING, std::string("You must select only one scatter set to change the") + " properties.");
    return false;
  }
  if (selected == 0 || !list.active || !list.active->selected) return false;
  return scShowScatterSetProperties(list.active), true;
}

}  // namespace

void seSetElementAttributesEditor(std::function<int()> editor) { elementAttributesEditor() = std::move(editor); }
void seSetMapAttributesEditor(std::function<bool()> applies, std::function<void()> editor) {
  mapAttributes() = {std::move(applies), std::move(editor)};
}
void seSetDrawingAttributesEditor(std::function<void()> editor) { drawingAttributesEditor() = std::move(editor); }

void seSetToolAttributesEditor(int tool, std::function<bool()> applies, std::function<bool()> editor) {
  toolAttributes()[tool] = {std::move(applies), std::move(editor)};
}

bool seHasSelectionProperties() {
  const int tool = tnGetCurrentTool();
  if (const ToolAttributesRow* row = toolAttributesOf(tool); row && row->applies()) return true;
  // The element and cell tools offer their dialog even with nothing selected: Properties then says why not.
  if (isMeshElementTool(tool) || is2DGridCellTool(tool)) return elementAttributesEditor() != nullptr;
  if (isDrawingTool(tool) && drawingAttributesEditor() && hasSelectedDrawingObjects()) return true;
  if (isScatterSetTool(tool)) return seCountSelectedScatterSets(scGetScatterList(scatterKindOf(tool))) > 0;
  return isScatterPointTool(tool) || mapAttributesApply();
}

bool gnEditSelectionAttributes(bool fromTree) {
  // From the explorer the first selected item decides; only a TIN item is handled, by the TIN row.
  if (fromTree) {
    std::vector<ETreeItem*> items;
    ptGetSelectedItems(items);
    if (items.empty() || items.front()->GetKind() != TI_TIN) return false;
  }
  const int tool = fromTree ? kToolSelectTinsId : tnGetCurrentTool();
  // A module's row that does not apply leaves the tool to the rows below (Select Objects to the map).
  if (const ToolAttributesRow* row = toolAttributesOf(tool); row && row->applies()) return row->editor();
  if ((isMeshElementTool(tool) || is2DGridCellTool(tool)) && elementAttributesEditor()) {
    const bool selected =
        is2DGridCellTool(tool)
            ? seCountSelected2DGridCells() > 0
            : seCountSelectedElements((tool == kToolSelect2DMeshElements ? me2DMesh() : me3DMesh()).elements) > 0;
    if (!selected) {
      utMessage(MSG_WARNING, is2DGridCellTool(tool) ? kNoGridCellSelected : kNoMeshElementSelected);
      return false;
    }
    // Whichever thread asks, the dialog runs on the UI thread.
    ouCallInGuiThread([] { return elementAttributesEditor()(); });
    return true;
  }
  if (isDrawingTool(tool) && drawingAttributesEditor() && hasSelectedDrawingObjects()) {
    drawingAttributesEditor()();
    return true;
  }
  if (isScatterSetTool(tool)) return editSelectedScatterSet(scGetScatterList(scatterKindOf(tool)));
  if (!isScatterPointTool(tool)) {
    if (!mapAttributesApply()) return false;
    mapAttributes().editor();
    return true;
  }
  const std::vector<vertexrec*> points = seSelectedVertices();
  if (points.empty()) {
    utMessage(MSG_WARNING, "You must first select a scatter point in order to change its attributes.");
    return false;
  }
  if (points.size() > 1) {
    utMessage(MSG_WARNING, "You must select only one scatter point to change the attributes.");
    return false;
  }
  if (!scEditScatterPointProperties(points, scatterKindOf(tool))) return true;
  seClearSelectedVertices(true);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
  ewUpdateXYZFBar();
  return true;
}

void seSelectBoundaryTrianglesOf(tinrec& tin) {
  tnSetCurrentTool(kToolSelectTriangles);
  seSelectBoundaryTriangles(0, prefsrec().tins.minLengthRatio, &tin.triangles);
  ewUpdateXYZFBar();
}

void edInstallEditCommands() {
  cmSetCommandHandler(CMD_DELETE, gnDeleteSelection);
  cmSetEnableRule(CMD_DELETE, seCanDeleteSelection);
  cmSetCommandHandler(CMD_SELECT_ALL, seSelectAllByTool);
  cmSetEnableRule(CMD_SELECT_ALL, selectAllOffered);
  cmSetCommandHandler(CMD_SELECT_WITH_POLY, seSelectWithPolyByTool);
  // Offered as Select All is but for the GIS tools; Unselect All while anything is selected.
  cmSetEnableRule(CMD_SELECT_WITH_POLY, selectWithPolyOffered);
  cmSetEnableRule(CMD_UNSELECT_ALL, seAnythingSelected);
  cmSetCommandHandler(CMD_UNSELECT_ALL, [] {
    seUnselectAll();
    ewUpdateXYZFBar();
  });
  edInstallMeshSelectionCommands();
}
