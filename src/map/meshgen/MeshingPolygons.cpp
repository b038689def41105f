/*
 * Turns one feature polygon into the loops and lines that the meshers work on and answers how
 * large an element should be at any place. Outer ring, holes and hexagons around refine points
 * become closed boundary loops, inner arcs become open lines, and all of them live in one
 * module-wide state. Set-up comes first because it clears that state; the mesh type, size limits
 * and bounds follow, since the size function depends on type and limits. Once the loops have node
 * strings, the hexagons can be filled with triangles.
 */
#include "map/meshgen/MeshingPolygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "data/DataSet.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexList.h"
#include "map/conmod/RefineSource.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/edit/MapTo2DMeshSetup.h"
#include "map/features/PointLists.h"
#include "map/features/PointRefinement.h"
#include "map/meshgen/RefinePointLoops.h"

// Holds a private copy of the scatter points, with the sizes as their scalar values, and the
// triangulation used to interpolate between them. The interpolation set-up lasts as long as this
// object.
struct SizeDataset {
  vertexlistrec vertices;
  trianglelistrec triangles;
  // Set once the interpolation has been started, so the destructor ends it only when there is
  // something to end.
  bool ready = false;
  double minimum = 0.0, maximum = 0.0;

  SizeDataset() {
    vrInitVertexList(vertices);
    trInitTriangleList(triangles);
  }
  ~SizeDataset() {
    if (ready) {
      // Finished before the lists are freed, because this step still uses the vertices and
      // triangles.
      inFinishStep2D(&vertices, triangles);
      inEndInterpolate2D();
    }
    trFreeTriangleList(triangles);
    vrFreeVertexList(vertices);
  }
  SizeDataset(const SizeDataset&) = delete;
  SizeDataset& operator=(const SizeDataset&) = delete;
};

