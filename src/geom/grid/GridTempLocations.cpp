/*
 * Keeps four file-wide arrays of points that stand in for repeated location queries. Each build
 * fills a local array and moves it into place only when complete, so the queries it calls cannot
 * meet a half-filled snapshot and a failed allocation leaves none behind. Lookups share one bounds
 * check and return pointers into the arrays, valid only until the matching snapshot is freed.
 */
#include "geom/grid/GridTempLocations.h"

#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

std::vector<Point3d> cellCentres2D, nodes2D, centroids3D, nodes3D;

const Point3d* pointOf(const std::vector<Point3d>& points, int id) {
  // Ids count from 1, so with 12 points ids 1 to 12 succeed, while 0 and 13 give null.
  if (points.empty() || id < 1 || id > static_cast<int>(points.size())) return nullptr;
  return &points[id - 1];
}

}  // namespace

bool geTemp2DLocations(int mode) {
  if (mode != 1) {
    cellCentres2D = {};
    nodes2D = {};
    return true;
  }
  // The centres stand for both arrays here, as they are stored last and freed together with the
  // nodes.
  if (!cellCentres2D.empty()) return false;
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const size_t cellCount = static_cast<size_t>(ni) * nj;
  // A 4 x 3 grid has 12 cells and 5 x 4 = 20 nodes. Without the test an empty grid would come out
  // with 1 node.
  const size_t nodeCount = ni > 0 && nj > 0 ? static_cast<size_t>(ni + 1) * (nj + 1) : 0;
  std::vector<Point3d> centres, nodes;
  try {
    centres.reserve(cellCount);
    nodes.reserve(nodeCount);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("geTemp2DLocations");
    return false;
  }
  Point3d p;
  for (size_t id = 1; id <= nodeCount; ++id) {
    geGet2DNodeLocation(&p, static_cast<int>(id));
    nodes.push_back(p);
  }
  // The nodes first: the centres are then made from their snapshot.
  nodes2D = std::move(nodes);
  for (size_t id = 1; id <= cellCount; ++id) {
    geGet2DCellCentroid(&p, static_cast<int>(id));
    centres.push_back(p);
  }
  cellCentres2D = std::move(centres);
  return true;
}

void geTemp3DCellCentroids(int mode, bool) {
  if (mode != 1) {
    centroids3D = {};
    return;
  }
  if (!centroids3D.empty()) return;
  gridrec& g = ge3DGrid();
  std::vector<Point3d> points;
  try {
    // Sized rather than reserved, so that inactive cells keep their place and index + 1 remains
    // the id.
    points.resize(g.cells.size());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("geTemp3DCellCentroids");
    return;
  }
  for (size_t index = 0; index < g.cells.size(); ++index) {
    const int id = static_cast<int>(index) + 1;
    if (g.IsCellActive(id)) geGet3DCellCentroid(&points[index], id);
  }
  centroids3D = std::move(points);
}

int geTemp3DNodeLocations(int mode) {
  if (mode != 1) {
    nodes3D = {};
    return 0;
  }
  if (!nodes3D.empty()) return static_cast<int>(nodes3D.size());
  const int n = geNum3DGridNodes();
  std::vector<Point3d> points;
  try {
    points.reserve(n);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("geTemp3DNodeLocations");
    // Here 0 means that memory ran out; the array stays empty, so a later call tries again.
    return 0;
  }
  for (int id = 1; id <= n; ++id) {
    Point3d p;
    geGet3DNodeLocation(&p, id);
    points.push_back(p);
  }
  nodes3D = std::move(points);
  return static_cast<int>(nodes3D.size());
}

const Point3d* geiTemp2DCellCentre(int cellId) { return pointOf(cellCentres2D, cellId); }
const Point3d* geiTemp2DNodeLocation(int nodeId) { return pointOf(nodes2D, nodeId); }
const Point3d* geiTemp3DCellCentroid(int cellId) { return pointOf(centroids3D, cellId); }
const Point3d* geiTemp3DNodeLocation(int nodeId) { return pointOf(nodes3D, nodeId); }
