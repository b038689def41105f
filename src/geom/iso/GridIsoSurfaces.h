#pragma once
// Iso-surfaces of the 3D grid's node values: every edge of every contributing cell is named by its
// lower node and axis, each crossed edge gets one point and one interpolated gradient as its normal,
// and the crossings of a cell are joined by walking from face to face around it. Cells sharing a
// face share its points, so the surface has no cracks.
#include <cstddef>

#include "base/geom/Point3d.h"

struct trilistrec;

// Rebuilds the flagged iso-surfaces (and caps) of the 3D grid while its iso-surfaces are shown and
// the grid is not in ortho mode.
void isCreateGridIsoSurfaces();
// The grid's zone lists were made anew: the surfaces and caps are flagged to be extracted again,
// unless the extraction itself rebuilt the lists (the caps do, to see hidden cells).
void isiGridZoneListsRebuilt();
// The node values copied by id with their range, the node locations, and the merging box of the
// grid's boundary lists; false (reported) when memory runs out or the grid has no boundary lists.
bool isiLoadGridNodeData();
// The contributing cells (material -1 takes every material) with their corner 0 nodes, the corner
// and edge offsets, and the crossing slab; false after an out-of-memory report.
bool isiHashGridCellEdges(int material);
// Empties the contributing-cell lists with room for n cells.
bool isiInitCellEdgeHashTable(int n);
// The crossing slab: a point and a normal for each of the given number of edge keys, all unset.
bool isiInitCellEdgeAvailStack(long long keys);
// Moves the slab on to the node layers of a cell layer: the next layer keeps the shared node
// layer's crossings, any other starts empty.
void isiMoveEdgeSlab(int layer);
// The key of grid edge {a, b}: 3 x (lower id - 1) + its axis (0 i, 1 j, 2 k).
int isiAddCellEdge(int a, int b);
// One unit gradient per node from its six neighbours into the build's gradient array; inactive
// nodes get the zero vector. Without the array the crossings estimate the gradients they need.
bool isiEstimateGradientsAtIsosurfaceCellNodes();
Point3d isiEstimateGradientAtCellNode(int nodeId);
// Gives each crossed edge of the contributing cells [from, to) of the slab's layer its crossing,
// once, and lists the cells iso crosses. 0, or 1 after an out-of-memory report.
int isiComputeCellEdgeCrossings(trilistrec* surface, double iso, size_t from, size_t to);
// The crossing of the slab's edge key (nodes a and b), made by the owner cell.
bool isiCellEdgeCross(int key, int a, int b, int owner, trilistrec* surface, double iso);
// Writes the triangles of the crossed cell at position `at` of the contributing cells.
bool isiContourCell(int at, trilistrec* surface);
// One surface from the contributing cells and gradients, with the node values nudged off iso
// first; null when nothing crosses.
trilistrec* isiIsoSurfaceFromGrid(double iso);
