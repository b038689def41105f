/*
 * Turns the selected polygons of the active coverage into a finite element mesh.
 * meiMapPolygonsToMesh records the selection as marks and wraps the run in its set-up and
 * restoring steps; meiMeshMarkedPolygons does the work between. Each marked polygon is meshed in a
 * scratch mesh of its own, moved into a gathered mesh, and the gathered result joins the target
 * mesh by the insertion mode. Merging, clean-up and renumbering follow once everything is in the
 * target. The marks are file state shared by these steps, so runs can't be nested.
 */
#include "map/meshgen/MapToMesh.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/items/DataSetItems.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/DuplicateNodes.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshRenumbering.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/FeaturePatches.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/OldMeshInsertion.h"
#include "map/meshgen/PolygonTessellation.h"
#include "map/meshgen/RefinePointLoops.h"
#include "map/meshgen/SizeRedistribution.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Stays null until a dialog is registered; a prompting run then goes ahead without asking.
MapMeshOptionsDialog optionsDialog = nullptr;
int insertionMode = MESH_INSERT_ADD;
// Bit i belongs to polygon i of polygonsOf, so the coverage's polygon list must keep its order and
// length during a run. Outside a run the marks are empty and the count is 0.
std::vector<bool> markedBits;
int markedCount = 0;

std::vector<fpolyrec*> polygonsOf(coveragerec* coverage) {
  std::vector<fpolyrec*> list;
  if (coverage)
    for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
      if (p->outside) list.push_back(p);
  return list;
}

void moveScratchInto(meshrec& scratch, meshrec& gathered, int material, int& runningNodeId) {
  for (elementrec* e = scratch.elements.head; e; e = e->next) e->material = material;
  // The counter runs on across polygons: if the first leaves 100 nodes, the second starts at 101,
  // so ids stay distinct in the gathered mesh.
  for (noderec* n = scratch.nodes.first.get(); n; n = n->next.get()) n->id = ++runningNodeId;
  elAppendElementList(&gathered.elements, &scratch.elements);
  noAppendNodeList(&gathered.nodes, &scratch.nodes);
}

void deleteUnusedNodes(meshrec& mesh) {
  // Collected first and deleted afterwards, so the walk never steps on from a node that is already
  // gone.
  std::vector<noderec*> unused;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (!n->elementUses) unused.push_back(n);
  meDeleteMeshNodes(mesh, unused);
}

// Merging the nodes nearer than the duplicate tolerance (an interior arc's node beside a boundary
// node) collapses the triangles between them: a triangle that repeats a node has no area and goes.
void deleteCollapsedTriangles(meshrec& mesh) {
  for (elementrec* e = mesh.elements.head; e;) {
    // Read before the element may be deleted.
    elementrec* next = e->next;
    if (e->numNodes == 3 && (e->nodes[0] == e->nodes[1] || e->nodes[1] == e->nodes[2] || e->nodes[2] == e->nodes[0]))
      meDeleteElementAndOrphanNodes(mesh, e);
    e = next;
  }
}

// The mesh joins the explorer and is drawn anew; its node elevations are built from the new nodes.
void finishMesh(meshrec& mesh) {
  // A quiet run skips all of this, the elevation mark included.
  if (myiGetQuietFlag()) return;
  mesh.GetTreeItem();
  mesh.nodes.elevationPending = true;
  mdSet2DMeshDispAttsChanged(true);
}

// New nodes go into the triangulation and deletions retriangulate while the run lasts.
class ForcedPreferences {
 public:
  // The old values are saved in the initializers, before the body overwrites them. The destructor
  // puts them back on each way out of the run, including the early returns.
  ForcedPreferences()
      : insert_(prefsrec().mesh2d.insertNodesIntoTriangulation), retriangulate_(prefsrec().tins.retriangulateWhenDeleting) {
    prefsrec().mesh2d.insertNodesIntoTriangulation = true;
    prefsrec().tins.retriangulateWhenDeleting = true;
  }
  ~ForcedPreferences() {
    prefsrec().mesh2d.insertNodesIntoTriangulation = insert_;
    prefsrec().tins.retriangulateWhenDeleting = retriangulate_;
  }
  ForcedPreferences(const ForcedPreferences&) = delete;
  ForcedPreferences& operator=(const ForcedPreferences&) = delete;

 private:
  bool insert_, retriangulate_;
};

// Once meshing has begun, the status bar is cleared however the run ends: an Escape part-way must
// not leave the text of the step it stopped.
class StatusTextClearing {
 public:
  StatusTextClearing() = default;
  ~StatusTextClearing() { userInterface().clearStatusBarMessage(); }
  StatusTextClearing(const StatusTextClearing&) = delete;
  StatusTextClearing& operator=(const StatusTextClearing&) = delete;
};

}  // namespace