namespace {

// One state for the whole module: only one polygon can be set up at a time, and references from
// myiState stay valid because a reset assigns to the same object.
MeshingState state;

RefinePointSource& refineSource() {
  static RefinePointSource source = [](const coveragerec* coverage) {
    // Points that carry a refinement record (Map -> 2D Mesh put them there) take its element size.
    std::vector<MeshRefinePoint> points;
    for (const fpointrec* p = coverage ? coverage->points.head : nullptr; p; p = p->next)
      if (const fpointrefinerec* r = feGetPointRefinement(p)) points.push_back({p->x, p->y, r->elementSize});
    // Refinement records replace the refine features as a whole; the two are not mixed. A single
    // point with a record is enough to ignore every feature.
    if (!points.empty()) return points;
    for (const MapRefineFeature& f : fcGetCoverageRefinePoints(coverage)) points.push_back({f.x, f.y, f.refine.baseSize});
    return points;
  };
  return source;
}

double signedArea(const std::vector<Point3d>& loop) {
  return loop.size() < 3 ? 0.0 : gmPolygonArea(loop.data(), static_cast<int>(loop.size()));
}

// The loop with the region on its right: clockwise for the outside, counter-clockwise for a hole.
std::vector<Point3d> oriented(std::vector<Point3d> loop, bool clockwise) {
  // A positive area means counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) has area +1, so
  // it is reversed when clockwise is asked for and kept otherwise.
  if ((signedArea(loop) > 0.0) == clockwise) std::reverse(loop.begin(), loop.end());
  return loop;
}

double segmentDistance(double px, double py, const MeshingPoint& a, const MeshingPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0.0;
  // Beyond an end the distance is to that end: for a = (0,0), b = (10,0) and the point (13,4), t
  // is cut from 1.3 to 1 and the result is 5.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Hexagons already added count as boundary, so each refine point is also measured against those
// accepted before it. Without segments the result is 1e300.
double nearestSegment(double x, double y) {
  double best = 1e300;
  for (const auto* list : {&state.boundary, &state.interior})
    for (const MeshingPolygon& p : *list)
      for (size_t i = 0; i + 1 < p.points.size(); ++i) best = std::min(best, segmentDistance(x, y, p.points[i], p.points[i + 1]));
  return best;
}

double planLength(const MeshingPoint& a, const MeshingPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void note(double size) {
  state.minSize = std::min(state.minSize, size);
  state.maxSize = std::max(state.maxSize, size);
}

}  // namespace

void meiSetRefinePointSource(RefinePointSource source) { refineSource() = std::move(source); }
std::vector<MeshRefinePoint> meiGetRefinePoints(const coveragerec* coverage) { return refineSource()(coverage); }

MeshingState& myiState() { return state; }
// The quiet mode is the batch flag of the Map -> 2D Mesh set-up: one flag for both.
bool myiGetQuietFlag() { return mgBatchGeneration != 0; }
void myiSetQuietFlag(bool on) { mgBatchGeneration = on ? 1 : 0; }

// Closed loops go to the boundary list and open ones to the interior list, with sizes left at 0
// until they are computed. The returned reference holds only until the next loop is added to the
// same list, which may move its elements.
MeshingPolygon& myiNewPoly(bool open, const std::vector<Point3d>& points) {
  MeshingPolygon polygon;
  polygon.closed = !open;
  for (const Point3d& p : points) polygon.points.push_back({p.x, p.y, p.z, 0.0});
  // The closing copy makes each edge a pair i, i + 1, so the loops over segments need no
  // wrap-around.
  if (!open && !points.empty()) polygon.points.push_back(polygon.points.front());
  auto& list = open ? state.interior : state.boundary;
  list.push_back(std::move(polygon));
  return list.back();
}

bool myiSetUpMeshingPolygons(fpolyrec* polygon, int meshType, coveragerec* coverage) {
  // Also releases the bound size values, which is why myiSetMeshType has to come after this call.
  myiFreeMeshingPolygons();
  state.polygon = polygon;
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops || loops->outside.size() < 3) {
    utMessage(MSG_WARNING, "Each polygon must have at least three points.");
    return false;
  }
  myiNewPoly(false, oriented(loops->outside, true));
  for (const std::vector<Point3d>& hole : loops->inside)
    if (hole.size() >= 3) myiNewPoly(false, oriented(hole, false));
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    const fpolyrec* left = arc->side1.polygon;
    const fpolyrec* right = arc->side2.polygon;
    const bool bounding = left && right && left != right;
    // Arcs between two different polygons are already part of the rings. Refine-point loops are
    // left out because the refine points get their own hexagons below.
    if (bounding || meiIsRefinePointLoop(arc) || feClassifyArcInPolygon(arc, polygon) != 1) continue;
    const std::vector<Point3d> points = feGetArcMpoints(arc);
    if (points.size() >= 2) myiNewPoly(true, points);
  }
  // Any type but 9 is written to every polygon of the coverage, not just this one, and stays there
  // after the run. With 9 each polygon keeps its own type.
  if (meshType != 9)
    for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->props.meshType = meshType;
  fesinglepolycache cache;
  fePointInFeatPolyCached(cache, {0.0, 0.0}, polygon, kPipBuild);
  const std::vector<MeshRefinePoint> refines = meiGetRefinePoints(coverage);
  for (size_t i = 0; i < refines.size(); ++i) {
    const MeshRefinePoint& r = refines[i];
    if (fePointInFeatPolyCached(cache, {r.x, r.y}, polygon, kPipTest) != 1) continue;
    // Equality counts as too close: for size 5, a point 5 away from a segment is ignored and one
    // 5.1 away is used. Of two refine points near each other, the earlier in the list wins.
    if (nearestSegment(r.x, r.y) <= r.size) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "Refine point #%d is too close to the boundary or another refine point. The point will be ignored.",
                    static_cast<int>(i + 1));
      utMessage(MSG_WARNING, text);
      continue;
    }
    Point3d hexagon[6];
    meiHexagonAroundPoint(r.x, r.y, r.size, hexagon);
    // Directed like a hole, so the region around the hexagon is meshed without its inside, which
    // myiFillRefineHexagons fills later.
    MeshingPolygon& loop = myiNewPoly(false, oriented({hexagon, hexagon + 6}, false));
    loop.refine = true;
    loop.refinePoint = {r.x, r.y, 0.0};
    // The size is given, not derived from edge lengths; the refine flag makes
    // myiComputeBoundarySizes leave it as it is.
    for (MeshingPoint& p : loop.points) p.size = r.size;
  }
  fePointInFeatPolyCached(cache, {0.0, 0.0}, polygon, kPipRelease);
  return true;
}

