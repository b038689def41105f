#pragma once
// The distinct edges of the 3D mesh's elements: drawing element by element would draw every inner
// edge several times, so the display hashes them once per change of the mesh and draws the list.
#include <vector>

#include "geom/mesh/ElementRecords.h"

struct meshedgerec {
  noderec* a = nullptr;
  noderec* b = nullptr;
  int material = 0;  // of the first element that has the edge
};

// The edges of the shown elements (4, 5, 6 and 8 nodes; others have none) in the order the shapes'
// edge tables give them, each once whichever way round the elements name it.
std::vector<meshedgerec> mdiHashElementEdges(const elementlisttype& list);

// Every change of the 3D mesh's elements, or of which are shown, calls this.
void mdSet3DMeshEdgesDirty();
// Draws the 3D mesh's edges in the current attribute, hashing them again first when they are dirty.
void mdDraw3DMeshElementEdges(const elementlisttype& list);
