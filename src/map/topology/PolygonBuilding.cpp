/*
 * Turns selected arcs into polygons and keeps up the universal polygon, the head of the polygon
 * list, which holds the loops that no other polygon encloses. A build dissolves the loops its arcs
 * affect, cuts the arcs at their vertices, and then repeats finding a start node, tracing a loop
 * and giving the walked sides to a polygon. Afterwards data passes from replaced polygons to new
 * ones, the replaced ones are deleted and the cut vertices restored. The arcs' selection is the
 * work list throughout, and polygon work flags tell old (-1) from new (1).
 */
#include "map/topology/PolygonBuilding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/progress/Progress.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/LoopTracing.h"
#include "map/topology/LoopWalk.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonLoops.h"
#include "map/topology/TopologyQueries.h"
#include "map/topology/TracingMarks.h"
#include "map/topology/TracingSession.h"

// Normally 1. feiFinishBuiltPolygons sets it to 0 around its deletions and reads a nonzero value
// afterwards as a request for a rebuild.
int feUniversalRebuildNow = 1;
int feUniversalRebuildDeferred = 0;

namespace {

constexpr const char* kBuildFailed = "Could not build polygons from selected arcs.  Check that arcs are connected.";

// The callers read 1 as inside, -1 as outside and 0 as on the ring.
int ringSide(const std::vector<Point3d>& ring, const Point3d& p) {
  return gmPointInPolygon(ring.data(), static_cast<int>(ring.size()), p.x, p.y);
}

// The verdict of the first point of the sequence that is not on the ring; 0 when all are.
int firstVerdict(const std::vector<Point3d>& ring, const std::vector<Point3d>& points) {
  for (const Point3d& p : points)
    if (const int side = ringSide(ring, p)) return side;
  return 0;
}

std::vector<Point3d> outsideRing(const fpolyrec* polygon) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  return loops ? loops->outside : std::vector<Point3d>{};
}

double absArea(const std::vector<Point3d>& ring) { return std::fabs(gmPolygonArea(ring.data(), static_cast<int>(ring.size()))); }

// The polygons that have holes, the universal one first: the only ones whose holes a new polygon
// may take over. Kept for the length of a build.
std::vector<fpolyrec*>& holeOwners() {
  static std::vector<fpolyrec*> owners;
  return owners;
}

void collectHoleOwners(coveragerec* coverage) {
  holeOwners().clear();
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->id == 0 || p->insideLoops) holeOwners().push_back(p);
}

void noteHoleOwner(fpolyrec* polygon) {
  if (std::find(holeOwners().begin(), holeOwners().end(), polygon) == holeOwners().end())
    holeOwners().push_back(polygon);
}

int countSelected(const coveragerec* coverage) {
  int n = 0;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) n += arc->selected == 1;
  return n;
}

// Only the arcs of the last traces can have become fully assigned.
void unselectAssigned(coveragerec* coverage) {
  feiForEachTouchedArc(coverage, [](farcrec* arc) {
    // An arc has one face on each side; with both assigned no further loop can use it, so it
    // leaves the work list.
    if (arc->selected && feiAssignedSides(arc) == 2) feiUnselectBuildArc(arc);
  });
}

// Gives the walked arcs' sides to the polygon, in walking order, as a new loop.
farcsiderec* threadMarkedLoop(coveragerec* coverage, fpointrec* start, farcrec* first, fpolyrec* polygon) {
  farcsiderec* head = nullptr;
  farcsiderec** tail = &head;
  // Collecting the ring points has already marked these arcs, and a walk skips marked arcs, so
  // without this it would break off after the first one.
  feiClearCollectedMarks(coverage);
  feiWalkMarkedLoop(start, first, [&](farcrec* arc, bool reversed, const fpointrec*) {
    // The face lies right of the walk: side2 for an arc walked from start to end, side1 for one
    // walked back. If that side is taken the other is used, and an arc with both taken is left
    // out.
    farcsiderec* side = reversed ? &arc->side1 : &arc->side2;
    if (side->polygon) side = reversed ? &arc->side2 : &arc->side1;
    if (side->polygon) return;
    *side = farcsiderec{polygon, arc, static_cast<unsigned char>(reversed ? kSideAgainst : kSideAlong), nullptr};
    *tail = side;
    tail = &side->next;
  });
  return head;
}