bool myiSetMeshType(fpolyrec* polygon) {
  state.meshType = polygon->props.meshType;
  if (state.meshType != MESH_TESSELLATE_SIZED && state.meshType != MESH_PAVE_SIZED) return true;
  myiBindSizeValues(static_cast<const scatterrec*>(polygon->props.sources[0]),
                    const_cast<functionrec*>(static_cast<const functionrec*>(polygon->props.sources[2])));
  // Sized types fail here when the scatter set or data set is absent or could not be prepared for
  // interpolation.
  return state.sizes != nullptr;
}

void myiComputeBoundarySizes() {
  // The limits start reversed so that the first size noted sets both.
  state.minSize = 1e20;
  state.maxSize = 0.0;
  for (MeshingPolygon& loop : state.boundary) {
    const size_t n = loop.points.size() - 1;  // without the closing copy
    if (!loop.refine)
      for (size_t i = 0; i < n; ++i) {
        // For the first point the predecessor is n - 1, not n, since entry n is its own copy and
        // would give a zero length. Adjacent edges of 4 and 6 give the point size 5.
        const MeshingPoint& before = loop.points[i == 0 ? n - 1 : i - 1];
        const MeshingPoint& after = loop.points[i + 1];
        loop.points[i].size = (planLength(before, loop.points[i]) + planLength(loop.points[i], after)) / 2.0;
      }
    loop.points[n].size = loop.points[0].size;
    for (size_t i = 0; i < n; ++i) note(loop.points[i].size);
  }
  for (MeshingPolygon& feature : state.interior) {
    std::vector<MeshingPoint>& p = feature.points;
    for (size_t i = 0; i < p.size(); ++i) {
      // A length of -1 marks a missing edge at an end of the line; that end takes the length of
      // its one edge instead of a mean.
      const double before = i > 0 ? planLength(p[i - 1], p[i]) : -1.0;
      const double after = i + 1 < p.size() ? planLength(p[i], p[i + 1]) : -1.0;
      p[i].size = before < 0.0 ? after : after < 0.0 ? before : (before + after) / 2.0;
      note(p[i].size);
    }
  }
}

void myiBindSizeValues(const scatterrec* set, functionrec* dataSet) {
  // The old interpolation must end before a new one starts: inEndInterpolate2D takes no argument,
  // so ending it later would hit the new one.
  state.sizes.reset();
  if (!set || !dataSet) return;
  std::vector<float> values;
  std::vector<unsigned char> active;
  dataSet->GetScalarValues(dataSet->GetCurrentTimestep(), values, active);
  auto sizes = std::make_shared<SizeDataset>();
  size_t index = 0;
  for (const vertexrec* v = set->points.head; v; v = v->next, ++index) {
    vertexrec* c = nullptr;
    if (!vrAddVertex(sizes->vertices, c, true)) return;
    c->x = v->x, c->y = v->y, c->z = v->z, c->id = v->id;
    // A data set with fewer values than points falls back on the value the scatter point itself
    // carries.
    c->scalarValue = index < values.size() ? values[index] : v->scalarValue;
    sizes->minimum = index == 0 ? c->scalarValue : std::min<double>(sizes->minimum, c->scalarValue);
    sizes->maximum = index == 0 ? c->scalarValue : std::max<double>(sizes->maximum, c->scalarValue);
  }
  if (index == 0 || !inInitializeInterpolate2D()) return;
  // Set before the checks below, so that a failure there still ends the interpolation through the
  // destructor.
  sizes->ready = true;
  if (!inCheckInterpolate2D(sizes->vertices, "") || !inSetUpInterpolate2D(sizes->vertices, sizes->triangles, 1, 0))
    return;
  // Stored only after every step succeeded; a non-null pointer thus means that myiSizeAt can
  // interpolate.
  state.sizes = std::move(sizes);
}

