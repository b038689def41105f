/*
 * Switches 2D elements between corner-only and midside-node form in place: the element records
 * stay and their node slots are rewritten. An interactive call first settles the direction, then
 * clears selections, converts, and refreshes the highest node id, the centroids and the remembered
 * handle. Both directions keep one order for an element: unlink it from its nodes' use lists,
 * resize it, write the corners back, link it again. Breaking that order would leave use lists and
 * node slots disagreeing.
 */
#include "geom/mesh/edit/ElementConversion.h"

#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tree/Questions.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Spacing 2 puts a triangle's corners in slots 0, 2 and 4 and leaves 1, 3 and 5 null for midside
// nodes; spacing 1 packs them together.
void setCorners(elementrec* e, const std::vector<noderec*>& corners, int spacing) {
  for (noderec*& n : e->nodes) n = nullptr;
  for (size_t i = 0; i < corners.size(); ++i) e->nodes[i * spacing] = corners[i];
}

std::vector<noderec*> cornersOf(const elementrec* e, int spacing) {
  std::vector<noderec*> corners;
  for (int i = 0; i < e->numNodes; i += spacing) corners.push_back(e->nodes[i]);
  return corners;
}

}  // namespace

void meConvertLinearToQuadratic(meshrec& mesh) {
  std::vector<elementrec*> linear;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (elIsLinear2D(e)) linear.push_back(e);
  meConvertElementsToQuadratic(mesh.nodes, linear);
}

void meConvertElementsToQuadratic(nodelistrec& nodes, const std::vector<elementrec*>& linear) {
  // Unlinked first, so that a linear neighbour does not look like one that keeps its edges bare.
  for (elementrec* e : linear) meUnlinkElementFromNodes(e);
  for (elementrec* e : linear) {
    // Copied before the resize, because setCorners clears every slot before it refills them.
    const std::vector<noderec*> corners = cornersOf(e, 1);
    bool failed = elResizeElement(e, 2 * e->numNodes) != 0;
    if (!failed) {
      setCorners(e, corners, 2);
      elCreateMidsideNodes(&nodes, e, &failed);
    }
    if (failed) {
      // No empty position may be threaded into a use list: the element goes back to its corners.
      elResizeElement(e, static_cast<int>(corners.size()));
      setCorners(e, corners, 1);
    } else {
      // Reached only when every midside node exists, so the odd slots can be dereferenced without
      // a null test.
      e->order = 2;
      for (int i = 1; i < e->numNodes; i += 2) e->nodes[i]->flags |= NODE_MIDSIDE;
    }
    noAddElementToNodes(e);
  }
}

void meConvertQuadraticToLinear(meshrec& mesh) {
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (e->numNodes != 6 && e->numNodes != 8) continue;
    meUnlinkElementFromNodes(e);
    const std::vector<noderec*> corners = cornersOf(e, 2);
    elResizeElement(e, static_cast<int>(corners.size()));
    setCorners(e, corners, 1);
    e->order = 1;
    noAddElementToNodes(e);
  }
  // Waits until the whole list is converted: a midside node shared by two elements is still in use
  // after the first of them.
  meDeleteOrphanedMidsideNodes(mesh);
}

bool meiChooseConversion(const meshrec& mesh, int* direction) {
  if (!mesh.elements.head) {
    utMessage(MSG_WARNING, "No elements to convert.");
    return false;
  }
  bool linear = false, quadratic = false;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) (elIsLinear2D(e) ? linear : quadratic) = true;
  *direction = linear ? ME_LINEAR_TO_QUADRATIC : ME_QUADRATIC_TO_LINEAR;
  // With one kind present the answer is already settled; only a mixed mesh reaches the question.
  if (!linear || !quadratic) return true;
  *direction = ME_QUADRATIC_TO_LINEAR;
  return utAskRadioGroup("Quadratic - Linear Elements", "Quadratic -> Linear", "Linear -> Quadratic", direction,
                         nullptr);
}

void meiConvert2DElements(meshrec& mesh, int direction) {
  EWaitCursor busy;
  busy.Begin();
  meClearMeshSelections(mesh);
  noComputeMaxNodeId(&mesh.nodes);
  if (direction == ME_LINEAR_TO_QUADRATIC)
    meConvertLinearToQuadratic(mesh);
  else
    meConvertQuadraticToLinear(mesh);
  noComputeMaxNodeId(&mesh.nodes);
  elComputeAllCentroids(mesh.elements.head);
  meForgetRememberedHandle();
  mesh.FreeNormalKeys();
}

void meConvert2DElements(meshrec& mesh) {
  int direction = ME_QUADRATIC_TO_LINEAR;
  if (meiChooseConversion(mesh, &direction)) meiConvert2DElements(mesh, direction);
}
