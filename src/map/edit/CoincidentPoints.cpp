#include "map/edit/CoincidentPoints.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/ArcIntersection.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

constexpr double kDefaultTolerance = 0.0001;

bool isPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// Records by grid cells of the tolerance's size, in a table of the largest prime not above the
// point count, so a search looks at the 27 cells round a point whatever the tolerance.
class CoincidenceHash {
 public:
  CoincidenceHash(int count, double tolerance, const Point3d& min) : tolerance_(tolerance), min_(min) {
    int size = std::max(count, 1);
    while (size > 1 && !isPrime(size)) --size;
    buckets_.resize(size);
  }
  // The earliest stored record that coincides with p, else null after storing p.
  fpointrec* FindOrAdd(fpointrec* p) {
    const long long cx = cell(p->x, min_.x), cy = cell(p->y, min_.y), cz = cell(p->z, min_.z);
    fpointrec* best = nullptr;
    int bestOrder = 0;
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
        for (long long dz = -1; dz <= 1; ++dz)
          for (const auto& [order, q] : buckets_[slot(cx + dx, cy + dy, cz + dz)])
            if (coincide(p, q) && (!best || order < bestOrder)) best = q, bestOrder = order;
    if (!best) buckets_[slot(cx, cy, cz)].push_back({stored_++, p});
    return best;
  }
 private:
  long long cell(double v, double min) const { return static_cast<long long>(std::floor((v - min) / tolerance_)); }
  std::size_t slot(long long x, long long y, long long z) const {
    const unsigned long long h = static_cast<unsigned long long>(x) * 73856093ull ^
                                 static_cast<unsigned long long>(y) * 19349663ull ^
                                 static_cast<unsigned long long>(z) * 83492791ull;
    return h % buckets_.size();
  }
  bool coincide(const fpointrec* a, const fpointrec* b) const {
    return std::fabs(a->x - b->x) < tolerance_ && std::fabs(a->y - b->y) < tolerance_ &&
           std::fabs(a->z - b->z) < tolerance_;
  }
  double tolerance_;
  Point3d min_;
  int stored_ = 0;
  std::vector<std::vector<std::pair<int, fpointrec*>>> buckets_;
};

feSnapTargetPicker& snapPicker() {
  static feSnapTargetPicker picker;
  return picker;
}

double squaredPlan(double x1, double y1, double x2, double y2) { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); }

void makeNode(fpointrec* p) {
  if (p && !p->info) feToggleNodeVertex(p, nullptr);
}

// Both points made nodes and merged; 1 when they were two.
int joinPoints(fpointrec* first, fpointrec* second) {
  if (!first || !second || first == second) return 0;
  makeNode(first);
  makeNode(second);
  feMergeNodes(first, second);
  return 1;
}

// The point of the arc's segment i at (x, y): an end of the segment within 1e-8 of its squared
// length, else a new vertex there.
fpointrec* pointOnSegment(farcrec* arc, int i, double x, double y) {
  const std::vector<fpointrec*> seq = feGetArcFpoints(arc);
  const fpointrec* p = seq[i];
  const fpointrec* q = seq[i + 1];
  const double s = 1e-8 * squaredPlan(p->x, p->y, q->x, q->y);
  if (squaredPlan(x, y, p->x, p->y) < s) return seq[i];
  if (squaredPlan(x, y, q->x, q->y) < s) return seq[i + 1];
  return feInsertVertex(arc->owner, arc, i, x, y, 0.0, false);
}

Point3d at(const fpointrec* p) { return {p->x, p->y, p->z}; }

double segmentLength2(const std::vector<fpointrec*>& seq, int i) {
  return squaredPlan(seq[i]->x, seq[i]->y, seq[i + 1]->x, seq[i + 1]->y);
}

