/*
 * Translates between the ways of naming a grid cell or node: an id from 1, indices i, j, k from 1
 * in the grid's own order, and 0-based positions along world x, y and z. idFromCounts and
 * ijkFromId are inverses and carry the numbering rule; the signed axis codes tie indices to world
 * directions. Neighbour, corner and face lookups go from id to indices, step, check the range and
 * go back to an id. Most functions read the current 2D or 3D grid at each call, so ids are
 * meaningful only while its dimensions and numbering stand.
 */
#include "geom/grid/GridQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/geom/Point3d.h"
#include "core/view/ViewRecord.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/mesh/ElementRecords.h"

namespace {

// Null until geSetInactiveCellsDrawnQuery supplies a query; geIs3DCellExposed then takes inactive
// cells as not drawn.
bool (*inactiveCellsDrawn)() = nullptr;

constexpr unsigned char kCellSelected = 0x04;
constexpr unsigned char kCellVisible = 0x02;

// Replaces the "own order" marker with the grid's axis code; other codes pass through.
int codeOr(int code, int ownOrderValue, int own) { return code == ownOrderValue ? own : code; }

// The numbering formula with explicit counts along i and j.
int idFromCounts(int numbering, int i, int j, int k, int ni, int nj) {
  // With ni 4 and nj 3, cell (2, 3, 2) gets 3 + 3 * (1 + 4 * 1) = 18 when j runs fastest, and 2 +
  // 4 * (2 + 3 * 1) = 22 when i does. For nodes, the counts must be node counts.
  if (numbering == 0) return j + nj * ((i - 1) + ni * (k - 1));
  return i + ni * ((j - 1) + nj * (k - 1));
}

// Undoes idFromCounts. With ni 4, nj 3 and numbering 0, id 18 gives zero = 17, so j = 17 % 3 + 1 =
// 3, i = 5 % 4 + 1 = 2 and k = 17 / 12 + 1 = 2. Null outputs are skipped, and empty counts leave
// the outputs as they were, which avoids dividing by zero.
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

// The 2D grid's nodes and cells run j fastest whatever its numbering.
int nodeNumbering(const gridrec& g) { return g.moduleKind == kGridModule2D ? 0 : g.numbering; }
int cellNumbering(const gridrec& g) { return nodeNumbering(g); }

bool inRange(int value, int count) { return value >= 1 && value <= count; }

// A cell's indices straight from its place in the grid's array; -1 each for a record elsewhere.
GridIndices indicesIn(const gridrec& g, const gridcellrec* cell);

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
  // Without the test for no cells, an empty grid would report (0 + 1) * (0 + 1) = 1 node.
  if (nodes) *nodes = c == 0 ? 0 : (a + 1) * (b + 1);
}

int geGet2DCellId(int i, int j, int iCode, int jCode) { return ge2DGrid().CellIdFromIJ(i, j, iCode, jCode); }

// Nodes run j fastest, with one more node than cells along j: for 3 cells along j, node (2, 1) is
// 1 + 4 * 1 = 5. The indices are not checked.
int geGet2DNodeId(int i, int j, int, int jCode) { return j + (geAxisCellCount(ge2DGrid(), jCode) + 1) * (i - 1); }

int geGet3DCellId(int i, int j, int k, int iCode, int jCode, int) {
  const gridrec& g = ge3DGrid();
  const int ni = geAxisCellCount(g, codeOr(iCode, kGrid3DOwnOrder, g.iAxis));
  const int nj = geAxisCellCount(g, codeOr(jCode, kGrid3DOwnOrder, g.jAxis));
  const int id = idFromCounts(g.numbering, i, j, k, ni, nj);
  // Only the id is checked, not each index. With ni 4, nj 3 and numbering 0, (1, 4, 1) gives 4,
  // which is the id of cell (2, 1, 1). Callers that may step outside the grid test the indices
  // first.
  return id < 1 || id > g.NumCells() ? -1 : id;
}

// Writes ni * nj entries with j fastest, whatever the grid's numbering, so entry (i - 1) * nj + (j
// - 1) belongs to (i, j). The caller provides the room.
void geGet3DLayerCellIds(int k, int* ids) {
  const gridrec& g = ge3DGrid();
  const int ni = geAxisCellCount(g, g.iAxis), nj = geAxisCellCount(g, g.jAxis), cells = g.NumCells();
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      const int id = idFromCounts(g.numbering, i, j, k, ni, nj);
      *ids++ = id < 1 || id > cells ? -1 : id;
    }
}

