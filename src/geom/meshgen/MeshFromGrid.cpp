#include "geom/meshgen/MeshFromGrid.h"

#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"
#include "geom/meshgen/MeshDataSetCopy.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr int k2DGridKind = 4;
constexpr int k2DMeshKind = 3;
constexpr int k3DGridKind = 7;
constexpr int k3DMeshKind = 6;
// Neither linear (1) nor quadratic (2): the quadrilaterals of a grid.
constexpr unsigned char kGridElementOrder = 3;

int cellMaterial(int cellId, const gridrec& grid = ge2DGrid()) {
  return grid.cells[static_cast<std::size_t>(cellId - 1)]->material;
}

elementrec* newElement(meshrec& mesh, int material, int count, noderec* const corners[]) {
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, material, count, -1);
  if (!e) return nullptr;
  for (int k = 0; k < count; ++k) e->nodes[static_cast<std::size_t>(k)] = corners[k];
  noAddElementToNodes(e);
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
  elComputeCentroid(e);
  return e;
}

elementrec* newQuadrilateral(meshrec& mesh, int material, noderec* const corners[4]) {
  elementrec* e = newElement(mesh, material, 4, corners);
  if (e) e->order = kGridElementOrder;
  return e;
}

// Copies the 3D grid's datasets where they live at the mesh's nodes (mesh-centred); a cell-centred
// grid's values have no place on the new nodes.
void copy3DDatasets(meshrec& mesh, int nodes, int elements) {
  gridrec& grid = ge3DGrid();
  if (grid.gridType == kCellCentred) {
    if (grid.scalarData.count() > 0 && !(grid.scalarData.count() == 1 && grid.scalarData.GetActive(true))) {
      ouBeep();
      utMessage(MSG_WARNING, "Warning: Cell centered grid is defined. Data sets can not be copied to the new 3D mesh");
    }
    noBuildNodeElevationFunction(&mesh);
    return noSetNodeScalarsFromActiveFunction(&mesh);
  }
  if (grid.scalarData.count() == 0) noBuildNodeElevationFunction(&mesh);
  bmiCopyDataSetsToMesh(
      mesh, {&grid.scalarData, &grid.vectorData, nodes, elements, k3DGridKind, ptGetModuleRoot(k3DMeshKind)},
      "3D mesh");
}

noderec* newNodeAt(meshrec& mesh, int id, const Point3d& at) {
  noderec* node = noNewListNode(&mesh.nodes, false, true);
  if (!node) return nullptr;
  node->flags &= static_cast<unsigned char>(~NODE_MIDSIDE);
  node->id = id;
  node->x = at.x, node->y = at.y, node->z = at.z;
  return node;
}

void finish(meshrec& mesh, int nodes, int elements, bool copyDatasets, ETreeItem* parent) {
  bool failed = false;
  daSortNodesById(mesh.nodes, &failed);
  mesh.nodes.maxNodeId = nodes;
  mesh.elements.lastId = elements;
  gridrec& grid = ge2DGrid();
  if (copyDatasets)
    bmiCopyDataSetsToMesh(mesh, {&grid.scalarData, &grid.vectorData, nodes, elements, k2DGridKind, parent}, "2D mesh");
  if (copyDatasets)
    mesh.nodes.elevationPending = false;
  else
    noBuildNodeElevationFunction(&mesh);
}

}  // namespace

bool bmiIs2DGridLeftHanded() {
  // The in-plane corner order swaps corners 1 and 3 exactly for a left-handed numbering.
  if (ge2DGrid().NumCells() == 0) return false;
  int plain[4], inPlane[4];
  geGet2DCellNodeIds(1, plain);
  geGet2DCellNodeIdsInPlane(1, inPlane);
  return plain[1] != inPlane[1];
}

bool bmiSingleRowOrColumn() {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  if (ni != 1 && nj != 1) return false;
  utMessage(MSG_ERROR, "Single row or column of cells exist.  Unable to convert to 2D mesh.");
  return true;
}

bool bmBuild2DMeshFromMeshCenteredGrid(bool copyDatasets) {
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me2DMesh();
  ETreeItem* root = mesh.GetTreeItem();
  int nc = 0, nn = 0;
  geGet2DGridCounts(&nc, &nn);
  std::vector<noderec*> nodeOf(static_cast<std::size_t>(nn + 1), nullptr);
  for (int c = 1; c <= nc; ++c) {
    int ids[4];
    geGet2DCellNodeIdsInPlane(c, ids);
    noderec* corners[4];
    for (int k = 0; k < 4; ++k) {
      noderec*& node = nodeOf[static_cast<std::size_t>(ids[k])];
      if (!node) {
        Point3d at;
        geGet2DNodeLocation(&at, ids[k]);
        if (!(node = newNodeAt(mesh, ids[k], at))) return false;
      }
      corners[k] = node;
    }
    if (!newQuadrilateral(mesh, cellMaterial(c), corners)) return false;
  }
  finish(mesh, nn, nc, copyDatasets, root);
  return true;
}

