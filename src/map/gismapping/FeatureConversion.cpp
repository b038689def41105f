/*
 * Creates feature points, arcs and polygons in a coverage from the sources a derived class
 * supplies. Arcs and polygons share one scheme: a box around the data sets up a hash table, the
 * coverage's nodes and vertices go in first, and new locations are then looked up so that places
 * within the tolerance share one point. Polygons go on to cut their rings into two-node arcs,
 * dissolve the nodes this made and find each ring's arcs again through the same table. The created
 * lists hold null where nothing came of a source or outer ring, which keeps their positions
 * meaningful.
 */
#include "map/gismapping/FeatureConversion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonLoops.h"

namespace {

// The point-merge table of one conversion: the table, its stored copies of the locations and the
// coverage point that stands at each.
class PointMerger {
 public:
  // The extents and minima taken here go into every later lookup and do not change again, so the
  // box should already cover the old and the new data. The count is held between 1 and INT32_MAX
  // for the table's int size.
  bool Init(std::size_t count, const giGeometryBox& box) {
    m_table = utHashTableInit(static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(count, 1), INT32_MAX)));
    if (!m_table) return false;
    m_extents = box.Extents();
    m_minima = box.min;
    // A minimum still at the largest double means nothing was added on that axis; zero takes its
    // place.
    for (double* m : {&m_minima.x, &m_minima.y, &m_minima.z})
      if (*m == std::numeric_limits<double>::max()) *m = 0.0;
    m_objects.reserve(count);
    return true;
  }
  // The index of the location; found when an earlier one lay within the tolerance; -1 when out of memory.
  int Find(const Point3d& location, bool& found) {
    int wasFound = 0;
    const int index = utHashTableFindOrAdd(*m_table, m_stored, location, m_extents, m_minima, wasFound);
    found = wasFound != 0;
    // The object list grows along with the table. A null object means that the location is known
    // but has no coverage point yet.
    if (index >= 0 && static_cast<std::size_t>(index) >= m_objects.size()) m_objects.resize(std::size_t(index) + 1, nullptr);
    return index;
  }
  // The reference points into a vector that Find may enlarge, so it must not be kept across
  // another Find.
  fpointrec*& Object(int index) { return m_objects[std::size_t(index)]; }
  const Point3d& Stored(int index) const { return m_stored[std::size_t(index)]; }
  double Tolerance() const { return m_table->tolerance; }

 private:
  std::unique_ptr<utHashTable> m_table;
  std::vector<Point3d> m_stored;
  std::vector<fpointrec*> m_objects;
  Point3d m_extents, m_minima;
};

std::size_t countPoints(const fpointlist& list) {
  std::size_t n = 0;
  for (const fpointrec* p = list.head; p; p = p->next) ++n;
  return n;
}

// The box of the coverage's nodes and vertices; their count.
std::size_t addExistingBounds(const coveragerec* coverage, giGeometryBox& box) {
  feGetNodeBounds(coverage, box.max, box.min);
  return countPoints(coverage->nodes);
}

// Every existing node and vertex goes into the table, its entry naming it.
bool insertExisting(coveragerec* coverage, PointMerger& pointMerger, std::size_t total, EProgress& progress) {
  progress.SetMessage("Initializing existing data");
  std::size_t done = 0;
  for (fpointrec* p = coverage->nodes.head; p; p = p->next) {
    bool found = false;
    const int index = pointMerger.Find({p->x, p->y, p->z}, found);
    if (index < 0) return false;
    // When several existing points fall within the tolerance of each other, the first in the list
    // keeps the entry and new features attach to that one.
    if (!pointMerger.Object(index)) pointMerger.Object(index) = p;
    progress.Update(double(++done) / double(std::max<std::size_t>(total, 1)));
  }
  return true;
}

// The node at the table entry: the point there (made a node when it is a vertex) or a new node at
// the stored location.
fpointrec* nodeAt(coveragerec* coverage, PointMerger& pointMerger, int index) {
  fpointrec*& entry = pointMerger.Object(index);
  if (entry) {
    // A point without info is a vertex, and is converted before an arc may end at it.
    if (!entry->info && !feSetPointKind(&coverage->nodes, entry, 'n')) return nullptr;
    return entry;
  }
  const Point3d at = pointMerger.Stored(index);
  // The new node is written straight into the table entry through the reference, so later lookups
  // of this place find it. If creation fails the entry stays null, which the callers test.
  feNewFeaturePoint(coverage, &entry, 'n', &at);
  return entry;
}

