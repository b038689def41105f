/*
 * Finds and selects map features of the active coverage by click, box or screen polygon. Point
 * clicks measure screen distance over the candidates that the mode and display options allow,
 * while arc clicks go to the selection module. Area selections build one test for a world point
 * and hand it to the select...Where functions, which apply it to points, arcs, groups or polygons.
 * Toggling goes through the selection model, and without an active coverage nothing is found.
 */
#include "map/edit/FeatureFinding.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>

#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewTransform.h"
#include "display/HighlightDrawing.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/ArcGroups.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "plots/widget/PlotList.h"

namespace {

// Half the side of the square around the click in which a point can be hit.
constexpr double kPointPixels = 5.0;

Point3d at(const fpointrec* p) { return {p->x, p->y, p->z}; }

// The shown points, nodes and vertices of the mode with their names, points first, each once; with
// verticesLast the vertices come after every point and node (a finder's first met wins a tie).
template <class Visit>
void forEachCandidate(const coveragerec* coverage, int mode, Visit visit, bool verticesLast = true) {
  // The display options switch points and nodes off as candidates, but vertices depend on the mode
  // and their own state alone.
  const MapDisplayOptions& options = feMapDisplayOptions();
  const bool points = mode != kFeatureModeVertices && options.points.IsOn();
  const bool nodes = mode != kFeatureModeVertices && options.nodes.IsOn();
  const bool vertices = mode != kFeatureModePointsNodes;
  auto visitShown = [&](fpointrec* p, seFeatureRef ref) {
    if (p->state && (ref.kind == seFeatureKind::Point ? points : ref.kind == seFeatureKind::Node ? nodes : vertices))
      visit(p, ref);
  };
  if (!verticesLast) return feForEachFeaturePointRef(coverage, visitShown);
  // The first pass takes points and nodes, the second the vertices. The closest-point search keeps
  // the first of two equal distances, so a node wins over a vertex at the same place.
  for (const bool vertexPass : {false, true})
    feForEachFeaturePointRef(coverage, [&](fpointrec* p, seFeatureRef ref) {
      if ((ref.kind == seFeatureKind::Vertex) == vertexPass) visitShown(p, ref);
    });
}

int foundKind(seFeatureKind kind) {
  return kind == seFeatureKind::Point ? kFoundFeaturePoint : kind == seFeatureKind::Node ? kFoundFeatureNode
                                                                                        : kFoundFeatureVertex;
}

// Whether an area (a box or a polygon on the screen) holds a world point.
using AreaHolds = std::function<bool(const Point3d&)>;

// The test holds the box by reference, so it must not outlive the caller's rect. The plain lambda
// type lets selectPointsWhere call it without a std::function in between.
auto inRect(const ScreenRect& rect) {
  return [&rect](const Point3d& p) { return seiInScreenRect(rect, p); };
}

// Strictly inside the screen polygon, or also on its outline.
AreaHolds inPoly(const IntPoint2d* polygon, int count, bool outlineCounts) {
  // The capture copies the polygon pointer and not its corners, so the array must stay alive while
  // the test is in use.
  return [=](const Point3d& p) {
    const int test = seiPolygonTest(p, nullptr, polygon, count);
    return outlineCounts ? test >= 0 : test > 0;
  };
}

// Decides by the arc's points; the segments between them are not tested against the area. One
// point outside is enough to refuse the arc.
bool arcInside(const farcrec* arc, const AreaHolds& holds) {
  for (const Point3d& p : feGetArcMpoints(arc))
    if (!holds(p)) return false;
  return true;
}

bool polygonInside(const fpolyrec* polygon, const AreaHolds& holds) {
  auto sideInside = [&holds](const farcsiderec* side) {
    for (; side; side = side->next)
      if (!arcInside(side->arc, holds)) return false;
    return true;
  };
  // A polygon without an outer loop is refused before its holes are looked at.
  if (!polygon->outside || !sideInside(polygon->outside)) return false;
  // The arcs of the holes must lie in the area too, not just the outer boundary.
  for (const finsidelooprec* loop = polygon->insideLoops; loop; loop = loop->next)
    if (!sideInside(loop->sides)) return false;
  return true;
}

// 1 inside, 0 on, -1 outside: the click against the loop, both on the screen.
int loopTest(const std::vector<Point3d>& loop, int x, int y) {
  // The loop is projected first because the click is in screen units; the test then runs wholly on
  // the screen.
  std::vector<Point3d> screen;
  screen.reserve(loop.size());
  for (const Point3d& p : loop) {
    Point3d s;
    maWorldToScreen(p, &s.x, &s.y);
    screen.push_back(s);
  }
  return bxPointInPolygon(screen.data(), static_cast<int>(screen.size()), x, y, gmTolerance);
}

bool anyFeatureSelected() {
  return seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES) > 0 ||
         seAnyFeatureArcSelected() || seCountSelectedFeatureArcGroups() > 0 || seCountSelectedFeaturePolys() > 0;
}

