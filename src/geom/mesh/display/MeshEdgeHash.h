#pragma once
// The distinct edges of the 3D mesh's elements: drawing element by element would draw every inner
// edge several times, so the display hashes them once per change of the mesh and draws the list.
// One array holds every edge record (twelve per element id), taken from a free stack while a
// chained hash table keyed by the two nodes finds the edges already listed.
#include <vector>

#include "geom/mesh/ElementRecords.h"

struct mdedgerec {
  mdedgerec* next = nullptr;   // the free stack while free, the finished list afterwards
  mdedgerec* chain = nullptr;  // the next record of the same bucket while hashing
  noderec* a = nullptr;
  noderec* b = nullptr;
  int material = 0;  // of the first element that has the edge
};

// The edge array of twelve records per element id, all on the free stack; false (reported as out
// of memory) when it cannot be allocated.
bool mdiInitEdgeAvailStack(const elementlisttype& list);
// The bucket table: the smallest prime not below the list's last element id (below 3 as it is, at
// least 1); false (reported) when it cannot be allocated.
bool mdiInitEdgeHashTable(const elementlisttype& list);
// Adds the edge unless either way round it is listed (the first material stays). A full stack
// warns "Error in hashing. Availstackptr exceeds size malloced." and stores nothing.
void mdiAddEdge(noderec* a, noderec* b, int material);
// The edges of the shown elements (4, 5, 6 and 8 nodes; others have none) in the order the shapes'
// edge tables give them; false when memory runs out, then no edge list is left.
bool mdiHashElementEdges(const elementlisttype& list);
// The edge list the last hashing made.
const std::vector<mdedgerec>& mdiElementEdges();
// The size the bucket table takes for a last element id.
int mdiEdgeTableSize(int lastElementId);

// Every change of the 3D mesh's elements, or of which are shown, calls this: the edges go and are
// hashed again at the next drawing.
void mdSet3DMeshEdgesDirty();
// Frees the edge array and the bucket table.
void mdiFreeEdgeHash();
// Draws the 3D mesh's edges in the current attribute, coloured by the element colour method,
// hashing them again first when they are dirty. Escape stops it after the current edge (aborted
// set); the edge list stays for the next drawing.
void mdDraw3DMeshElementEdges(const elementlisttype& list, bool* aborted);
