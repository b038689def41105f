/*
 * Joins two triangles that share a side into one quadrilateral, and flips the diagonal of such a
 * pair. The interactive merge first settles the refusals and the minimum angle, then sweeps the
 * list; the sweep measures the smallest angle of a candidate pair and leaves the material and
 * convexity tests to the two-triangle merge. That merge builds the quadrilateral before it touches
 * the triangles, so a refusal has just the new element to discard. A selection is carried through
 * the sweep in the element marks. Shape tests work in plan, with z set to zero.
 */
#include "geom/mesh/edit/TriangleMerging.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Angles.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr double kConvexArea = 1e-6;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

Point3d plan(const noderec* n) { return {n->x, n->y, 0.0}; }

double signedArea(const noderec* a, const noderec* b, const noderec* c) {
  return meTriangleSignedArea(plan(a), plan(b), plan(c));
}

// The corners of the would-be quadrilateral: the shared edge's end in the first, the first's far
// corner, the shared edge's start, the second's far corner.
void mergedCorners(const elementrec* first, const elementrec* second, const noderec* q[4]) {
  // For triangles A,B,C and C,B,D the shared edge runs B to C in the first and C to B in the
  // second, so q becomes C,A,B,D, which keeps the first triangle's turning direction.
  const int k = elGetEdgeToNeighbor(first, second);
  const int end = elNextCorner(first, k);
  const int kb = elGetEdgeToNeighbor(second, first);
  q[0] = first->nodes[end];
  q[1] = first->nodes[elNextCorner(first, end)];
  q[2] = first->nodes[k];
  q[3] = second->nodes[elNextCorner(second, elNextCorner(second, kb))];
}

// Midside nodes are stepped over. A straight corner, with an area near zero, fails like a
// reentrant one, and so does a quadrilateral whose corners turn the negative way.
bool strictlyConvex(const elementrec* quad) {
  const int n = elNumCorners(quad), step = quad->numNodes / n;
  for (int i = 0; i < n; ++i) {
    const noderec* before = quad->nodes[((i + n - 1) % n) * step];
    const noderec* after = quad->nodes[((i + 1) % n) * step];
    if (signedArea(before, quad->nodes[i * step], after) < kConvexArea) return false;
  }
  return true;
}

bool adjacentTriangles(const elementrec* a, const elementrec* b) {
  return a && b && elIsTriangle2D(a) && elIsTriangle2D(b) && elGetEdgeToNeighbor(a, b) >= 0;
}

int countSelected(const elementlisttype& list) {
  int count = 0;
  for (const elementrec* e = list.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) ++count;
  return count;
}

}  // namespace

// Two equilateral triangles give corners of 60 and 120 degrees, hence 60. Swapping the arguments
// starts the ring elsewhere but finds the same minimum. Convexity is not judged here.
double meiMergedQuadMinAngle(const elementrec* second, const elementrec* first) {
  const noderec* q[4];
  mergedCorners(first, second, q);
  double smallest = 360.0;
  for (int i = 0; i < 4; ++i) {
    const Point3d at = plan(q[i]), before = plan(q[(i + 3) % 4]), after = plan(q[(i + 1) % 4]);
    const double angle =
        gmAngleBetweenVectors({before.x - at.x, before.y - at.y, 0.0}, {after.x - at.x, after.y - at.y, 0.0});
    smallest = std::min(smallest, angle * kDegreesPerRadian);
  }
  return smallest;
}

