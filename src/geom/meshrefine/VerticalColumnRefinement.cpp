/*
 * Splits the checked column and then the elements around it, in an order that lets the column's
 * splits be undone as a whole. The mesh's nodes are hashed first, the column is split with its
 * parents kept, and the transitions follow. After that the parents are deleted, the mesh is
 * relinked and the hash is released.
 */
#include "geom/meshrefine/VerticalColumnRefinement.h"

#include <vector>

#include "base/progress/Progress.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/HexColumnsToWedges.h"
#include "geom/meshrefine/HexFineTemplates.h"
#include "geom/meshrefine/PassSupport.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/TransitionDriver.h"
#include "geom/meshrefine/VerticalColumns.h"
#include "geom/meshrefine/WedgeTemplates.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// The hexahedron's corners in the order that makes canonical k0-k4 a vertical edge, by its top face.
const int* columnPermutation(int top) {
  // Entry j is the corner used as kj, so edge k0-k4 is c0-c4 in this table, c3-c0 in the second
  // and c0-c1 in the third.
  static constexpr int kTopOrBottom[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  static constexpr int kFrontOrBack[8] = {3, 2, 6, 7, 0, 1, 5, 4};
  static constexpr int kLeftOrRight[8] = {0, 3, 7, 4, 1, 2, 6, 5};
  if (top == 2 || top == 4) return kFrontOrBack;
  if (top == 3 || top == 5) return kLeftOrRight;
  return kTopOrBottom;
}

int splitColumnElement(elementrec* e) {
  if (e->numNodes == 6) return mriRefineWedgeColumn(e, false);
  if (e->numNodes == 8) return mriRefineHexColumn(e, false, columnPermutation(elGetTopFace(e)));
  return 0;
}

bool holdsOnlyWedges(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes == 4 || e->numNodes == 5 || e->numNodes == 8) return false;
  return true;
}

// Every column element is split, or none: they stay in the mesh until the transitions are done, so
// a failure can take back all that the splits made.
int splitColumnElements(const std::vector<elementrec*>& column, EProgress& progress) {
  ERefineRollback rollback(me3DMesh());
  std::size_t done = 0;
  for (elementrec* e : column) {
    if (splitColumnElement(e) != 0) return 1;
    progress.Update(static_cast<double>(++done) / static_cast<double>(column.size()));
  }
  rollback.Commit();
  return 0;
}

}  // namespace

int mriRefineVerticalColumn() {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  const std::vector<elementrec*>& column = mriColumnElementList();
  if (column.size() > 20) progress.Begin("Mesh Refinement in Progress...", 0.01, 0.0);
  meshrec& mesh = me3DMesh();
  if (mriHashMeshNodes() != 0) return 1;
  // Asked before any split, so it describes the mesh as it came in; the last step below depends on
  // that answer.
  mriAllWedgesMesh = holdsOnlyWedges(mesh);
  if (splitColumnElements(column, progress) != 0) {
    mriFreeWorldNodesHashing();
    return 1;
  }
  progress.Update(1.0);
  // A failure here does not return at once. The column's pieces are already committed, so the
  // parents must still go, or they would overlap their own pieces.
  const int result = mriRefineTransitionElements();
  for (elementrec* e : column) mriDeleteReplacedElement(e);
  // New elements are missing from their nodes' use lists until this call.
  mriRelink3DMesh();
  if (mriAllWedgesMesh) mriSplitHexColumnsToWedges();
  mriFreeWorldNodesHashing();
  return result;
}