// The record's place among the coverage's free points; -1 for a node or vertex.
int freePointIndex(const coveragerec* coverage, const fpointrec* record) {
  int index = 0;
  for (const fpointrec* p = coverage->points.head; p; p = p->next, ++index)
    if (p == record) return index;
  return -1;
}

}  // namespace

int seFindClosestFeaturePoint(int x, int y, fpointrec** record, bool* found, int mode) {
  *record = nullptr;
  *found = false;
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return kFoundFeatureNone;
  int kind = kFoundFeatureNone;
  double best = DBL_MAX;
  forEachCandidate(coverage, mode, [&](fpointrec* p, seFeatureRef ref) {
    double sx = 0, sy = 0;
    maWorldToScreen(at(p), &sx, &sy);
    const double dx = sx - x, dy = sy - y;
    // The limit is a square, not a circle: offsets 5 and 5 are accepted with squared distance 50,
    // and an offset of 6 on either axis is refused.
    if (std::fabs(dx) > kPointPixels || std::fabs(dy) > kPointPixels) return;
    const double distance = dx * dx + dy * dy;
    // Squared distances are enough for comparing: offsets 3 and 4 give 25 and beat 5 and 1, which
    // give 26. An equal distance does not replace the point already held.
    if (distance >= best) return;
    best = distance;
    *record = p;
    *found = true;
    kind = foundKind(ref.kind);
  });
  return kind;
}

int seFindFeaturePointAt(seFeaturePointQuery& query) {
  return seFindClosestFeaturePoint(query.x, query.y, &query.record, &query.found, query.mode);
}

fpointrec* sePickFeaturePoint(int x, int y, int mode, bool notify) {
  fpointrec* record = nullptr;
  bool found = false;
  seFindClosestFeaturePoint(x, y, &record, &found, mode);
  if (!found) return nullptr;
  coveragerec* coverage = feGetActiveCoverage();
  // Must be read before the toggle, which would itself make the selection non-empty.
  const bool firstPick = !anyFeatureSelected();
  feToggleFeaturePointMark(coverage, record);
  // The first point picked of a coverage with observations becomes the plots' current point.
  if (firstPick && fcCountObservations(fcGetCoverageAtts(coverage)) > 0) {
    const int index = freePointIndex(coverage, record);
    // A node or vertex has no index among the free points, so picking one leaves the plots alone.
    if (index >= 0) plSelectPointAll(index);
  }
  if (notify) ewUpdateXYZFBar();
  return record;
}

namespace {

// The area's test is taken as it is: a box over every point of a coverage is one call per point.
template <class Holds>
void selectPointsWhere(const Holds& holds, int mode) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  seFeaturePointIds ids;
  std::vector<const fpointrec*> inside;
  // Room for the free points and nodes; the vector grows if many vertices lie inside.
  inside.reserve(static_cast<std::size_t>(std::max(0, coverage->points.count + coverage->nodes.count)));
  // Each kind keeps its own order: one pass over the coverage serves them all.
  forEachCandidate(
      coverage, mode,
      [&](fpointrec* p, seFeatureRef ref) {
        if (!holds(at(p))) return;
        // The kind's number is the index of its id list, so the order of seFeatureKind and the
        // layout of seFeaturePointIds must agree.
        ids[static_cast<int>(ref.kind)].push_back(ref.id);
        inside.push_back(p);
      },
      false);
  // The ids go over in one call, together with a function that highlights the same points from the
  // list gathered above.
  seToggleFeaturePoints(ids, [&inside] {
    dpHighlightScope highlight(true);
    for (const fpointrec* p : inside) dpHighlightPoint(p->x, p->y, p->z, false, MODULE_MAP);
  });
}

// State 1 is a shown arc, 2 one whose vertices are shown for editing.
void selectArcsWhere(const AreaHolds& holds, bool editedOnly = false) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  // With editedOnly just state 2 qualifies; otherwise every state but 0 does.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if ((editedOnly ? arc->state == 2 : arc->state != 0) && arcInside(arc, holds)) seToggleFeatureArc(arc->id, false);
}

void selectArcGroupsWhere(const AreaHolds& holds) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  // One shown arc wholly inside is enough for its group. The break then keeps the group from being
  // toggled again for its further arcs.
  for (const farcgrouprec* group = coverage->arcGroups.head; group; group = group->next)
    for (const farcgrouplink* link = group->arcLinks; link; link = link->next)
      if (link->arc->state && arcInside(link->arc, holds)) {
        seToggleFeatureArcGroup(group->id, false);
        break;
      }
}

void selectPolysWhere(const AreaHolds& holds) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->id > 0 && p->state && polygonInside(p, holds)) seToggleFeaturePoly(p->id, false);
}

}  // namespace

