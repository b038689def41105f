#pragma once
// What the tetrahedron helpers read from a Delaunay tetrahedralisation. The tetrahedralisation
// implements it over its own records; tetrahedra and nodes are numbered from 0 and -1 means none.
#include "base/geom/Point3d.h"

class taTetraAccess {
 public:
  virtual ~taTetraAccess() = default;

  virtual int tetraCount() const = 0;
  // Node 0 to 3; face i is the face opposite node i.
  virtual int tetraNode(int tetra, int i) const = 0;
  // The tetrahedron across face i, or -1 on the hull.
  virtual int tetraNeighbour(int tetra, int face) const = 0;
  virtual Point3d circumcentre(int tetra) const = 0;
  virtual double circumradius2(int tetra) const = 0;

  virtual Point3d nodeLocation(int node) const = 0;
  // The tetrahedra that use the node.
  virtual int nodeTetraCount(int node) const = 0;
  virtual int nodeTetra(int node, int k) const = 0;
};
