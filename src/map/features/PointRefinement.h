#pragma once
// The refinement record a point carries while its coverage is meshed: the element size and the
// refine value read from the point's attribute row. It hangs on the point's property record and is
// freed again when the meshing ends.
struct fpointrec;

struct fpointrefinerec {
  double elementSize = 0.0;
  int refine = 0;
};

// Null for a vertex or a point without a record.
const fpointrefinerec* feGetPointRefinement(const fpointrec* point);
// Makes the record when the point has none; null for a vertex.
fpointrefinerec* feMakePointRefinement(fpointrec* point);
void feFreePointRefinement(fpointrec* point);
