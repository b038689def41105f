#include "geom/meshrefine/FineRefinement.h"

#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/FullSplits.h"
#include "geom/meshrefine/PassSupport.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/TransitionDriver.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// Relinks the mesh and frees the hash, whether the pass succeeded or not.
int endPass(int result, EProgress& progress) {
  mriRelink3DMesh();
  mriFreeWorldNodesHashing();
  if (result == 0) progress.Update(1.0);
  return result;
}

int refineAll(bool retainTypes) {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  meshrec& mesh = me3DMesh();
  const int count = mesh.elements.count;
  if (count > 20) progress.Begin("Mesh Refinement in Progress...", 0.01, 0.0);
  mriEmptyTransitionArray();
  if (mriHashMeshNodes() != 0) return 1;
  // Every element is replaced: the pieces are linked as they are made (a failed pass relinks all).
  noClearNodeElementLinks(&mesh.nodes);
  int done = 0;
  // New elements go to the head of the list, so walking on from each successor meets only old ones.
  for (elementrec* e = mesh.elements.head; e;) {
    elementrec* next = e->next;
    const mriElementSplit split = mriFullSplitOf(e->numNodes, retainTypes);
    if (!split) {
      if (retainTypes) progress.Update(1.0);
      mriWarnIllFormedElement(e->numNodes, retainTypes
                                               ? "Ill-formed element with %d nodes detected!!! Aborting Process!!!"
                                               : "Ill-formed element with %d nodes detected!!!  Aborting Process!!!");
      return endPass(1, progress);
    }
    if (next) mriPrefetchNodesOf(next);
    const elementrec* headBefore = mesh.elements.head;
    if (split(e, false) != 0) return endPass(1, progress);
    // Every corner stays in use by the pieces, so the element goes without its nodes' lists.
    mriLinkNewElements(mesh.elements, headBefore);
    elDeleteElement(&mesh.elements, &e);
    progress.Update(++done / static_cast<double>(count));
    e = next;
  }
  mriFreeWorldNodesHashing();
  progress.Update(1.0);
  return 0;
}

bool touchesSelection(const elementrec* e) {
  if (e->flags & ELEMENT_SELECTED) return true;
  for (const noderec* corner : e->nodes)
    for (const elementlinkrec* use = corner->elementUses; use; use = use->next)
      if (use->element->flags & ELEMENT_SELECTED) return true;
  return false;
}

// Only the corners of the selection and of its neighbours: the hash stays as small as the selection.
int enterSelectionNodes(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!touchesSelection(e)) continue;
    for (noderec* corner : e->nodes)
      if (mriEnterNodeInWorldHash(corner) != 0) return 1;
  }
  return 0;
}

bool holdsOnlyTetrahedra(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes == 5 || e->numNodes == 6 || e->numNodes == 8) return false;
  return true;
}

// Marks the element's corners, gathers the unselected elements around them and splits it.
int refineSelectedElement(elementrec* e) {
  for (noderec* corner : e->nodes) {
    corner->mark = 1;
    if (mriPutElemsAdjToNodeInTransArray(corner) != 0) return 1;
  }
  const mriElementSplit split = mriFullSplitOf(e->numNodes, mrRefinementType != 1);
  return split(e, true);
}

}  // namespace

int mriRefineAll3DElementsFine() { return refineAll(false); }

int mriRefineAll3DElementsFineAndRetainTypes() { return refineAll(true); }

int mriRefineSelected3DElementsFineAndRetainTypes() {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  meshrec& mesh = me3DMesh();
  std::vector<elementrec*> selected;
  if (!mriListElements(true, selected, "mriRefineSelected3DElementsFineAndRetainTypes")) return 1;
  if (selected.size() > 20) progress.Begin("Mesh Refinement in Progess...", 0.01, 0.0);
  mriEmptyTransitionArray();
  mriClearRefinementMarks(mesh.nodes);
  if (mriSetUpWorldNodesHashing(true) != 0) return 1;
  if (enterSelectionNodes(mesh) != 0) {
    mriFreeWorldNodesHashing();
    progress.Update(1.0);
    utOutOfMemory("mriRefineSelected3DElementsFineAndRetainTypes");
    return 1;
  }
  mriAllTetrahedraMesh = holdsOnlyTetrahedra(mesh);
  int done = 0;
  for (elementrec* e : selected) {
    // An element of no 3D shape is left as it is, still selected.
    if (!mriFullSplitOf(e->numNodes, false)) continue;
    if (refineSelectedElement(e) != 0) return endPass(1, progress);
    progress.Update(++done / static_cast<double>(selected.size()));
  }
  progress.Update(1.0);
  return endPass(mriRefineTransitionElements(), progress);
}

int mriRefine3DMeshKeepingShapes(bool pyramidsOnly) {
  if (!pyramidsOnly) return mriRefineAll3DElementsFineAndRetainTypes();
  meshrec& mesh = me3DMesh();
  bool pyramids = false;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    e->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
    if (e->numNodes == 5) e->flags |= ELEMENT_SELECTED, pyramids = true;
  }
  if (!pyramids) return 0;
  const int type = mrRefinementType;
  mrRefinementType = 2;
  const int result = mriRefineSelected3DElementsFineAndRetainTypes();
  mrRefinementType = type;
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
  return result;
}