int geGet3DNodeIdInOrder(int i, int j, int k, int iCode, int jCode) {
  const gridrec& g = ge3DGrid();
  // The axis counts are of cells, so one is added to count nodes. The resulting id is not range
  // checked.
  const int ni = geAxisCellCount(g, codeOr(iCode, kGrid3DNodeOwnOrder, g.iAxis)) + 1;
  const int nj = geAxisCellCount(g, codeOr(jCode, kGrid3DNodeOwnOrder, g.jAxis)) + 1;
  return idFromCounts(g.numbering, i, j, k, ni, nj);
}

int geGet3DNodeId(int i, int j, int k) { return geGet3DNodeIdInOrder(i, j, k, kGrid3DNodeOwnOrder, kGrid3DNodeOwnOrder); }

int geGet3DCellIdFromCounts(int fallback, int i, int j, int k, int ni, int nj) {
  const int numbering = ge3DGrid().numbering;
  // The fallback id is used when the numbering is neither 0 nor 1. Results below 1 are raised to
  // 1, so a failed lookup cannot be told from cell 1.
  const int id = numbering == 0 || numbering == 1 ? idFromCounts(numbering, i, j, k, ni, nj) : fallback;
  return id < 1 ? 1 : id;
}

int geGet3DCellIJK(int id, int* i, int* j, int* k, int ni, int nj, int nk) {
  // Passing -1 for ni asks for the grid's own dimensions; nj and nk are then replaced as well.
  if (ni == -1) geGet3DGridDimensions(&ni, &nj, &nk);
  int kk = 0;
  ijkFromId(ge3DGrid().numbering, id, ni, nj, i, j, &kk);
  if (k) *k = kk;
  return kk;
}

namespace {

GridIndices nodeIndicesOfId(const gridrec& grid, int id) {
  GridIndices at;
  // Nodes are decoded with node counts, one more than cells along i and j. Using cell counts would
  // shift every row after the first.
  ijkFromId(nodeNumbering(grid), id, geAxisCellCount(grid, grid.iAxis) + 1, geAxisCellCount(grid, grid.jAxis) + 1,
            &at.i, &at.j, &at.k);
  return at;
}

}  // namespace

int geGet3DNodeIJK(int id, int* i, int* j, int* k) {
  const GridIndices at = nodeIndicesOfId(ge3DGrid(), id);
  if (i) *i = at.i;
  if (j) *j = at.j;
  if (k) *k = at.k;
  return at.k;
}

GridIndices geGetNodeIndices(const gridrec& grid, const gridnoderec& node) { return nodeIndicesOfId(grid, node.id()); }

GridIndices geGetCellIndices(const gridrec& grid, int id) {
  GridIndices at;
  ijkFromId(cellNumbering(grid), id, geAxisCellCount(grid, grid.iAxis), geAxisCellCount(grid, grid.jAxis), &at.i, &at.j,
            &at.k);
  return at;
}

int geGetCellIdFromCounts(const gridrec& grid, int i, int j, int k, int ni, int nj) {
  // ni and nj must be cell counts here; geGetNodeIdFromCounts needs node counts for the same
  // formula.
  return idFromCounts(cellNumbering(grid), i, j, k, ni, nj);
}

namespace {

GridIndices indicesIn(const gridrec& g, const gridcellrec* cell) {
  // The id comes from the cell's place in the array. For a record not in this grid the -1 indices
  // stay below 1 after a step of one, so the neighbour lookups return null.
  const uint32_t id = elCellPositionIn(&g.cells, cell);
  return id ? geGetCellIndices(g, static_cast<int>(id)) : GridIndices{-1, -1, -1};
}

}  // namespace

int geGetNodeIdFromCounts(const gridrec& grid, int i, int j, int k, int ni, int nj) {
  return idFromCounts(nodeNumbering(grid), i, j, k, ni, nj);
}

