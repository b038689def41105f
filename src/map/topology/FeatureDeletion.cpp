/*
 * Deletes arcs, points and polygons of a coverage and keeps the links between the remaining
 * records consistent. Arc deletion runs through feDeleteFeatureArc, which detaches the end nodes,
 * and then feiDeleteArc, which clears polygons, groups, vertices and attributes before freeing the
 * record. Nodes and vertices share the list coverage->nodes and are told apart by info, which is
 * null for a vertex; workFlags marks points between the steps of one command. The universal
 * polygon has id 0 and heads the polygon list. Commands that delete many records defer its rebuild
 * and ask for it once at the end.
 */
#include "map/topology/FeatureDeletion.h"

#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "map/features/ArcGroups.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonBuilding.h"
#include "map/topology/PolygonLoops.h"
#include "map/topology/TopologyQueries.h"

namespace {

coveragerec* resolve(coveragerec* coverage) { return coverage ? coverage : feGetActiveCoverage(); }

// Deletes a real polygon on the arc's side, collecting the universal polygon's rebuild; true when
// one is due.
bool deleteSidePolygon(coveragerec* coverage, fpolyrec* polygon) {
  // Clearing the global flag first means that a nonzero value after the call comes from this
  // deletion. The flag is left at 1 on return.
  feUniversalRebuildNow = 0;
  feDeleteFeaturePoly(coverage, polygon);
  const bool due = feUniversalRebuildNow != 0;
  feUniversalRebuildNow = 1;
  return due;
}

fpolyrec* polygonHoldingArc(coveragerec* coverage, const farcrec* arc) {
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (feiPolygonHoldsArc(p, arc)) return p;
  return nullptr;
}

// Takes the arc out of the list only; feiDeleteArc lowers the count later. Removing the last arc
// leaves no hole in the sequence, so idGap is set only when another arc follows.
void unlinkArc(coveragerec* coverage, farcrec* arc) {
  farclist& list = coverage->arcs;
  if (arc->prev) arc->prev->next = arc->next; else list.head = arc->next;
  if (arc->next) arc->next->prev = arc->prev; else list.tail = arc->prev;
  if (arc->next) list.idGap = 1;
  arc->next = arc->prev = nullptr;
}

void deleteArcVertices(coveragerec* coverage, farcrec* arc) {
  for (fvertexlink* link = arc->vertices; link;) {
    fvertexlink* next = link->next;
    fpointrec* vertex = link->vertex;
    // The index is keyed by the vertex's address, so the entry goes before the record is freed.
    if (coverage->vertexArcIndex) coverage->vertexArcIndex->erase(vertex);
    feDeleteVertex(&coverage->nodes, vertex, nullptr, nullptr);
    delete link;
    link = next;
  }
  arc->vertices = nullptr;
}

// False for a vertex, which has no info, so scans of the shared list pick up nodes only.
bool hasNoArcs(const fpointrec* node) { return node && node->info && !node->info->arcLinks; }

// Searches from the head on each call. Callers that delete between calls therefore hold no pointer
// to a record that may have gone.
template <typename Pred>
fpointrec* firstPoint(const fpointlist& list, Pred pred) {
  for (fpointrec* p = list.head; p; p = p->next)
    if (pred(p)) return p;
  return nullptr;
}

void clearPointMarks(coveragerec* coverage) {
  for (fpointrec* p = coverage->nodes.head; p; p = p->next) p->workFlags = 0;
}

// Compares vertex addresses, not coordinates: arcs that run over the same places with separate
// vertex records do not match.
bool sameVertexRecords(const farcrec* a, const farcrec* b, bool reversed) {
  std::vector<fpointrec*> va = feiVerticesInWalkOrder(a, false), vb = feiVerticesInWalkOrder(b, reversed);
  return va == vb;
}

// The second test catches opposite directions: a from N1 to N2 through v1, v2 matches b from N2 to
// N1 through v2, v1, because b walked backwards gives v1, v2.
bool duplicates(const farcrec* a, const farcrec* b) {
  if (a->startNode == b->startNode && a->endNode == b->endNode && sameVertexRecords(a, b, false)) return true;
  return a->startNode == b->endNode && a->endNode == b->startNode && sameVertexRecords(a, b, true);
}

// Frees b's vertex entries only: its vertex records are a's.
void deleteDuplicate(coveragerec* coverage, farcrec* b) {
  for (fvertexlink* link = b->vertices; link;) {
    fvertexlink* next = link->next;
    delete link;
    link = next;
  }
  // With this list empty, feiDeleteArc finds no vertices to delete; otherwise it would free the
  // records that the remaining arc still uses.
  b->vertices = nullptr;
  feUnlinkArcFromNodes(b);
  feiDeleteArc(coverage, b, false);
}

// Handles the duplicates of the arcs at one node; true when one went.
bool removeDuplicatesAt(coveragerec* coverage, fpointrec* node) {
  for (farcnodelink* a = node->info->arcLinks; a; a = a->next)
    for (farcnodelink* b = a->next; b; b = b->next) {
      // A closed arc can be linked twice at its node, so the same record may turn up as both a and
      // b and must not count as its own duplicate.
      if (b->arc == a->arc || !duplicates(a->arc, b->arc)) continue;
      deleteDuplicate(coverage, b->arc);
      // The deletion changed the link list being walked, so the search stops here and the caller
      // starts it again until nothing is found.
      return true;
    }
  return false;
}

// A closed arc needs at least one vertex to have any length. An arc that lacks an end node also
// counts as degenerate.
bool isDegenerate(const farcrec* arc) {
  return !arc->startNode || !arc->endNode || (!arc->vertices && arc->startNode == arc->endNode);
}

// Deletes every arc at the node that is not the first one, moving the node's other arcs to the far
// end of the first: what deleting a node with three or more arcs leaves.
void collapseOntoFirstArc(coveragerec* coverage, fpointrec* node, std::vector<farcrec*>& arcs) {
  farcrec* first = arcs.front();
  fpointrec* far = first->startNode == node ? first->endNode : first->startNode;
  // Empty nodes are kept, because far may have lost its only arc and is about to receive the
  // others. With arcs N-A, N-B and N-C at node N, the first goes and the others become A-B and
  // A-C.
  feDeleteFeatureArc(coverage, first, false);
  for (std::size_t i = 1; i < arcs.size(); ++i) {
    farcrec* arc = arcs[i];
    // The arc is unlinked while its ends still name the old node and linked again once they name
    // the new one; in another order the node lists would not match the ends.
    feUnlinkArcFromNodes(arc);
    if (arc->startNode == node) arc->startNode = far;
    if (arc->endNode == node) arc->endNode = far;
    feLinkArcToNodes(arc);
  }
}

}  // namespace

