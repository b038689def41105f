/*
 * Makes one 2D node at a clicked place, or merges one 3D node into another by rebuilding the
 * elements around it. Creation runs its refusals and the z prompt before it touches the node list,
 * so a refused or cancelled click leaves only the old selection cleared. The collapse makes each
 * replacement element before it removes the old one, and deletes the node last.
 */
#include "geom/mesh/edit/NodeCreation.h"

#include <vector>

#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshTriangulator.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr double kLargestFloat = 3.4028234663852886e38;

// Also true for a node that no element uses.
bool onlyTriangles(const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (!elIsTriangle2D(use->element)) return false;
  return true;
}

}  // namespace

bool meiCreateNode2D(meshrec& mesh, double x, double y, const meNodeOptions& options, noderec** existing) {
  if (existing) *existing = nullptr;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags &= ~NODE_SELECTED;
  if (mesh.nodes.first && options.checkCoincident) {
    // Nearest in plan: the click has no z, so a node's height must not hide it behind a lower neighbour.
    noderec* nearest = nullptr;
    noFindClosestNodeInPlan(&mesh.nodes, x, y, &nearest);
    const bool coincident = nearest && gmPointsEqual2D(x, y, nearest->x, nearest->y, gmTolerance);
    // The one coincidence that does not refuse the click: a midside node among triangles, with
    // insertion on, lets a new node be made at its place.
    const bool splitsMidside =
        coincident && options.insertIntoMesh && (nearest->flags & NODE_MIDSIDE) && onlyTriangles(nearest);
    if (coincident && !splitsMidside) {
      if (existing) *existing = nearest;
      return false;
    }
  }
  double z = options.defaultZ;
  mehandle handle;
  bool notFound = true;
  if ((options.interpolateZ || options.insertIntoMesh) && mesh.elements.head)
    meFindElementAtPoint(mesh.elements, &handle, x, y, &notFound);
  // The z starts as the default, is replaced by the mesh's height when the point lies in an
  // element, and is then what the prompt receives.
  if (options.interpolateZ && !notFound) z = meHandleZAtPoint(handle, x, y);
  if (options.promptForZ && !utAskReal(z, -1, -kLargestFloat, kLargestFloat, "Enter the Z value:", "New Node", 0, 4))
    return true;
  noderec* node = noNewNode(&mesh.nodes, false, true);
  if (!node) return false;
  node->x = x, node->y = y, node->z = z;
  node->flags &= ~NODE_MIDSIDE;
  if (options.insertIntoMesh && !notFound && elIsTriangle2D(handle.element)) {
    meiInsertNodeIntoTriangulation(mesh.nodes, mesh.elements, &node, handle.element);
    meForgetRememberedHandle();
  }
  // Insertion was given the pointer's address, so the node is tested again before it is marked.
  if (node) node->flags |= NODE_SELECTED;
  return true;
}

bool meCollapseNode3D(meshrec& mesh, noderec* from, noderec* to) {
  // The links are copied first because the loop below adds and removes links of this same node.
  std::vector<elementrec*> around;
  for (const elementlinkrec* use = from->elementUses; use; use = use->next) around.push_back(use->element);
  for (elementrec* e : around) {
    const bool holdsBoth = elGetNodeIndex(e, to) < e->numNodes;
    // A wedge holding both nodes goes from 6 corners to 5 and a pyramid from 5 to 4; a tetrahedron
    // would keep 3, so it gets no replacement.
    const int corners = e->numNodes - (holdsBoth ? 1 : 0);
    const int removed = elGetNodeIndex(e, from);
    // A pyramid whose apex falls onto its base is flat: it goes like a tetrahedron.
    const bool shrinks = e->numNodes == 6 || (e->numNodes == 5 && removed != 4);
    if (corners > 3 && (!holdsBoth || shrinks)) {
      elementrec* shrunk = nullptr;
      elNewElement(&mesh.elements, &shrunk, e->material, corners, -1);
      if (!shrunk) return false;
      if (holdsBoth && e->numNodes == 6)
        elWedgeToPyramid(e, shrunk, removed);
      else if (holdsBoth)
        elPyramidToTet(e, shrunk, removed);
      else
        for (int i = 0; i < e->numNodes; ++i) shrunk->nodes[i] = i == removed ? to : e->nodes[i];
      noAddElementToNodes(shrunk);
      elComputeCentroid(shrunk);
    }
    for (noderec* n : e->nodes)
      if (n) noRemoveElementFromNode(n, e);
    elDeleteElement(&mesh.elements, &e);
  }
  noDeleteNode(&mesh.nodes, &from);
  return true;
}
