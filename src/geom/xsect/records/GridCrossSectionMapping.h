#pragma once
// Values of the 3D grid's active datasets at the vertices of the grid cross sections: each vertex
// lies on a face of its cell. Scalars interpolate linearly on the four triangles around the face's
// centre; vectors take the inverse-square-distance mean of the four corners, and only when all four
// corner nodes are active.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/VectorValue.h"

class functionlisttype;
struct xsectrec;

// What the mapping needs of the 3D grid; the grid record implements it. Node and cell ids from 1.
class EXSectGrid {
 public:
  virtual ~EXSectGrid() = default;
  virtual functionlisttype& GetScalarDataSetList() = 0;
  virtual functionlisttype& GetVectorDataSetList() = 0;
  virtual int NumCells() const = 0;
  virtual int NumNodes() const = 0;
  // Cells along the three numbering directions.
  virtual std::array<int, 3> GetDimensions() const = 0;
  // The midpoint between the grid's origin and its far corner.
  virtual Point3d GetCentre() const = 0;
  // The last coordinate of each axis: the far corner lies at the origin plus these.
  virtual Point3d GetExtent() const = 0;
  virtual Point3d GetNodeLocation(int nodeId) const = 0;
  // The current values the refresh of the active datasets put on the node.
  virtual float GetNodeValue(int nodeId) const = 0;
  virtual EVector3f GetNodeVector(int nodeId) const = 0;
  virtual bool IsNodeActive(int nodeId) const = 0;
  // The corner nodes of face 0..5 of the cell (4 and 5 its top and bottom).
  virtual std::array<int, 4> GetCellFaceNodes(int cellId, int face) const = 0;
  // The display splits the top and bottom faces of cells into four triangles.
  virtual bool IsFaceSplitMode() const = 0;
};

// Makes sure the grid's scalar list has an active dataset (unless its first dataset is a vector
// one), then, for a grid with cells, fills the scalar values (when it has scalar datasets) and the
// vector values (when it has vector datasets) of every point of every layer of the grid cross sections of the list from
// sections. The geometry is moved by the grid centre's x and y, with the tolerance 1e-6 times the length of the grid's
// diagonal. A scalar vertex off every face of its cell is reported once (type 3) and it and every later vertex of the
// run get 0; a vector vertex off every face is reported and gets (0, 0, 0). An allocation failure is reported and ends
// the mapping, keeping the values already stored.
void fnMapFunctionToGridXSections(EXSectGrid& grid, xsectrec* sections);