// The list must be the one that holds the point, since its head and count are changed. A node's
// arcs are not looked at here, so callers delete or move them first.
void feDeleteFeaturePoint(fpointlist* list, fpointrec*& point, unsigned char type, farcrec* owner) {
  if (!point) return;
  if (point->info && point->next && point->next->info) list->unsorted = 1;
  if (point->prev) point->prev->next = point->next; else if (list->head == point) list->head = point->next;
  if (point->next) point->next->prev = point->prev;
  if (point->info) {
    if (type == 'p') feiDeletePointAttributes(point->info, point->owner, 'p');
    delete point->info;
  } else {
    coveragerec* coverage = point->owner;
    // A given owner saves the search through the arcs. With neither an owner nor a coverage no arc
    // is found, and the record is freed without leaving a vertex list.
    farcrec* arc = owner ? owner : (coverage ? feFindArcOfVertex(coverage->arcs.head, point, false) : nullptr);
    for (fvertexlink* link = arc ? arc->vertices : nullptr; link; link = link->next) {
      if (link->vertex != point) continue;
      if (link->prev) link->prev->next = link->next; else arc->vertices = link->next;
      if (link->next) link->next->prev = link->prev;
      delete link;
      break;
    }
    if (coverage && coverage->vertexArcIndex) coverage->vertexArcIndex->erase(point);
  }
  delete point;
  point = nullptr;
  --list->count;
}

