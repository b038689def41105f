#pragma once
// Whether a 3D element is geometrically sound: a tetrahedron is not flat, and a pyramid, wedge or
// hexahedron is convex in its shape's node order. Reads the node locations only.
#include "geom/mesh/ElementRecords.h"

// True when valid; elements of any node count but 4, 5, 6 and 8 count as valid.
bool cmIsElementValid(const elementrec* element);
