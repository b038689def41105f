/*
 * Turns four-sided elements into two triangles by choosing a diagonal: the element itself becomes
 * one half and a new element the other. A sweep hands the picked quadrilaterals to the single
 * split, which reads the node marks set from the 1D mesh when it weighs the diagonals. Normal keys
 * have to be computed before the sweep, because the new half copies the key of the element it came
 * from. A mesh with subdomains goes through the same sweep one subdomain at a time.
 */
#include "geom/mesh/edit/QuadSplitting.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

Point3d at(const noderec* n) { return {n->x, n->y, n->z}; }

double planArea(const noderec* a, const noderec* b, const noderec* c) {
  return meTriangleSignedArea(at(a), at(b), at(c));
}

bool anySelected(const elementlisttype& list) {
  for (const elementrec* e = list.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return true;
  return false;
}

void clearNodeMarks(meshrec& mesh) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = 0;
}

// Splits every quadrilateral from the element on that the rule picks; false when a split failed.
template <typename Rule>
bool splitFrom(elementrec* first, elementlisttype& list, meshrec& mesh, Rule picked) {
  // The split element stays in the list as one of its triangles, so e->next is still valid after
  // the call, and with 3 or 6 nodes neither half can be picked again.
  for (elementrec* e = first; e; e = e->next)
    if ((e->numNodes == 4 || e->numNodes == 8) && picked(e) && !meSplitQuadrilateral(list, mesh, e, true)) return false;
  return true;
}

// Diagonal A joins corners 0 and 2, B corners 1 and 3.
bool useDiagonalA(const elementrec* quad, noderec* const c[4], bool markedNodeMode) {
  const double lengthA = gmDistance2D(at(c[0]), at(c[2])), lengthB = gmDistance2D(at(c[1]), at(c[3]));
  // Marks are read at the first four positions of the node array, as the mesh generator sets them.
  const auto mark = [quad](int i) { return quad->nodes[i]->mark; };
  // A mark at 0 or 2 rules A out as first choice, whatever 1 and 3 carry; with those two unmarked,
  // a mark at 1 or 3 settles on A regardless of length. Otherwise the shorter wins and a tie goes
  // to A: lengths 4.1 for A and 2.2 for B prefer B.
  const bool preferA = markedNodeMode
                           ? mark(0) == 0 && mark(2) == 0 && (mark(1) != 0 || mark(3) != 0 || lengthB >= lengthA)
                           : lengthB >= lengthA;
  if (preferA) return planArea(c[0], c[1], c[2]) > 0.0 && planArea(c[0], c[2], c[3]) > 0.0;
  // A is the way out when either B triangle is negative. A zero area still keeps B here, whereas a
  // preferred A needs both areas above zero.
  return planArea(c[1], c[2], c[3]) < 0.0 || planArea(c[1], c[3], c[0]) < 0.0;
}

void restore(elementrec* quad, const std::vector<noderec*>& old) {
  elResizeElement(quad, static_cast<int>(old.size()));
  for (size_t i = 0; i < old.size(); ++i) quad->nodes[i] = old[i];
  noAddElementToNodes(quad);
}

}  // namespace

