#include "geom/mesh/record/MeshIdSorts.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Messages.h"

namespace {

// Ids that are exactly 1 to the count, as a renumbering leaves them, are placed by id in one pass.
template <typename Record>
bool placedById(std::vector<Record*>& records) {
  std::vector<Record*> placed(records.size(), nullptr);
  for (Record* r : records) {
    if (r->id < 1 || r->id > static_cast<int>(records.size()) || placed[r->id - 1]) return false;
    placed[r->id - 1] = r;
  }
  records.swap(placed);
  return true;
}

// Otherwise a stable sort of pointers, not a table indexed by id: ids read from files may be as large as an
// int allows, and duplicates must not be lost.
template <typename Record>
bool sortedById(std::vector<Record*>& records, const char* routine) {
  try {
    if (placedById(records)) return true;
    std::stable_sort(records.begin(), records.end(), [](const Record* a, const Record* b) { return a->id < b->id; });
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
}

template <typename Record, typename Next>
bool isAscending(const Record* first, Next next) {
  for (const Record* r = first; r && next(r); r = next(r))
    if (next(r)->id < r->id) return false;
  return true;
}

}  // namespace

void daSortNodesById(nodelistrec& nodes, bool* failed) {
  *failed = false;
  auto next = [](const noderec* n) { return n->next.get(); };
  if (nodes.numNodes < 2 || isAscending(nodes.first.get(), next)) return;
  std::vector<noderec*> order;
  try {
    order.reserve(nodes.numNodes);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daSortNodesById");
    *failed = true;
    return;
  }
  for (noderec* n = nodes.first.get(); n; n = n->next.get()) order.push_back(n);
  if (!sortedById(order, "daSortNodesById")) {
    *failed = true;
    return;
  }
  // Moving each to the front, last first, rebuilds the chain in order without reallocating.
  nodelistrec sorted;
  for (auto it = order.rbegin(); it != order.rend(); ++it) noMoveNodeToList(*it, &nodes, &sorted);
  nodes.first = std::move(sorted.first);
  nodes.last = sorted.last;
  nodes.numNodes = sorted.numNodes;
  sorted.last = nullptr;
  sorted.numNodes = 0;
}

void daSortElementsById(elementlisttype& elements, bool* failed) {
  *failed = false;
  auto next = [](const elementrec* e) { return e->next; };
  if (elements.count < 2 || isAscending(elements.head, next)) return;
  std::vector<elementrec*> order;
  try {
    order.reserve(elements.count);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daSortElementsById");
    *failed = true;
    return;
  }
  for (elementrec* e = elements.head; e; e = e->next) order.push_back(e);
  if (!sortedById(order, "daSortElementsById")) {
    *failed = true;
    return;
  }
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->previous = i ? order[i - 1] : nullptr;
    order[i]->next = i + 1 < order.size() ? order[i + 1] : nullptr;
  }
  elements.head = order.front();
}
