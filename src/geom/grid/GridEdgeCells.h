#pragma once
// What a walk along the 3D grid's node lattice asks: a node's neighbours, the corners of a cell's
// face, and the two cell columns on either side of a horizontal grid edge.
struct gridcellrec;

// Neighbouring node ids in the world slots +x, -x, +y, -y, +z, -z; -1 where none (with k along z
// the first four lie in the node's own layer).
void geGetNodeNeighbours(int nodeId, int ids[6]);
// The four corner node ids of face 0..5 of the cell (5: the face towards k - 1).
void geGetCellFaceNodes(const gridcellrec* cell, int face, int ids[4]);
// The cells of the node layer's cell layer that share the edge between two nodes one step apart
// along i or j; null where the edge is on the grid's border or the nodes are no such pair.
void geGetCellsAcrossEdge(int nodeA, int nodeB, gridcellrec** first, gridcellrec** second);