void meiMergeTwoTriangles(elementrec** first, elementrec** second, elementlisttype& list, meshrec& mesh, int* result) {
  elementrec* a = *first;
  elementrec* b = *second;
  if (a->material != b->material) {
    *result = ME_MERGE_MATERIALS_DIFFER;
    return;
  }
  const bool quadratic = a->numNodes == 6;
  elementrec* quad = nullptr;
  elNewElement(&list, &quad, a->material, quadratic ? 8 : 4, a->subdomain);
  if (!quad) {
    *result = ME_MERGE_NOT_CONVEX;
    return;
  }
  const int k = elGetEdgeToNeighbor(a, b);
  const int kb = elGetEdgeToNeighbor(b, a);
  int slot = 0;
  // The walk goes from the shared edge's end round to its start, which leaves the shared midside
  // node out: with k = 0 a six-node triangle gives nodes 2,3,4,5,0 and a three-node one 1,2,0.
  for (int p = elNextCorner(a, k), taken = 0; taken < (quadratic ? 5 : 3); ++taken, p = elNextNode(a, p))
    quad->nodes[slot++] = a->nodes[p];
  // The second triangle adds what lies strictly between the shared edge's ends: nodes 3,4,5 for kb
  // = 0, or just its far corner 2 when linear.
  for (int p = elNextNode(b, elNextCorner(b, kb)), taken = 0; taken < (quadratic ? 3 : 1);
       ++taken, p = elNextNode(b, p))
    quad->nodes[slot++] = b->nodes[p];
  quad->order = quadratic ? 2 : 1;
  elComputeCentroid(quad);
  if (!strictlyConvex(quad)) {
    elDeleteElement(&list, &quad);
    *result = ME_MERGE_NOT_CONVEX;
    return;
  }
  *result = ME_MERGED;
  noderec* sharedMidside = quadratic ? a->nodes[elNextNode(a, k)] : nullptr;
  meUnlinkElementFromNodes(a);
  meUnlinkElementFromNodes(b);
  // The quadrilateral has no place for this node, so once both triangles are unlinked an empty use
  // list means nothing needs it.
  if (sharedMidside && !sharedMidside->elementUses) meDeleteMeshNodes(mesh, {sharedMidside});
  elDeleteElement(&list, first);
  elDeleteElement(&list, second);
  noAddElementToNodes(quad);
  mesh.FreeNormalKeys();
  mesh.cellDisplay = false;
}

void meiMergeAllTriangles(elementlisttype& list, meshrec& mesh, double minAngle, bool onlyMarked) {
  const auto eligible = [onlyMarked](const elementrec* e) { return elIsTriangle2D(e) && (!onlyMarked || e->mark); };
  for (elementrec* t = list.head; t;) {
    elementrec* next = t->next;
    if (eligible(t)) {
      for (int side = 0, k = 0; side < 3; ++side, k = elNextCorner(t, k)) {
        elementrec* p = elGetEdgeNeighbor(t, k);
        if (!p || !eligible(p) || meiMergedQuadMinAngle(p, t) < minAngle) continue;
        // Both are read before the merge frees p. With the list t, p, u the saved next would be
        // the freed p, so the sweep must go on at u.
        const bool partnerIsNext = p == next;
        elementrec* afterPartner = p->next;
        int result = ME_MERGE_NOT_CONVEX;
        meiMergeTwoTriangles(&t, &p, list, mesh, &result);
        if (result != ME_MERGED) continue;
        if (partnerIsNext) next = afterPartner;
        break;
      }
    }
    t = next;
  }
}

void meiMergeSelectedTriangles(elementlisttype& list, meshrec& mesh, double minAngle) {
  for (elementrec* e = list.head; e; e = e->next) {
    e->mark = (e->flags & ELEMENT_SELECTED) ? 1 : 0;
    e->flags &= ~ELEMENT_SELECTED;
  }
  meiMergeAllTriangles(list, mesh, minAngle, true);
  for (elementrec* e = list.head; e; e = e->next)
    if (e->mark) e->flags |= ELEMENT_SELECTED;
}

