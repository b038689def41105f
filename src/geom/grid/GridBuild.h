#pragma once
// Turning creation parameters into the global 2D or 3D grid: geometry, cell-edge arrays, and every
// node and cell record allocated and numbered. The grid must be empty (deleted) before a build.
// Afterwards displayDirty is all bits, geometryChanged and dataBound are set and the boundary
// lists are stale. The parameters' counts of base-and-limit axes are replaced by the computed ones.
#include <stdexcept>

struct gridcreaterec;

// The largest grid a file may describe: (i, j, k) are 16-bit and the cells are allocated one by
// one, so readers refuse bigger counts before allocating anything.
inline constexpr int kMaxGridAxisCells = 32766;
inline constexpr long long kMaxGridCells = 20000000;

// Thrown by the 3D build when a node record cannot be allocated ("Not enough memory").
class GridMemoryError : public std::runtime_error {
 public:
  GridMemoryError() : std::runtime_error("Not enough memory") {}
};

// materials: one material id per cell id (null: every cell gets materialId); visibility and
// visibility2: one byte per cell id, non-zero shown, the second overriding; keepEdges: use the edge
// arrays in the grid record with the parameters' counts. False when the edges are unusable or an
// array cannot be allocated (reported; the grid is reset).
bool fdiBuild2DGrid(gridcreaterec& params, int materialId, const int* materials, const unsigned char* visibility,
                    const unsigned char* visibility2, bool keepEdges);
// As above for the 3D grid; throws GridMemoryError when the node records cannot be allocated.
bool fdiBuild3DGrid(gridcreaterec& params, int materialId, const int* materials, const unsigned char* visibility,
                    const unsigned char* visibility2, bool keepEdges);
// The card-file readers' entry: the edges are already in the grid record.
bool fdiBuildGridFromEdges(gridcreaterec& params, int materialId, const int* materials,
                           const unsigned char* visibility, const unsigned char* visibility2, bool is2D);
// A 3D grid of unit cells, ni x nj x nk in the grid's current order, of the default material.
bool fdiBuildUnit3DGrid(int ni, int nj, int nk);
