/*
 * Threads stored arc lists into polygon loops and takes polygons apart again. loopDirections
 * decides which way each arc is walked; threadLoop then links one of the two side records inside
 * each arc to the polygon, so a loop is a chain running through the arcs themselves. Deletion goes
 * the other way: arcs come off the universal polygon, the sides are wiped for reuse, and the
 * record is gone before a rebuild is started or flagged.
 */
#include "map/topology/PolygonLoops.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "map/features/AttributeHooks.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonBuilding.h"

namespace {

double ringArea(const std::vector<Point3d>& ring) { return gmPolygonArea(ring.data(), static_cast<int>(ring.size())); }

// The reversed mark of each listed arc; empty when the list adds nothing.
std::vector<int> loopDirections(farcrec* const* arcs, int count, bool outside) {
  // Two or more entries that all name one arc enclose nothing, so they give the empty answer,
  // which both builders take as nothing to thread.
  bool allSame = count > 1;
  for (int i = 1; i < count && allSame; ++i) allSame = arcs[i] == arcs[0];
  if (allSame) return {};
  if (count == 1) {
    // A lone arc is its own ring, so only its signed area can tell the direction; an outside loop
    // and a hole want opposite signs.
    int n = 0;
    for (const fvertexlink* v = arcs[0]->vertices; v; v = v->next) ++n;
    if (n < 2) return {};
    const std::vector<Point3d> ring = feGetArcMpoints(arcs[0]);
    const double area = ringArea(ring);
    return {outside ? area >= 0.0 : (ring.empty() || area <= 0.0)};
  }
  const fpointrec* node = nullptr;
  // Two arcs that close a loop share both end nodes, so the nodes cannot show the direction. The
  // ring is laid out with arc 0 forwards and each shared node kept once, and its area picks the
  // end where the walk starts.
  if (count == 2) {
    std::vector<Point3d> ring = feGetArcMpoints(arcs[0]);
    std::vector<Point3d> second = feGetArcMpoints(arcs[1]);
    if (arcs[0]->endNode != arcs[1]->startNode) second.assign(second.rbegin(), second.rend());
    if (!ring.empty()) ring.pop_back();
    ring.insert(ring.end(), second.begin(), second.end());
    if (!ring.empty()) ring.pop_back();
    const double area = ringArea(ring);
    const bool startAtEnd = ring.empty() || (outside ? area >= 0.0 : area <= 0.0);
    node = startAtEnd ? arcs[0]->endNode : arcs[0]->startNode;
  } else {
    // From three arcs on, the list order gives the direction: the walk starts at the node of arc 0
    // that arc 1 does not touch. For arcs 1-2, 3-2 and 3-1 it starts at node 1, and the marks come
    // out as 0, 1, 0.
    const fpointrec* s = arcs[0]->startNode;
    node = (s == arcs[1]->startNode || s == arcs[1]->endNode) ? arcs[0]->endNode : s;
  }
  std::vector<int> reversed;
  for (int i = 0; i < count; ++i) {
    const bool back = arcs[i]->startNode != node;
    reversed.push_back(back);
    node = back ? arcs[i]->startNode : arcs[i]->endNode;
  }
  return reversed;
}

// A reversed arc uses side1, a forward one side2. Nothing is linked when the first arc's side is
// taken; if a later arc has both sides taken, the loop ends there with the earlier arcs still
// linked.
void threadLoop(coveragerec* coverage, fpolyrec* polygon, farcrec* const* arcs, const std::vector<int>& directions,
                farcsiderec*& head) {
  farcsiderec** tail = &head;
  bool flip = false;
  for (std::size_t i = 0; i < directions.size(); ++i) {
    farcrec* arc = arcs[i];
    int reversed = flip ? !directions[i] : directions[i];
    farcsiderec* side = reversed ? &arc->side1 : &arc->side2;
    if (side->polygon) {
      if (!head) return;
      farcsiderec* other = reversed ? &arc->side2 : &arc->side1;
      if (other->polygon) {
        utMessage(MSG_WARNING, "The arc with ID " + std::to_string(arc->id) + " in the coverage \"" + coverage->name +
                                   "\" has already been assigned to the polygon with ID " +
                                   std::to_string(side->polygon->id) + ".  The polygon terminating at the arc with ID " +
                                   std::to_string(arc->id) + " will not be correct and should be deleted.");
        return;
      }
      // The wanted side is taken but its twin is free, so the loop runs the other way from here
      // on. With marks 0, 0, 1 and side2 of the second arc taken, that arc goes on side1 and the
      // third mark becomes 0.
      flip = !flip;
      reversed = !reversed;
      side = other;
    }
    arc->workFlags = reversed;
    *side = farcsiderec{polygon, arc, static_cast<unsigned char>(reversed), nullptr};
    *tail = side;
    tail = &side->next;
  }
}

void freeSides(farcsiderec* head) {
  // The sides are members of their arcs, so they are cleared, not deleted; next must be read
  // before the clearing wipes it.
  for (farcsiderec* side = head; side;) {
    farcsiderec* next = side->next;
    *side = farcsiderec{};
    side = next;
  }
}

// Takes the real polygon's arcs off the universal polygon; true when any was there.
bool detachFromUniversal(const fpolyrec* polygon, farcsiderec* head) {
  // Has to run before freeSides, which wipes the arc pointers followed here. Deleting polygon 0
  // itself never reports a change.
  bool changed = false;
  for (farcsiderec* side = head; side; side = side->next) {
    farcrec* arc = side->arc;
    for (farcsiderec* s : {&arc->side1, &arc->side2})
      if (s->polygon && s->polygon->id == 0 && polygon->id != 0) {
        feRemoveArcFromPolygon(s->polygon, arc);
        changed = true;
        break;
      }
  }
  return changed;
}

void recomputeIdGap(fpolylist& list) {
  // Relies on the list ascending by id: 0, 1, 3 sets the gap, 0, 1, 2 does not. The 64-bit
  // subtraction keeps far-apart ids from overflowing.
  list.idGap = 0;
  for (const fpolyrec* p = list.head; p && p->next; p = p->next)
    if (std::int64_t{p->next->id} - p->id > 1) list.idGap = 1;
}

}  // namespace

