#include "geom/grid/GridQueries.h"

#include "geom/grid/GridRecord.h"

namespace {

bool (*inactiveCellsDrawn)() = nullptr;

constexpr unsigned char kCellSelected = 0x04;
constexpr unsigned char kCellVisible = 0x02;

int codeOr(int code, int ownOrderValue, int own) { return code == ownOrderValue ? own : code; }

// The numbering formula with explicit counts along i and j.
int idFromCounts(int numbering, int i, int j, int k, int ni, int nj) {
  if (numbering == 0) return j + nj * ((i - 1) + ni * (k - 1));
  return i + ni * ((j - 1) + nj * (k - 1));
}

void ijkFromId(int numbering, int id, int ni, int nj, int* i, int* j, int* k) {
  if (ni <= 0 || nj <= 0) return;
  const int zero = id - 1;
  if (numbering == 0) {
    if (j) *j = zero % nj + 1;
    if (i) *i = (zero / nj) % ni + 1;
  } else {
    if (i) *i = zero % ni + 1;
    if (j) *j = (zero / ni) % nj + 1;
  }
  if (k) *k = zero / (ni * nj) + 1;
}

bool inRange(int value, int count) { return value >= 1 && value <= count; }

// Steps of the six grid directions.
constexpr int kStep[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

}  // namespace

int geGet3DGridDimensions(int* ni, int* nj, int* nk) { return ge3DGrid().GetDimensions(ni, nj, nk); }

int geGet2DGridDimensions(int* ni, int* nj) { return ge2DGrid().GetDimensions(ni, nj, nullptr); }

void geGet2DGridCounts(int* cells, int* nodes) {
  const gridrec& g = ge2DGrid();
  const int a = geAxisCellCount(g, g.iAxis), b = geAxisCellCount(g, g.jAxis);
  const int c = a * b;
  if (cells) *cells = c;
  if (nodes) *nodes = c == 0 ? 0 : (a + 1) * (b + 1);
}

int geGet2DCellId(int i, int j, int iCode, int jCode) { return ge2DGrid().CellIdFromIJ(i, j, iCode, jCode); }

int geGet2DNodeId(int i, int j, int, int jCode) { return j + (geAxisCellCount(ge2DGrid(), jCode) + 1) * (i - 1); }

int geGet3DCellId(int i, int j, int k, int iCode, int jCode, int) {
  const gridrec& g = ge3DGrid();
  const int ni = geAxisCellCount(g, codeOr(iCode, kGrid3DOwnOrder, g.iAxis));
  const int nj = geAxisCellCount(g, codeOr(jCode, kGrid3DOwnOrder, g.jAxis));
  const int id = idFromCounts(g.numbering, i, j, k, ni, nj);
  return id < 1 || id > g.NumCells() ? -1 : id;
}

int geGet3DNodeIdInOrder(int i, int j, int k, int iCode, int jCode) {
  const gridrec& g = ge3DGrid();
  const int ni = geAxisCellCount(g, codeOr(iCode, kGrid3DNodeOwnOrder, g.iAxis)) + 1;
  const int nj = geAxisCellCount(g, codeOr(jCode, kGrid3DNodeOwnOrder, g.jAxis)) + 1;
  return idFromCounts(g.numbering, i, j, k, ni, nj);
}

int geGet3DNodeId(int i, int j, int k) { return geGet3DNodeIdInOrder(i, j, k, kGrid3DNodeOwnOrder, kGrid3DNodeOwnOrder); }

int geGet3DCellIdFromCounts(int fallback, int i, int j, int k, int ni, int nj) {
  const int numbering = ge3DGrid().numbering;
  const int id = numbering == 0 || numbering == 1 ? idFromCounts(numbering, i, j, k, ni, nj) : fallback;
  return id < 1 ? 1 : id;
}

int geGet3DCellIJK(int id, int* i, int* j, int* k, int ni, int nj, int nk) {
  if (ni == -1) geGet3DGridDimensions(&ni, &nj, &nk);
  int kk = 0;
  ijkFromId(ge3DGrid().numbering, id, ni, nj, i, j, &kk);
  if (k) *k = kk;
  return kk;
}

int geGet3DNodeIJK(int id, int* i, int* j, int* k) {
  int ni = 0, nj = 0;
  geGet3DGridDimensions(&ni, &nj, nullptr);
  int kk = 0;
  ijkFromId(ge3DGrid().numbering, id, ni + 1, nj + 1, i, j, &kk);
  if (k) *k = kk;
  return kk;
}

gridcellrec* geGet2DCell(int i, int j) { return ge2DGrid().cells[geGet2DCellId(i, j, 0, kGrid2DOwnOrder) - 1]; }

gridnoderec* geGet2DNode(int i, int j) {
  return ge2DGrid().nodes[geGet2DNodeId(i, j, 0, ge2DGrid().jAxis) - 1];
}

gridcellrec* geGet3DCell(int i, int j, int k) {
  const int id = geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  return id < 0 ? nullptr : ge3DGrid().cells[id - 1];
}

gridnoderec* geGet3DNode(int i, int j, int k) { return ge3DGrid().nodes[geGet3DNodeId(i, j, k) - 1]; }

void geGet2DCellNodeIds(int cellId, int ids[4]) {
  const gridrec& g = ge2DGrid();
  const gridcellrec* c = g.cells[cellId - 1];
  const int i = c->i, j = c->j;
  ids[0] = geGet2DNodeId(i, j, 0, g.jAxis);
  ids[1] = geGet2DNodeId(i + 1, j, 0, g.jAxis);
  ids[2] = geGet2DNodeId(i + 1, j + 1, 0, g.jAxis);
  ids[3] = geGet2DNodeId(i, j + 1, 0, g.jAxis);
}

void geGet3DCellNodes(int cellId, int ids[8]) {
  const gridcellrec* c = ge3DGrid().cells[cellId - 1];
  const int i = c->i, j = c->j, k = c->k;
  for (int layer = 0; layer < 2; ++layer) {
    ids[4 * layer + 0] = geGet3DNodeId(i, j, k + layer);
    ids[4 * layer + 1] = geGet3DNodeId(i + 1, j, k + layer);
    ids[4 * layer + 2] = geGet3DNodeId(i + 1, j + 1, k + layer);
    ids[4 * layer + 3] = geGet3DNodeId(i, j + 1, k + layer);
  }
}

int geGet2DNodeCellIds(int nodeId, int ids[4], int flags) {
  gridrec& g = ge2DGrid();
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const gridnoderec* node = g.nodes[nodeId - 1];
  const int around[4][2] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}};
  const int fixedSlot[4] = {0, 3, 1, 2};
  for (int s = 0; s < 4; ++s) ids[s] = -1;
  int found = 0;
  for (int s = 0; s < 4; ++s) {
    const int i = node->i + around[s][0], j = node->j + around[s][1];
    if (!inRange(i, ni) || !inRange(j, nj)) continue;
    const int id = geGet2DCellId(i, j, 0, kGrid2DOwnOrder);
    if ((flags & 1) && !g.IsCellActive(id)) continue;
    ids[(flags & 2) ? fixedSlot[s] : found] = id;
    ++found;
  }
  return found;
}