fpolyrec* feiFindEnclosingPolygon(coveragerec* coverage, const std::vector<Point3d>& ring) {
  // Falls back on the universal polygon, which must exist because the caller writes to the answer.
  fpolyrec* best = coverage->polygons.head;
  double bestArea = 0.0;
  bool found = false;
  for (fpolyrec* p = best ? best->next : nullptr; p; p = p->next) {
    if (!p->outside) continue;
    const std::vector<Point3d> outside = outsideRing(p);
    if (firstVerdict(outside, ring) != 1) continue;
    // Nested polygons can all contain the ring; the innermost has the smallest area, so of 100 and
    // 40 the 40 wins.
    const double area = absArea(outside);
    if (!found || area < bestArea) best = p, bestArea = area, found = true;
  }
  return best;
}

void feiAddInsideLoop(coveragerec* coverage, fpointrec* start) {
  std::vector<Point3d> ring;
  farcrec* first = feiGetLoopPoints(coverage, start, ring);
  if (!first) return;
  fpolyrec* enclosing = feiFindEnclosingPolygon(coverage, ring);
  feiClearCollectedMarks(coverage);
  auto* loop = new finsidelooprec;
  loop->sides = threadMarkedLoop(coverage, start, first, enclosing);
  loop->next = enclosing->insideLoops;
  enclosing->insideLoops = loop;
  noteHoleOwner(enclosing);
}

bool holeLiesInside(const finsidelooprec* loop, const std::vector<Point3d>& ring) {
  // The first arc with a point off the ring decides. A hole whose points all lie on the ring, as
  // when the new polygon fills its group's whole outer boundary, is not inside and stays with its
  // owner.
  for (const farcsiderec* side = loop->sides; side; side = side->next)
    if (const int verdict = firstVerdict(ring, feGetArcMpoints(side->arc))) return verdict == 1;
  return false;
}

void moveHolesInto(coveragerec* coverage, fpolyrec* polygon, const std::vector<Point3d>& ring) {
  const double area = absArea(ring);
  // A copy, since noteHoleOwner may add to the list during the loop and so invalidate its
  // iterators.
  for (fpolyrec* d : std::vector<fpolyrec*>(holeOwners())) {
    if (d == polygon || !d->insideLoops) continue;
    // An owner no larger than the new polygon cannot surround it, so its holes are its own: a
    // polygon of area 40 inside a new one of 100 keeps its hole, though the hole lies within the
    // new ring too.
    const bool smallerOwner = d->id != 0 && d->outside && absArea(outsideRing(d)) <= area;
    for (finsidelooprec** at = &d->insideLoops; *at;) {
      finsidelooprec* loop = *at;
      if (smallerOwner || !holeLiesInside(loop, ring)) {
        at = &loop->next;
        continue;
      }
      *at = loop->next;
      loop->next = polygon->insideLoops;
      polygon->insideLoops = loop;
      // Each side names its polygon as well and has to follow the loop to its new owner.
      for (farcsiderec* side = loop->sides; side; side = side->next) side->polygon = polygon;
      noteHoleOwner(polygon);
    }
  }
}

void feiAddOutsidePolygon(coveragerec* coverage, fpointrec* start) {
  std::vector<Point3d> ring;
  farcrec* first = feiGetLoopPoints(coverage, start, ring);
  if (!first) return;
  feiClearCollectedMarks(coverage);
  fpolyrec* polygon = nullptr;
  feNewFeaturePoly(coverage, &polygon);
  if (!polygon) return;
  polygon->workFlags = 1;
  polygon->outside = threadMarkedLoop(coverage, start, first, polygon);
  moveHolesInto(coverage, polygon, ring);
}

