#pragma once
// Putting a mesh's node list or element list into ascending id order before its cards are written.
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"

// Lists already ascending are left alone and allocate nothing. Records sharing an id keep their list
// order. The flag is set, and the list left as it was, when memory ran out.
void daSortNodesById(nodelistrec& nodes, bool* failed);
void daSortElementsById(elementlisttype& elements, bool* failed);