// The arc must already be out of its end nodes' link lists, or the empty-node test below would
// still count it. Polygons and groups go while the arc's record is whole, the record itself is
// freed near the end, and the rebuild comes last so that it works on the coverage without the arc.
void feiDeleteArc(coveragerec* coverage, farcrec*& arc, bool deleteEmptyNodes) {
  if (!arc) return;
  bool rebuild = false;
  for (farcsiderec* side : {&arc->side1, &arc->side2}) {
    fpolyrec* polygon = side->polygon;
    if (!polygon) continue;
    if (polygon->id == 0) {
      feRemoveArcFromPolygon(polygon, arc);
      rebuild = true;
    } else {
      // The call stands left of the || on purpose: on the right it would be skipped once rebuild
      // is true, and the polygon would stay.
      rebuild = deleteSidePolygon(coverage, polygon) || rebuild;
    }
  }
  // Catches polygons that still hold the arc although neither side named them. Each pass must take
  // the arc out of the polygon found, or the same one would be found again.
  for (fpolyrec* p = polygonHoldingArc(coverage, arc); p; p = polygonHoldingArc(coverage, arc)) {
    if (p->id == 0) {
      feRemoveArcFromPolygon(p, arc);
      rebuild = true;
    } else {
      rebuild = deleteSidePolygon(coverage, p) || rebuild;
    }
  }
  // An arc may be in several groups (each Group command takes the selected arcs); each one goes.
  for (farcgrouprec* group = nullptr; feFindArcGroupOfArc(arc, &group, coverage);) feDeleteArcGroup(coverage, group);
  unlinkArc(coverage, arc);
  feiForgetSnapshotArc(arc);
  deleteArcVertices(coverage, arc);
  feiDeleteArcAttributes(arc, coverage);
  feiFreeArcModelBlock(arc->props);
  if (deleteEmptyNodes) {
    // Copies are used because feDeleteFeaturePoint nulls the reference it is given, and the next
    // test still needs arc->startNode.
    fpointrec* start = arc->startNode;
    fpointrec* end = arc->endNode;
    if (hasNoArcs(start)) feDeleteFeaturePoint(&coverage->nodes, start, 'n', nullptr);
    // For a closed arc both ends are one node. Comparing with arc->startNode rather than start,
    // which may be null by now, keeps that node from being deleted twice.
    if (end != arc->startNode && hasNoArcs(end)) feDeleteFeaturePoint(&coverage->nodes, end, 'n', nullptr);
  }
  delete arc;
  arc = nullptr;
  --coverage->arcs.count;
  // While rebuilds are deferred nothing happens here; the command that deferred them asks for the
  // rebuild itself.
  if (rebuild && !feUniversalRebuildDeferred) {
    feCallBusyHook(1);
    feRebuildUniversalPolygon(coverage);
    feCallBusyHook(0);
  }
}

void feDeleteFeatureArc(coveragerec* coverage, farcrec*& arc, bool deleteEmptyNodes) {
  if (!arc) return;
  // Both ends are detached first, so that feiDeleteArc can recognise a node that has just lost its
  // last arc.
  feUnlinkArcFromNode(arc->startNode, arc);
  feUnlinkArcFromNode(arc->endNode, arc);
  feiDeleteArc(coverage, arc, deleteEmptyNodes);
}

void feTogglePointNode(coveragerec* coverage, fpointrec*& point, bool toNode) {
  fpointrec* made = nullptr;
  const Point3d at{point->x, point->y, point->z};
  feNewFeaturePoint(coverage, &made, toNode ? 'n' : 'p', &at);
  // Nothing has been changed yet, so when no record was made the old point and its arcs stay as
  // they are.
  if (!made) return;
  made->state = point->state;
  made->selected = point->selected;
  feCopyPointAttributes(point, made, coverage);
  if (toNode) {
    feDeleteFeaturePoint(&coverage->points, point, 'p', nullptr);
  } else {
    // The first link is read afresh each time because the deletion removes it. Passing false keeps
    // this node alive until its attributes and links are done with; nodes at the far ends may be
    // left without arcs.
    while (point->info->arcLinks) {
      farcrec* arc = point->info->arcLinks->arc;
      feDeleteFeatureArc(coverage, arc, false);
    }
    feDeleteFeaturePoint(&coverage->nodes, point, 'n', nullptr);
  }
  point = made;
}