bool meSplitQuadrilateral(elementlisttype& list, meshrec& mesh, elementrec* quad, bool markedNodeMode) {
  const bool quadratic = quad->numNodes == 8;
  const std::vector<noderec*> old(quad->nodes.begin(), quad->nodes.end());
  const int step = quadratic ? 2 : 1;
  noderec* const c[4] = {old[0], old[step], old[2 * step], old[3 * step]};
  const bool diagonalA = useDiagonalA(quad, c, markedNodeMode);

  // The element must leave its nodes' use lists while its node array still names them.
  meUnlinkElementFromNodes(quad);
  const int triangleNodes = quadratic ? 6 : 3;
  elementrec* second = nullptr;
  elNewElement(&list, &second, quad->material, triangleNodes, quad->subdomain);
  noderec* mid = nullptr;
  if (second && quadratic) {
    mid = meNewMidsideNode(mesh, diagonalA ? old[0] : old[2], diagonalA ? old[4] : old[6], true);
    // Deleting clears the pointer, which sends a missing midside node into the same failure branch
    // as a missing element.
    if (!mid) elDeleteElement(&list, &second);
  }
  if (!second) {
    noAddElementToNodes(quad);
    return false;
  }
  std::vector<noderec*> first, other;
  if (!quadratic) {
    first = diagonalA ? std::vector<noderec*>{c[0], c[1], c[2]} : std::vector<noderec*>{c[0], c[1], c[3]};
    other = diagonalA ? std::vector<noderec*>{c[0], c[2], c[3]} : std::vector<noderec*>{c[1], c[2], c[3]};
  } else if (diagonalA) {
    // Corners and midside nodes alternate, so corner 2 is old[4]; mid sits on the new edge between
    // old[4] and old[0] in both triangles.
    first = {old[0], old[1], old[2], old[3], old[4], mid};
    other = {old[0], mid, old[4], old[5], old[6], old[7]};
  } else {
    first = {old[0], old[1], old[2], mid, old[6], old[7]};
    other = {old[2], old[3], old[4], old[5], old[6], mid};
  }
  if (elResizeElement(quad, triangleNodes) != 0) {
    // No node lists either half as a user yet, so undoing takes no unlinking.
    elDeleteElement(&list, &second);
    if (mid) noDeleteNode(&mesh.nodes, &mid);
    restore(quad, old);
    return false;
  }
  for (int i = 0; i < triangleNodes; ++i) quad->nodes[i] = first[i], second->nodes[i] = other[i];
  quad->order = second->order = quadratic ? 2 : 1;
  noAddElementToNodes(quad);
  noAddElementToNodes(second);
  elComputeCentroid(quad);
  elComputeCentroid(second);
  second->flags = quad->flags;
  mesh.SetElementNormalKey(second, mesh.GetElementNormalKey(quad));
  mesh.cellDisplay = false;
  return true;
}

void meMarkNodesAt1DJunctions(const E1DMesh* oneD, meshrec& mesh) {
  if (!oneD) return;
  // Places are compared as exact doubles: the points (0,0), (5,0), (5,0) mark a node at (5,0) but
  // not one at (5,0.000001).
  std::set<std::pair<double, double>> seen, repeated;
  for (const Point3d& p : oneD->points)
    if (!seen.insert({p.x, p.y}).second) repeated.insert({p.x, p.y});
  if (repeated.empty()) return;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (repeated.count({n->x, n->y})) n->mark = 1;
}

void meSplitQuadrilaterals(elementrec* first, elementlisttype& list, meshrec& mesh, const E1DMesh* oneD) {
  if (!list.head) {
    utMessage(MSG_WARNING, "There are no elements to split.");
    return;
  }
  clearNodeMarks(mesh);
  EWaitCursor busy;
  busy.Begin();
  mesh.ComputeNormalKeys();
  if (anySelected(list)) {
    meMarkNodesAt1DJunctions(oneD, mesh);
    splitFrom(first, list, mesh, [](const elementrec* e) { return (e->flags & ELEMENT_SELECTED) != 0; });
    meClearMeshSelections(mesh);
  } else if (!mesh.subdomains) {
    meMarkNodesAt1DJunctions(oneD, mesh);
    splitFrom(list.head, list, mesh, [](const elementrec*) { return true; });
  } else {
    // Only the shown subdomain's elements are loaded, so each is shown in turn on its own.
    std::vector<bool> visible;
    mesh.GetSubdomainVisibility(visible);
    for (size_t i = 0; i < visible.size(); ++i) mesh.HideSubdomain(static_cast<int>(i));
    for (size_t i = 0; i < visible.size(); ++i) {
      mesh.ShowSubdomain(static_cast<int>(i));
      clearNodeMarks(mesh);
      meMarkNodesAt1DJunctions(oneD, mesh);
      const bool done = splitFrom(list.head, list, mesh, [](const elementrec*) { return true; });
      mesh.HideSubdomain(static_cast<int>(i));
      // The subdomain is already hidden again here, so leaving early still reaches the visibility
      // restore and the release of the keys.
      if (!done) break;
    }
    for (size_t i = 0; i < visible.size(); ++i)
      if (visible[i]) mesh.ShowSubdomain(static_cast<int>(i));
  }
  mesh.FreeNormalKeys();
  mesh.cellDisplay = false;
}
