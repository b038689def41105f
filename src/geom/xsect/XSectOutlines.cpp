// Turning the chained cut lines of one surface into a section layer: the lines move into plane
// coordinates, are closed into loops (along the strip's end lines where the strip cut them open),
// triangulated in the working TIN with the loops forced in, trimmed to the inside of the loops and
// copied into a new layer of the target section.
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "base/geom/Transforms.h"
#include "base/io/IoExceptions.h"
#include "core/geometry/TriList.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/tri/Triangulate.h"
#include "geom/xsect/FastXSect.h"
#include "geom/xsect/records/XSection.h"

namespace {

// Hull triangles this thin are slivers of collinear outline points, not part of the section.
constexpr double kSliverRatio = 0.9999999;

bool near(double a, double b) { return std::fabs(a - b) <= gmTolerance; }

// Points compared in the two plane coordinates within gmTolerance.
struct PlanePointLess {
  // Two points are the same key when both coordinates agree within the tolerance. The z is left
  // out, since plane points have it set to 0.
  bool operator()(const Point3d& p, const Point3d& q) const {
    if (!near(p.x, q.x)) return p.x < q.x;
    if (!near(p.y, q.y)) return p.y < q.y;
    return false;
  }
};

// Adding a line reversed lets the caller choose which of its ends joins the outline so far.
void appendPoints(XSectPolyline& to, const XSectPolyline& from, bool reversed) {
  if (reversed)
    to.insert(to.end(), from.rbegin(), from.rend());
  else
    to.insert(to.end(), from.begin(), from.end());
}

// In plane coordinates the strip's end lines have constant x, so equal x at both ends means that
// the line leaves and returns on the same side. The line must not be empty.
bool endsOnOneLine(const XSectPolyline& line) { return near(line.front().x, line.back().x); }

}  // namespace

// Must run before the loops are closed, because closing reads x as the position across the strip
// and y as the position along its end lines. Setting z to 0 also drops the rounding left by the
// transform.
void EFastXSect::TransformLinesToPlane() {
  for (XSectPolyline& line : m_openPolylines) {
    for (Point3d& p : line) {
      mxTransformPoint(p, m_worldToPlane);
      p.z = 0.0;
    }
  }
}