void dissolveLoop(farcsiderec* head) {
  for (farcsiderec* side = head; side;) {
    farcsiderec* next = side->next;
    farcrec* arc = side->arc;
    *side = farcsiderec{};
    // The visited mark tells arcs drawn in here from those selected before, so that they do not
    // dissolve further polygons in the first pass of the preparation.
    if (!arc->selected) arc->workFlags |= kArcVisited, arc->selected = 1;
    side = next;
  }
}

bool loopHasSelected(const farcsiderec* head) {
  for (const farcsiderec* side = head; side; side = side->next)
    if (side->arc->selected) return true;
  return false;
}

bool loopAllSelected(const farcsiderec* head) {
  for (const farcsiderec* side = head; side; side = side->next)
    if (!side->arc->selected) return false;
  return true;
}

// The polygon record itself stays, even without its outline, until feiFinishBuiltPolygons has
// passed on its data.
template <typename Test>
void dissolveLoops(fpolyrec* polygon, Test test) {
  if (polygon->outside && test(polygon->outside)) {
    dissolveLoop(polygon->outside);
    polygon->outside = nullptr;
  }
  for (finsidelooprec** at = &polygon->insideLoops; *at;) {
    finsidelooprec* loop = *at;
    if (!test(loop->sides)) {
      at = &loop->next;
      continue;
    }
    dissolveLoop(loop->sides);
    *at = loop->next;
    delete loop;
  }
}

void feiSpreadRebuildMark(farcrec* arc, const fpointrec* from) {
  // Follows a chain through nodes where exactly one other arc goes on. A dead end, a junction or a
  // visited arc stops it, the last also ending a closed chain. Arcs that bound no polygon are
  // passed through without being selected.
  while (arc && !(arc->workFlags & kArcVisited)) {
    arc->workFlags |= kArcVisited;
    if (feiAssignedSides(arc) > 0) arc->selected = 1;
    const fpointrec* far = arc->startNode == from ? arc->endNode : arc->startNode;
    std::vector<farcrec*> others;
    if (feGetArcsAtNode(arc, others, far) != 1) return;
    from = far;
    arc = others.front();
  }
}

void clearVisited(coveragerec* coverage) {
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->workFlags &= ~kArcVisited;
}

// Widens the selection to what has to be traced again: loops with a selected arc are dissolved,
// chains touching a selected arc are drawn in, and loops then made up wholly of selected arcs are
// dissolved too.
void feiPrepareArcsForBuild(coveragerec* coverage) {
  clearVisited(coverage);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->selected || (arc->workFlags & kArcVisited) || feiAssignedSides(arc) == 0) continue;
    for (fpolyrec* p : {arc->side1.polygon, arc->side2.polygon})
      if (p) dissolveLoops(p, loopHasSelected);
  }
  // With the first pass's marks gone, the arcs it drew in can start chains of their own. Arcs that
  // a chain draws in are marked again and start none.
  clearVisited(coverage);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->selected || (arc->workFlags & kArcVisited)) continue;
    for (const fpointrec* node : {arc->startNode, arc->endNode}) {
      std::vector<farcrec*> others;
      feGetArcsAtNode(arc, others, node);
      for (farcrec* other : others)
        if (!other->selected) feiSpreadRebuildMark(other, node);
    }
  }
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) dissolveLoops(p, loopAllSelected);
}

bool labelInside(const fpolyrec* from, const fpolyrec* to) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(to);
  if (!loops || ringSide(loops->outside, from->labelPoint) != 1) return false;
  for (const std::vector<Point3d>& hole : loops->inside)
    if (ringSide(hole, from->labelPoint) != -1) return false;
  return true;
}

