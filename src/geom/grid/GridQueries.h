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
// The ids of layer k's cells in the grid's own order, row by row (i, then j within a row), -1 where
// an id falls outside 1..cells; ids holds rows x columns of them.
void geGet3DLayerCellIds(int k, int* ids);
// No range check.
int geGet3DNodeIdInOrder(int i, int j, int k, int iCode, int jCode);
// The node id in the grid's own order.
int geGet3DNodeId(int i, int j, int k);
// The id from explicit counts; the fallback when the numbering is neither 0 nor 1; at least 1.
int geGet3DCellIdFromCounts(int fallback, int i, int j, int k, int ni, int nj);
// Inverse of the cell id; ni -1 takes the grid's dimensions. Returns k.
int geGet3DCellIJK(int id, int* i, int* j, int* k, int ni, int nj, int nk);
int geGet3DNodeIJK(int id, int* i, int* j, int* k);

struct GridIndices {
  int i = 0, j = 0, k = 0;
};
// A node's (i, j, k), which its record does not keep: they follow from its id, the grid's counts
// along i and j and, on the 3D grid, its numbering (k is 1 on the 2D grid).
GridIndices geGetNodeIndices(const gridrec& grid, const gridnoderec& node);
// The id of the node at (i, j, k) in the grid with ni and nj nodes along i and j.
int geGetNodeIdFromCounts(const gridrec& grid, int i, int j, int k, int ni, int nj);

// A cell's (i, j, k) from its id, the grid's counts along i and j and, on the 3D grid, its numbering
// (the 2D grid's cells run j fastest; k is 1): what the cell record answers (ElementRecords.h).
GridIndices geGetCellIndices(const gridrec& grid, int id);
// The id of the cell at (i, j, k) in the grid with ni and nj cells along i and j.
int geGetCellIdFromCounts(const gridrec& grid, int i, int j, int k, int ni, int nj);

gridcellrec* geGet2DCell(int i, int j);
gridnoderec* geGet2DNode(int i, int j);
gridcellrec* geGet3DCell(int i, int j, int k);
gridnoderec* geGet3DNode(int i, int j, int k);

// Records at 0-based positions along x, y, z (an axis the 2D grid does not use is ignored); no check.
gridnoderec* geGet2DNodeAtPositions(int px, int py, int pz);
gridnoderec* geGet3DNodeAtPositions(int px, int py, int pz);
// The cell between two node positions along each axis (the smaller of each pair is the cell's);
// the 2D form does no check, the 3D form answers null outside.
gridcellrec* geGet2DCellAtPositions(int x0, int x1, int y0, int y1, int z0, int z1);
gridcellrec* geGet3DCellAtPositions(int x0, int x1, int y0, int y1, int z0, int z1);
// For each given axis (-1: skipped), the index of the direction along it goes to that direction's
// output; the outputs of skipped axes keep their values.
void geCellPositionsTo3DIJK(int px, int py, int pz, int* i, int* j, int* k);

// Nodes of (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
void geGet2DCellNodeIds(int cellId, int ids[4]);
// The same four, slots 1 and 3 swapped where needed to run counter-clockwise seen from the positive
// side of the axis normal to the grid's plane.
void geGet2DCellNodeIdsInPlane(int cellId, int ids[4]);
// The bottom four of (i, j, k) in that order, then the same with k + 1.
void geGet3DCellNodes(int cellId, int ids[8]);
// Where each corner of geGet3DCellNodes goes in world order: the lower-z face, then the upper,
// each counter-clockwise from +z starting at (high x, low y). False when the 3D grid's codes do not
// name three different axes.
bool geiCornerWorldOrder(int from[8]);
template <class T>
void geOrder3DCellCorners(T out[8], const T in[8]) {
  int from[8];
  if (!geiCornerWorldOrder(from)) return;
  for (int c = 0; c < 8; ++c) out[c] = in[from[c]];
}
void geGet3DCellNodesWorldOrder(int cellId, int ids[8]);
// Cells around a 2D node in the order (i, j), (i, j-1), (i-1, j), (i-1, j-1); flags bit 0 active
// only, bit 1 fixed slots 0, 3, 1, 2 (else packed); other slots -1. Returns how many.
int geGet2DNodeCellIds(int nodeId, int ids[4], int flags);
int geCount2DNodeCells(int nodeId, bool activeOnly);
// Fixed slots: 0 (i,j,k) 1 (i-1,j,k) 2 (i-1,j-1,k) 3 (i,j-1,k) then the same at k-1; -1 where none.
int geGet3DNodeCellSlots(int nodeId, int ids[8]);
// Packed: (i,j,k) (i,j,k-1) (i,j-1,k) (i,j-1,k-1) (i-1,j,k) (i-1,j,k-1) (i-1,j-1,k) (i-1,j-1,k-1).
int geGet3DNodeCellIds(int nodeId, int ids[8]);
int geGet3DNodeActiveCellIds(int nodeId, int ids[8]);
// The cells on both sides of a face given by four nodes (or two: the edge and the same edge one
// node layer further along k). Null below the first or above the last node plane; both left as
// they were when the nodes share no index.
void geGet3DFaceCells(const gridnoderec* const nodes[4], gridcellrec** lower, gridcellrec** upper);

gridcellrec* geGet2DCellNeighbor(const gridcellrec* cell, int direction);
gridnoderec* geGet2DNodeNeighbor(const gridnoderec* node, int direction);
gridcellrec* geGet3DCellNeighbor(const gridcellrec* cell, int direction);
gridnoderec* geGet3DNodeNeighbor(const gridnoderec* node, int direction);
// Neighbouring node ids in the world slots +x, -x, +y, -y, +z, -z; -1 where none.
void geGet2DNodeNeighbors(int nodeId, int ids[6]);
void geGet3DNodeNeighbors(int nodeId, int ids[6]);

void geClear3DCellSelection();
void geClear2DCellSelection();
// Active bit of every node = at least one active cell around it.
void geSet2DNodeActiveFlags();
void geSet3DNodeActiveFlags();
// A neighbour across some face is missing, hidden, or inactive while inactive cells are not drawn.
bool geIs3DCellExposed(int cellId);
// The face's normal (face order 0..5), stretched by the view's z magnification, points up.
bool geIs3DFaceUp(const gridcellrec* cell, int face);
// The first active cell (i, j, k) for k = 1 up to layers; null when none.
gridcellrec* geGetFirstActiveCellInColumn(int i, int j, int layers);
// Copies the node's elevation to every node sharing its index along the direction that runs along z.
void geSet3DNodeLayerElevation(const gridnoderec* node);

// Whether the 3D grid display draws inactive cells; the grid display installs the answer.
void geSetInactiveCellsDrawnQuery(bool (*query)());
