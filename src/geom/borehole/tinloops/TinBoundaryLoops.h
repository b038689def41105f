#pragma once
// The closed loops of boundary edges of a TIN. More than one loop means a hole (or separate groups of
// triangles), which the solid builders refuse.
#include <vector>

struct tinrec;
struct vertexrec;

// Each loop holds the first vertices of its boundary edges in walking order, closed by its first
// vertex again.
struct tinboundaryloops {
  std::vector<std::vector<vertexrec*>> loops;
};

// Traces every boundary loop of the TIN into loops; true when there is more than one. An allocation
// failure is reported (naming the routine) and answers true, so that no solid is built on a partial trace.
bool bhGetTinBoundaryLoops(tinrec& tin, tinboundaryloops& loops);
