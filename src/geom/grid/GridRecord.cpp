/*
 * Keeps the state of the one 2D and the one 3D grid and answers for their size, cell activity and
 * shading normals. The cell counts along x, y and z are the base: GetDimensions reads them through
 * the signed axis codes, and the activity bits and normal keys are sized from the resulting
 * totals. Activity is worked out on first ask, and node keys are averaged from the cell keys,
 * which must therefore exist first. Both records are made on first use and file the addresses of
 * their cell and node arrays at that moment, so MoveFrom and Reset change contents and leave the
 * records in place.
 */
#include "geom/grid/GridRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/geom/DisplayNormals.h"
#include "base/geom/Planes.h"
#include "core/geometry/TriList.h"
#include "core/shell/FrameBars.h"
#include "data/DataSet.h"
#include "data/tools/items/CcfItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ContourLabels.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "wingui/draw/DrawMath.h"

namespace {

constexpr int kMiniGridBar = 685;
// Null until a simulator module installs one; BuildActiveCells tests it before calling.
GridActivitySource activitySource = nullptr;

// Only the x-y block is filled and the rest stays 0, [2][2] and [3][3] included, so a full 4x4
// product would lose z. At 90 degrees the column vector (1, 0) goes to (0, 1).
void setRotation(double matrix[4][4], double degrees) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrix[r][c] = 0.0;
  const double theta = degrees * 3.141592653589793 / 180.0;
  matrix[0][0] = std::cos(theta);
  matrix[0][1] = -std::sin(theta);
  matrix[1][0] = std::sin(theta);
  matrix[1][1] = std::cos(theta);
}

// The activity flags of the active scalar dataset at its current step; empty without one.
std::vector<unsigned char> activeDataSetActivity(gridrec& grid) {
  std::vector<unsigned char> activity;
  functionrec* dataset = grid.scalarData.GetActive(true);
  if (!dataset) return activity;
  std::vector<float> values;
  dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, activity);
  return activity;
}

}  // namespace

gridrec::gridrec(int kind)
    : guid(newGuid()), moduleKind(kind) {}

// The two triangle lists belong to the displays, so only the labels are freed by hand; the other
// members clean up after themselves.
gridrec::~gridrec() { cnFreeLinkedList(contourLabels); }

// A 2D grid counts along its own two directions: one standing upright has no count across x or y.
int gridrec::NumCells() const {
  if (moduleKind == kGridModule2D) return GetDimensions(nullptr, nullptr, nullptr);
  return countX * countY * countZ;
}

int gridrec::NumNodes() const {
  if (moduleKind == kGridModule2D) {
    int ni = 0, nj = 0;
    // A grid of 3 by 2 cells has 4 x 3 = 12 nodes. The zero test keeps an empty grid from counting
    // (0 + 1)(0 + 1) = 1 node.
    return GetDimensions(&ni, &nj, nullptr) == 0 ? 0 : (ni + 1) * (nj + 1);
  }
  // Without this test an empty grid would report one node, since each factor below adds 1.
  if (countX == 0 || countY == 0 || countZ == 0) return 0;
  return (countX + 1) * (countY + 1) * (countZ + 1);
}

int gridrec::GetDimensions(int* ni, int* nj, int* nk) const {
  // The sign of a code gives direction only and does not affect the count: with iAxis -2 and jAxis
  // 1, ni is countY and nj is countX.
  const int i = geAxisCellCount(*this, iAxis), j = geAxisCellCount(*this, jAxis);
  if (ni) *ni = i;
  if (nj) *nj = j;
  if (moduleKind == kGridModule2D) return i * j;
  const int k = geAxisCellCount(*this, kAxis);
  if (nk) *nk = k;
  return i * j * k;
}

int gridrec::CellIdFromIJ(int i, int j, int, int jAxisCode) const {
  const int code = jAxisCode == -1 ? jAxis : jAxisCode;
  const int absCode = std::abs(code);
  // A code that names no axis is taken as the row length itself: cell (2, 3) with code 10 gets 3 +
  // (2 - 1) x 10 = 13.
  const int n = absCode >= 1 && absCode <= 3 ? geAxisCellCount(*this, code) : code;
  return j + (i - 1) * n;
}

void gridrec::CreateTreeItem() {
  treeItem = ptGetOrCreateRootItem(ptGetRootIndex(moduleKind));
  if (moduleKind == kGridModule3D) ShowFrameBar(true, kMiniGridBar);
}

void gridrec::DeleteTreeItem() {
  if (treeItem) ptDeleteItem(treeItem, true);
  // Cleared so that a second call, or a later SetVisible, does not reach the deleted item.
  treeItem = nullptr;
  if (moduleKind == kGridModule3D) ShowFrameBar(false, kMiniGridBar);
}

void gridrec::SetVisible(bool on, bool updateTree) {
  visible = on ? 1 : 0;
  if (updateTree && treeItem) ptSetItemCheck(treeItem, on ? 1 : 0);
}