int geCount2DNodeCells(int nodeId, bool activeOnly) {
  int ids[4];
  return geGet2DNodeCellIds(nodeId, ids, activeOnly ? 1 : 0);
}

int geGet3DNodeCellSlots(int nodeId, int ids[8]) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const gridnoderec* node = ge3DGrid().nodes[nodeId - 1];
  const int around[8][3] = {{0, 0, 0},  {-1, 0, 0},  {-1, -1, 0},  {0, -1, 0},
                            {0, 0, -1}, {-1, 0, -1}, {-1, -1, -1}, {0, -1, -1}};
  int found = 0;
  for (int s = 0; s < 8; ++s) {
    const int i = node->i + around[s][0], j = node->j + around[s][1], k = node->k + around[s][2];
    ids[s] = inRange(i, ni) && inRange(j, nj) && inRange(k, nk)
                 ? geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder)
                 : -1;
    if (ids[s] > 0) ++found;
  }
  return found;
}

namespace {

int packed3DNodeCells(int nodeId, int ids[8], bool activeOnly) {
  int slots[8];
  geGet3DNodeCellSlots(nodeId, slots);
  // The packed order: (i,j,k) (i,j,k-1) (i,j-1,k) (i,j-1,k-1) (i-1,j,k) (i-1,j,k-1) ...
  const int order[8] = {0, 4, 3, 7, 1, 5, 2, 6};
  gridrec& g = ge3DGrid();
  int found = 0;
  for (int s : order) {
    const int id = slots[s];
    if (id < 1 || (activeOnly && !g.IsCellActive(id))) continue;
    ids[found++] = id;
  }
  return found;
}

}  // namespace