// The caller holds the tail, so appending needs no walk along the list. With no tail yet, the new
// link becomes the arc's first vertex.
bool appendVertex(farcrec* arc, fvertexlink*& last, fpointrec* vertex) {
  auto* link = new (std::nothrow) fvertexlink{vertex, nullptr, last};
  if (!link) return false;
  (last ? last->next : arc->vertices) = link;
  last = link;
  return true;
}

bool hasVertices(const farcrec* arc) { return arc->vertices != nullptr; }

// The arcs along a ring, found again through the table: between two nodes every vertex-free arc that
// joins them, and for a run of vertices the arc that holds them.
std::vector<farcrec*> collectRingArcs(const coveragerec* coverage, PointMerger& pointMerger, const giPointList& ring) {
  std::vector<farcrec*> arcs;
  const auto add = [&arcs](farcrec* arc) {
    if (arc && std::find(arcs.begin(), arcs.end(), arc) == arcs.end()) arcs.push_back(arc);
  };
  // True while no node is known from which the next edge could start: at the outset and after a
  // vertex. For node A, vertices v1 and v2, node B, v1 adds the arc that holds it, v2 is passed
  // over, and B becomes the new start without a search for an arc from A to B.
  bool waiting = true;
  fpointrec* previous = nullptr;
  for (const Point3d& p : ring) {
    bool found = false;
    // The ring's points were entered earlier, so this finds their entries again. It relies on the
    // point addresses in the table staying valid while nodes are dissolved.
    const int index = pointMerger.Find(p, found);
    fpointrec* point = index >= 0 ? pointMerger.Object(index) : nullptr;
    if (!point) continue;
    if (point->info) {
      if (!waiting)
        for (const farcnodelink* link = point->info->arcLinks; link; link = link->next) {
          const farcrec* arc = link->arc;
          // Both directions count, because an arc that was there before, or came from a
          // neighbouring ring, may run against this ring.
          const bool joins = (arc->startNode == previous && arc->endNode == point) ||
                             (arc->startNode == point && arc->endNode == previous);
          if (joins && !hasVertices(arc)) add(link->arc);
        }
      previous = point;
      waiting = false;
    } else if (!waiting) {
      add(feFindArcOfVertex(coverage->arcs.head, point, false));
      waiting = true;
    }
  }
  return arcs;
}

// The outside loop of the polygon holds the point in plan view (its edge counts).
bool outsideLoopHolds(const fpolyrec* polygon, const Point3d& p) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  const bool holds = loops && !loops->outside.empty() &&
                     gmPointInPolygon(loops->outside.data(), int(loops->outside.size()), p.x, p.y) != GM_OUTSIDE;
  feFreePolygonMpointArrays(loops);
  return holds;
}

// The coverage's vertex index for a scope, when it had none.
class VertexIndexScope {
 public:
  explicit VertexIndexScope(coveragerec* coverage) : m_coverage(coverage), m_built(!coverage->HasVertexArcIndex()) {
    if (m_built) feBuildVertexArcIndex(coverage);
  }
  ~VertexIndexScope() { Drop(); }
  // Only an index built by this scope is dropped. Clearing the flag lets the destructor run
  // harmlessly after an early call, while the destructor itself covers the early returns.
  void Drop() {
    if (m_built) feDropVertexArcIndex(m_coverage);
    m_built = false;
  }

 private:
  coveragerec* m_coverage;
  bool m_built;
};

void updateArcLabels(coveragerec* coverage) {
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) feComputeArcLabelPoint(coverage, arc);
}

}  // namespace