void seSelectFeaturePointsInRect(const ScreenRect& rect, int mode) { selectPointsWhere(inRect(rect), mode); }

void seSelectFeaturePointsInPoly(int mode, const IntPoint2d* polygon, int count) {
  selectPointsWhere(inPoly(polygon, count, false), mode);
}

// Toggles the mark of the points along one arc, starting from the node or vertex near the click. A
// free point is ignored, because it belongs to no arc.
void sePickArcPoints(int x, int y) {
  fpointrec* record = nullptr;
  bool found = false;
  seFindClosestFeaturePoint(x, y, &record, &found, kFeatureModeAll);
  coveragerec* coverage = feGetActiveCoverage();
  if (!found || record->type == 'p') return;
  farcrec* arc = nullptr;
  if (record->info) {
    // Where several arcs meet at a node, the first link decides which arc is taken.
    if (record->info->arcLinks) arc = record->info->arcLinks->arc;
  } else {
    // A point without an info record has no links to follow, so its arc is searched for in the
    // coverage.
    arc = feFindArcOfVertex(coverage->arcs.head, record, false);
  }
  if (!arc) return;
  for (fpointrec* p : feGetArcFpoints(arc)) feToggleFeaturePointMark(coverage, p);
}

// Both outputs are reset before the search, so callers can rely on found being 0 when nothing is
// hit.
int seFindClosestFeatureArc(int x, int y, farcrec** arc, int* found) {
  *arc = nullptr;
  *found = 0;
  return sePickFeatureArcAt(x, y, arc, found);
}

bool sePickFeatureArc(int x, int y) {
  farcrec* arc = nullptr;
  int found = 0;
  seFindClosestFeatureArc(x, y, &arc, &found);
  if (!found) return false;
  seToggleFeatureArc(arc->id, true);
  return true;
}

void seSelectFeatureArcsInRect(const ScreenRect& rect) { selectArcsWhere(inRect(rect)); }

void seSelectEditedFeatureArcsInRect(const ScreenRect& rect) { selectArcsWhere(inRect(rect), true); }

// Returns the arcs without changing the selection, so the caller can alter it while going through
// them.
std::vector<farcrec*> seFindFeatureArcsInRect(const ScreenRect& rect) {
  std::vector<farcrec*> arcs;
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return arcs;
  const AreaHolds holds = inRect(rect);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->state && arcInside(arc, holds)) arcs.push_back(arc);
  return arcs;
}

void seSelectFeatureArcsInPoly(const IntPoint2d* polygon, int count) {
  selectArcsWhere(inPoly(polygon, count, false));
}

void seFindFeatureArcGroup(int x, int y, farcgrouprec** group, bool* found) {
  *group = nullptr;
  *found = false;
  farcrec* arc = nullptr;
  int arcFound = 0;
  seFindClosestFeatureArc(x, y, &arc, &arcFound);
  // An arc that was hit but belongs to no group is reported as not found.
  if (arcFound) *found = feFindArcGroupOfArc(arc, group, feGetActiveCoverage());
}

// True means that no box was drawn and nothing was selected; false means that the box was used,
// even if it held no group.
bool seDragSelectFeatureArcGroups(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  selectArcGroupsWhere(inRect(rect));
  return false;
}

void seSelectFeatureArcGroupsInPoly(const IntPoint2d* polygon, int count) {
  selectArcGroupsWhere(inPoly(polygon, count, false));
}

void seSelectFeaturePolysInRect(const ScreenRect& rect) { selectPolysWhere(inRect(rect)); }

void seSelectFeaturePolysInPoly(const IntPoint2d* polygon, int count) {
  // Points on the outline count here, unlike for points and arcs, so a feature polygon traced
  // exactly by the drawn polygon is selected.
  selectPolysWhere(inPoly(polygon, count, true));
}

// Collects the shown polygons under the click in list order; nested ones can be returned together.
// The vector is cleared first, so old contents do not survive even when no coverage is active.
void seFindFeaturePolysAtPoint(int x, int y, std::vector<fpolyrec*>& polygons) {
  polygons.clear();
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage || !coverage->polygons.head) return;
  // Starts at the second record, so the first polygon of the list is not offered.
  for (fpolyrec* p = coverage->polygons.head->next; p; p = p->next) {
    if (!p->state) continue;
    std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(p);
    if (!loops || loops->outside.empty()) continue;
    // A click on the outer outline gives 0 and counts as inside.
    bool holds = loopTest(loops->outside, x, y) != -1;
    for (const std::vector<Point3d>& hole : loops->inside)
      if (holds && loopTest(hole, x, y) != -1) holds = false;
    if (holds) polygons.push_back(p);
    feFreePolygonMpointArrays(loops);
  }
}
