/*
 * Merges points that lie together and makes arcs meet at shared nodes. Cleaning finds coinciding
 * records through a location hash, snapping takes the selected ones to a picked target, and the
 * intersection routines find or insert a point on each of two segments; all three rest on turning
 * vertices into nodes and merging pairs. The splitting routines stop at the first change and
 * return 1, because the point lists they hold no longer describe the arcs, so a caller has to call
 * again to find further crossings.
 */
#include "map/edit/CoincidentPoints.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/ArcIntersection.h"
#include "map/edit/FeatureFinding.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "platform/UserInterface.h"
#include "wingui/os/KeyboardMouse.h"

namespace {

// Compared for equality in the cleaning: a caller passing exactly this value gets a merging
// tolerance scaled to the data instead.
constexpr double kDefaultTolerance = 0.0001;

// The coincidence hash of the numerics library over the coverage's points, remembering which record
// each stored location is. Out of memory it has told the user already and stops the merging.
class CoincidenceHash {
 public:
  CoincidenceHash(int count, double tolerance, const Point3d& min, const Point3d& max)
      : table_(utHashTableInit(count)), min_(min), size_{max.x - min.x, max.y - min.y, max.z - min.z} {
    if (table_) table_->tolerance = tolerance;
  }
  bool Failed() const { return failed_; }
  // The stored record that coincides with p, else null after storing p.
  fpointrec* FindOrAdd(fpointrec* p) {
    int found = 0;
    const int index = table_ ? utHashStorePoint(*table_, locations_, {p->x, p->y, p->z}, size_, min_, found) : -1;
    // A null result means either failure or a newly stored point, so Failed() has to be asked
    // before null is taken as new.
    failed_ = index < 0;
    if (failed_) return nullptr;
    if (found) return records_[static_cast<std::size_t>(index)];
    // Pushed once for each new location, so an index from the table names the same entry in both
    // vectors.
    records_.push_back(p);
    return nullptr;
  }

 private:
  std::unique_ptr<utHashTable> table_;
  Point3d min_, size_;
  std::vector<Point3d> locations_;
  std::vector<fpointrec*> records_;
  bool failed_ = false;
};

// The user clicks the target in the graphics window: the point, node or vertex nearest the click,
// its selection toggled. Escape or a lost focus picks nothing.
fpointrec* pickSnapTargetWithClick(coveragerec*) {
  userInterface().setStatusBarMessage("Select a snapping point...", 1);
  int x = 0, y = 0;
  const int clicked = ouWaitForClick(x, y);
  userInterface().clearStatusBarMessage();
  return clicked == 1 ? sePickFeaturePoint(x, y, kFeatureModeAll, false) : nullptr;
}

feSnapTargetPicker& snapPicker() {
  static feSnapTargetPicker picker = pickSnapTargetWithClick;
  return picker;
}

double squaredPlan(double x1, double y1, double x2, double y2) { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); }

void makeNode(fpointrec* p) {
  if (p && !p->info) feToggleNodeVertex(p, nullptr);
}

