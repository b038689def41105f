#pragma once
// How the rest of the program reads the topology of the two grids: counts in numbering order, ids
// and (i, j, k) back and forth, records by index, the cells and nodes around one another, and
// neighbours along the grid directions (0 i+1, 1 i-1, 2 j+1, 3 j-1, 4 k+1, 5 k-1). Ids run from 1.
// Constant time, no allocation, no messages; a missing cell or node is -1 or null.
#include <array>

struct gridrec;
struct gridcellrec;
struct gridnoderec;

// "Use the grid's own codes" in place of direction codes.
inline constexpr int kGrid2DOwnOrder = -1;
inline constexpr int kGrid3DOwnOrder = -999;
inline constexpr int kGrid3DNodeOwnOrder = -9999999;

int geGet3DGridDimensions(int* ni, int* nj, int* nk);
int geGet2DGridDimensions(int* ni, int* nj);
// Cells and nodes of the 2D grid over the two axes its codes name; nodes 0 when cells is 0.
void geGet2DGridCounts(int* cells, int* nodes);

// No range check.
int geGet2DCellId(int i, int j, int iCode, int jCode);
int geGet2DNodeId(int i, int j, int iCode, int jCode);
// -1 when the id falls outside 1..cells (indices are not tested one by one).
int geGet3DCellId(int i, int j, int k, int iCode, int jCode, int kCode);
// No range check.
int geGet3DNodeIdInOrder(int i, int j, int k, int iCode, int jCode);
// The node id in the grid's own order.
int geGet3DNodeId(int i, int j, int k);
// The id from explicit counts; the fallback when the numbering is neither 0 nor 1; at least 1.
int geGet3DCellIdFromCounts(int fallback, int i, int j, int k, int ni, int nj);
// Inverse of the cell id; ni -1 takes the grid's dimensions. Returns k.
int geGet3DCellIJK(int id, int* i, int* j, int* k, int ni, int nj, int nk);
int geGet3DNodeIJK(int id, int* i, int* j, int* k);

gridcellrec* geGet2DCell(int i, int j);
gridnoderec* geGet2DNode(int i, int j);
gridcellrec* geGet3DCell(int i, int j, int k);
gridnoderec* geGet3DNode(int i, int j, int k);

// Nodes of (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
void geGet2DCellNodeIds(int cellId, int ids[4]);
// The bottom four of (i, j, k) in that order, then the same with k + 1.
void geGet3DCellNodes(int cellId, int ids[8]);
// Cells around a 2D node in the order (i, j), (i, j-1), (i-1, j), (i-1, j-1); flags bit 0 active
// only, bit 1 fixed slots 0, 3, 1, 2 (else packed); other slots -1. Returns how many.
int geGet2DNodeCellIds(int nodeId, int ids[4], int flags);
int geCount2DNodeCells(int nodeId, bool activeOnly);
// Fixed slots: 0 (i,j,k) 1 (i-1,j,k) 2 (i-1,j-1,k) 3 (i,j-1,k) then the same at k-1; -1 where none.
int geGet3DNodeCellSlots(int nodeId, int ids[8]);
// Packed: (i,j,k) (i,j,k-1) (i,j-1,k) (i,j-1,k-1) (i-1,j,k) (i-1,j,k-1) (i-1,j-1,k) (i-1,j-1,k-1).
int geGet3DNodeCellIds(int nodeId, int ids[8]);
int geGet3DNodeActiveCellIds(int nodeId, int ids[8]);

gridcellrec* geGet2DCellNeighbor(const gridcellrec* cell, int direction);
gridnoderec* geGet2DNodeNeighbor(const gridnoderec* node, int direction);
gridcellrec* geGet3DCellNeighbor(const gridcellrec* cell, int direction);
gridnoderec* geGet3DNodeNeighbor(const gridnoderec* node, int direction);

void geClear3DCellSelection();
void geClear2DCellSelection();
// Active bit of every node = at least one active cell around it.
void geSet2DNodeActiveFlags();
void geSet3DNodeActiveFlags();
// A neighbour across some face is missing, hidden, or inactive while inactive cells are not drawn.
bool geIs3DCellExposed(int cellId);

// Whether the 3D grid display draws inactive cells; the grid display installs the answer.
void geSetInactiveCellsDrawnQuery(bool (*query)());
