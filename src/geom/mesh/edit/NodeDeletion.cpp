/*
 * Deletes selected nodes or elements and cleans up what depended on them. Both paths share one
 * sequence: the doomed elements are selected, erased from the window while they still exist,
 * deleted, and then the orphaned midside nodes go and the surviving neighbours are redrawn. A
 * node's mark carries the word "touched" from the erasing step to the last one, so nothing between
 * them may reset it. The 2D and 3D entry points add the model's reset, dataset removal and the
 * finishing of the edit.
 */
#include "geom/mesh/edit/NodeDeletion.h"

#include <utility>
#include <vector>

#include "base/progress/Progress.h"
#include "geom/mesh/edit/ElementUtilities.h"
#include "geom/mesh/edit/HoleFilling.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"

namespace {

std::vector<noderec*> selectedNodes(const meshrec& mesh, bool withMidside) {
  std::vector<noderec*> nodes;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if ((n->flags & NODE_SELECTED) && (withMidside || !(n->flags & NODE_MIDSIDE))) nodes.push_back(n);
  return nodes;
}

bool everyNodeSelected(const meshrec& mesh) {
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (!(n->flags & NODE_SELECTED)) return false;
  // An empty mesh answers false, so it does not count as wholly selected.
  return mesh.nodes.first != nullptr;
}

// Held in a function's static so that it exists whenever a model installs its reset, even during
// static initialisation.
std::function<void()>& nodeDeletionReset() {
  static std::function<void()> reset;
  return reset;
}

std::function<void()>& nodeDeletionReset2D() {
  static std::function<void()> reset;
  return reset;
}

// Only the 2D mesh is drawn while it is edited.
bool drawn(const meshrec& mesh, bool draw) { return draw && mesh.moduleKind == 3; }

// The selected elements are erased from the window and their nodes marked touched, to be drawn
// again once the elements are gone.
void eraseSelectedElements(meshrec& mesh, bool draw) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!(e->flags & ELEMENT_SELECTED)) continue;
    for (noderec* n : e->nodes)
      if (n) n->mark = 1;
    if (draw) meiEraseElement(*e, true);
  }
}

// The midside nodes left without elements go; the touched nodes that remain are drawn again.
void finishDeletion(meshrec& mesh, bool draw) {
  // Gathered before the orphans are deleted and without them, so the redraw gets no pointer to a
  // deleted node.
  std::vector<noderec*> touched;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!n->mark) continue;
    if ((n->flags & NODE_MIDSIDE) && !n->elementUses) {
      if (draw) meiEraseNodeMarker(*n);
    } else {
      touched.push_back(n);
    }
  }
  meDeleteOrphanedMidsideNodes(mesh);
  if (draw) meiRedrawTouchedNodes(touched);
}

}  // namespace

void meiDeleteNodes(meshrec& mesh, bool fillHoles, bool draw) {
  EWaitCursor busy;
  busy.Begin();
  meForgetRememberedHandle();
  draw = drawn(mesh, draw);
  if (fillHoles) {
    // The loop walks a copy of the selection, as each deletion changes the node list. Midside
    // nodes are left out here: only corner nodes have their holes filled.
    for (noderec* n : selectedNodes(mesh, false)) {
      if (ouEscapePressed()) break;
      meiDeleteNodeAndFillHole(mesh, n, draw);
    }
    meClearMeshSelections(mesh);
    return;
  }
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    // An earlier element selection is dropped, so that only elements using a selected node are
    // deleted.
    e->flags &= ~ELEMENT_SELECTED;
    for (const noderec* n : e->nodes)
      if (n && (n->flags & NODE_SELECTED)) e->flags |= ELEMENT_SELECTED;
  }
  eraseSelectedElements(mesh, draw);
  elDeleteSelectedElements(mesh, mesh.elements);
  // The nodes go after their elements, so that no element is left pointing at a deleted node.
  for (noderec* n : selectedNodes(mesh, true)) {
    if (draw) meiEraseNodeMarker(*n);
    noDeleteNode(&mesh.nodes, &n);
  }
  meClearMeshSelections(mesh);
  finishDeletion(mesh, draw);
}

void meDeleteSelectedElements(meshrec& mesh, bool draw) {
  EWaitCursor busy;
  busy.Begin();
  meForgetRememberedHandle();
  draw = drawn(mesh, draw);
  eraseSelectedElements(mesh, draw);
  elDeleteSelectedElements(mesh, mesh.elements);
  meClearMeshSelections(mesh);
  finishDeletion(mesh, draw);
}

void meDelete2DNodes(bool fillHoles, bool draw) {
  meshrec& mesh = me2DMesh();
  if (everyNodeSelected(mesh)) {
    daDelete2DMeshData();
  } else {
    // The first call fetches the stored function and tests that one is installed; the second pair
    // of brackets runs it.
    if (nodeDeletionReset2D()) nodeDeletionReset2D()();
    meiDeleteNodes(mesh, fillHoles, draw);
  }
  meDeleteMeshDataSets(mesh);
  meFinishMeshEdit(mesh);
}

void meSet2DNodeDeletionReset(std::function<void()> reset) { nodeDeletionReset2D() = std::move(reset); }

void meSet3DNodeDeletionReset(std::function<void()> reset) { nodeDeletionReset() = std::move(reset); }

void meDrop3DMeshBoundaryLists() {
  meshrec& mesh = me3DMesh();
  if (nodeDeletionReset()) nodeDeletionReset()();
  bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
}

void meDelete3DNodes() {
  meshrec& mesh = me3DMesh();
  // This runs ahead of both branches, as either one may delete nodes and elements that the
  // boundary lists name.
  meDrop3DMeshBoundaryLists();
  if (everyNodeSelected(mesh))
    daDelete3DMeshData();
  else
    meiDeleteNodes(mesh, false, false);
  meDeleteMeshDataSets(mesh);
  meFinishMeshEdit(mesh);
}