void feDeleteSelectedArcs(int maximum, coveragerec* coverage) {
  coverage = resolve(coverage);
  if (!coverage) return;
  // The shared list is cleared of old marks, so afterwards only end nodes of arcs deleted here
  // carry one.
  clearPointMarks(coverage);
  feDeferUniversalPolygonRebuild();
  bool hadPolygon = false;
  int deleted = 0;
  for (farcrec* arc = coverage->arcs.head; arc && (maximum < 0 || deleted < maximum);) {
    farcrec* next = arc->next;
    if (arc->selected) {
      // Read before the deletion, which takes the polygons off the arc's sides. The result tells
      // the final call whether a polygon was involved.
      hadPolygon = hadPolygon || feiAssignedSides(arc) > 0;
      for (fpointrec* end : {arc->startNode, arc->endNode})
        if (end) end->workFlags = 1;
      feDeleteFeatureArc(coverage, arc, true);
      ++deleted;
    }
    arc = next;
  }
  feRebuildUniversalPolygonIfAsked(coverage, hadPolygon);
}

void feDeleteSelectedFeaturePoints(int maximum, coveragerec* coverage) {
  coverage = resolve(coverage);
  if (!coverage) return;
  // A node without arcs becomes a free point and keeps its selected flag, so a selected one is
  // deleted with the free points further down.
  for (fpointrec* p = firstPoint(coverage->nodes, hasNoArcs); p; p = firstPoint(coverage->nodes, hasNoArcs))
    feTogglePointNode(coverage, p, false);
  clearPointMarks(coverage);
  int deleted = 0;
  const auto more = [&] { return maximum < 0 || deleted < maximum; };
  // Deleting arcs deletes their vertices, so each round looks the next point up afresh.
  const auto pendingNode = [](const fpointrec* p) { return p->info && p->selected && p->workFlags != 1; };
  for (fpointrec* node = firstPoint(coverage->nodes, pendingNode); node && more();
       node = firstPoint(coverage->nodes, pendingNode)) {
    std::vector<farcrec*> arcs;
    const int count = feGetArcsAtNode(nullptr, arcs, node);
    if (count == 1) {
      feDeleteFeatureArc(coverage, arcs.front(), false);
    } else if (count == 2) {
      feToggleNodeVertex(node, nullptr);
      // If the node has become a vertex, the mark makes pendingVertex pick it up below, where it
      // is deleted from the joined arc and counted. If it is still a node, it stays.
      node->workFlags = 1;
    } else if (count >= 3) {
      collapseOntoFirstArc(coverage, node, arcs);
    }
    if (node->workFlags == 1) continue;
    // Arcs that are still linked here must go before the node is freed.
    while (node->info->arcLinks) {
      farcrec* arc = node->info->arcLinks->arc;
      feDeleteFeatureArc(coverage, arc, false);
    }
    feDeleteFeaturePoint(&coverage->nodes, node, 'n', nullptr);
    ++deleted;
  }
  // Nodes without arcs were turned into free points at the start, so those found now were emptied
  // by the deletions above. They do not count towards maximum.
  for (fpointrec* p = firstPoint(coverage->nodes, hasNoArcs); p; p = firstPoint(coverage->nodes, hasNoArcs))
    feDeleteFeaturePoint(&coverage->nodes, p, 'n', nullptr);
  for (fpointrec* p = coverage->points.head; p && more();) {
    fpointrec* next = p->next;
    if (p->selected) feDeleteFeaturePoint(&coverage->points, p, 'p', nullptr), ++deleted;
    p = next;
  }
  const auto pendingVertex = [](const fpointrec* p) { return !p->info && (p->selected || p->workFlags); };
  for (fpointrec* v = firstPoint(coverage->nodes, pendingVertex); v && more();
       v = firstPoint(coverage->nodes, pendingVertex)) {
    // The arc is looked up before the vertex goes, because it can no longer be found through the
    // vertex afterwards.
    farcrec* arc = feFindArcOfVertex(coverage->arcs.head, v, false);
    feDeleteFeaturePoint(&coverage->nodes, v, 'v', arc);
    ++deleted;
    // A closed arc with fewer than two vertices left encloses nothing: one with two vertices that
    // loses one is deleted here. An open arc without vertices remains as a straight line between
    // its nodes.
    if (arc && arc->startNode == arc->endNode && (!arc->vertices || !arc->vertices->next))
      feDeleteFeatureArc(coverage, arc, true);
  }
}

