#include "geom/grid/LayerContourScatter.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/GridNodes.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContourPlanes.h"
#include "geom/grid/LayerContours.h"
#include "geom/grid/OrthoSliceNodes.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/tin/VertexDataSets.h"

namespace {

constexpr const char* kRoutine = "gdiCompute3DGridLayerContourInfo";
constexpr float kMidsideTaken = 1.0f;

// A world point in grid coordinates with the slice laid into the x-y plane: the world axis along
// the slice normal gives up its place to z.
Point3d slicePoint(const Point3d& world, int normalAxis) {
  Point3d p = geWorldToGrid(ge3DGrid(), world.x, world.y, world.z);
  if (normalAxis == 1)
    p.x = p.z, p.z = 0.0;
  else if (normalAxis == 2)
    p.y = p.z, p.z = 0.0;
  return p;
}

struct slicetargets {
  std::vector<double> xyz;       // x, y, z per target: the active nodes, then the midsides
  std::vector<size_t> corners;   // corner index of each active node
  std::vector<size_t> midsides;  // midside index of each midside target
};

slicetargets collectTargets(const contourplane& plane, int normalAxis, bool allValued) {
  slicetargets t;
  std::vector<gridnoderec*> nodes;
  gdiGetOrthoSliceNodes(nodes, kCurrentOrthoSlice, kCurrentOrthoDirection);
  for (size_t n = 0; n < nodes.size(); ++n) {
    if (!(nodes[n]->flags & GRID_NODE_ACTIVE)) continue;
    Point3d at;
    geGet3DNodeLocation(&at, nodes[n]->id());
    const Point3d p = slicePoint(at, normalAxis);
    t.xyz.insert(t.xyz.end(), {p.x, p.y, p.z});
    t.corners.push_back(n);
  }
  // A shared edge is taken once: its midside holds a mark until the results come.
  gdiForEachUnsetMidside(plane, allValued, [&](int p, int q, int e, size_t index) {
    gdLayerContours.midsides[index] = kMidsideTaken;
    const Point3d m = slicePoint(gdiMidsidePoint(plane, p, q, e), normalAxis);
    t.xyz.insert(t.xyz.end(), {m.x, m.y, m.z});
    t.midsides.push_back(index);
  });
  return t;
}

bool addPoint(scatterrec& set, const Point3d& p, double value) {
  vertexrec* v = nullptr;
  if (!vrAddVertex(set.points, v, true)) return false;
  v->x = p.x, v->y = p.y, v->z = p.z;
  v->scalarValue = static_cast<float>(value);
  return true;
}

// The cells of the slice at their centres, and the frame: the box from the slice's first node to its
// last, widened by twice its size on every side, its four corners of value 0.
bool fillSet(scatterrec& set, const contourplane& plane, int normalAxis, bool allValued) {
  for (int p = 1; p <= plane.na; ++p)
    for (int q = 1; q <= plane.nb; ++q) {
      const int id = plane.cellId(p, q);
      if (!gdiCellTakesPart(id, allValued)) continue;
      Point3d c;
      geGet3DCellCentroid(&c, id);
      if (!addPoint(set, slicePoint(c, normalAxis), gdDisplayValues.values[id - 1])) return false;
    }
  std::vector<gridnoderec*> nodes;
  gdiGetOrthoSliceNodes(nodes, kCurrentOrthoSlice, kCurrentOrthoDirection);
  if (nodes.empty()) return false;
  Point3d a, b;
  geGet3DNodeLocation(&a, nodes.front()->id());
  geGet3DNodeLocation(&b, nodes.back()->id());
  a = slicePoint(a, normalAxis), b = slicePoint(b, normalAxis);
  const Point3d d{b.x - a.x, b.y - a.y, b.z - a.z};
  const Point3d low{a.x - 2 * d.x, a.y - 2 * d.y, a.z - 2 * d.z}, high{b.x + 2 * d.x, b.y + 2 * d.y, b.z + 2 * d.z};
  return addPoint(set, low, 0.0) && addPoint(set, high, 0.0) && addPoint(set, {low.x, high.y, 0.0}, 0.0) &&
         addPoint(set, {high.x, low.y, 0.0}, 0.0);
}

bool interpolate(scatterrec& set, slicetargets& targets, std::vector<float>& values) {
  functionrec* data = vrBuildFuncFromScalars(set.points, "junk", SCATTER_KIND_2D, nullptr);
  if (!data) return false;
  set.points.scalars.SetActive(data);
  EInterpOptions options = gdLayerContourOpts.interpolation;
  options.scatterSetName = "deleteme";
  options.dataSetName.clear();
  sciInterpRequest request;
  request.targets = &targets.xyz;
  // The targets are the slice's own points in grid coordinates: the natural-neighbour window is theirs and
  // the set's, whichever TIN happens to be active.
  request.targetKind = MK_SCAT2D;
  sciInterpResults results;
  unsigned char abort = 0;
  if (!scInterpolateToPoints(request, options, results, abort) || abort || results.values.empty()) return false;
  values = std::move(results.values.front());
  return values.size() == targets.corners.size() + targets.midsides.size();
}

}  // namespace

bool gdiCompute3DGridLayerContourInfo(bool allCellsValued) {
  if (gdiFillUniformLayerContourValues()) return true;
  if (gdDisplayValues.values.empty()) return false;
  const contourplane plane = gdiLayerContourPlanes().front();
  const gridrec& g = ge3DGrid();
  const int normalAxis = std::abs(plane.family == kOrthoLayer ? g.kAxis
                                  : plane.family == kOrthoRow ? g.iAxis
                                                              : g.jAxis);
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* formerActive = list.active;
  scatterrec* set = nullptr;
  bool done = false;
  try {
    slicetargets targets = collectTargets(plane, normalAxis, allCellsValued);
    set = scCreateScatterSet(list, false);
    if (set) {
      scSetScatterSetName(set, "deleteme");
      std::vector<float> values;
      done = fillSet(*set, plane, normalAxis, allCellsValued) && interpolate(*set, targets, values);
      layercontourrec& arrays = gdLayerContours;
      std::fill(arrays.midsides.begin(), arrays.midsides.end(), kMidsideUnset);
      if (done) {
        for (size_t n = 0; n < targets.corners.size(); ++n) arrays.corners[targets.corners[n]] = values[n];
        for (size_t n = 0; n < targets.midsides.size(); ++n)
          arrays.midsides[targets.midsides[n]] = values[targets.corners.size() + n];
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(kRoutine);
    done = false;
  }
  if (set) scDeleteScatterSet(list, set);
  if (formerActive) list.active = formerActive;
  return done;
}