bool gridrec::IsCellActive(int id) {
  // Bits that are already there are taken as current, so a change of dataset, step or source shows
  // only after BuildActiveCells is called again.
  if (activeCells.empty()) BuildActiveCells(nullptr);
  if (id < 1 || id > static_cast<int>(activeCells.size())) return true;
  return activeCells[id - 1];
}

void gridrec::SetCellActive(int id, bool active) {
  // Built first so that the other cells get their real activity; this one change is then laid over
  // it and lasts until the next BuildActiveCells.
  if (activeCells.empty()) BuildActiveCells(nullptr);
  if (id < 1 || id > static_cast<int>(activeCells.size())) return;
  activeCells[id - 1] = active;
}

void gridrec::BuildActiveCells(const std::vector<unsigned char>* source) {
  const int n = NumCells();
  activeCells.assign(n, true);
  std::vector<unsigned char> found;
  if (!source) {
    // The active dataset decides first. The installed source is asked only for the 3D grid, and
    // only when the dataset gave no flags.
    found = activeDataSetActivity(*this);
    if (found.empty() && moduleKind != kGridModule2D && activitySource) found = activitySource();
    source = &found;
  }
  // The shorter length bounds the copy: with 100 cells and 60 bytes, cells 61 to 100 stay active,
  // and bytes beyond the last cell are ignored.
  const int m = std::min<int>(n, static_cast<int>(source->size()));
  for (int i = 0; i < m; ++i) activeCells[i] = (*source)[i] != 0;
}

void gridrec::BuildNormalKeys() {
  // The order matters: node keys are means of the cell keys, and a cell without a key would count
  // as 0.
  BuildCellNormalKeys();
  BuildNodeNormalKeys();
}

void gridrec::BuildCellNormalKeys() {
  cellNormalKeys.assign(NumCells(), 0);
  for (const gridcellrec* c : cells)
    if (c && c->id() >= 1 && c->id() <= cellNormalKeys.size())
      cellNormalKeys[c->id() - 1] = drNormalToAngleKey(CellNormal(c));
}

void gridrec::BuildNodeNormalKeys() {
  const int n = NumNodes();
  nodeNormalKeys.assign(n, 0);
  for (int p = 0; p < n && p < static_cast<int>(nodes.size()); ++p) {
    int around[4];
    // Flag 1 asks for active cells only, packed to the front, so the first count slots are valid
    // ids. The result depends on activity, and the node keys need building again when it changes.
    const int count = geGet2DNodeCellIds(p + 1, around, 1);
    int keys[4];
    for (int c = 0; c < count; ++c) keys[c] = GetCellNormalKey(cells[around[c] - 1]);
    const int id = nodes[p]->id();
    if (id >= 1 && id <= n) nodeNormalKeys[id - 1] = MeanPackedKey(keys, count);
  }
}

int gridrec::GetCellNormalKey(const gridcellrec* cell) const {
  if (!cell || cell->id() < 1 || cell->id() > cellNormalKeys.size()) return 0;
  return cellNormalKeys[cell->id() - 1];
}

int gridrec::GetNodeNormalKey(const gridnoderec* node) const {
  if (!node || node->id() < 1 || node->id() > static_cast<int>(nodeNormalKeys.size())) return 0;
  return nodeNormalKeys[node->id() - 1];
}

void gridrec::FreeNormalKeys() {
  // From here the key lookups answer 0 until the keys are built again.
  cellNormalKeys = {};
  nodeNormalKeys = {};
}

Point3d gridrec::CellNormal(const gridcellrec* cell) const {
  int ids[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id()), ids);
  Point3d p[4];
  for (int c = 0; c < 4; ++c) geGet2DNodeLocation(&p[c], ids[c]);
  Point3d a, b;
  // The cell is split along the diagonal from corner 0 to corner 2, as its four corners need not
  // lie in one plane. Both unit normals weigh the same whatever the triangles' areas, and their
  // mean is shorter than 1 when they differ, hence the final normalizing.
  gmTriangleUnitNormal(a, p[0], p[1], p[2]);
  gmTriangleUnitNormal(b, p[0], p[2], p[3]);
  Point3d mean{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
  maNormalizeInPlace(mean);
  return mean;
}

