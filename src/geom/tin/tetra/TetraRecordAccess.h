#pragma once
// The index-based tetrahedron helpers (point location, in-sphere and hull tests) over the tetrahedron
// records: a tetrahedron's number is its pool slot, a node's number the order in which the access
// first met its vertex. One access serves one run (a tetrahedralization, an interpolation set-up).
#include <cstdint>
#include <vector>

#include "base/geom/TetraAccess.h"
#include "geom/tin/tetra/TetraRecords.h"

class TetraRecordAccess : public taTetraAccess {
 public:
  int tetraCount() const override;
  int tetraNode(int tetra, int i) const override;
  int tetraNeighbour(int tetra, int face) const override;
  Point3d circumcentre(int tetra) const override;
  double circumradius2(int tetra) const override;
  Point3d nodeLocation(int node) const override;
  int nodeTetraCount(int node) const override;
  int nodeTetra(int node, int k) const override;

  int nodeIndex(const vertexrec* vertex) const;

 private:
  struct Slot {
    const vertexrec* vertex = nullptr;
    int node = -1;
  };
  // Open addressing over the vertices' addresses: a run asks for a number at every new tetrahedron's
  // corners, where a node-based map spent a quarter of the time.
  mutable std::vector<Slot> slots_;
  mutable std::vector<const vertexrec*> nodes_;
};

// Walks from the given tetrahedron towards the point (taWalkToPointTol). Found: tetra holds the point
// (or the walk stopped on a back-and-forth there). Not found: tetra is the hull tetrahedron where the
// walk left the tetrahedralization.
void gmWalkToTetra(const TetraRecordAccess& access, tetrarec*& tetra, const Point3d& point, double tol,
                   bool& notFound);