// Lines that already end where they start become loops at once. The others are joined along an end
// line of the strip, and an outline that is still open goes back to the end of the list for
// another turn, until it closes or the list has grown past three times its first size.
void EFastXSect::CloseSectionLoops() {
  std::vector<XSectPolyline>& open = m_openPolylines;
  const size_t startCount = open.size();
  std::set<size_t> used;
  for (size_t i = 0; i < open.size(); ++i) {
    const XSectPolyline& line = open[i];
    if (line.size() < 2 || line.front().x != line.back().x || line.front().y != line.back().y ||
        line.front().z != line.back().z)
      continue;
    // A loop is stored without its repeated last point; the edge from last to first is implied
    // from here on.
    m_closedLoops.emplace_back(line.begin(), line.end() - 1);
    used.insert(i);
  }
  for (size_t i = 0; used.size() < open.size() && i < open.size(); ++i) {
    // Lines that cannot be closed are put back again and again, so this limit is what ends the
    // loop for them.
    if (open.size() > 3 * startCount) throw ioError("Unable to cut cross section");
    if (used.count(i)) continue;
    // A multimap keeps lines that meet the end line at the same y; a map would lose one of them.
    std::multimap<double, size_t> ends;
    ends.emplace(open[i].front().y, i);
    if (endsOnOneLine(open[i]) && open[i].front().y > open[i].back().y) std::reverse(open[i].begin(), open[i].end());
    const double q = open[i].front().x;
    for (size_t j = i + 1; j < open.size(); ++j) {
      if (used.count(j)) continue;
      if (near(open[j].front().x, q))
        ends.emplace(open[j].front().y, j);
      else if (near(open[j].back().x, q))
        ends.emplace(open[j].back().y, j);
    }
    auto entry = ends.begin();
    const size_t k = entry->second;
    XSectPolyline outline;
    // Reversed when its front lies on the end line, so that the outline finishes there and the
    // next line can be added.
    appendPoints(outline, open[k], near(open[k].front().x, q));
    used.insert(k);
    ++entry;
    if (ends.size() == 1) {
      if (endsOnOneLine(outline) && !near(outline.front().y, outline.back().y)) outline.push_back(outline.front());
    } else {
      const double yE = entry->first;
      // Both ends lie below the next line's end, so the outline closes on itself along the end
      // line without taking in another line.
      if (endsOnOneLine(outline) && outline.front().y < yE && outline.back().y < yE) {
        outline.push_back(outline.front());
      } else {
        const auto last = std::prev(ends.end());
        // Lines that come back to the same end line are passed from lower to higher y on the way
        // to the line that leads across the strip. The last entry is never walked here, so one
        // remains to finish with.
        while (entry != last && endsOnOneLine(open[entry->second])) {
          const XSectPolyline& walked = open[entry->second];
          appendPoints(outline, walked, !(walked.front().y < walked.back().y));
          used.insert(entry->second);
          ++entry;
        }
        const size_t r = entry->second;
        appendPoints(outline, open[r], !near(open[r].front().x, q));
        used.insert(r);
      }
    }
    const bool iUsed = used.count(i) != 0;
    XSectPolyline copyOfI = iUsed ? XSectPolyline{} : open[i];
    // Lines (0,1)-(10,1) and (0,4)-(10,4) first join at x = 0 into (10,1) (0,1) (0,4) (10,4),
    // which is still open. On its later turn it is alone at x = 10, gets its first point repeated
    // and closes here.
    if (near(outline.front().x, outline.back().x) && near(outline.front().y, outline.back().y)) {
      outline.pop_back();
      m_closedLoops.push_back(std::move(outline));
    } else {
      open.push_back(std::move(outline));
    }
    // The scan does not come back to index i, so a line that was not used in this turn is copied
    // to the end, where a later turn finds it.
    if (!iUsed) open.push_back(std::move(copyOfI));
  }
  SplitLoopsAtRepeatedPoints();
}

// Splits a loop at its first repeated point: A B C D B E has B at 1 and 4, giving B C D and A B E.
// The second part is appended and scanned in its own turn, so further repeats are split too. A
// last point equal to the first leaves a one-point loop, which is why TriangulateLoops tests for
// fewer than two points.
void EFastXSect::SplitLoopsAtRepeatedPoints() {
  for (size_t index = 0; index < m_closedLoops.size(); ++index) {
    std::map<Point3d, size_t, PlanePointLess> seen;
    XSectPolyline& loop = m_closedLoops[index];
    for (size_t j = 0; j < loop.size(); ++j) {
      const auto found = seen.find(loop[j]);
      if (found == seen.end()) {
        seen.emplace(loop[j], j);
        continue;
      }
      const size_t t = found->second;
      XSectPolyline rest(loop.begin(), loop.begin() + static_cast<long>(t));
      rest.insert(rest.end(), loop.begin() + static_cast<long>(j), loop.end());
      XSectPolyline between(loop.begin() + static_cast<long>(t), loop.begin() + static_cast<long>(j));
      // The loop is replaced before the push, which may move the vector's storage and leave the
      // reference dangling; the break keeps it from being used again.
      loop = std::move(between);
      m_closedLoops.push_back(std::move(rest));
      break;
    }
  }
}

