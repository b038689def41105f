#pragma once
// Locating points in the 3D mesh: a uniform grid of buckets over the elements' bounding boxes, and
// the local search around the node closest to a point, which finds most points without a grid.
// Found elements hand back the interpolated value and their corners' weights (node id -> weight).
#include <map>
#include <vector>

struct elementlisttype;
struct elementrec;
struct nodelistrec;

struct elElementSearchGrid {
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, dx = 1.0, dy = 1.0, dz = 1.0;
  int ni = 0, nj = 0, nk = 0;
  std::vector<std::vector<elementrec*>> buckets;  // bucket (i, j, k) at (i * nj + j) * nk + k
};

// About two elements to a bucket; an empty list gives a grid without buckets.
elElementSearchGrid elBuildElementSearchGrid(const elementlisttype& elements);
// The element of the grid holding the point (first in list order), or null. values and value may be
// null; weights receives the corners' weights when given.
elementrec* elFindElementAndInterpolate(const elElementSearchGrid& grid, double x, double y, double z,
                                        const float* values, double* value, std::map<int, double>* weights);
// The elements that use the node closest to the point, then their neighbours across faces: the first
// that holds the point, or null.
elementrec* elFindElementNearClosestNode(const nodelistrec& nodes, double x, double y, double z, const float* values,
                                         double* value, std::map<int, double>* weights);