// The id indexes the array unchecked, so i and j must lie within the grid. geGet3DCell, by
// contrast, returns null for an id out of range.
gridcellrec* geGet2DCell(int i, int j) { return ge2DGrid().cells[geGet2DCellId(i, j, 0, kGrid2DOwnOrder) - 1]; }

gridnoderec* geGet2DNode(int i, int j) {
  return ge2DGrid().nodes[geGet2DNodeId(i, j, 0, ge2DGrid().jAxis) - 1];
}

gridcellrec* geGet3DCell(int i, int j, int k) {
  const int id = geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  return id < 0 ? nullptr : ge3DGrid().cells[id - 1];
}

// No range check is made: each index must lie between 1 and the cell count plus one.
gridnoderec* geGet3DNode(int i, int j, int k) { return ge3DGrid().nodes[geGet3DNodeId(i, j, k) - 1]; }

namespace {

// The index of a direction with the given code for a 0-based position along its axis.
int indexAt(int code, int position, int count) { return code > 0 ? position + 1 : count - position; }

// The 2D or 3D indices in the grid's order of 0-based positions along x, y, z; node positions
// count one more node per axis.
void indicesAt(const gridrec& g, const int positions[3], bool node, int out[3]) {
  // A negative code counts backwards from the far end: on an axis of 5 cells, position 0 is cell
  // index 5 but node index 6, hence the extra one for nodes.
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  for (int d = 0; d < 3; ++d) {
    const int axis = std::abs(codes[d]);
    // A code that names no axis leaves its output as the caller set it.
    if (axis < 1 || axis > 3) continue;
    out[d] = indexAt(codes[d], positions[axis - 1], geAxisCellCount(g, axis) + (node ? 1 : 0));
  }
}

}  // namespace

gridnoderec* geGet2DNodeAtPositions(int px, int py, int pz) {
  const int p[3] = {px, py, pz};
  int ijk[3] = {0, 0, 0};
  indicesAt(ge2DGrid(), p, true, ijk);
  return geGet2DNode(ijk[0], ijk[1]);
}

gridnoderec* geGet3DNodeAtPositions(int px, int py, int pz) {
  const int p[3] = {px, py, pz};
  int ijk[3] = {0, 0, 0};
  indicesAt(ge3DGrid(), p, true, ijk);
  return geGet3DNode(ijk[0], ijk[1], ijk[2]);
}

gridcellrec* geGet2DCellAtPositions(int x0, int x1, int y0, int y1, int z0, int z1) {
  // The arguments are the node positions on either side of the cell, in either order. The lower
  // one is the cell's position: 3 and 2 both bound cell position 2.
  const int p[3] = {std::min(x0, x1), std::min(y0, y1), std::min(z0, z1)};
  int ijk[3] = {0, 0, 0};
  indicesAt(ge2DGrid(), p, false, ijk);
  return geGet2DCell(ijk[0], ijk[1]);
}

gridcellrec* geGet3DCellAtPositions(int x0, int x1, int y0, int y1, int z0, int z1) {
  const gridrec& g = ge3DGrid();
  const int p[3] = {std::min(x0, x1), std::min(y0, y1), std::min(z0, z1)};
  // Positions are tested per axis before conversion because geGet3DCellId checks only the final
  // id, and an index outside one axis can land on another cell's id.
  for (int a = 0; a < 3; ++a)
    if (p[a] < 0 || p[a] >= geAxisCellCount(g, a + 1)) return nullptr;
  int ijk[3] = {0, 0, 0};
  indicesAt(g, p, false, ijk);
  return geGet3DCell(ijk[0], ijk[1], ijk[2]);
}

void geCellPositionsTo3DIJK(int px, int py, int pz, int* i, int* j, int* k) {
  const gridrec& g = ge3DGrid();
  const int p[3] = {px, py, pz};
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  int* out[3] = {i, j, k};
  for (int d = 0; d < 3; ++d) {
    const int axis = std::abs(codes[d]);
    // A position of -1 means the direction is not wanted. Its output is neither written nor
    // dereferenced.
    if (axis < 1 || axis > 3 || p[axis - 1] == -1) continue;
    *out[d] = indexAt(codes[d], p[axis - 1], geAxisCellCount(g, axis));
  }
}