// Leaves the triangles inside the loops in the working TIN, with the vertices in world
// coordinates. On false the vertices are still in plane coordinates, and BuildLayer copies them as
// they stand, so it needs a true result first.
bool EFastXSect::TriangulateLoops() {
  const size_t loopCount = m_closedLoops.size();
  for (XSectPolyline& loop : m_closedLoops) gmMakePolygonCCW(loop.data(), static_cast<int>(loop.size()));
  m_loopDepths.assign(loopCount, 0);
  for (size_t k = 0; k < loopCount; ++k) {
    const XSectPolyline& loop = m_closedLoops[k];
    if (loop.size() < 2) continue;
    for (size_t l = 0; l < loopCount; ++l) {
      if (l == k) continue;
      const XSectPolyline& other = m_closedLoops[l];
      const int n = static_cast<int>(other.size());
      // Depth counts the loops around this one: an outer loop has 0, a hole in it 1, an island in
      // that hole 2. Odd depths are holes.
      if (gmPointInPolygon(other.data(), n, loop[0].x, loop[0].y) == GM_INSIDE &&
          gmPointInPolygon(other.data(), n, loop[1].x, loop[1].y) == GM_INSIDE)
        ++m_loopDepths[k];
    }
  }

  tnFreeTinData(*m_tin);
  vertexlistrec& vertices = m_tin->vertices;
  trianglelistrec& triangles = m_tin->triangles;
  std::map<Point3d, vertexrec*, PlanePointLess> vertexAt;
  std::vector<std::vector<vertexrec*>> loopVertices(loopCount);
  for (size_t k = 0; k < loopCount; ++k) {
    for (const Point3d& p : m_closedLoops[k]) {
      // Loops that touch share one vertex, so the triangulation gets no two points in the same
      // place.
      vertexrec*& vertex = vertexAt[p];
      if (!vertex) {
        vrAddVertex(vertices, vertex, false);
        vertex->x = p.x, vertex->y = p.y, vertex->z = p.z;
      }
      loopVertices[k].push_back(vertex);
    }
  }
  for (const std::vector<vertexrec*>& loop : loopVertices) {
    for (size_t j = 0; j < loop.size(); ++j) {
      const int a = loop[j]->id, b = loop[(j + 1) % loop.size()]->id;
      // The smaller id comes first, so BuildLayer finds the edge whichever way a triangle runs
      // along it.
      m_loopEdges.emplace(std::min(a, b), std::max(a, b));
    }
  }
  vrReverseVertexList(vertices);

  ETriangulateClientTIN client(vertices, triangles, kSliverRatio);
  triTriangulate(client);
  if (vertices.count >= 3 && triangles.count == 0) return false;
  for (const std::vector<vertexrec*>& loop : loopVertices) {
    if (loop.size() < 2) continue;
    bool failed = false;
    // The chain below covers neighbouring points only, so the edge from last to first is forced in
    // on its own.
    bkvertexstring closing{loop.back(), loop.front()};
    bkProcessBreaklineBySwapping(vertices, closing, failed, false, nullptr);
    if (failed) return false;
    bkvertexstring chain(loop.begin(), loop.end());
    bkProcessBreaklineBySwapping(vertices, chain, failed, false, nullptr);
    if (failed) return false;
  }

  // Cut the triangulation along the loops: outside an outer loop and inside a hole.
  for (size_t k = 0; k < loopCount; ++k) {
    const std::vector<vertexrec*>& loop = loopVertices[k];
    const bool hole = m_loopDepths[k] % 2 == 1;
    for (size_t j = 0; j < loop.size(); ++j) {
      vertexrec* a = loop[j];
      vertexrec* b = loop[(j + 1) % loop.size()];
      // The loops run counterclockwise, so the inside lies left of a to b. For a hole that inside
      // is what must go; for an outer loop it is the triangle on the other side, found with the
      // edge reversed.
      tintrianglerec* beyond = hole ? trTriangleWithEdge(a, b) : trTriangleWithEdge(b, a);
      if (beyond) trDeleteTriangleAndUnlink(triangles, beyond);
    }
  }
  for (tintrianglerec* t = triangles.head; t; t = t->next) t->workMask = 0;
  for (size_t k = 0; k < loopCount; ++k) {
    const std::vector<vertexrec*>& loop = loopVertices[k];
    if (loop.size() < 2) continue;
    const bool hole = m_loopDepths[k] % 2 == 1;
    tintrianglerec* seed = hole ? trTriangleWithEdge(loop[1], loop[0]) : trTriangleWithEdge(loop[0], loop[1]);
    // A marked seed means that the fill from another loop has already covered this region, as
    // happens with an outer loop and its hole.
    if (!seed || seed->workMask) continue;
    std::deque<tintrianglerec*> queue{seed};
    seed->workMask = 1;
    while (!queue.empty()) {
      tintrianglerec* t = queue.front();
      queue.pop_front();
      for (int e = 0; e < 3; ++e) {
        // The triangles beyond the loop edges are gone, so the fill finds no neighbour there and
        // stops at the outline.
        tintrianglerec* n = trAdjacentTriangle(t, e);
        if (n && !n->workMask) {
          n->workMask = 1;
          queue.push_back(n);
        }
      }
    }
  }
  for (tintrianglerec* t = triangles.head; t;) {
    // The next pointer is read first, because the triangle may be deleted.
    tintrianglerec* next = t->next;
    if (!t->workMask) trDeleteTriangleAndUnlink(triangles, t);
    t = next;
  }
  for (vertexrec* v = vertices.head; v; v = v->next) {
    Point3d p{v->x, v->y, v->z};
    mxTransformPoint(p, m_planeToWorld);
    v->x = p.x, v->y = p.y, v->z = p.z;
  }
  vrForgetExtents(vertices);
  return true;
}