bool planCrossing(const std::vector<fpointrec*>& a, int i, const std::vector<fpointrec*>& b, int j, double tol,
                  double& x, double& y) {
  double za = 0.0, zb = 0.0;
  return gmSegmentsIntersect(at(a[i]), at(a[i + 1]), at(b[j]), at(b[j + 1]), x, y, za, zb, tol, nullptr);
}

// A join moves and deletes arcs, so no bound of the cache can be trusted afterwards.
void invalidate(farcboundscache* cache) {
  if (cache)
    for (farcbounds& entry : *cache) entry.valid = 0;
}

void removeShortSegments(coveragerec* coverage, double tolerance) {
  for (farcrec* arc = coverage->arcs.head; arc;) {
    farcrec* next = arc->next;
    for (fvertexlink* link = arc->vertices; link && link->next;) {
      fvertexlink* after = link->next;
      if (std::sqrt(squaredPlan(link->vertex->x, link->vertex->y, after->vertex->x, after->vertex->y)) < tolerance) {
        fpointrec* vertex = link->vertex;
        if (coverage->vertexArcIndex) coverage->vertexArcIndex->erase(vertex);
        feDeleteVertex(&coverage->nodes, vertex, arc, link);
        delete link;
      }
      link = after;
    }
    if (arc->startNode == arc->endNode && (!arc->vertices || !arc->vertices->next))
      feDeleteFeatureArc(coverage, arc, true);
    arc = next;
  }
}

}  // namespace

int feCleanCoincidentNodesAndVertices(double tolerance, coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  const bool hadIndex = coverage->vertexArcIndex != nullptr;
  Point3d min{0, 0, 0}, max{0, 0, 0};
  const bool any = coverage->GetExtents(min, max);
  const int n = coverage->nodes.count + coverage->points.count;
  if (tolerance == kDefaultTolerance) {
    const auto extent = [](double d) { return d < 1e-6 ? 1.0 : d; };
    tolerance = kDefaultTolerance * std::max({extent(max.x - min.x), extent(max.y - min.y), extent(max.z - min.z)}) /
                1023.0;
  }
  EProgress progress;
  if (feGetSplitProgress() && n > 500) progress.Begin("Removing duplicate nodes and vertices.");
  if (any && n > 0 && tolerance > 0.0) {
    try {
      CoincidenceHash hash(n, tolerance, min);
      int done = 0;
      for (fpointlist* list : {&coverage->nodes, &coverage->points})
        for (fpointrec* r = list->head; r;) {
          fpointrec* next = r->next;
          if (fpointrec* earlier = hash.FindOrAdd(r)) {
            // A free point has no arcs to carry over: it simply goes.
            if (list == &coverage->nodes) {
              if (!coverage->vertexArcIndex && (!r->info || !earlier->info)) feBuildVertexArcIndex(coverage);
              makeNode(r);
              makeNode(earlier);
            }
            feMergeNodes(r, earlier);
          }
          if (n > 500 && utEscapePressed()) return 0;
          progress.Update(static_cast<double>(++done) / n);
          r = next;
        }
    } catch (const std::bad_alloc&) {
      utOutOfMemory("feCleanCoincidentNodesAndVertices");
      return 0;
    }
  }
  progress.End();
  if (!hadIndex) feDropVertexArcIndex(coverage);
  removeShortSegments(coverage, tolerance);
  feRemoveDuplicateArcs(coverage, true);
  return 1;
}

void feSetSnapTargetPicker(feSnapTargetPicker picker) { snapPicker() = std::move(picker); }