int geGet3DNodeCellIds(int nodeId, int ids[8]) { return packed3DNodeCells(nodeId, ids, false); }

int geGet3DNodeActiveCellIds(int nodeId, int ids[8]) { return packed3DNodeCells(nodeId, ids, true); }

gridcellrec* geGet2DCellNeighbor(const gridcellrec* cell, int direction) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const int i = cell->i + kStep[direction][0], j = cell->j + kStep[direction][1];
  return inRange(i, ni) && inRange(j, nj) ? geGet2DCell(i, j) : nullptr;
}

gridnoderec* geGet2DNodeNeighbor(const gridnoderec* node, int direction) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const int i = node->i + kStep[direction][0], j = node->j + kStep[direction][1];
  return inRange(i, ni + 1) && inRange(j, nj + 1) ? geGet2DNode(i, j) : nullptr;
}

gridcellrec* geGet3DCellNeighbor(const gridcellrec* cell, int direction) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int i = cell->i + kStep[direction][0], j = cell->j + kStep[direction][1], k = cell->k + kStep[direction][2];
  return inRange(i, ni) && inRange(j, nj) && inRange(k, nk) ? geGet3DCell(i, j, k) : nullptr;
}

gridnoderec* geGet3DNodeNeighbor(const gridnoderec* node, int direction) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int i = node->i + kStep[direction][0], j = node->j + kStep[direction][1], k = node->k + kStep[direction][2];
  return inRange(i, ni + 1) && inRange(j, nj + 1) && inRange(k, nk + 1) ? geGet3DNode(i, j, k) : nullptr;
}

void geClear3DCellSelection() {
  for (gridcellrec* c : ge3DGrid().cells)
    if (c) c->gridFlags &= static_cast<unsigned char>(~kCellSelected);
}

void geClear2DCellSelection() {
  for (gridcellrec* c : ge2DGrid().cells)
    if (c) c->gridFlags &= static_cast<unsigned char>(~kCellSelected);
}

void geSet2DNodeActiveFlags() {
  for (gridnoderec* n : ge2DGrid().nodes) {
    if (!n) continue;
    if (geCount2DNodeCells(n->id, true) > 0) n->flags |= GRID_NODE_ACTIVE;
    else n->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  }
}

void geSet3DNodeActiveFlags() {
  for (gridnoderec* n : ge3DGrid().nodes) {
    if (!n) continue;
    int ids[8];
    if (geGet3DNodeActiveCellIds(n->id, ids) > 0) n->flags |= GRID_NODE_ACTIVE;
    else n->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  }
}

bool geIs3DCellExposed(int cellId) {
  gridrec& g = ge3DGrid();
  const gridcellrec* cell = g.cells[cellId - 1];
  const bool drawInactive = inactiveCellsDrawn && inactiveCellsDrawn();
  for (int f = 0; f < 6; ++f) {
    const gridcellrec* n = geGet3DCellNeighbor(cell, f);
    if (!n || !(n->gridFlags & kCellVisible)) return true;
    if (!drawInactive && !g.IsCellActive(static_cast<int>(n->id))) return true;
  }
  return false;
}

void geSetInactiveCellsDrawnQuery(bool (*query)()) { inactiveCellsDrawn = query; }
