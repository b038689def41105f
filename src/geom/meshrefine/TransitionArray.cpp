/*
 * Gathers the elements around refined nodes into one list shared by the refinement passes. The
 * element's own mark records membership, so one that touches several such nodes is stored once.
 */
#include "geom/meshrefine/TransitionArray.h"

#include <new>

#include "base/Messages.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr std::size_t kGrowth = 20;

std::vector<elementrec*> transitionElements;

}  // namespace

std::vector<elementrec*>& mriTransitionArray() { return transitionElements; }

// Swapping with a temporary frees the capacity, which clear() would keep.
void mriEmptyTransitionArray() { std::vector<elementrec*>().swap(transitionElements); }

void mriClearRefinementMarks(nodelistrec& nodes) {
  for (noderec* node = nodes.first.get(); node; node = node->next.get()) node->mark = 0;
}

int mriPutElemsAdjToNodeInTransArray(noderec* node) {
  for (elementlinkrec* use = node->elementUses; use; use = use->next) {
    elementrec* element = use->element;
    if (element->mark != 0 || (element->flags & ELEMENT_SELECTED)) continue;
    try {
      if (transitionElements.size() == transitionElements.capacity())
        transitionElements.reserve(transitionElements.size() + kGrowth);
      transitionElements.push_back(element);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("mriPutElemsAdjToNodeInTransArray");
      return 1;
    }
    // Set after the push has succeeded, so an element that could not be stored is not taken for
    // visited.
    element->mark = kVisitInTransitionArray;
  }
  return 0;
}
