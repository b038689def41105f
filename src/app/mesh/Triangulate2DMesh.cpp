#include "app/mesh/Triangulate2DMesh.h"

#include <string>

#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSetLifecycle.h"
#include "data/NodeShift.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshTriangulator.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSmallNodeSet = 20;
constexpr int kCreateQuadraticTriangleTool = 33797;

bool anySelected(const nodelistrec& nodes) {
  for (const noderec* n = nodes.first.get(); n; n = n->next.get())
    if (n->flags & NODE_SELECTED) return true;
  return false;
}

// The nodes to triangulate move into the work list (each to its head): the selected ones, else all
// but midside nodes.
void chooseNodes(meshrec& mesh, nodelistrec& work) {
  const bool selectedOnly = anySelected(mesh.nodes);
  for (noderec* n = mesh.nodes.first.get(); n;) {
    noderec* next = n->next.get();
    const bool chosen = !(n->flags & NODE_MIDSIDE) && (!selectedOnly || (n->flags & NODE_SELECTED));
    if (chosen) noMoveNodeToList(n, &mesh.nodes, &work);
    n = next;
  }
}

bool allOnOneLine(const nodelistrec& nodes) {
  const noderec* a = nodes.first.get();
  const noderec* b = a ? a->next.get() : nullptr;
  for (; b; b = b->next.get())
    if (!(b->x == a->x && b->y == a->y)) break;
  if (!b) return true;
  for (const noderec* n = nodes.first.get(); n; n = n->next.get())
    if (!mePointOnLine({a->x, a->y, 0}, {b->x, b->y, 0}, {n->x, n->y, 0})) return false;
  return true;
}

bool anyUsed(const nodelistrec& nodes) {
  for (const noderec* n = nodes.first.get(); n; n = n->next.get())
    if (n->elementUses) return true;
  return false;
}

void deleteElementsUsing(meshrec& mesh, const nodelistrec& nodes) {
  for (const noderec* n = nodes.first.get(); n; n = n->next.get())
    while (n->elementUses) {
      elementrec* e = n->elementUses->element;
      elDeleteElementAndFreeNodes(&mesh.nodes, &mesh.elements, &e);
    }
}

// Shifts the nodes by the centre of their box (sign -1) or back (+1), for accurate circumcircles.
// The nodes go back behind the mesh's own; the elements made join the mesh's.
void returnWork(meshrec& mesh, nodelistrec& work, elementlisttype& elements) {
  noAppendNodeList(&mesh.nodes, &work);
  elAppendElementList(&mesh.elements, &elements);
}

void finishIds(meshrec& mesh) {
  mesh.UpdateIds();
  const int duplicates = meGetDuplicateNodeCount();
  if (duplicates != 0) utMessage(MSG_INFO, "Number of duplicate nodes removed = " + std::to_string(duplicates));
}

}  // namespace

void meTriangulate2DMesh() {
  meshrec& mesh = me2DMesh();
  nodelistrec work;
  elementlisttype made;
  meResetDuplicateNodeCount();
  chooseNodes(mesh, work);

  if (work.numNodes < 3) {
    returnWork(mesh, work, made);
    utMessage(MSG_WARNING, "Not enough nodes to triangulate");
    return finishIds(mesh);
  }
  if (work.numNodes < kSmallNodeSet && allOnOneLine(work)) {
    returnWork(mesh, work, made);
    utMessage(MSG_WARNING, "Error: the three nodes are colinear.");
    return finishIds(mesh);
  }
  if (mesh.elements.head && anyUsed(work)) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Retriangulating will delete existing elements.  Continue???", &ok);
    if (!ok) {
      returnWork(mesh, work, made);
      return finishIds(mesh);
    }
  }

  fnDeleteFunctionList(mesh.nodes.scalarDataSets);
  fnDeleteFunctionList(mesh.nodes.vectorDataSets);
  fnDeleteFunctionList(mesh.elementDataSets);
  meForgetRememberedHandle();
  deleteElementsUsing(mesh, work);

  {
    EWaitCursor busy;
    busy.Begin();
    double centre[3];
    gmNormalizeNodePointsAboutRangeAverage(&work, true, centre);
    // A cancelled or failed run leaves no elements and every node in the work list.
    if (work.numNodes < kSmallNodeSet)
      meiTriangulateSmallNodeSet(work, made);
    else
      meiTriangulateInEnclosingTriangle(made, work);
    gmNormalizeNodePointsAboutRangeAverage(&work, false, centre);
  }
  std::vector<elementrec*> triangles;
  for (elementrec* e = made.head; e; e = e->next) triangles.push_back(e);
  returnWork(mesh, work, made);
  // Selections are flags, so they are cleared once the chosen nodes are back in the mesh.
  seUnselectAll(true);
  // With the quadratic triangle tool current the new triangles get their midside nodes.
  if (tnGetCurrentTool() == kCreateQuadraticTriangleTool) meConvertElementsToQuadratic(mesh.nodes, triangles);
  if (!triangles.empty()) mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, mlGetDefaultMaterialId());
  mesh.cellDisplay = false;
  mesh.FreeNormalKeys();
  mdSet2DMeshDispAttsChanged(true);
  setProjectModifiedFlags(0x1, 1);
  mesh.GetTreeItem();
  noBuildNodeElevationFunction(&mesh);
  // The chosen nodes' old elements are gone whether or not the new ones were made.
  drRequestRedraw(0);
  finishIds(mesh);
}
