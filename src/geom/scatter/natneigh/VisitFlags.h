#pragma once
// The two visit counters of the natural-neighbour kernels: each call gives a value that no vertex
// carries yet, so a walk marks what it met without clearing earlier marks. At the largest int a
// counter stays where it is and reports "Error in nbNextVertexFlag" ("Error in
// nbiNextVertexVisitedFlag").

int nbNextVertexFlag();
int nbiNextVertexVisitedFlag();
// Both counters start again at `start`; a new project starts them at the lowest int.
void nbResetVisitFlags(int start);
