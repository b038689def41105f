/*
 * Answers lattice questions by id; two functions pass straight on to the grid queries, while
 * geGetCellsAcrossEdge works from the nodes' indices.
 */
#include "geom/grid/GridEdgeCells.h"

#include <algorithm>
#include <cstdlib>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"

void geGetNodeNeighbours(int nodeId, int ids[6]) { geGet3DNodeNeighbors(nodeId, ids); }

void geGetCellFaceNodes(const gridcellrec* cell, int face, int ids[4]) { geGet3DCellFaceNodeIds(cell, face, ids); }

void geGetCellsAcrossEdge(int nodeA, int nodeB, gridcellrec** first, gridcellrec** second) {
  *first = *second = nullptr;
  int ia = 0, ja = 0, ka = 0, ib = 0, jb = 0, kb = 0;
  geGet3DNodeIJK(nodeA, &ia, &ja, &ka);
  geGet3DNodeIJK(nodeB, &ib, &jb, &kb);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  if (ka != kb || nk < 1) return;
  // A node layer beyond the cell layers takes the nearest one.
  const int k = std::clamp(ka, 1, nk);
  auto cell = [&](int i, int j) { return i >= 1 && i <= ni && j >= 1 && j <= nj ? geGet3DCell(i, j, k) : nullptr; };
  if (ja == jb && std::abs(ia - ib) == 1) {
    // Cell i lies between nodes i and i + 1: nodes (2, 1) and (3, 1) give i = 2, so first is null
    // at j = 0 and second is cell (2, 1).
    const int i = std::min(ia, ib);
    *first = cell(i, ja - 1);
    *second = cell(i, ja);
  } else if (ia == ib && std::abs(ja - jb) == 1) {
    const int j = std::min(ja, jb);
    *first = cell(ia - 1, j);
    *second = cell(ia, j);
  }
}
