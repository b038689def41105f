#pragma once
// The triangle neighbours of a triangle list, which the flow trace walks across.
struct trilistrec;

// Sets every triangle's neighbour across each edge (1-based, 0 for none): the triangle that holds
// the same two points. Only triangles of types 0 to 3 take part; two-point segments (type 4) and
// other kinds keep no links. Where more than two triangles share an edge, each later one links to the
// first, and the first to the last of them.
void flGetTrilistNeighbors(trilistrec* list);