void meiSetMapMeshOptionsDialog(MapMeshOptionsDialog dialog) { optionsDialog = dialog; }

void meiSetInsertionMode(int mode) { insertionMode = mode; }
int meiGetInsertionMode() { return insertionMode; }

bool meiShowPolygonSteps() { return !myiGetQuietFlag() && markedCount < 5; }

void meiSetPolygonNodeTolerance() {
  if (coveragerec* coverage = feGetActiveCoverage())
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->workFlags = 0;
  // The box starts inverted, so the first point sets all four limits and a box that is still
  // inverted at the end means nothing was selected.
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (fpolyrec* p : polygonsOf(feGetActiveCoverage())) {
    if (!p->selected) continue;
    std::vector<const farcsiderec*> heads{p->outside};
    for (const finsidelooprec* hole = p->insideLoops; hole; hole = hole->next) heads.push_back(hole->sides);
    for (const farcsiderec* head : heads)
      for (const farcsiderec* side = head; side; side = side->next) {
        const farcrec* arc = side->arc;
        const auto take = [&](const fpointrec* q) {
          xmin = std::min(xmin, q->x), xmax = std::max(xmax, q->x), ymin = std::min(ymin, q->y), ymax = std::max(ymax, q->y);
        };
        take(arc->startNode);
        take(arc->endNode);
        for (const fvertexlink* v = arc->vertices; v; v = v->next) take(v->vertex);
      }
  }
  // With no selected polygon the previous merge tolerance stays in force. The extent comes from
  // the selected polygons alone, so the selection must still be set when this is called.
  if (xmin <= xmax) noSetMergeTolerance(xmin, ymin, xmax, ymax);
}

bool meiMeshOnePolygon(fpolyrec* polygon, int& runningNodeId, meshrec& gathered, meshrec& mesh) {
  // A mesh of its own keeps a failed polygon's partial result out of the gathered mesh: it is
  // dropped on return. It also keeps fpAddNodeIfNew from joining nodes of different polygons at
  // this stage.
  meshrec scratch(3);
  if (meiShowPolygonSteps()) userInterface().setStatusBarMessage("Creating Mesh...", 1);
  const int type = polygon->props.meshType;
  bool ok = true;
  // Depends on the order of the mesh type constants. A type outside the range makes no elements
  // and still returns true.
  if (type >= MESH_PATCH && type <= MESH_PAVE_SIZED) {
    ok = type == MESH_PATCH ? meiPatchPolygon(polygon, scratch)
                            : meiTessellatePolygon(polygon, -1.0, 9, scratch, feGetActiveCoverage());
    if (ok) {
      moveScratchInto(scratch, gathered, polygon->props.materialId, runningNodeId);
      // The zone is entered in the target mesh, not in the scratch or gathered one, so it is there
      // before the elements arrive.
      mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, polygon->props.materialId);
    }
  }
  if (meiShowPolygonSteps()) userInterface().clearStatusBarMessage();
  return ok;
}