void geGet2DCellNodeIds(int cellId, int ids[4]) {
  const gridrec& g = ge2DGrid();
  const GridIndices at = geGetCellIndices(g, cellId);
  const int i = at.i, j = at.j;
  // The corners go round the cell in index space: (i, j), (i+1, j), (i+1, j+1), (i, j+1).
  ids[0] = geGet2DNodeId(i, j, 0, g.jAxis);
  ids[1] = geGet2DNodeId(i + 1, j, 0, g.jAxis);
  ids[2] = geGet2DNodeId(i + 1, j + 1, 0, g.jAxis);
  ids[3] = geGet2DNodeId(i, j + 1, 0, g.jAxis);
}

void geGet2DCellNodeIdsInPlane(int cellId, int ids[4]) {
  geGet2DCellNodeIds(cellId, ids);
  const gridrec& g = ge2DGrid();
  // The sign of the normal axis's component of (i direction x j direction).
  double di[3] = {0, 0, 0}, dj[3] = {0, 0, 0};
  // Unit vectors of the i and j directions in world axes. Both codes must be 1..3 in size, since
  // they index the arrays.
  di[std::abs(g.iAxis) - 1] = g.iAxis > 0 ? 1.0 : -1.0;
  dj[std::abs(g.jAxis) - 1] = g.jAxis > 0 ? 1.0 : -1.0;
  const double cross[3] = {di[1] * dj[2] - di[2] * dj[1], di[2] * dj[0] - di[0] * dj[2], di[0] * dj[1] - di[1] * dj[0]};
  // The three axis numbers add up to 6, so this is the one neither i nor j uses. With codes 1 and
  // -2 it is 3 and the cross product there is -1. Swapping corners 1 and 3 then reverses the turn
  // while corner 0 stays first.
  const int normal = 6 - std::abs(g.iAxis) - std::abs(g.jAxis);
  if (normal >= 1 && normal <= 3 && cross[normal - 1] < 0.0) std::swap(ids[1], ids[3]);
}

void geGet3DCellNodes(int cellId, int ids[8]) {
  const GridIndices at = geGetCellIndices(ge3DGrid(), cellId);
  const int i = at.i, j = at.j, k = at.k;
  // Entries 0..3 are the face at index k and 4..7 the face at k + 1, each in the same turn as the
  // 2D corners. geFind3DCellNearestCorners relies on the first four sharing one k.
  for (int layer = 0; layer < 2; ++layer) {
    ids[4 * layer + 0] = geGet3DNodeId(i, j, k + layer);
    ids[4 * layer + 1] = geGet3DNodeId(i + 1, j, k + layer);
    ids[4 * layer + 2] = geGet3DNodeId(i + 1, j + 1, k + layer);
    ids[4 * layer + 3] = geGet3DNodeId(i, j + 1, k + layer);
  }
}

// Fills from so that world slot s takes corner from[s] of geGet3DCellNodes. On false, from is not
// written.
bool geiCornerWorldOrder(int from[8]) {
  const gridrec& g = ge3DGrid();
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  int seen = 0;
  for (int code : codes) {
    const int axis = std::abs(code);
    if (axis < 1 || axis > 3) return false;
    seen |= 1 << axis;
  }
  // 0xE has bits 1, 2 and 3 set: each of the axes x, y and z must be used exactly once, or some
  // slots would stay unfilled.
  if (seen != 0xE) return false;
  // Index offsets of the corners of geGet3DCellNodes; the slot of (x, y) ends within a face.
  constexpr int kOffsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  constexpr int kFaceSlot[2][2] = {{3, 0}, {2, 1}};  // [high y][high x]
  for (int c = 0; c < 8; ++c) {
    bool high[3] = {false, false, false};
    // A corner is at the high end when its offset is 1 on a positive code or 0 on a negative one.
    // With codes 1, 2, 3 corner 0 is low on all axes and goes to slot 3, while corner 1 is at high
    // x and goes to slot 0.
    for (int d = 0; d < 3; ++d) high[std::abs(codes[d]) - 1] = (kOffsets[c][d] == 1) == (codes[d] > 0);
    from[(high[2] ? 4 : 0) + kFaceSlot[high[1]][high[0]]] = c;
  }
  return true;
}