// True when deleting the replaced polygons left the universal polygon to rebuild.
bool feiFinishBuiltPolygons(coveragerec* coverage) {
  fpolyrec* universal = coverage->polygons.head;
  if (!universal) return false;
  for (fpolyrec* p = universal->next; p; p = p->next)
    if (p->workFlags == 1) feComputePolygonCentroid(p);
  for (fpolyrec* d = universal->next; d; d = d->next) {
    if (d->outside || d->workFlags == 1) continue;
    // If a new arc cuts an old polygon in two, the half that contains the old label point gets the
    // data. This has to precede the deletion of the old polygon below.
    for (fpolyrec* q = universal->next; q; q = q->next)
      if (q->workFlags == 1 && q->outside && labelInside(d, q)) feiCopyPolygonData(d, q, coverage);
  }
  // Collected, not run now: the rebuild must wait until the build's own nodes are vertices again.
  feUniversalRebuildNow = 0;
  for (fpolyrec* p = universal->next; p;) {
    fpolyrec* next = p->next;
    if (!p->outside) feDeleteFeaturePoly(coverage, p);
    p = next;
  }
  const bool rebuild = feUniversalRebuildNow != 0;
  feUniversalRebuildNow = 1;
  return rebuild;
}

void feConvertSelectedArcVerticesToNodes(coveragerec* coverage) {
  EWaitCursor wait;
  wait.Begin();
  EProgress progress;
  progress.Begin("Converting vertices on selected arcs to nodes...");
  feBuildVertexArcIndex(coverage);
  // Marks left from earlier would make restoreConvertedNodes join nodes that were there before the
  // build.
  for (fpointrec* p = coverage->nodes.head; p; p = p->next) p->workFlags = 0;
  int done = 0;
  const int total = coverage->arcs.count;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next, ++done) {
    // Only the first vertex is split off here; the piece inherits the selection and is reached in
    // its turn. An arc with the vertices a, b, c ends as four arcs of one segment.
    if (arc->selected)
      // Each split moves the later vertices onto the new arc, which comes later in the list.
      if (fvertexlink* link = arc->vertices) {
        fpointrec* vertex = link->vertex;
        feToggleNodeVertex(vertex, nullptr);
        vertex->workFlags = kNodeConverted;
      }
    if (done % 200 == 0 && total > 0) progress.Update(static_cast<double>(done) / total);
  }
  feDropVertexArcIndex(coverage);
}

void restoreConvertedNodes(coveragerec* coverage) {
  feBuildVertexArcIndex(coverage);
  std::vector<fpointrec*> converted;
  for (fpointrec* p = coverage->nodes.head; p; p = p->next)
    if (p->info && (p->workFlags & kNodeConverted)) converted.push_back(p);
  // Each of these nodes was made between two pieces of one arc, so toggling puts them together
  // again. The snapshot must still be held, for it makes the original arc survive.
  for (fpointrec* p : converted) {
    feToggleNodeVertex(p, nullptr);
    p->workFlags &= ~kNodeConverted;
  }
  feDropVertexArcIndex(coverage);
}

std::vector<farcrec*> feiSnapshotSelectedArcs(coveragerec* coverage) {
  std::vector<farcrec*> selected;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected) selected.push_back(arc);
  return selected;
}

bool stopRequested() { return utEscapePressed() != 0; }

}  // namespace

int feiBuildPolygons(coveragerec* coverage) {
  // Taken before the cutting, so that only the original arcs are listed and not their pieces.
  feiSnapshotArcList(coverage);
  feConvertSelectedArcVerticesToNodes(coverage);
  feiBeginTracingSession(coverage);
  collectHoleOwners(coverage);
  const int total = countSelected(coverage);
  EProgress progress;
  progress.Begin("Building feature polygons....  Hit [ESC] to abort.");
  bool started = false, stopped = false;
  for (;;) {
    int fresh = 0;
    fpointrec* start = feiFindLoopStartNode(coverage, &fresh);
    if (!start) break;
    if (stopRequested()) {
      stopped = true;
      break;
    }
    started = true;
    if (fresh) {
      feiResetTouchedArcs(coverage, kArcUnwalked);
      if (feiTraceLoop(coverage, start, 'i') == 0) feiAddInsideLoop(coverage, start);
    }
    if (!(start->workFlags & kNodeExhausted)) {
      feiResetTouchedArcs(coverage, kArcUnwalked);
      if (feiTraceLoop(coverage, start, 'o') == 0) feiAddOutsidePolygon(coverage, start);
    }
    unselectAssigned(coverage);
    if (total > 0) progress.Update(static_cast<double>(total - feiSelectedArcsLeft()) / total);
  }
  feiEndTracingSession();
  // Cleared before the finishing step, which deletes polygons the list may point to.
  holeOwners().clear();
  const bool rebuildUniversal = feiFinishBuiltPolygons(coverage);
  progress.End();
  restoreConvertedNodes(coverage);
  feiFreeArcSnapshot();
  // Comes last because the rebuild takes a snapshot and cuts arcs itself: started earlier, it
  // would replace the snapshot and clear the marks that restoreConvertedNodes needs.
  if (rebuildUniversal) feRebuildUniversalPolygon(coverage);
  return started && !stopped ? 1 : 0;
}