void giGeometryBox::Add(const Point3d& p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void giGeometryBox::Add(const giGeometryBox& other) {
  // An empty box has its minimum above its maximum; adding those two corners would stretch this
  // box to the limits of double.
  if (other.min.x <= other.max.x) Add(other.min), Add(other.max);
}

Point3d giGeometryBox::Extents() const {
  const auto extent = [](double lo, double hi) {
    // An axis without points, or with all points at one value, counts as 1.0, so no extent is
    // zero: x from 100 to 350 gives 250, while z at 0 throughout gives 1.
    if (lo > hi) return 1.0;
    const double e = hi - lo;
    return std::fabs(e) <= std::fabs(e * 1e-6) ? 1.0 : e;
  };
  return {extent(min.x, max.x), extent(min.y, max.y), extent(min.z, max.z)};
}

void EGISFeatureConversion::GetMaxFeatureIds(int& maxPointId, int& maxArcId, int& maxPolygonId) const {
  // Zero stands for an empty coverage, so ids counted up from these values start at 1. Free points
  // and nodes share one maximum; vertices have no info and so no id to compare.
  maxPointId = maxArcId = maxPolygonId = 0;
  for (const fpointlist* list : {&m_coverage->points, &m_coverage->nodes})
    for (const fpointrec* p = list->head; p; p = p->next)
      if (p->info) maxPointId = std::max(maxPointId, p->info->id);
  for (const farcrec* arc = m_coverage->arcs.head; arc; arc = arc->next) maxArcId = std::max(maxArcId, arc->id);
  for (const fpolyrec* polygon = m_coverage->polygons.head; polygon; polygon = polygon->next)
    maxPolygonId = std::max(maxPolygonId, polygon->id);
}

bool EGISFeatureConversion::CreateFeaturePoints() {
  const std::size_t count = PointSourceCount();
  if (count == 0) return false;
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin("Creating feature points");
  for (std::size_t i = 0; i < count; ++i) {
    Point3d location;
    std::vector<Point3d> multipoint;
    fpointrec* point = nullptr;
    if (GetPointSource(i, location, multipoint)) feNewFeaturePoint(m_coverage, &point, 'p', &location);
    // Pushed even when null, so entry i belongs to source i. The further points of a multipoint go
    // to a list of their own, since they would shift that order.
    createdPoints.push_back(point);
    for (const Point3d& p : multipoint) {
      fpointrec* extra = nullptr;
      feNewFeaturePoint(m_coverage, &extra, 'p', &p);
      extraMultipointPoints.push_back(extra);
    }
    progress.Update(double(i + 1) / double(count));
  }
  return true;
}

bool EGISFeatureConversion::CreateFeatureArcs() {
  if (ArcSourceCount() == 0) return false;
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin(ArcProgressText());
  giGeometryBox box;
  const std::size_t existing = addExistingBounds(m_coverage, box);
  std::vector<giPointList> lists;
  std::size_t inputPoints = 0;
  // The table needs the box and the point count before it is set up. Either the lists are read now
  // and supply both, or a first pass supplies them and the lists are read later, with the table's
  // tolerance.
  if (ReadsArcListsFirst()) {
    lists = GetArcPointLists(0.0, box);
    for (const giPointList& list : lists) inputPoints += list.size();
  } else {
    AddArcSourceBounds(box);
    inputPoints = CountArcSourcePoints();
  }
  const std::size_t total = existing + inputPoints;
  PointMerger pointMerger;
  if (!pointMerger.Init(total, box) || !insertExisting(m_coverage, pointMerger, total, progress)) return false;
  progress.SetMessage("Processing arc nodes and vertices");
  if (!ReadsArcListsFirst()) lists = GetArcPointLists(pointMerger.Tolerance(), box);
  std::size_t done = 0;
  for (const giPointList& list : lists) {
    // Fewer than two points make no arc. The null keeps createdArcs in step with the lists, and
    // the skipped points still count as progress.
    if (list.size() < 2) {
      createdArcs.push_back(nullptr);
      done += list.size();
      continue;
    }
    farcrec* arc = nullptr;
    feNewFeatureArc(m_coverage, &arc);
    if (!arc) return false;
    createdArcs.push_back(arc);
    fvertexlink* last = nullptr;
    fpointrec* previous = nullptr;
    for (std::size_t j = 0; j < list.size(); ++j) {
      progress.Update(double(++done) / double(std::max<std::size_t>(total, 1)));
      bool found = false;
      const int index = pointMerger.Find(list[j], found);
      if (index < 0) return false;
      // The first and last points become nodes, and what lies between becomes vertices.
      if (j == 0 || j + 1 == list.size()) {
        fpointrec* node = nodeAt(m_coverage, pointMerger, index);
        if (!node) return false;
        if (j == 0) {
          arc->startNode = node;
          feLinkArcToNode(node, arc, 0);
        } else {
          // A last vertex at the end node's place would make a zero-length segment.
          if (last && last->vertex == node) {
            // Dropping one link is enough, as the same point is not stored twice in a row. For A,
            // B, C, C the first C becomes a vertex, nodeAt then makes it a node for the second C,
            // and its link goes, leaving A, B, C.
            fvertexlink* dropped = last;
            last = last->prev;
            (last ? last->next : arc->vertices) = nullptr;
            delete dropped;
          }
          arc->endNode = node;
          feLinkArcToNode(node, arc, 1);
        }
        previous = node;
        continue;
      }
      fpointrec*& entry = pointMerger.Object(index);
      if (!entry) {
        // The stored location is used, not list[j], so arcs that meet within the tolerance share
        // exactly the same coordinates.
        const Point3d at = pointMerger.Stored(index);
        feNewFeaturePoint(m_coverage, &entry, 'v', &at);
        if (!entry) return false;
      }
      // Points are compared, not coordinates, so this also catches differing coordinates that the
      // table merged, including a first vertex that falls on the start node.
      if (entry == previous) continue;  // the same place twice in a row
      if (!appendVertex(arc, last, entry)) {
        utOutOfMemory((std::string(ReportName()) + "::CreateFeatureArcs").c_str());
        return false;
      }
      previous = entry;
    }
    feInitArcAttributes(arc, m_coverage);
  }
  updateArcLabels(m_coverage);
  return true;
}

bool EGISFeatureConversion::CreateFeaturePolygons() {
  if (PolygonSourceCount() == 0) return false;
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin("Converting to feature polygons.");
  giGeometryBox box;
  const std::size_t existing = addExistingBounds(m_coverage, box);
  int maxPointId = 0, maxArcId = 0, maxPolygonId = 0;
  // Read before anything is created: maxPolygonId is the base for the rings' ids, and maxPointId
  // later tells the nodes made here from the old ones.
  GetMaxFeatureIds(maxPointId, maxArcId, maxPolygonId);
  const std::vector<giRingRecord> rings = GetPolygonRings(maxPolygonId, box, outerRingSource);
  std::size_t total = existing;
  for (const giRingRecord& ring : rings) total += ring.points.size();
  PointMerger pointMerger;
  if (!pointMerger.Init(total, box) || !insertExisting(m_coverage, pointMerger, total, progress)) return false;

  // Every ring edge becomes a two-node arc, unless the two places are one point or already joined.
  progress.SetMessage("Processing nodes and vertices");
  std::size_t done = 0;
  for (const giRingRecord& ring : rings) {
    // Holds a table index and not a point, because the place may have no point until an edge needs
    // one. Corners at indices 0, 1, 2, 0 give three arcs; the closing one comes from the repeated
    // first corner.
    int previous = -1;
    for (const Point3d& p : ring.points) {
      progress.Update(double(++done) / double(std::max<std::size_t>(total, 1)));
      bool found = false;
      const int index = pointMerger.Find(p, found);
      if (index < 0) return false;
      if (previous < 0 || previous == index) {
        previous = index;
        continue;
      }
      fpointrec* from = pointMerger.Object(previous);
      fpointrec* to = pointMerger.Object(index);
      // An edge shared by two polygons is made by the first ring and merely found by the second,
      // so both use the same arc.
      const bool joined = from && to && (from == to || (from->info && to->info && feFindArcBetweenNodes(from, to)));
      if (!joined) {
        fpointrec* start = nodeAt(m_coverage, pointMerger, previous);
        fpointrec* end = start ? nodeAt(m_coverage, pointMerger, index) : nullptr;
        farcrec* arc = nullptr;
        if (end) feNewFeatureArc(m_coverage, &arc);
        // One test covers every failure, since a missing start or end node also leaves the arc
        // null.
        if (!arc) return false;
        arc->startNode = start, arc->endNode = end;
        feLinkArcToNode(start, arc, 0);
        feLinkArcToNode(end, arc, 1);
        feInitArcAttributes(arc, m_coverage);
      }
      previous = index;
    }
  }

  // The edges join into arcs between junctions and old nodes.
  std::vector<fpointrec*> dissolvable;
  // Picking nodes by id rests on new nodes getting ids above the former maximum. Nodes that were
  // there before are left out and so remain nodes.
  for (fpointrec* p = m_coverage->nodes.head; p; p = p->next)
    if (p->info && p->info->id > maxPointId) dissolvable.push_back(p);
  feDissolveNewNodes(m_coverage, dissolvable);
  feSortFeatureArcs(&m_coverage->arcs);
  progress.End();

  progress.Begin("Generating Polygons");
  // Finding the arc of a vertex goes through the index, not along every arc.
  VertexIndexScope index(m_coverage);
  std::vector<fpolyrec*> made;
  std::size_t ringsDone = 0;
  for (const giRingRecord& ring : rings) {
    // Holes wait for the second loop, where the outside loops they are tested against have been
    // built.
    if (ring.ownId < 1) continue;
    progress.Update(double(++ringsDone) / double(rings.size()));
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(m_coverage, &polygon);
    if (!polygon) return false;
    polygon->id = ring.ownId;
    const std::vector<farcrec*> arcs = collectRingArcs(m_coverage, pointMerger, ring.points);
    if (arcs.empty()) {
      // Deleted at once, it leaves no entry behind that a hole or the attribute mapping could reach.
      feDeleteFeaturePoly(m_coverage, polygon);
      // The null holds this ring's place, so createdPolygons stays parallel to outerRingSource.
      createdPolygons.push_back(nullptr);
      continue;
    }
    createdPolygons.push_back(polygon);
    made.push_back(polygon);
    feBuildPolygonFromArcs(m_coverage, polygon, arcs.data(), int(arcs.size()));
    feComputePolygonCentroid(polygon);
  }
  for (const giRingRecord& ring : rings) {
    if (ring.ownId >= 1 || ring.points.empty()) continue;
    progress.Update(double(++ringsDone) / double(rings.size()));
    // The id alone is not enough: the parent's outside loop must also hold the hole's first point.
    // A hole with parent -1 matches nothing, since the polygons made here have ids of 1 or more,
    // and ends in the warning.
    const auto parent = std::find_if(made.begin(), made.end(), [&](const fpolyrec* polygon) {
      return polygon->id == ring.parentId && outsideLoopHolds(polygon, ring.points.front());
    });
    if (parent == made.end()) {
      utMessage(MSG_WARNING, "An outside polygon with ID " + std::to_string(ring.parentId) + " for the current " +
                                 "inside polygon was not found.");
      continue;
    }
    const std::vector<farcrec*> arcs = collectRingArcs(m_coverage, pointMerger, ring.points);
    if (arcs.empty()) continue;
    feBuildInsidePolygonFromArcs(m_coverage, *parent, arcs.data(), int(arcs.size()));
    // Computed a second time because the polygon has gained a hole since the first loop.
    feComputePolygonCentroid(*parent);
  }
  progress.End();
  // The index has to go before the cleanup below removes arcs that it may still name.
  index.Drop();

  updateArcLabels(m_coverage);
  feRemoveDegenerateArcsAndEmptyPolygons(m_coverage);
  // The cleanup may have deleted polygons that createdPolygons still points to. Only addresses are
  // compared with the surviving list, so a deleted record is not read, and its entry becomes null.
  std::set<const fpolyrec*> kept;
  for (const fpolyrec* polygon = m_coverage->polygons.head; polygon; polygon = polygon->next) kept.insert(polygon);
  for (fpolyrec*& polygon : createdPolygons)
    if (polygon && !kept.count(polygon)) polygon = nullptr;
  // The polygons took the ids of their sources: their rows follow them.
  if (ECovAtts* atts = fcGetCoverageAtts(m_coverage)) atts->SyncRowsWithCoverage(m_coverage);
  return true;
}