bool bmBuild2DMeshFromCellCenteredGrid() {
  if (bmiSingleRowOrColumn()) return false;
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me2DMesh();
  const int nn = ni * nj, ne = (ni - 1) * (nj - 1);
  std::vector<noderec*> nodeOf(static_cast<std::size_t>(nn + 1), nullptr);
  for (int id = 1; id <= nn; ++id) {
    Point3d centre;
    geGet2DCellCentroid(&centre, id);
    if (!(nodeOf[static_cast<std::size_t>(id)] = newNodeAt(mesh, id, centre))) return false;
  }
  const bool left = bmiIs2DGridLeftHanded();
  auto node = [&](int i, int j) {
    return nodeOf[static_cast<std::size_t>(geGet2DCellId(i, j, kGrid2DOwnOrder, kGrid2DOwnOrder))];
  };
  for (int i = 1; i < ni; ++i)
    for (int j = 1; j < nj; ++j) {
      noderec* const b = node(i + 1, j);
      noderec* const d = node(i, j + 1);
      noderec* const corners[4] = {node(i, j), left ? d : b, node(i + 1, j + 1), left ? b : d};
      if (!newQuadrilateral(mesh, cellMaterial(geGet2DCellId(i, j, kGrid2DOwnOrder, kGrid2DOwnOrder)), corners))
        return false;
    }
  finish(mesh, nn, ne, true, ptGetModuleRoot(k2DMeshKind));
  mesh.GetTreeItem();
  return true;
}

bool bmBuild3DMeshFromGrid() {
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me3DMesh();
  mesh.GetTreeItem();
  gridrec& grid = ge3DGrid();
  const bool byCentres = grid.gridType == kCellCentred;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int nn = byCentres ? ni * nj * nk : grid.NumNodes();
  const int ne = byCentres ? std::max(ni - 1, 0) * std::max(nj - 1, 0) * std::max(nk - 1, 0) : ni * nj * nk;
  std::vector<noderec*> nodeOf(static_cast<std::size_t>(nn + 1), nullptr);
  for (int id = 1; id <= nn; ++id) {
    Point3d at;
    if (byCentres)
      geGet3DCellCentroid(&at, id);
    else
      geGet3DNodeLocation(&at, id);
    if (!(nodeOf[static_cast<std::size_t>(id)] = newNodeAt(mesh, id, at))) return false;
  }
  auto nodesOf = [&](const int ids[8], noderec* corners[8]) {
    for (int c = 0; c < 8; ++c) corners[c] = nodeOf[static_cast<std::size_t>(ids[c])];
  };
  noderec* corners[8];
  if (!byCentres) {
    for (int e = 1; e <= ne; ++e) {
      int ids[8];
      geGet3DCellNodesWorldOrder(e, ids);
      nodesOf(ids, corners);
      if (!newElement(mesh, cellMaterial(e, grid), 8, corners)) return false;
    }
  } else {
    for (int k = 1; k < nk; ++k)
      for (int i = 1; i < ni; ++i)
        for (int j = 1; j < nj; ++j) {
          int cells[8], ids[8] = {};
          for (int layer = 0; layer < 2; ++layer) {
            cells[4 * layer + 0] = geGet3DCellId(i, j, k + layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
            cells[4 * layer + 1] =
                geGet3DCellId(i + 1, j, k + layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
            cells[4 * layer + 2] =
                geGet3DCellId(i + 1, j + 1, k + layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
            cells[4 * layer + 3] =
                geGet3DCellId(i, j + 1, k + layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
          }
          geOrder3DCellCorners(ids, cells);
          nodesOf(ids, corners);
          if (!newElement(mesh, cellMaterial(cells[0], grid), 8, corners)) return false;
        }
    // The elements are numbered from the far corner of the grid: the last id joins the cells
    // around (1, 1, 1).
    for (elementrec* e = mesh.elements.head; e; e = e->next) e->id = ne + 1 - e->id;
  }
  bool failed = false;
  daSortNodesById(mesh.nodes, &failed);
  daSortElementsById(mesh.elements, &failed);
  mesh.nodes.maxNodeId = nn;
  mesh.elements.lastId = ne;
  copy3DDatasets(mesh, nn, ne);
  mesh.nodes.elevationPending = false;
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  return true;
}