bool feSnapSelectedNodes(coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return false;
  std::vector<fpointrec*> selected;
  for (fpointlist* list : {&coverage->nodes, &coverage->points})
    for (fpointrec* p = list->head; p; p = p->next)
      if (p->selected) selected.push_back(p);
  if (!selected.empty()) {
    fpointrec* target = snapPicker() ? snapPicker()(coverage) : nullptr;
    if (!target) return false;
    if (!target->info) feToggleNodeVertex(target, nullptr);
    if (target->type == 'p') feTogglePointNode(coverage, target, true);
    EProgress progress;
    if (feGetSplitProgress() && selected.size() > 100) progress.Begin("Snapping selected nodes and vertices.");
    int done = 0;
    for (fpointrec* s : selected) {
      if (s == target) continue;
      makeNode(s);
      feMergeNodes(s, target);
      if (selected.size() > 100 && utEscapePressed()) return false;
      progress.Update(static_cast<double>(++done) / selected.size());
    }
  }
  feRemoveDuplicateArcs(coverage, true);
  return true;
}

int feSplitSelfIntersections(farcrec* arc) {
  const std::vector<fpointrec*> seq = feGetArcFpoints(arc);
  const int segments = static_cast<int>(seq.size()) - 1;
  for (int i = 0; i < segments; ++i)
    for (int j = i + 2; j < segments; ++j) {
      double x = 0.0, y = 0.0;
      if (!planCrossing(seq, i, seq, j, gmTolerance, x, y)) continue;
      // The later segment first, so that a vertex inserted there leaves segment i's number alone.
      fpointrec* second = pointOnSegment(arc, j, x, y);
      fpointrec* first = pointOnSegment(arc, i, x, y);
      if (joinPoints(first, second)) return 1;
    }
  return 0;
}

int feIntersectArcPair(farcrec* a, farcrec* b, farcboundscache* cache, double tolerance) {
  if (a == b) return 0;
  if (cache) {
    // Copied: looking up the second arc may grow the cache.
    double ba[4];
    std::copy_n(feGetCachedArcBounds(*cache, a, true), 4, ba);
    if (!feArcBoundsOverlap(ba, feGetCachedArcBounds(*cache, b, true))) return 0;
  }
  const std::vector<fpointrec*> sa = feGetArcFpoints(a), sb = feGetArcFpoints(b);
  for (int i = 0; i + 1 < static_cast<int>(sa.size()); ++i)
    for (int j = 0; j + 1 < static_cast<int>(sb.size()); ++j) {
      double x = 0.0, y = 0.0;
      if (planCrossing(sa, i, sb, j, tolerance, x, y)) {
        fpointrec* pa = segmentLength2(sa, i) > gmTolerance ? pointOnSegment(a, i, x, y) : nullptr;
        fpointrec* pb = segmentLength2(sb, j) > gmTolerance ? pointOnSegment(b, j, x, y) : nullptr;
        if (joinPoints(pa, pb)) {
          invalidate(cache);
          return 1;
        }
        continue;
      }
      if (!gmPointOnLine(at(sa[i]), at(sa[i + 1]), sb[j]->x, sb[j]->y, gmTolerance) ||
          !gmPointOnLine(at(sa[i]), at(sa[i + 1]), sb[j + 1]->x, sb[j + 1]->y, gmTolerance))
        continue;
      if (feiSnapOntoOverlap(a, i, b, j) || feiSnapOntoOverlap(a, i, b, j + 1) || feiSnapOntoOverlap(b, j, a, i) ||
          feiSnapOntoOverlap(b, j, a, i + 1)) {
        invalidate(cache);
        return 1;
      }
    }
  return 0;
}

int feiSnapOntoOverlap(farcrec* a, int i, farcrec* b, int j) {
  const std::vector<fpointrec*> sa = feGetArcFpoints(a), sb = feGetArcFpoints(b);
  const fpointrec* p = sa[i];
  const fpointrec* q = sa[i + 1];
  const fpointrec* target = sb[j];
  const double s = 1e-8 * segmentLength2(sa, i);
  Point3d nearest;
  const double d = gmClosestPointOnSegment3D(p->x, p->y, p->z, q->x, q->y, q->z, target->x, target->y, target->z,
                                             nearest);
  if (d * d >= s) return 0;
  return joinPoints(pointOnSegment(a, i, nearest.x, nearest.y), sb[j]);
}