int feBuildPolygonsFromArcs(bool quiet, coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  const bool userSelected = countSelected(coverage) > 0;
  if (!userSelected)
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->selected = 1;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->workFlags = -1;
  feiPrepareArcsForBuild(coverage);
  const int result = feiBuildPolygons(coverage);
  if (!result && !quiet && userSelected) utMessage(MSG_WARNING, kBuildFailed);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->selected = 0;
  return result;
}

bool feUpdateUniversalPolygon(coveragerec* coverage) {
  feiSnapshotArcList(coverage);
  feConvertSelectedArcVerticesToNodes(coverage);
  feiBeginTracingSession(coverage);
  const int total = countSelected(coverage);
  EProgress progress;
  progress.Begin("Updating the universal polygon....  Hit [ESC] to abort.");
  bool traced = true;
  for (;;) {
    int fresh = 0;
    fpointrec* start = feiFindLoopStartNode(coverage, &fresh);
    if (!start || stopRequested()) break;
    // Only outer boundaries are traced here. No polygon is created, so no hole changes its owner
    // and collectHoleOwners is not needed beforehand.
    feiResetTouchedArcs(coverage, kArcUnwalked);
    if (feiTraceLoop(coverage, start, 'i') != 0) {
      traced = false;
      break;
    }
    feiAddInsideLoop(coverage, start);
    unselectAssigned(coverage);
    if (total > 0) progress.Update(static_cast<double>(total - feiSelectedArcsLeft()) / total);
  }
  feiEndTracingSession();
  holeOwners().clear();
  progress.End();
  restoreConvertedNodes(coverage);
  feiFreeArcSnapshot();
  if (!traced)
    utMessage(MSG_WARNING, "The universal polygon of the coverage \"" + coverage->name +
                               "\" could not be updated.  Build polygons again.");
  return traced;
}

bool feRebuildUniversalPolygon(coveragerec* coverage) {
  // The update uses the selection as its work list, so the caller's is set aside and put back at
  // the end.
  const std::vector<farcrec*> saved = feiSnapshotSelectedArcs(coverage);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (feiAssignedSides(arc) > 0) arc->selected = 1;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->workFlags = -1;
  feDetachArcsFromUniversalPolygon(coverage);
  // feiAddInsideLoop needs a list head to hang its loops on.
  if (!coverage->polygons.head) feResetPolygonList(coverage);
  const bool traced = feUpdateUniversalPolygon(coverage);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->selected = 0;
  // Cutting and joining may have deleted a saved arc, so its pointer is looked up before anything
  // is written through it.
  for (farcrec* arc : saved)
    if (feiArcExists(coverage, arc)) arc->selected = 1;
  return traced;
}

void feDeferUniversalPolygonRebuild() { feUniversalRebuildDeferred = 1; }

bool feRebuildUniversalPolygonIfAsked(coveragerec* coverage, bool ask) {
  // The request is settled whatever the answer, so declining also clears it.
  feUniversalRebuildDeferred = 0;
  if (!ask) return true;
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return true;
  feCallBusyHook(1);
  const bool traced = feRebuildUniversalPolygon(coverage);
  feCallBusyHook(0);
  return traced;
}

void feResetPolygonBuildState() {
  feUniversalRebuildNow = 1;
  feUniversalRebuildDeferred = 0;
}
