#pragma once
// The finite-difference grids: exactly two long-lived records, the 2D grid and the 3D grid, filled
// by the builders and emptied by the deletion routines, never reallocated. A grid exists exactly
// when its cells array is non-empty. Cells and nodes are reached by id through cells[id - 1] and
// nodes[id - 1], the records themselves kept in the grid's cell and node arrays; the ids and
// (i, j, k) follow the axis codes and the numbering (GridQueries.h). Command thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/DataSetList.h"
#include "data/GridNodes.h"
#include "base/geom/Point3d.h"
#include "data/materials/MaterialZones.h"
#include "display/contour/ContourList.h"
#include "geom/grid/OrthoEdge.h"
#include "geom/mesh/ElementRecords.h"
#include "platform/Guid.h"

class ECcfRecord;
class ETreeItem;
struct contourlabelrec;
struct trilistrec;

inline constexpr int kGridModule2D = 4;
inline constexpr int kGridModule3D = 7;

// Grid types.
inline constexpr int kMeshCentred = 0;
inline constexpr int kCellCentred = 1;

struct gridrec {
  int gridType = kCellCentred;  // kCellCentred: values at cell centres; kMeshCentred: at the nodes
  int numbering = 0;            // 0: j varies fastest, then i, then k; otherwise i fastest
  int iAxis = -2, jAxis = 1, kAxis = -3;  // signed axis codes of i, j, k: 1 x, 2 y, 3 z
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  double rotation = 0.0;  // degrees about the vertical axis
  double lengthX = 0.0, lengthY = 0.0, lengthZ = 0.0;
  double rotMatrix[4][4] = {};     // grid to world (the x-y block only)
  double invRotMatrix[4][4] = {};  // world to grid
  int countX = 0, countY = 0, countZ = 0;  // cells along the world axes; 0 for a 2D grid's unused axis
  std::vector<double> edgesX, edgesY, edgesZ;  // count + 1 ascending offsets from 0 to the length
  // By id - 1: a cell's id and (i, j, k) are its place here (the grids file their arrays with the
  // cell records, ElementRecords.h). A build, a slice inserted or merged and a renumbering make new
  // arrays, so a record's address holds only until the geometry next changes: what outlives an edit
  // holds an id, or is re-pointed by its model when the cells are renumbered (GridEditObservers.h).
  GridCellArray cells;
  GridNodeArray nodes;  // with their z and scalar columns (GridNodes.h)
  std::unique_ptr<materialzone> materialZones;
  int numMaterialZones = 0;
  trilistrec* shellTrilist = nullptr;        // owned by the grid display
  trilistrec* vectorArrowTrilist = nullptr;  // owned by the vector display
  std::vector<orthoedgerec> edgeList;        // the ortho slice's runs; the first edgeListCount are in use
  int edgeListCount = 0;
  ContourListPtr contourList;                // kept by the grid contouring
  contourlabelrec* contourLabels = nullptr;  // owned, newest first
  unsigned char dataBound = 0;  // the next node allocation deletes the datasets first
  functionlisttype scalarData;
  functionlisttype vectorData;
  std::vector<std::unique_ptr<ECcfRecord>> ccfData;  // the 3D grid's cell-by-cell flow records
  ECcfRecord* currentCcf = nullptr;                  // the one of them made current; null: none
  double elevation = 0.0;  // the flat 2D grid's z: its nodes' while their array has no z column
  int layerContoursBuilt = 0;
  unsigned char visible = 1;
  ETreeItem* treeItem = nullptr;
  unsigned displayDirty = 0;  // bits of display lists to rebuild
  unsigned char geometryChanged = 0;
  Guid guid;
  int moduleKind = kGridModule2D;
  std::vector<int> nodeNormalKeys;  // packed shading normals by node id - 1 (2D grid)
  std::vector<int> cellNormalKeys;  // by cell id - 1
  std::vector<bool> activeCells;  // bit id - 1; empty until first asked
  unsigned char boundaryListsCurrent = 0;

  explicit gridrec(int moduleKind);
  gridrec(const gridrec&) = delete;
  gridrec& operator=(const gridrec&) = delete;
  ~gridrec();

  bool exists() const { return !cells.empty(); }
  int NumCells() const;
  int NumNodes() const;
  // Cell counts along i, j (and k for the 3D grid; *nk untouched for the 2D grid); each may be
  // null. Returns their product.
  int GetDimensions(int* ni, int* nj, int* nk) const;
  // j + (i - 1)·n, n the count of the axis |jAxisCode| names (-1: the grid's own); no range check.
  int CellIdFromIJ(int i, int j, int iAxisCode, int jAxisCode) const;
  void CreateTreeItem();
  void DeleteTreeItem();
  void SetVisible(bool on, bool updateTree);
  // Ids outside the bits answer true (and are ignored by SetCellActive).
  bool IsCellActive(int id);
  void SetCellActive(int id, bool active);
  // All bits set, then taken from the source (one byte per cell, non-zero active) or, without one,
  // from the active scalar dataset's activity or the simulation data. A short source leaves the
  // bits beyond it set.
  void BuildActiveCells(const std::vector<unsigned char>* source);
  // The shading keys of the 2D grid: each cell's normal packed into angles, each node the byte-wise
  // mean of the keys of the active cells around it (0 with none).
  void BuildNormalKeys();
  void BuildCellNormalKeys();
  void BuildNodeNormalKeys();
  // 0 for a null record or an id outside the keys.
  int GetCellNormalKey(const gridcellrec* cell) const;
  int GetNodeNormalKey(const gridnoderec* node) const;
  void FreeNormalKeys();
  // The unit normal of a 2D cell: the mean of the normals of its two corner triangles.
  Point3d CellNormal(const gridcellrec* cell) const;
  // Takes over a 2D grid: geometry copied, records, zones, lists and datasets moved (the source keeps
  // none); numbering, edgesZ, visibility, tree item, GUID, kind, keys, activity kept.
  void MoveFrom(gridrec& source);
  // The record as after a deletion: geometry, counts and arrays cleared, the tree item deleted,
  // datasets forgotten (the caller deleted them), visible again, the records freed. Edges, matrices,
  // GUID and active bits stay for the next build.
  void Reset();
  // What a node allocation needs of this grid.
  GridNodeOwner NodeOwner();
};

gridrec& ge2DGrid();
gridrec& ge3DGrid();
gridrec& geGrid(bool is2D);

// The cell count along the world axis a signed code names (0 for a code outside 1..3). Inline: every
// id and index of a cell or node goes through it.
inline int geAxisCellCount(const gridrec& grid, int axisCode) {
  switch (axisCode < 0 ? -axisCode : axisCode) {
    case 1: return grid.countX;
    case 2: return grid.countY;
    case 3: return grid.countZ;
    default: return 0;
  }
}

int geNum2DGridCells();
int geNum3DGridCells();
int geNum2DGridNodes();
int geNum3DGridNodes();

void geSetGridRotationMatrix(gridrec& grid);
void geSetGridInverseRotationMatrix(gridrec& grid);

// The activity of the 3D grid's cells from the simulation data (one byte per cell id); empty when
// no simulation decides it. The simulator modules install it.
using GridActivitySource = std::vector<unsigned char> (*)();
void fdiSetGridActivitySource(GridActivitySource source);
