/*
 * Maintains doubly linked node lists in which the forward links own the nodes and the back links
 * only point. unlink, pushFront and pushBack keep both ends, the back links and the count in step,
 * and creating, deleting and moving single nodes builds on them, while noAppendNodeList splices a
 * whole chain at once. An observing store, if set, hears of a new node once it is linked and
 * numbered, and of a deletion while the node still exists. Dataset lists are dropped on request
 * when a node is made, since their values follow the node numbering.
 */
#include "data/NodeList.h"

#include <algorithm>

#include "base/memory/RecordArena.h"
#include "data/DataSetLifecycle.h"

namespace {

// The link that owns the node: the list's first or the previous node's next.
noderecOwner& owningLink(nodelistrec* list, noderec* node) {
  return node->previous ? node->previous->next : list->first;
}

noderecOwner unlink(nodelistrec* list, noderec* node) {
  // Ownership is taken out first; overwriting the owning link while it still held the node would
  // free it.
  noderecOwner taken = std::move(owningLink(list, node));
  if (list->last == node) list->last = node->previous;
  if (taken->next) taken->next->previous = node->previous;
  owningLink(list, node) = std::move(taken->next);
  // Cleared only now, because owningLink finds the predecessor through this pointer.
  node->previous = nullptr;
  --list->numNodes;
  return taken;
}

void pushFront(nodelistrec* list, noderecOwner node) {
  node->previous = nullptr;
  node->next = std::move(list->first);
  if (node->next) node->next->previous = node.get();
  // Only an empty list has no last node; the new node is then both ends.
  if (!list->last) list->last = node.get();
  list->first = std::move(node);
  ++list->numNodes;
}

void pushBack(nodelistrec* list, noderecOwner node) {
  // With no tail to hang the node on, pushFront sets both ends.
  if (!list->last) return pushFront(list, std::move(node));
  node->previous = list->last;
  list->last->next = std::move(node);
  // The parameter was moved from, so the new tail is read back through the link that now owns it.
  list->last = list->last->next.get();
  ++list->numNodes;
}

void dropDataSets(nodelistrec* list) {
  list->datasetsCurrent = false;
  // A pass that makes many nodes drops the datasets with its first: the rest find empty lists.
  if (list->scalarDataSets.head()) fnDeleteFunctionList(list->scalarDataSets);
  if (list->vectorDataSets.head()) fnDeleteFunctionList(list->vectorDataSets);
  list->elevationPending = true;
}

double mergeTolerance = 0.0;

// One node at a time: freeing the chain through its links would recurse once per node.
void freeNodes(noderecOwner& first) {
  while (first) first = std::move(first->next);
}

// The walk of both closest-node searches; z counts only when given.
double findClosest(const nodelistrec* list, double x, double y, const double* z, noderec** nearest) {
  *nearest = nullptr;
  double best = 3.4028235e38;
  for (noderec* node = list->first.get(); node; node = node->next.get()) {
    // Coordinates one at a time: most nodes drop out after the first square.
    double d = (node->x - x) * (node->x - x);
    if (*nearest && d > best) continue;
    d += (node->y - y) * (node->y - y);
    // Squares only add up, so a partial sum already above the best cannot become the nearest.
    if (*nearest && d > best) continue;
    if (z) d += (node->z - *z) * (node->z - *z);
    // The first node is taken whatever its distance, even beyond the starting best, so a list with
    // nodes does not end with a null result.
    if (!*nearest || d < best) {
      best = d;
      *nearest = node;
    }
  }
  return best;
}

}  // namespace

void noderecDeleter::operator()(noderec* node) const { arDeleteRecord(node); }

nodelistrec::~nodelistrec() { freeNodes(first); }

noderec* noNewNode(nodelistrec* list, bool append, bool dropDatasets) {
  if (!list) return nullptr;
  noderecOwner node(arNewRecord<noderec>());
  noderec* created = node.get();
  if (append) {
    pushBack(list, std::move(node));
  } else {
    pushFront(list, std::move(node));
  }
  // The id follows the highest one given, not the count: with ids 1 to 5 and node 3 deleted, the
  // next node gets 6.
  created->id = ++list->maxNodeId;
  if (dropDatasets) dropDataSets(list);
  // Told last, so the store sees the node with its links and id in place.
  if (list->store) list->store->AddNode(created);
  return created;
}

noderec* noNewListNode(nodelistrec* list, bool append, bool dropDatasets) {
  return list ? noNewNode(list, append, dropDatasets) : nullptr;
}

void noResetNodeList(nodelistrec* list) {
  if (!list) return;
  list->datasetsCurrent = false;
  list->elevationPending = false;
  list->scalarDataSets.Clear();
  list->vectorDataSets.Clear();
  noFreeNodes(list);
}

