#pragma once
// A program-wide table of undirected edges between two vertices, for reducing a set of triangles to
// its boundary: each triangle edge is entered with the remove flag, so an edge shared by two
// triangles cancels out and only boundary edges survive; they are then collected and put in chain
// order. The table has 223 buckets keyed on the sum of the two vertex handles, so the order of the
// two vertices does not matter. Edge records are recycled through a free list; egFreeEdgeStore gives
// them back to the heap. The table never dereferences the vertices.
#include <cstdint>

struct vertexrec;

struct edgerec {
  edgerec* next = nullptr;
  vertexrec* first = nullptr;
  vertexrec* second = nullptr;
  std::int32_t data[7] = {};  // the users' own words, not touched here
};

// A record from the free list or the heap; null after an out-of-memory report ("egNewEdge").
void egNewEdge(edgerec*& edge);
// Pushes the edge on the free list and nulls the pointer.
void egFreeEdge(edgerec*& edge);
// Moves a whole chain to the free list and nulls the head.
void egFreeEdgeList(edgerec*& head);
// Unlinks the edge from the list, frees it and nulls the pointer.
void egRemoveEdge(edgerec*& head, edgerec*& edge);
// Returns every record of the free list to the heap.
void egFreeEdgeStore();
// Forgets every bucket's chain (without freeing: before a fresh run).
void egClearEdgeHash();
// Moves every bucket's chain to the free list.
void egEmptyEdgeHash();
// Looks the unordered pair up: found and remove, it goes to the free list; found and not remove,
// nothing; not found, a new edge (first, second) heads its bucket.
void egFindOrAddEdge(vertexrec* first, vertexrec* second, bool remove);
// Every bucket's chain, in bucket order, as one list; the buckets are emptied.
void egCollectEdges(edgerec*& list);
// Reorders the list so that each edge is followed by an edge starting at its second vertex, where one
// exists.
void egChainEdges(edgerec*& list);
