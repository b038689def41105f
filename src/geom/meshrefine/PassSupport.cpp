/*
 * Walks the 3D mesh's linked element list for the refinement passes, collecting elements before a
 * split and entering them in their nodes' use lists after it.
 */
#include "geom/meshrefine/PassSupport.h"

#include <cstdio>
#include <new>

#include "base/Messages.h"
#include "geom/mesh/record/MeshRecord.h"

bool mriListElements(bool selectedOnly, std::vector<elementrec*>& elements, const char* routine) {
  try {
    for (elementrec* e = me3DMesh().elements.head; e; e = e->next)
      if (!selectedOnly || (e->flags & ELEMENT_SELECTED)) elements.push_back(e);
    return true;
  } catch (const std::bad_alloc&) {
    // Elements gathered before the failure stay in the vector, so after false it may hold only
    // part of the list.
    utOutOfMemory(routine);
    return false;
  }
}

void mriWarnIllFormedElement(int numNodes, const char* format) {
  char text[128];
  std::snprintf(text, sizeof text, format, numNodes);
  utMessage(MSG_WARNING, text);
}

void mriRelink3DMesh() {
  meshrec& mesh = me3DMesh();
  noClearNodeElementLinks(&mesh.nodes);
  for (elementrec* e = mesh.elements.head; e; e = e->next) noAddElementToNodes(e);
}

void mriLinkNewElements(const elementlisttype& elements, const elementrec* headBefore) {
  // When the head has not moved, the loop ends at once and nothing is linked.
  for (elementrec* made = elements.head; made != headBefore; made = made->next) noAddElementToNodes(made);
}

void mriPrefetchNodesOf(const elementrec* element) {
  for (const noderec* node : element->nodes) __builtin_prefetch(node);
}