void feBuildPolygonFromArcs(coveragerec* coverage, fpolyrec* polygon, farcrec* const* arcs, int count) {
  const std::vector<int> directions = loopDirections(arcs, count, true);
  if (!directions.empty()) threadLoop(coverage, polygon, arcs, directions, polygon->outside);
}

// The hole joins the front of the polygon's list only after threading has linked at least one arc,
// so a failed attempt leaves no empty loop behind.
void feBuildInsidePolygonFromArcs(coveragerec* coverage, fpolyrec* polygon, farcrec* const* arcs, int count) {
  const std::vector<int> directions = loopDirections(arcs, count, false);
  if (directions.empty()) return;
  auto* loop = new (std::nothrow) finsidelooprec;
  if (!loop) {
    utOutOfMemory("feBuildInsidePolygonFromArcs");
    return;
  }
  threadLoop(coverage, polygon, arcs, directions, loop->sides);
  if (!loop->sides) {
    delete loop;
    return;
  }
  loop->next = polygon->insideLoops;
  polygon->insideLoops = loop;
}

void feDeleteFeaturePoly(coveragerec* coverage, fpolyrec*& polygon) {
  if (!polygon) return;
  fpolylist& list = coverage->polygons;
  if (polygon->prev) polygon->prev->next = polygon->next; else list.head = polygon->next;
  if (polygon->next) polygon->next->prev = polygon->prev; else list.tail = polygon->prev;
  if (polygon->next) list.idGap = 1;
  bool universalChanged = false;
  for (finsidelooprec* loop = polygon->insideLoops; loop;) {
    finsidelooprec* next = loop->next;
    // The call stands before the || so that it runs for every loop, even once a change is known.
    universalChanged = detachFromUniversal(polygon, loop->sides) || universalChanged;
    freeSides(loop->sides);
    delete loop;
    loop = next;
  }
  universalChanged = detachFromUniversal(polygon, polygon->outside) || universalChanged;
  freeSides(polygon->outside);
  feRemovePolygonAttributes(polygon, coverage);
  feiFreePolygonModelBlock(polygon->props);
  delete polygon;
  polygon = nullptr;
  --list.count;
  recomputeIdGap(list);
  if (!universalChanged) return;
  // The polygon is already out of the list and its sides are cleared, so the rebuild does not meet
  // it. When the rebuild may not run here, the flag is left at 1 as a request.
  if (feUniversalRebuildNow && !feUniversalRebuildDeferred)
    feRebuildUniversalPolygon(coverage);
  else
    feUniversalRebuildNow = 1;
}

void feDeleteAllFeaturePolys(coveragerec* coverage) {
  while (fpolyrec* p = coverage->polygons.head) feDeleteFeaturePoly(coverage, p);
}

void feResetFeaturePolys(coveragerec* coverage) {
  feDeleteAllFeaturePolys(coverage);
  feResetPolygonList(coverage);
}