void gridrec::MoveFrom(gridrec& source) {
  gridType = source.gridType;
  iAxis = source.iAxis;
  jAxis = source.jAxis;
  // A 2D grid has no k direction, so the code and countZ are set to 0 instead of being copied.
  kAxis = 0;
  originX = source.originX, originY = source.originY, originZ = source.originZ;
  rotation = source.rotation;
  lengthX = source.lengthX, lengthY = source.lengthY, lengthZ = source.lengthZ;
  std::copy(&source.rotMatrix[0][0], &source.rotMatrix[0][0] + 16, &rotMatrix[0][0]);
  std::copy(&source.invRotMatrix[0][0], &source.invRotMatrix[0][0] + 16, &invRotMatrix[0][0]);
  countX = source.countX, countY = source.countY, countZ = 0;
  edgesX = source.edgesX;
  edgesY = source.edgesY;
  contourList = std::move(source.contourList);
  // The old labels are owned here and must go before the pointer is overwritten; the exchange then
  // leaves the source null, so its destructor does not free the same list.
  cnFreeLinkedList(contourLabels);
  contourLabels = std::exchange(source.contourLabels, nullptr);
  geometryChanged = source.geometryChanged;
  dataBound = source.dataBound;
  elevation = source.elevation;
  layerContoursBuilt = source.layerContoursBuilt;
  // With its cells taken, the source no longer exists as a grid. The array object here stays at
  // its filed address and only its contents change.
  cells = std::exchange(source.cells, {});
  nodes = std::exchange(source.nodes, {});
  materialZones = std::move(source.materialZones);
  numMaterialZones = std::exchange(source.numMaterialZones, 0);
  shellTrilist = std::exchange(source.shellTrilist, nullptr);
  vectorArrowTrilist = std::exchange(source.vectorArrowTrilist, nullptr);
  edgeList = std::exchange(source.edgeList, {});
  edgeListCount = std::exchange(source.edgeListCount, 0);
  ccfData = std::exchange(source.ccfData, {});
  scalarData = std::move(source.scalarData);
  vectorData = std::move(source.vectorData);
  scalarData.GetActive(true);
  vectorData.GetActive(true);
}

void gridrec::Reset() {
  // A flow record lets go of its explorer item as it goes, and the explorer's dataset items delete
  // their datasets as they go: the records go first, then the items, then what is left of the lists.
  if (moduleKind != kGridModule2D) ccfData.clear();
  DeleteTreeItem();
  originX = originY = originZ = 0.0;
  lengthX = lengthY = lengthZ = 0.0;
  countX = countY = countZ = 0;
  numbering = 0;
  // The 3D grid keeps its axis codes but loses its rotation; the 2D grid keeps its rotation along
  // with its i and j codes.
  if (moduleKind == kGridModule2D) kAxis = 0;
  else rotation = 0.0;
  // From here exists() answers false.
  cells.clear();
  nodes.clear();
  mlFreeMaterialzoneList(materialZones, numMaterialZones);
  soFreeTriList(shellTrilist);
  dataBound = 0;
  geometryChanged = 0;
  scalarData.Clear();
  vectorData.Clear();
  edgeList = {};
  edgeListCount = 0;
  elevation = 0.0;
  visible = 1;
  boundaryListsCurrent = 0;
}

// The pointers lead into this record, so what is done through them acts on the grid itself, and
// they hold as long as it lives.
GridNodeOwner gridrec::NodeOwner() { return {&scalarData, &vectorData, &dataBound, &geometryChanged}; }

namespace {

const gridrec* filedGrids[2] = {};  // the 3D grid, the 2D grid

// The filed callback gets an id and no grid, so the template argument picks the grid and gives
// each one its own plain function.
template <bool Is2D>
void filedCellIndices(uint32_t id, int* i, int* j, int* k) {
  const GridIndices at = geGetCellIndices(*filedGrids[Is2D ? 1 : 0], static_cast<int>(id));
  *i = at.i, *j = at.j, *k = at.k;
}

// The two grids file their cell and node arrays as they are made, so that every cell finds its id and
// indices and every node its id, z and scalar.
struct FiledGrid {
  gridrec grid;
  // Works on its own member and never calls ge2DGrid or ge3DGrid, which would re-enter the static
  // still being initialized.
  explicit FiledGrid(bool is2D) : grid(is2D ? kGridModule2D : kGridModule3D) {
    filedGrids[is2D ? 1 : 0] = &grid;
    elFileGridCells(is2D, &grid.cells, is2D ? filedCellIndices<true> : filedCellIndices<false>);
    // The 2D grid hands over the address of its elevation, so a later change of that value is seen
    // without filing again.
    noFileGridNodes(is2D, &grid.nodes, is2D ? &grid.elevation : nullptr);
  }
};

}  // namespace

gridrec& ge2DGrid() {
  static FiledGrid filed(true);
  return filed.grid;
}

gridrec& ge3DGrid() {
  static FiledGrid filed(false);
  return filed.grid;
}

gridrec& geGrid(bool is2D) { return is2D ? ge2DGrid() : ge3DGrid(); }

int geNum2DGridCells() { return ge2DGrid().NumCells(); }
int geNum3DGridCells() { return ge3DGrid().NumCells(); }
int geNum2DGridNodes() { return ge2DGrid().NumNodes(); }
int geNum3DGridNodes() { return ge3DGrid().NumNodes(); }

// The matrices do not follow the rotation by themselves: after changing it, call this and the
// inverse below. The inverse is the same rotation by the negated angle.
void geSetGridRotationMatrix(gridrec& grid) { setRotation(grid.rotMatrix, grid.rotation); }
void geSetGridInverseRotationMatrix(gridrec& grid) { setRotation(grid.invRotMatrix, -grid.rotation); }

// Installing a source leaves activity bits already built as they are.
void fdiSetGridActivitySource(GridActivitySource source) { activitySource = source; }