bool meConfirmMergeTriangles(const elementlisttype& list, bool ask) {
  if (!list.head) {
    utMessage(MSG_WARNING, "There are no elements to merge.");
    return false;
  }
  const int selected = countSelected(list);
  if (selected == 1) {
    utMessage(MSG_WARNING, "You must select at least two elements.");
    return false;
  }
  if (!ask) return true;
  if (selected == 0) {
    bool ok = false;
    utMessageOkCancel(MSG_QUESTION, "No elements are selected.  Do you want to merge the entire mesh?", &ok);
    if (!ok) return false;
  }
  double& minAngle = mdGet2DMeshSettings().minInteriorQuadAngle;
  // The question edits a copy, so Cancel leaves the setting alone. The corners of a quadrilateral
  // add up to 360 degrees, so a minimum above 90 lets no pair merge, while zero or less leaves
  // convexity as the shape test.
  double angle = minAngle;
  if (!utAskReal(angle, -1, -1e300, 1e300, "Enter minimum interior angle of quadrilateral (deg):", "Interior Angle", 0,
                 4))
    return false;
  minAngle = angle;
  return true;
}

void meMergeTriangles(elementlisttype& list, meshrec& mesh, bool ask) {
  if (!meConfirmMergeTriangles(list, ask)) return;
  EWaitCursor busy;
  busy.Begin();
  // Read after the confirmation, which may just have stored a new angle.
  const double minAngle = mdGet2DMeshSettings().minInteriorQuadAngle;
  if (countSelected(list) == 0)
    meiMergeAllTriangles(list, mesh, minAngle);
  else
    meiMergeSelectedTriangles(list, mesh, minAngle);
  meForgetRememberedHandle();
}

void meiSwapTriangleDiagonal(elementrec* first, elementrec* second, bool* refused, bool activeIsElevation) {
  *refused = true;
  if (!adjacentTriangles(first, second)) return;
  const int k = elGetEdgeToNeighbor(first, second), pO = elNextCorner(first, k), pA = elNextCorner(first, pO);
  const int kb = elGetEdgeToNeighbor(second, first), pM = elNextCorner(second, kb), pB = elNextCorner(second, pM);
  // m and o are the start and end of the shared edge as the first triangle runs; a and b are the
  // far corners of the first and second.
  noderec *m = first->nodes[k], *o = first->nodes[pO], *a = first->nodes[pA], *b = second->nodes[pB];
  const Point3d pa = plan(a), pb = plan(b), pm = plan(m), po = plan(o);
  if (mePointOnLine(pb, pa, pm) || mePointOnLine(pb, pa, po)) return;
  // The diagonals cross when m and o lie on opposite sides of the line a-b. With m (0,0), o (2,0)
  // and a (1,1), b at (1,-1) passes, while b at (4,-1) leaves both on one side and is refused.
  if ((meTriangleSignedArea(pb, pa, pm) > 0.0) == (meTriangleSignedArea(pb, pa, po) > 0.0)) return;
  *refused = false;
  meUnlinkElementFromNodes(first);
  meUnlinkElementFromNodes(second);
  if (first->numNodes == 6) {
    noderec* shared = first->nodes[elNextNode(first, k)];
    noderec* midOA = first->nodes[elNextNode(first, pO)];
    noderec* midMB = second->nodes[elNextNode(second, pM)];
    shared->x = (a->x + b->x) / 2.0, shared->y = (a->y + b->y) / 2.0, shared->z = (a->z + b->z) / 2.0;
    shared->value = activeIsElevation ? static_cast<float>(shared->z) : (a->value + b->value) / 2.0f;
    // The first becomes m, b, a and the second o, a, b, so midMB and midOA change owners; they
    // were fetched beforehand because the moved shared node takes over their old places.
    first->nodes[elNextNode(first, k)] = midMB;
    first->nodes[elNextNode(first, pO)] = shared;
    second->nodes[elNextNode(second, kb)] = midOA;
    second->nodes[elNextNode(second, pM)] = shared;
  }
  first->nodes[pO] = b;
  second->nodes[pM] = a;
  noAddElementToNodes(first);
  noAddElementToNodes(second);
  elComputeCentroid(first);
  elComputeCentroid(second);
}