void geGet3DCellNodesWorldOrder(int cellId, int ids[8]) {
  int indexOrder[8];
  geGet3DCellNodes(cellId, indexOrder);
  for (int c = 0; c < 8; ++c) ids[c] = indexOrder[c];
  geOrder3DCellCorners(ids, indexOrder);
}

int geGet2DNodeCellIds(int nodeId, int ids[4], int flags) {
  gridrec& g = ge2DGrid();
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const GridIndices at = geGetNodeIndices(g, *g.nodes[nodeId - 1]);
  const int around[4][2] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}};
  // With flag 2 each cell has a fixed slot going round the node: (i, j), (i-1, j), (i-1, j-1), (i,
  // j-1). Slots without a cell stay -1. Without the flag the ids are packed from the front. Flag 1
  // drops inactive cells in either layout.
  const int fixedSlot[4] = {0, 3, 1, 2};
  for (int s = 0; s < 4; ++s) ids[s] = -1;
  int found = 0;
  for (int s = 0; s < 4; ++s) {
    const int i = at.i + around[s][0], j = at.j + around[s][1];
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
  const GridIndices at = geGetNodeIndices(ge3DGrid(), *ge3DGrid().nodes[nodeId - 1]);
  // Slots 0..3 are the cells at the node's k and 4..7 those at k - 1, each four going round the
  // node. This turn lets the cell centres serve as the corners of a quadrilateral or hexahedron.
  // The count returned includes inactive cells.
  const int around[8][3] = {{0, 0, 0},  {-1, 0, 0},  {-1, -1, 0},  {0, -1, 0},
                            {0, 0, -1}, {-1, 0, -1}, {-1, -1, -1}, {0, -1, -1}};
  int found = 0;
  for (int s = 0; s < 8; ++s) {
    const int i = at.i + around[s][0], j = at.j + around[s][1], k = at.k + around[s][2];
    ids[s] = inRange(i, ni) && inRange(j, nj) && inRange(k, nk)
                 ? geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder)
                 : -1;
    if (ids[s] > 0) ++found;
  }
  return found;
}

namespace {

// Only the first entries, as many as the count returned, are written; the rest of ids is left
// alone, unlike in geGet2DNodeCellIds.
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

void geGet3DFaceCells(const gridnoderec* const nodes[4], gridcellrec** lower, gridcellrec** upper) {
  int n[3] = {0, 0, 0};
  geGet3DGridDimensions(&n[0], &n[1], &n[2]);
  // Corner indices; a face given by its first edge takes the other two one node layer along k.
  int c[4][3];
  for (int v = 0; v < 4; ++v) {
    // A null third or fourth node is replaced by the first or second, raised one layer along k. An
    // edge alone thus describes the face standing on it.
    const gridnoderec* node = v < 2 || nodes[v] ? nodes[v] : nodes[v - 2];
    const GridIndices at = geGetNodeIndices(ge3DGrid(), *node);
    c[v][0] = at.i, c[v][1] = at.j, c[v][2] = at.k + (v < 2 || nodes[v] ? 0 : 1);
  }
  for (int d = 0; d < 3; ++d) {
    // The face lies across the direction in which all four corners share an index. If there is
    // none, neither output is written.
    if (c[0][d] != c[1][d] || c[0][d] != c[2][d] || c[0][d] != c[3][d]) continue;
    int cell[3];
    // Three corners of a rectangle are enough to find the lower index on both of its sides, which
    // is the index of the cells touching it.
    for (int e = 0; e < 3; ++e) cell[e] = std::min({c[0][e], c[1][e], c[2][e]});
    const int plane = c[0][d];
    // Node plane p separates cells p - 1 and p. With 5 cells along d, plane 6 has cell 5 below and
    // nothing above, and plane 1 has nothing below.
    cell[d] = plane - 1;
    *lower = plane == 1 ? nullptr : geGet3DCell(cell[0], cell[1], cell[2]);
    cell[d] = plane;
    *upper = plane == n[d] + 1 ? nullptr : geGet3DCell(cell[0], cell[1], cell[2]);
    return;
  }
}

gridcellrec* geGet2DCellNeighbor(const gridcellrec* cell, int direction) {
  const gridrec& g = ge2DGrid();
  int ni = 0, nj = 0;
  g.GetDimensions(&ni, &nj, nullptr);
  // Direction indexes kStep, 0..5, and follows the grid's i, j, k rather than world axes.
  // Directions 4 and 5 change only k, so in 2D they give back the cell itself.
  const GridIndices at = indicesIn(g, cell);
  const int i = at.i + kStep[direction][0], j = at.j + kStep[direction][1];
  return inRange(i, ni) && inRange(j, nj) ? g.cells[static_cast<size_t>(geGetCellIdFromCounts(g, i, j, 1, ni, nj)) - 1]
                                          : nullptr;
}

gridnoderec* geGet2DNodeNeighbor(const gridnoderec* node, int direction) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const GridIndices at = geGetNodeIndices(ge2DGrid(), *node);
  const int i = at.i + kStep[direction][0], j = at.j + kStep[direction][1];
  // Nodes run to one more than the cell count, so the limits are ni + 1 and nj + 1.
  return inRange(i, ni + 1) && inRange(j, nj + 1) ? geGet2DNode(i, j) : nullptr;
}