bool meiMeshMarkedPolygons(meshrec& mesh, bool redistribute) {
  coveragerec* coverage = feGetActiveCoverage();
  const std::vector<fpolyrec*> polygons = polygonsOf(coverage);
  meshrec gathered(3);
  int runningNodeId = 0;
  // Has to run before the selection is cleared below, since it measures the selected polygons.
  meiSetPolygonNodeTolerance();
  const ForcedPreferences preferences;
  if (!myiGetQuietFlag()) drRequestRedraw(0);
  seClearSelectedFeaturePoints(true);
  if (redistribute && !myiRedistributePolygonArcs()) {
    utMessage(MSG_WARNING, "Problem redistributing polygon boundaries.  Try cleaning feature objects.");
    return false;
  }
  // From here the marks say what to mesh, and the selection flag is set only on the polygon being
  // meshed.
  for (fpolyrec* p : polygons) p->selected = 0;
  if (ouEscapePressed()) return false;
  const StatusTextClearing clearing;
  // Replacing needs an old mesh; with an empty target the new elements are simply appended further
  // down.
  const bool replacing = insertionMode == MESH_INSERT_REPLACE && mesh.nodes.numNodes > 0;
  std::vector<fpolyrec*> inserted;
  for (size_t i = 0; replacing && i < polygons.size(); ++i) {
    if (markedBits[i] && polygons[i]->props.meshType != MESH_NOT_INSERTED) {
      meiCheckBoundaries(polygons[i], mesh);
      inserted.push_back(polygons[i]);
    }
    if (ouEscapePressed()) return false;
  }
  EProgress progress;
  // From five polygons on a progress bar is shown, below that the status text of
  // meiShowPolygonSteps; the two conditions exclude each other.
  const bool counting = !myiGetQuietFlag() && markedCount >= 5;
  char text[80];
  std::snprintf(text, sizeof text, "Meshing polygon %d of %d...", 1, markedCount);
  if (counting) progress.Begin(text, 0.0);
  bool escaped = false;
  int meshed = 0;
  for (size_t i = 0; i < polygons.size() && meshed < markedCount && !escaped; ++i) {
    if (!markedBits[i]) continue;
    fpolyrec* polygon = polygons[i];
    polygon->selected = 1;
    // The result isn't looked at: a polygon that fails adds nothing, and the run goes on with the
    // next.
    meiMeshOnePolygon(polygon, runningNodeId, gathered, mesh);
    polygon->selected = 0;
    ++meshed;
    if (counting && meshed < markedCount) {
      std::snprintf(text, sizeof text, "Meshing polygon %d of %d...", meshed + 1, markedCount);
      // With 5 polygons, the bar goes to 2/5 when the first is done and to 5/5 when the fourth is.
      progress.SetMessage(text);
      // The bar stands at the polygon about to be meshed, so it is full as the last one begins.
      progress.Update(static_cast<double>(meshed + 1) / markedCount);
    }
    escaped = ouEscapePressed() != 0;
  }
  progress.End();
  // Up to this point the new elements exist only in the gathered mesh, which is dropped here.
  if (escaped) return false;
  // Drops the elevations the nodes took from arcs and patches; only z is reset, the nodes' value
  // field stays.
  for (noderec* n = gathered.nodes.first.get(); n; n = n->next.get()) n->z = 0.0;
  if (replacing) {
    userInterface().setStatusBarMessage("Inserting new mesh into old...", 1);
    for (fpolyrec* polygon : inserted) {
      // The polygon boundaries are forced into the old mesh one by one before any new element is
      // inserted, as meiInsertIntoOldMesh works on all of them together.
      meiForcePolygonIntoMesh(polygon, mesh);
      if (ouEscapePressed()) return false;
    }
    if (!meiInsertIntoOldMesh(mesh, gathered.elements, inserted)) return false;
  } else {
    // The old mesh is deleted only now that the new one is complete.
    if (insertionMode == MESH_INSERT_AFTER_DELETE) meDeleteAllNodesAndElements(mesh);
    elAppendElementList(&mesh.elements, &gathered.elements);
    noAppendNodeList(&mesh.nodes, &gathered.nodes);
  }
  deleteUnusedNodes(mesh);
  // Polygons were meshed apart, so an arc between two of them has brought its nodes in twice;
  // merging joins the two meshes along it. The steps after it depend on the merge: collapsed
  // triangles only appear through it, and centroids and numbers are worked out for what is left.
  cmFindDuplicateNodes(mesh, mesh.elements, 3, true);
  deleteCollapsedTriangles(mesh);
  elComputeAllCentroids(mesh.elements.head);
  meRenumberMesh(&mesh);
  if (!myiGetQuietFlag()) fnRefreshActiveFunction(false, tnGetCurrentModule());
  return true;
}

bool meiMapPolygonsToMesh(bool prompt, bool, bool, bool redistribute, meshrec& mesh) {
  // Cancelling the dialog clears the selection and leaves the mesh as it was.
  if (prompt && optionsDialog && !optionsDialog()) {
    seUnselectAll(true);
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  meiSetMeshingFromMap(true);
  // Comes before the polygon list is taken and the marks are set, so both already reflect the
  // refine point loops.
  const bool loops = meiRefinePointLoops(true);
  const std::vector<fpolyrec*> polygons = polygonsOf(feGetActiveCoverage());
  markedBits.clear();
  markedCount = 0;
  for (const fpolyrec* p : polygons) {
    // The selection is copied because the run clears the flags; the same bits restore it at the
    // end.
    markedBits.push_back(p->selected != 0);
    markedCount += p->selected ? 1 : 0;
  }
  // On a false result, be it a redistribution problem, an Escape or a failed insertion, the target
  // mesh is emptied, whatever it held before. The steps after that run in both cases.
  const bool meshed = meiMeshMarkedPolygons(mesh, redistribute);
  if (meshed)
    finishMesh(mesh);
  else
    meDeleteAllNodesAndElements(mesh);
  // Also in quiet mode: the loops are no part of the coverage.
  if (loops) meiRefinePointLoops(false);
  meiSetMeshingFromMap(false);
  for (size_t i = 0; i < polygons.size(); ++i) polygons[i]->selected = markedBits[i] ? 1 : 0;
  // Cleared only after the selection has been restored from them.
  markedBits.clear();
  markedCount = 0;
  if (!myiGetQuietFlag()) drRequestRedraw(0);
  return meshed;
}
