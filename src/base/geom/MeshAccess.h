#pragma once
// What the geometry routines read from a 2D finite-element mesh: node locations, the elements that use
// each node, and each element's nodes. The mesh subsystem implements it over its own records; nodes
// and elements are numbered from 0 and -1 means none.
#include "base/geom/Point3d.h"

class gmMeshAccess {
 public:
  virtual ~gmMeshAccess() = default;

  virtual Point3d nodeLocation(int node) const = 0;
  // The elements that use the node, in the order of the node's element list.
  virtual int nodeElementCount(int node) const = 0;
  virtual int nodeElement(int node, int k) const = 0;
  // 3 or 6 for triangles, 4 or 8 for quadrilaterals; nodes in ring order, and in 6- and 8-node
  // elements corner and mid-side nodes alternate, starting with a corner.
  virtual int elementNodeCount(int element) const = 0;
  virtual int elementNode(int element, int i) const = 0;
};