void feRemoveDuplicateArcs(coveragerec* coverage, bool showProgress) {
  EProgress progress;
  if (showProgress) progress.Begin("Removing duplicate arcs...");
  EWaitCursor wait;
  wait.Begin();
  const int total = coverage->nodes.count;
  int done = 0;
  // The walk can go on after a deletion because removing a duplicate frees neither nodes nor
  // vertex records, so this list stays the same.
  for (fpointrec* node = coverage->nodes.head; node; node = node->next) {
    if (node->info)
      while (removeDuplicatesAt(coverage, node)) {
      }
    if (showProgress && total > 0) progress.Update(static_cast<double>(++done) / total);
  }
}

bool feRemoveDegenerateArcsAndEmptyPolygons(coveragerec* coverage) {
  bool removed = false;
  for (farcrec* arc = coverage->arcs.head; arc;) {
    farcrec* next = arc->next;
    if (isDegenerate(arc)) {
      // Rebuilds are deferred at the first removal only, and both loops share the flag, so a
      // coverage with nothing to remove is left without a deferral or a rebuild.
      if (!removed) feDeferUniversalPolygonRebuild();
      removed = true;
      feDeleteFeatureArc(coverage, arc, false);
    }
    arc = next;
  }
  // Starts after the head, because the universal polygon must stay even when it has no loops.
  for (fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p;) {
    fpolyrec* next = p->next;
    if (!p->outside && !p->insideLoops) {
      if (!removed) feDeferUniversalPolygonRebuild();
      removed = true;
      feDeleteFeaturePoly(coverage, p);
    }
    p = next;
  }
  return removed && feRebuildUniversalPolygonIfAsked(coverage, true);
}

namespace {

// Sides on the universal polygon do not count, since that polygon is rebuilt rather than deleted.
bool anySelectedArcOnPolygon(const coveragerec* coverage) {
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected)
      for (const farcsiderec* side : {&arc->side1, &arc->side2})
        if (side->polygon && side->polygon->id != 0) return true;
  return false;
}

// An arc that goes leaves its groups first, so that a group keeps its other arcs.
void takeSelectedArcsOutOfGroups(coveragerec* coverage) {
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->selected) continue;
    // The search is repeated because an arc may be in several groups. A failed removal ends it, as
    // the same group would be found again.
    for (farcgrouprec* group = nullptr; feFindArcGroupOfArc(arc, &group, coverage);)
      if (!feRemoveArcFromGroup(arc, group)) break;
  }
}

// The polygons after the universal one that are selected; all of them go at once.
void deleteSelectedPolygons(coveragerec* coverage) {
  fpolyrec* universal = coverage->polygons.head;
  if (!universal) return;
  int selected = 0;
  for (const fpolyrec* p = universal->next; p; p = p->next) selected += p->selected ? 1 : 0;
  if (selected == 0) return;
  feDeferUniversalPolygonRebuild();
  const bool all = selected == coverage->polygons.count - 1;
  for (fpolyrec* p = universal->next; p;) {
    fpolyrec* next = p->next;
    if (all || p->selected) feDeleteFeaturePoly(coverage, p);
    p = next;
  }
  feRebuildUniversalPolygonIfAsked(coverage, true);
}

}  // namespace

void feDeleteSelectedFeatures(coveragerec* coverage, bool confirmArcs) {
  // Stays true when no question is asked, so the arcs are then deleted without one.
  bool arcsAgreed = true;
  if (confirmArcs && anySelectedArcOnPolygon(coverage))
    utMessageOkCancel(MSG_WARNING,
                      "Are you sure you want to delete selected feature arcs (feature polygons attached to selected "
                      "feature arcs will also be deleted)?",
                      &arcsAgreed);
  if (arcsAgreed) {
    // Must come before the arcs are deleted, because feiDeleteArc deletes any group that still
    // holds the arc, with its other members.
    takeSelectedArcsOutOfGroups(coverage);
    feDeleteSelectedArcs(-1, coverage);
  }
  // Points and polygons are handled even when the user declined the arcs. Polygons come last, so
  // those already gone with their arcs are no longer counted.
  feDeleteSelectedFeaturePoints(-1, coverage);
  deleteSelectedPolygons(coverage);
}