void noFreeNodes(nodelistrec* list) {
  if (!list) return;
  list->numNodes = 0;
  list->maxNodeId = 0;
  // The tail is a plain pointer and would dangle once the chain is freed.
  list->last = nullptr;
  freeNodes(list->first);
}

int noDeleteNode(nodelistrec* list, noderec** node) {
  if (!list || !node || !*node) return list ? list->numNodes : 0;
  // This must come before the unlinking below, which destroys the node.
  if (list->store) list->store->RecordNodeDeletion(*node);
  // The returned owner is discarded, and that frees the node at the end of this statement.
  unlink(list, *node);
  *node = nullptr;
  return list->numNodes;
}

void noDeleteAllNodes(nodelistrec* list) {
  if (!list) return;
  // Deletion has to precede the reset, whose Clear would empty the lists without removing backing
  // files or tree nodes.
  fnDeleteFunctionList(list->scalarDataSets);
  fnDeleteFunctionList(list->vectorDataSets);
  noResetNodeList(list);
}

void noRenumberNodes(nodelistrec* list) {
  if (!list) return;
  int id = 0;
  for (noderec* node = list->first.get(); node; node = node->next.get()) node->id = ++id;
  // A node made afterwards takes the next id, not one already given.
  list->maxNodeId = id;
}

void noComputeMaxNodeId(nodelistrec* list) {
  if (!list) return;
  list->maxNodeId = 0;
  for (const noderec* node = list->first.get(); node; node = node->next.get()) {
    list->maxNodeId = std::max(list->maxNodeId, node->id);
  }
}

// Walks from the front, so the earliest node wins if an id occurs twice. The list must not be
// null.
noderec* noFindNodeById(const nodelistrec* list, int id) {
  for (noderec* node = list->first.get(); node; node = node->next.get()) {
    if (node->id == id) return node;
  }
  return nullptr;
}

double noFindClosestNode(const nodelistrec* list, double x, double y, double z, noderec** nearest) {
  return findClosest(list, x, y, &z, nearest);
}

double noFindClosestNodeInPlan(const nodelistrec* list, double x, double y, noderec** nearest) {
  return findClosest(list, x, y, nullptr, nearest);
}

void noGetNodeExtents(const nodelistrec* list, double& xmin, double& xmax, double& ymin, double& ymax, double& zmin,
                      double& zmax) {
  // An empty list leaves these inverted, minima at DBL_MAX and maxima at -DBL_MAX, so callers need
  // to check for nodes first.
  xmin = ymin = zmin = DBL_MAX;
  xmax = ymax = zmax = -DBL_MAX;
  for (const noderec* node = list->first.get(); node; node = node->next.get()) {
    xmin = std::min(xmin, node->x), xmax = std::max(xmax, node->x);
    ymin = std::min(ymin, node->y), ymax = std::max(ymax, node->y);
    zmin = std::min(zmin, node->z), zmax = std::max(zmax, node->z);
  }
}

void noAppendNodeList(nodelistrec* receiver, nodelistrec* giver) {
  if (!giver->first) return;
  noderec* giverLast = giver->last;
  const int count = giver->numNodes;
  if (receiver->last) {
    // The back link is set before the move, which leaves giver->first null.
    giver->first->previous = receiver->last;
    receiver->last->next = std::move(giver->first);
  } else {
    receiver->first = std::move(giver->first);
  }
  receiver->last = giverLast;
  receiver->numNodes += count;
  giver->numNodes = 0;
  giver->last = nullptr;
}

void noMoveNodeToList(noderec* node, nodelistrec* giver, nodelistrec* receiver) {
  pushFront(receiver, unlink(giver, node));
  // The node keeps its id, so the maximum may have to rise: a receiver at 8 that takes node 12
  // numbers its next node 13.
  receiver->maxNodeId = std::max(receiver->maxNodeId, node->id);
}

void noMoveNodeBehind(nodelistrec* list, noderec* node, noderec* behind) {
  noderecOwner& link = behind ? behind->next : list->first;
  // The node is already in the wanted place; going on would unlink it through the very link that
  // is to receive it.
  if (link.get() == node) return;
  noderecOwner taken = unlink(list, node);
  taken->previous = behind;
  // The reference is still good after the unlinking, as it names a member of behind or of the list
  // itself.
  taken->next = std::move(link);
  (taken->next ? taken->next->previous : list->last) = node;
  link = std::move(taken);
  // Makes up for the one that unlink took off the count.
  ++list->numNodes;
}

void noSetMergeTolerance(double xmin, double ymin, double xmax, double ymax) {
  // Extents of 1000 by 3000 give 2000 / 1e9 = 2e-6.
  mergeTolerance = ((xmax - xmin) + (ymax - ymin)) * 0.5 / 1e9;
}

double noGetMergeTolerance() { return mergeTolerance; }