void myiSetSizeLimitsFromDataset(const fpolyrec* polygon) {
  double lo = state.sizes ? state.sizes->minimum : 1e-6, hi = state.sizes ? state.sizes->maximum : 1e-6;
  if (polygon->props.switches[0]) {
    // The switch can only narrow the range of the data: values from 2 to 50 with bounds 5 and 30
    // give 5 to 30.
    lo = std::max(lo, polygon->props.ratios[0]);
    hi = std::min(hi, polygon->props.limits[0]);
  }
  state.minSize = std::max(lo, 1e-6);
  // Keeps the maximum from falling below the minimum, as std::clamp in myiSizeAt requires. Values
  // from 2 to 10 with bounds 15 and 30 give 15 for both.
  state.maxSize = std::max(std::max(hi, 1e-6), state.minSize);
}

// Takes the box of the boundary loops alone. It has to run before myiMakeForegroundGrid, which
// enlarges this box in place.
void myiComputeBounds() {
  bool first = true;
  for (const MeshingPolygon& loop : state.boundary)
    for (const MeshingPoint& p : loop.points) {
      state.xmin = first ? p.x : std::min(state.xmin, p.x);
      state.xmax = first ? p.x : std::max(state.xmax, p.x);
      state.ymin = first ? p.y : std::min(state.ymin, p.y);
      state.ymax = first ? p.y : std::max(state.ymax, p.y);
      first = false;
    }
}

double myiSizeAt(double x, double y) {
  if ((state.meshType == MESH_TESSELLATE_SIZED || state.meshType == MESH_PAVE_SIZED) && state.sizes) {
    bool failed = false;
    const double s = inInterpolate2D(x, y, state.sizes->vertices, state.sizes->triangles, failed, nullptr);
    // Where interpolation fails the largest size is used, so such places do not cause refinement.
    return std::clamp(failed ? state.maxSize : s, state.minSize, state.maxSize);
  }
  double total = 0.0, weighted = 0.0;
  for (const auto* list : {&state.boundary, &state.interior})
    for (const MeshingPolygon& polygon : *list)
      for (size_t i = 0; i + 1 < polygon.points.size(); ++i) {
        const MeshingPoint& p = polygon.points[i];
        const double d2 = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        // Weight falls with the squared distance, and a point practically at (x, y) gets 1e11 in
        // place of a division by zero. The bias favours large sizes: for sizes 2 and 10 at equal
        // distance with minSize 2, bias 0 gives the plain mean 6, while bias 1 weights them 2 to
        // 10 and gives 8.67.
        double w = (state.minSize + state.bias * (p.size - state.minSize)) * (d2 < 1e-7 ? 1e11 : 1.0 / d2);
        if (polygon.refine) w *= 5.0;
        total += w;
        weighted += w * p.size;
      }
  return total > 0.0 ? weighted / total : state.maxSize;
}

// Needs the node strings from myiForcePolygonsIntoMesh and an empty hexagon, so it belongs after
// the outside elements are deleted. A full string of 7 entries, the last repeating the first,
// yields 6 triangles around a new centre node.
void myiFillRefineHexagons(meshrec& mesh, int material) {
  for (MeshingPolygon& loop : state.boundary) {
    // Fewer than 4 entries means fewer than three nodes plus the closing one, or a loop that was
    // never turned into nodes.
    if (!loop.refine || loop.nodeString.size() < 4) continue;
    noderec* centre = noNewNode(&mesh.nodes, true, false);
    centre->x = loop.refinePoint.x, centre->y = loop.refinePoint.y, centre->z = loop.refinePoint.z;
    for (size_t i = 0; i + 1 < loop.nodeString.size(); ++i) {
      elementrec* e = nullptr;
      elNewElement(&mesh.elements, &e, material, 3, -1);
      if (!e) return;
      // The hexagon runs counter-clockwise, so centre, i, i + 1 is counter-clockwise too.
      e->nodes[0] = centre;
      e->nodes[1] = loop.nodeString[i];
      e->nodes[2] = loop.nodeString[i + 1];
      // Comes after the three corners are set, since it registers the element with the nodes it
      // finds there.
      noAddElementToNodes(e);
      elComputeCentroid(e);
    }
  }
}

// Clears just what belongs to one polygon; the mesh type, bias, size limits and bounds keep their
// values, unlike in myiResetMeshingState.
void myiFreeMeshingPolygons() {
  state.polygon = nullptr;
  state.boundary.clear();
  state.interior.clear();
  state.sizes.reset();
}

void myiResetMeshingState() { state = MeshingState{}; }