void EFastXSect::BuildLayer() {
  if (!m_section || !m_tin || m_tin->vertices.count == 0) return;
  xlayerrec* layer = xsNewXLayer(m_section->layers);
  if (!layer) return;
  m_section->layers = layer;
  layer->materialId = m_materialId;
  layer->sectionList = soInitTriList();
  trilistrec* list = layer->sectionList;
  if (list) {
    // Corners are stored as vertex id minus 1 and the points are copied in list order, so the list
    // must run in id order from 1.
    for (const vertexrec* v = m_tin->vertices.head; v; v = v->next) list->points.push_back({v->x, v->y, v->z});
    list->numPoints = static_cast<int>(list->points.size());
    for (const tintrianglerec* t = m_tin->triangles.head; t; t = t->next) {
      int k[3] = {t->corner[0]->id, t->corner[1]->id, t->corner[2]->id};
      bool loopEdge[3];
      for (int e = 0; e < 3; ++e)
        loopEdge[e] = m_loopEdges.count({std::min(k[e], k[(e + 1) % 3]), std::max(k[e], k[(e + 1) % 3])}) != 0;
      // The outline edges come first, so the edge display (3 - type edges from edge 0) draws the outline.
      int s = 0;
      if (loopEdge[0])
        s = loopEdge[2] && !loopEdge[1] ? 2 : 0;
      else if (loopEdge[1])
        s = 1;
      else if (loopEdge[2])
        s = 2;
      trianglerec triangle;
      for (int c = 0; c < 3; ++c) triangle.corner[c] = k[(s + c) % 3] - 1;
      // With edges 0 and 2 on the outline, s is 2: they become the first two edges and the type is
      // 1, so 3 - 1 = 2 edges are drawn. A triangle with no outline edge gets type 3 and draws
      // none.
      triangle.type = 3 - static_cast<int>(loopEdge[0]) - static_cast<int>(loopEdge[1]) - static_cast<int>(loopEdge[2]);
      triangle.frontFacing = 0;
      list->triangles.push_back(triangle);
    }
    list->numTriangles = static_cast<int>(list->triangles.size());
  }
  if (list && list->numPoints > 0) {
    const Point3d centroid = soTriListCentroid(list);
    // Only the first layer with points sets the centre; later layers leave it alone.
    if (m_firstLayer) {
      m_section->centre = centroid;
      m_firstLayer = 0;
    }
    return;
  }
  soFreeTriList(layer->sectionList);
  // The layer is taken out of the section before it is deleted, which leaves the earlier layers in
  // place.
  m_section->layers = layer->next;
  delete layer;
}
