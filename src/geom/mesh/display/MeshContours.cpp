/*
 * Contours mesh elements either into a record of lines that is cached and redrawn, or straight to
 * the screen as colour fill. One element routine serves both: with a record it collects line
 * segments, without one it draws at once. Filling caches built lines only after a complete run,
 * and Escape is tested after each element contoured. The shifted variant moves the nodes near the
 * origin while contouring, then restores them and moves the lines back.
 */
#include "geom/mesh/display/MeshContours.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/NodeShift.h"
#include "display/ColorFill.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"
#include "wingui/draw/DrawMath.h"

namespace {

// Set only while the shifted contouring runs: then the plan view contours only the elements that
// face the viewer.
bool contourFacingOnly = false;

bool takesPart(const elementrec* e) {
  return (e->flags & ELEMENT_SHOWN) && (e->flags & ELEMENT_ACTIVE) && e->numNodes >= 3 &&
         e->numNodes <= kMaxElementNodes;
}

bool facesViewer(const elementrec* e) {
  Point3d normal;
  drAngleKeyToNormal(meElementNormalKey(e), &normal);
  // The small margin keeps elements seen edge-on, whose normal may come out just below zero: -1e-7
  // still counts as facing, -1e-5 does not.
  return maWorldToViewCopy(normal, false).z >= -1e-6;
}

double viewDepth(const elementrec* e) { return maWorldToViewCopy(e->centroid, true).z; }

void contourByDepth(const elementlisttype& list, contourlistrec* record, bool* aborted) {
  std::vector<const elementrec*> ordered;
  try {
    for (const elementrec* e = list.head; e; e = e->next)
      if (takesPart(e)) ordered.push_back(e);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mdCreate2DMeshContours");
    *aborted = true;
    return;
  }
  // Elements of larger view z are drawn later, over the others. The stable sort keeps list order
  // for equal depths, so overlaps do not change between redraws.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const elementrec* a, const elementrec* b) { return viewDepth(a) < viewDepth(b); });
  for (const elementrec* e : ordered) {
    cnDrawElementContours(e, record);
    if ((*aborted = ouEscapePressed() != 0)) return;
  }
}

// The extents of the shown nodes; zeros when none is shown.
void shownNodeExtents(const meshrec& mesh, Point3d& low, Point3d& high) {
  low = {DBL_MAX, DBL_MAX, DBL_MAX};
  high = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  bool any = false;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!(n->flags & NODE_SHOWN)) continue;
    any = true;
    low = {std::min(low.x, n->x), std::min(low.y, n->y), std::min(low.z, n->z)};
    high = {std::max(high.x, n->x), std::max(high.y, n->y), std::max(high.z, n->z)};
  }
  // Without this the bounds would stay inverted at the DBL_MAX limits and spoil the tolerances
  // computed from them.
  if (!any) low = high = {};
}

// Both the joined loops and the loose segments are moved, since a sorted record may hold either.
void moveContourPoints(contourlistrec& record, const double offset[3]) {
  auto move = [offset](Point3d& p) { p = {p.x + offset[0], p.y + offset[1], p.z + offset[2]}; };
  for (contourvalueentry& value : record.values)
    for (contourlooprec& loop : value.loops) {
      for (Point3d& p : loop.points) move(p);
      for (contoursegmentrec& s : loop.segments) move(s.start), move(s.end);
    }
}

}  // namespace

void MeshContourCache::Free() {
  cnFreeContourListRecord(lines);
  cnFreeLinkedList(labels);
}

void MeshContourCache::FreePlaced() { cnFreeLinkedList(placed); }

void cnDrawElementContours(const elementrec* element, contourlistrec* record) {
  if (!element || element->numNodes < 3 || element->numNodes > kMaxElementNodes) return;
  const int n = element->numNodes;
  Point3d corners[kMaxElementNodes];
  double values[kMaxElementNodes];
  for (int k = 0; k < n; ++k) {
    const noderec* node = element->nodes[static_cast<std::size_t>(k)];
    // One missing node skips the whole element, before anything has been drawn or recorded.
    if (!node) return;
    corners[k] = {node->x, node->y, node->z};
    values[k] = node->value;
  }
  if (!record) {
    cnContourMeshElement(n, corners, values, nullptr, true);
    return;
  }
  Point3d centre;
  double centreValue = 0.0;
  // The mean place and mean value of the corners: values 1, 2, 3 and 6 give 3 at the centre.
  for (int k = 0; k < n; ++k) {
    centre = {centre.x + corners[k].x / n, centre.y + corners[k].y / n, centre.z + corners[k].z / n};
    centreValue += values[k] / n;
  }
  // A fan around the centre, one triangle per edge: a quadrilateral gives four, and the modulo
  // joins the last corner to the first.
  for (int k = 0; k < n; ++k) {
    const int next = (k + 1) % n;
    cnContourTriangle(record, corners[k], corners[next], centre, values[k], values[next], centreValue);
  }
}

