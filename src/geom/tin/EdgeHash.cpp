/*
 * Counts triangle edges so that pairs cancel, then turns what is left into an ordered list. Every
 * record sits in a bucket chain, in a list the caller holds or on the free list, and one next
 * pointer serves all three. All functions share the buckets and the free list, so two reductions
 * cannot run interleaved. A run enters its edges, collects them, chains them and frees the list.
 */
#include "geom/tin/EdgeHash.h"

#include <array>
#include <new>

#include "base/Messages.h"

namespace {

constexpr int kBuckets = 223;

std::array<edgerec*, kBuckets> buckets{};
edgerec* freeList = nullptr;

int bucketOf(const vertexrec* a, const vertexrec* b) {
  // Unsigned wrap-around does no harm, since both orders of the pair wrap alike. Handles 4096 and
  // 4112 sum to 8208, which gives bucket 180.
  const auto sum = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(a)) +
                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(b));
  return static_cast<int>(sum % kBuckets);
}

bool samePair(const edgerec& e, const vertexrec* a, const vertexrec* b) {
  return (e.first == a && e.second == b) || (e.first == b && e.second == a);
}

}  // namespace

void egNewEdge(edgerec*& edge) {
  if (freeList) {
    edge = freeList;
    freeList = freeList->next;
    *edge = edgerec{};
    return;
  }
  edge = new (std::nothrow) edgerec;
  if (!edge) utOutOfMemory("egNewEdge");
}

void egFreeEdge(edgerec*& edge) {
  if (!edge) return;
  edge->next = freeList;
  freeList = edge;
  edge = nullptr;
}

void egFreeEdgeList(edgerec*& head) {
  while (head) {
    edgerec* edge = head;
    head = head->next;
    egFreeEdge(edge);
  }
}

void egRemoveEdge(edgerec*& head, edgerec*& edge) {
  for (edgerec** link = &head; *link; link = &(*link)->next)
    if (*link == edge) {
      *link = edge->next;
      break;
    }
  egFreeEdge(edge);
}

void egFreeEdgeStore() {
  while (freeList) {
    edgerec* edge = freeList;
    freeList = freeList->next;
    delete edge;
  }
}

void egClearEdgeHash() { buckets.fill(nullptr); }

void egEmptyEdgeHash() {
  for (edgerec*& head : buckets) egFreeEdgeList(head);
}

void egFindOrAddEdge(vertexrec* first, vertexrec* second, bool remove) {
  edgerec*& head = buckets[bucketOf(first, second)];
  for (edgerec** link = &head; *link; link = &(*link)->next) {
    if (!samePair(**link, first, second)) continue;
    if (remove) {
      edgerec* found = *link;
      *link = found->next;
      egFreeEdge(found);
    }
    return;
  }
  edgerec* edge = nullptr;
  egNewEdge(edge);
  if (!edge) return;
  edge->first = first;
  edge->second = second;
  edge->next = head;
  head = edge;
}

void egCollectEdges(edgerec*& list) {
  list = nullptr;
  edgerec** tail = &list;
  for (edgerec*& head : buckets) {
    *tail = head;
    while (*tail) tail = &(*tail)->next;
    head = nullptr;
  }
}

// Only edges further down the list are moved, so the part already chained stays put. (A,B), (C,D),
// (B,C) becomes (A,B), (B,C), (C,D). Where no follower exists, the next edge in the list simply
// starts another chain.
void egChainEdges(edgerec*& list) {
  for (edgerec* edge = list; edge; edge = edge->next) {
    for (edgerec** link = &edge->next; *link; link = &(*link)->next) {
      if ((*link)->first != edge->second) continue;
      edgerec* follower = *link;
      if (link == &edge->next) break;  // already behind it
      *link = follower->next;
      follower->next = edge->next;
      edge->next = follower;
      break;
    }
  }
}