gridcellrec* geGet3DCellNeighbor(const gridcellrec* cell, int direction) {
  const gridrec& g = ge3DGrid();
  int ni = 0, nj = 0, nk = 0;
  g.GetDimensions(&ni, &nj, &nk);
  const GridIndices at = indicesIn(g, cell);
  const int i = at.i + kStep[direction][0], j = at.j + kStep[direction][1], k = at.k + kStep[direction][2];
  // Each index is tested before the id is formed; past the end of a row the formula would yield a
  // cell from the next one.
  if (!inRange(i, ni) || !inRange(j, nj) || !inRange(k, nk)) return nullptr;
  return g.cells[static_cast<size_t>(geGetCellIdFromCounts(g, i, j, k, ni, nj)) - 1];
}

gridnoderec* geGet3DNodeNeighbor(const gridnoderec* node, int direction) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const GridIndices at = geGetNodeIndices(ge3DGrid(), *node);
  const int i = at.i + kStep[direction][0], j = at.j + kStep[direction][1], k = at.k + kStep[direction][2];
  return inRange(i, ni + 1) && inRange(j, nj + 1) && inRange(k, nk + 1) ? geGet3DNode(i, j, k) : nullptr;
}

namespace {

// The world slots of a node's neighbours for a grid of the given codes and index counts.
void nodeNeighbors(const gridrec& g, const int codes[3], const int index[3], int (*idOf)(const int[3]),
                   int ids[6]) {
  for (int s = 0; s < 6; ++s) ids[s] = -1;
  for (int axis = 1; axis <= 3; ++axis) {
    int d = 0;
    while (d < 3 && std::abs(codes[d]) != axis) ++d;
    // A 2D grid has no index along its normal axis, so that pair of slots stays -1.
    if (d == 3) continue;
    const int m = index[d], n = geAxisCellCount(g, axis);
    int up[3] = {index[0], index[1], index[2]}, down[3] = {index[0], index[1], index[2]};
    up[d] = m + 1;
    down[d] = m - 1;
    // Node indices run from 1 to n + 1: there is a next node while m <= n and a previous one from
    // m = 2.
    const int upId = m <= n ? idOf(up) : -1, downId = m >= 2 ? idOf(down) : -1;
    // The even slot of each pair is the neighbour toward the high end of the world axis. With code
    // -2 a higher index means lower y, so the next node goes to slot 3 and the previous one to
    // slot 2.
    const bool positive = codes[d] > 0;
    ids[2 * (axis - 1)] = positive ? upId : downId;
    ids[2 * (axis - 1) + 1] = positive ? downId : upId;
  }
}

}  // namespace

void geGet2DNodeNeighbors(int nodeId, int ids[6]) {
  const gridrec& g = ge2DGrid();
  const GridIndices at = geGetNodeIndices(g, *g.nodes[nodeId - 1]);
  const int codes[3] = {g.iAxis, g.jAxis, 0};
  const int index[3] = {at.i, at.j, 0};
  // idOf is a plain function pointer, so the lambda cannot capture g and fetches the grid again.
  nodeNeighbors(g, codes, index, [](const int ijk[3]) { return geGet2DNodeId(ijk[0], ijk[1], 0, ge2DGrid().jAxis); },
                ids);
}

