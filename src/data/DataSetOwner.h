#pragma once
// The data objects that carry datasets (TINs, boreholes, meshes, grids, scatter sets) as the
// dataset code sees them. Each object subsystem implements EDataSetOwner and registers its current
// object under its binary object type code (1 the active TIN, 3 the 2D mesh, 7 the 3D grid, ...).
// The registry is module state; a new project empties it.
#include <vector>

#include "platform/Guid.h"

class ETreeItem;
class functionlisttype;

// Where an object's values lie: one per point or node and one flag per cell or element, or, for
// grids, the cell counts from which both follow.
struct DataSetOwnerShape {
  int numPoints = 0;     // vertices, sample points, nodes or scatter points
  int numCells = 0;      // elements (meshes); the same as numPoints for point sets
  bool isGrid = false;
  bool cellCentred = false;  // grids: values at cell centres, else at the nodes
  int ni = 0, nj = 0, nk = 0;  // grid cell counts in the current numbering order; nk 0 for 2D grids
};

class EDataSetOwner {
 public:
  virtual ~EDataSetOwner() = default;
  virtual DataSetOwnerShape GetShape() const = 0;
  // The null GUID for objects that are not named by GUID in dataset files.
  virtual Guid GetGuid() const = 0;
  virtual functionlisttype& GetScalarDataSetList() = 0;
  virtual functionlisttype& GetVectorDataSetList() = 0;
  // Whether value index (from 0) of a step with these activity flags is active: a grid node is
  // active when any cell around it is. The default numbers cells and nodes with i running fastest,
  // then j, then k; a grid numbered otherwise answers for itself.
  virtual bool IsValueActive(int index, const std::vector<unsigned char>& flags) const;
  // One flag per cell or element, set where it is active; empty for objects that keep no activity.
  virtual std::vector<unsigned char> GetCellActivity() const { return {}; }
  // Where the type has several objects (TINs, scatter sets), the first in list order with the GUID
  // becomes the current one. False when no object has it.
  virtual bool SelectByGuid(const Guid& guid) { return GetGuid() == guid; }
  // The GUID that older files name by this integer id; the null GUID when none is known.
  virtual Guid GuidOfId(int) const { return Guid{}; }
  // The tree item under which the current object's new datasets are shown; null: its module's root.
  virtual ETreeItem* GetTreeItem() const { return nullptr; }
};

// Binary object type codes of the owners.
enum DataSetObjectType {
  OBJECT_TIN = 1, OBJECT_BOREHOLES = 2, OBJECT_MESH2D = 3, OBJECT_GRID2D = 4, OBJECT_SCAT2D = 5,
  OBJECT_MESH3D = 6, OBJECT_GRID3D = 7, OBJECT_SCAT3D = 8, OBJECT_GRID3D_LAYER = 12, OBJECT_MESH1D = 13,
};

// Registers (or with null forgets) the current object of a type; the owner is not owned.
void fnSetDataSetOwner(int objectType, EDataSetOwner* owner);
EDataSetOwner* fnGetDataSetOwner(int objectType);
void fnResetDataSetOwners();

// Whether value index (from 0) of a step is active on an object of the binary type: never on the
// boreholes (2) and types above 8, always on meshes (3, 6), by the registered grid for grids (4, 7),
// else by the value's own flag. A step without flags has every value active.
bool utIsValueActive(int index, const std::vector<unsigned char>& flags, int objectType);

// The owner GUID written into dataset headers for an object type: the active TIN's (1) or active
// scatter set's (5, 8); the null GUID otherwise.
Guid fnGetObjectOwnerGuid(int objectType);
// The owner GUID written into dataset headers for a module kind: the active TIN's (0) or active
// scatter set's (5, 8); the null GUID otherwise.
Guid fnGetOwnerGuid(int moduleKind);