// Both points made nodes and merged; 1 when they were two.
int joinPoints(fpointrec* first, fpointrec* second) {
  // One record reached from both sides counts as no change. Without this, arcs that already share
  // a node would be reported as split again on each call.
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
  // This is a squared distance, so the limit is 1e-4 of the segment's length: 0.001 on a segment
  // of length 10.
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
      // The earlier vertex of a close pair goes, so a run keeps its last one: vertices at x = 0,
      // 0.5, 1 and 5 with tolerance 0.8 leave 1 and 5. Distances to the end nodes are not
      // measured.
      if (std::sqrt(squaredPlan(link->vertex->x, link->vertex->y, after->vertex->x, after->vertex->y)) < tolerance) {
        fpointrec* vertex = link->vertex;
        // The index is keyed by the record, so its entry goes before the record does.
        if (coverage->vertexArcIndex) coverage->vertexArcIndex->erase(vertex);
        feDeleteVertex(&coverage->nodes, vertex, arc, link);
        delete link;
      }
      link = after;
    }
    // A loop with at most one vertex just runs out and back, so it is removed.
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
  // Only the merging scales the default tolerance to the data; short segments are measured by the given one.
  const double segmentTolerance = tolerance;
  if (tolerance == kDefaultTolerance) {
    const auto extent = [](double d) { return d < 1e-6 ? 1.0 : d; };
    // The largest extent rules, and one below 1e-6 counts as 1: for data of 10230 by 500 by 0 the
    // tolerance becomes 0.001.
    tolerance = kDefaultTolerance * std::max({extent(max.x - min.x), extent(max.y - min.y), extent(max.z - min.z)}) /
                1023.0;
  }
  EProgress progress;
  if (feGetSplitProgress() && n > 500) progress.Begin("Removing duplicate nodes and vertices.");
  if (any && n > 0 && tolerance > 0.0) {
    try {
      CoincidenceHash hash(n, tolerance, min, max);
      int done = 0;
      for (fpointlist* list : {&coverage->nodes, &coverage->points})
        for (fpointrec* r = list->head; r;) {
          fpointrec* next = r->next;
          // Nodes are stored before free points, so a free point lying on a node is merged into
          // the node.
          fpointrec* earlier = hash.FindOrAdd(r);
          if (hash.Failed()) return 0;
          if (earlier) {
            // A free point has no arcs to carry over: it simply goes.
            if (list == &coverage->nodes) {
              if (!coverage->vertexArcIndex && (!r->info || !earlier->info)) feBuildVertexArcIndex(coverage);
              makeNode(r);
              makeNode(earlier);
            }
            // The earlier record has to be the one that survives, because the hash keeps returning
            // it for later records at that place.
            feMergeNodes(r, earlier);
          }
          // Escape leaves the merges done so far in place and skips the steps below.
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
  // An index the caller already had is kept; one built for the merging is dropped.
  if (!hadIndex) feDropVertexArcIndex(coverage);
  removeShortSegments(coverage, segmentTolerance);
  // Merging can leave two arcs between the same pair of nodes, so duplicates are looked for last.
  feRemoveDuplicateArcs(coverage, true);
  return 1;
}

void feSetSnapTargetPicker(feSnapTargetPicker picker) { snapPicker() = std::move(picker); }

bool feSnapSelectedNodes(coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return false;
  // Collected before the pick and the merges, as the pick can toggle a selection mark and a merge
  // takes records out of the lists.
  std::vector<fpointrec*> selected;
  for (fpointlist* list : {&coverage->nodes, &coverage->points})
    for (fpointrec* p = list->head; p; p = p->next)
      if (p->selected) selected.push_back(p);
  if (!selected.empty()) {
    fpointrec* target = snapPicker() ? snapPicker()(coverage) : nullptr;
    if (!target) return false;
    // The target may be a vertex or a free point; it is made a node before the selected points are
    // merged onto it.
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
  // Neighbouring segments share a point and are not paired, hence i + 2. On a closed arc the first
  // and last segment meet at one node record; joinPoints returns 0 for it and the search goes on.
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
        // A segment whose squared length is not above gmTolerance gets no point, and joinPoints
        // then returns 0.
        fpointrec* pa = segmentLength2(sa, i) > gmTolerance ? pointOnSegment(a, i, x, y) : nullptr;
        fpointrec* pb = segmentLength2(sb, j) > gmTolerance ? pointOnSegment(b, j, x, y) : nullptr;
        if (joinPoints(pa, pb)) {
          invalidate(cache);
          return 1;
        }
        continue;
      }
      // No crossing was found, but the two can still overlap along one line, which needs both ends
      // of b's segment on a's.
      if (!gmPointOnLine(at(sa[i]), at(sa[i + 1]), sb[j]->x, sb[j]->y, gmTolerance) ||
          !gmPointOnLine(at(sa[i]), at(sa[i + 1]), sb[j + 1]->x, sb[j + 1]->y, gmTolerance))
        continue;
      // Each end is tried against the other segment until one join succeeds. With a from x = 0 to
      // 10 and b from 4 to 15, a is split at 4; the end at 10 is left to a later call.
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
  // On a segment of zero length this is 0, and the test below then refuses the snap.
  const double s = 1e-8 * segmentLength2(sa, i);
  Point3d nearest;
  // The distance includes z, so an end that lies on the segment in plan but well above it is not
  // snapped.
  const double d = gmClosestPointOnSegment3D(p->x, p->y, p->z, q->x, q->y, q->z, target->x, target->y, target->z,
                                             nearest);
  if (d * d >= s) return 0;
  return joinPoints(pointOnSegment(a, i, nearest.x, nearest.y), sb[j]);
}
