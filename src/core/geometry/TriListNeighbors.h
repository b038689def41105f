#pragma once
// The triangle neighbours of a triangle list, which the flow trace walks across.
struct trilistrec;

// Sets every triangle's neighbour across each edge (1-based, 0 for none): the triangle that holds
// the same two points. Where more than two triangles share an edge, the first other one is taken.
void flGetTrilistNeighbors(trilistrec* list);