void mdCreate2DMeshContours(const elementlisttype& list, contourlistrec* record, bool* aborted) {
  *aborted = false;
  // Colour fill needs the depth order; lines can be made in list order.
  if (cnGetCurrentContourOptions().method == kContourColorFill) return contourByDepth(list, record, aborted);
  const bool facingOnly = contourFacingOnly && maGetViewMode() == kViewPlan;
  for (const elementrec* e = list.head; e && !*aborted; e = e->next) {
    if (!takesPart(e) || (facingOnly && !facesViewer(e))) continue;
    cnDrawElementContours(e, record);
    *aborted = ouEscapePressed() != 0;
  }
}

bool mdDrawMeshContours(const elementlisttype& list, ContourListPtr& cached, ContourLabelSink* labels, bool* aborted) {
  *aborted = false;
  // An Escape or a failed record leaves the cache empty, so the next call builds anew. Once
  // filled, the cache is drawn as it is and the list is not looked at, so the caller must free it
  // when the mesh or values change.
  if (!cached) {
    ContourListPtr made;
    if (!cnNewContourListRecord(made)) return false;
    mdCreate2DMeshContours(list, made.get(), aborted);
    if (*aborted) return false;
    cnSortContours(made.get(), 0.0, 0.0);
    cached = std::move(made);
  }
  cnDrawContourLines(cached.get(), labels);
  return true;
}

bool mdDrawMeshContoursShifted(meshrec& mesh, MeshContourCache& cache, bool* aborted) {
  *aborted = false;
  if (!cache.lines) {
    ContourListPtr made;
    if (!cnNewContourListRecord(made)) return false;
    // Shifting back can change a coordinate in its last digit: the nodes get their own values back.
    std::vector<Point3d> original;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) original.push_back({n->x, n->y, n->z});
    double offset[3];
    // The copies above are taken before this moves the nodes, one per node in list order.
    gmNormalizeNodePointsAboutRangeAverage(&mesh.nodes, true, offset);
    Point3d low, high;
    shownNodeExtents(mesh, low, high);
    // Measured on the shifted nodes, because the contour points they are used on are still shifted
    // too.
    const double planTolerance = ComputeXYTolerance(low.x, high.x, low.y, high.y);
    const double verticalTolerance = ComputeZTolerance(low.z, high.z);
    contourFacingOnly = true;
    mdCreate2DMeshContours(mesh.elements, made.get(), aborted);
    contourFacingOnly = false;
    // Walks the copies in step with the nodes. This comes before the abort test, so that Escape
    // does not leave the mesh shifted.
    auto back = original.begin();
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get(), ++back) n->x = back->x, n->y = back->y, n->z = back->z;
    if (*aborted) return false;
    cnSortContours(made.get(), planTolerance, verticalTolerance);
    // Only after sorting: the lines are joined at the small coordinates the tolerances belong to,
    // then brought back to world position.
    moveContourPoints(*made, offset);
    cache.lines = std::move(made);
  }
  cnDrawContourLines(cache.lines.get(), &cache.sink);
  return true;
}

// True means stopped by Escape, unlike the line routines above, where true means drawn.
bool mdFillMeshContours(const elementlisttype& list) {
  cnBeginColorFill();
  bool stopped = false;
  for (const elementrec* e = list.head; e && !stopped; e = e->next) {
    if (!takesPart(e)) continue;
    cnDrawElementContours(e, nullptr);
    stopped = ouEscapePressed() != 0;
  }
  // Reached after Escape as well, so each begun fill is ended and told whether it is complete.
  cnEndColorFill(stopped);
  return stopped;
}