void geGet3DNodeNeighbors(int nodeId, int ids[6]) {
  const gridrec& g = ge3DGrid();
  const GridIndices at = geGetNodeIndices(g, *g.nodes[nodeId - 1]);
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  const int index[3] = {at.i, at.j, at.k};
  nodeNeighbors(g, codes, index, [](const int ijk[3]) { return geGet3DNodeId(ijk[0], ijk[1], ijk[2]); }, ids);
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
    // One active cell is enough to make a node active. The flags are derived from the cells, so
    // this has to run again after cell activity changes.
    if (geCount2DNodeCells(n->id(), true) > 0) n->flags |= GRID_NODE_ACTIVE;
    else n->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  }
}

void geSet3DNodeActiveFlags() {
  for (gridnoderec* n : ge3DGrid().nodes) {
    int ids[8];
    // The same rule as in 2D, over up to eight cells.
    if (geGet3DNodeActiveCellIds(n->id(), ids) > 0) n->flags |= GRID_NODE_ACTIVE;
    else n->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  }
}

bool geIs3DCellExposed(int cellId) {
  gridrec& g = ge3DGrid();
  const gridcellrec* cell = g.cells[cellId - 1];
  const bool drawInactive = inactiveCellsDrawn && inactiveCellsDrawn();
  for (int f = 0; f < 6; ++f) {
    const gridcellrec* n = geGet3DCellNeighbor(cell, f);
    // One open side is enough: no neighbour at the grid's border, a hidden neighbour, or an
    // inactive one while inactive cells are not drawn. The cell's own state is not looked at.
    if (!n || !(n->gridFlags & kCellVisible)) return true;
    if (!drawInactive && !g.IsCellActive(static_cast<int>(n->id()))) return true;
  }
  return false;
}

bool geIs3DFaceUp(const gridcellrec*, int face) {
  Point3d normals[6];
  gdiInitFaceNormals(normals);
  // Stretching z by the magnification divides a normal's z by it; the view's own rotation plays no
  // part in whether a face of the grid looks up.
  Point3d normal = normals[face];
  const double magnification = maGetZMagnification();
  // For a normal of (0.6, 0, 0.8) and a magnification of 2, z becomes 0.4 and the length about
  // 0.72, so the tested value is about 0.55. A magnification of zero or less leaves the normal
  // alone.
  if (magnification > 0.0) normal.z /= magnification;
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  // The small threshold keeps upright faces, whose z may be a rounding remainder, from counting as
  // up.
  return length > 0.0 && normal.z / length >= 1e-6;
}

gridcellrec* geGetFirstActiveCellInColumn(int i, int j, int layers) {
  // The search follows increasing k, which is downward or upward in the world depending on the
  // sign of the k axis code.
  for (int k = 1; k <= layers; ++k) {
    gridcellrec* cell = geGet3DCell(i, j, k);
    if (cell && ge3DGrid().IsCellActive(static_cast<int>(cell->id()))) return cell;
  }
  return nullptr;
}

void geSet3DNodeLayerElevation(const gridnoderec* node) {
  const gridrec& g = ge3DGrid();
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  // Finds which of i, j and k runs along world z, as the vertical direction need not be k. If none
  // does, nothing is changed.
  int d = 0;
  while (d < 3 && std::abs(codes[d]) != 3) ++d;
  if (d == 3) return;
  const GridIndices at = geGetNodeIndices(g, *node);
  const int index[3] = {at.i, at.j, at.k};
  const double z = node->z();
  const float scalar = node->scalar();
  for (gridnoderec* other : g.nodes) {
    const GridIndices otherAt = geGetNodeIndices(g, *other);
    const int otherIndex[3] = {otherAt.i, otherAt.j, otherAt.k};
    // Nodes sharing the index along z form one layer, and each takes the given node's elevation
    // and scalar, which makes the layer flat.
    if (otherIndex[d] != index[d]) continue;
    other->setZ(z);
    other->setScalar(scalar);
  }
}

// The pointer is kept and called on each exposure test, so it must stay callable; null restores
// the default of not drawn.
void geSetInactiveCellsDrawnQuery(bool (*query)()) { inactiveCellsDrawn = query; }
