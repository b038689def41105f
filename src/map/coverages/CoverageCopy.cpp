/*
 * Builds a second coverage with the same features and ids as the source, sharing none of its
 * point, arc or polygon records. Nodes and arcs are entered in tables by id as they are copied,
 * and later stages turn source pointers into copied ones through these tables: arcs look up nodes,
 * groups and polygon loops look up arcs. That fixes the order of points, arcs, groups and
 * polygons. The helpers signal a failed allocation by throwing, and the one catch at the top
 * reports it and deletes the partial copy.
 */
#include "map/coverages/CoverageCopy.h"

#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tree/TreeServices.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonLoops.h"

namespace {

// Ids come from files and may be far apart: tables keyed by id, not one slot per id.
using NodeTable = std::unordered_map<std::int32_t, fpointrec*>;
using ArcTable = std::unordered_map<std::int32_t, farcrec*>;

// Thrown by the helpers and caught in feCopyCoverage, so it never reaches a caller of the public
// functions.
struct OutOfMemory {};

void copyPointFields(const fpointrec* from, fpointrec* to) {
  to->x = from->x, to->y = from->y, to->z = from->z;
  to->workFlags = from->workFlags;
  to->state = from->state;
  to->selected = from->selected;
}

// Never returns null, which lets the callers write to the point without a check.
fpointrec* newPoint(coveragerec* coverage, unsigned char type) {
  fpointrec* point = nullptr;
  feNewFeaturePoint(coverage, &point, type, nullptr);
  if (!point) throw OutOfMemory{};
  return point;
}

void copyFeaturePoint(const fpointrec* from, coveragerec* copy, unsigned char type, NodeTable* table) {
  fpointrec* to = newPoint(copy, type);
  copyPointFields(from, to);
  // The id replaces the one given at creation, and does so before the attributes are copied and
  // the table entry is made.
  to->info->id = from->info->id;
  feCopyPointAttributes(from, to, copy);
  if (table) table->emplace(to->info->id, to);
}

void copyPoints(const coveragerec* source, coveragerec* copy, NodeTable& nodes) {
  for (const fpointrec* p = source->points.head; p; p = p->next)
    if (p->info) copyFeaturePoint(p, copy, p->type, nullptr);
  // Only nodes go into the table, since arc ends are looked up among nodes. Entries without info
  // are skipped because copyFeaturePoint reads the id through it.
  for (const fpointrec* p = source->nodes.head; p; p = p->next)
    if (p->info) copyFeaturePoint(p, copy, 'n', &nodes);
}

// Gives null for a missing node, a node without info, or an id that was not copied, so the copied
// arc has an empty end instead of pointing into the source.
fpointrec* nodeOf(const NodeTable& nodes, const fpointrec* node) {
  if (!node || !node->info) return nullptr;
  const auto found = nodes.find(node->info->id);
  return found == nodes.end() ? nullptr : found->second;
}

void coverageCopyCopyVertices(const farcrec* from, farcrec* to, coveragerec* copy) {
  fvertexlink* last = nullptr;
  for (const fvertexlink* v = from->vertices; v; v = v->next) {
    auto* link = new (std::nothrow) fvertexlink;
    if (!link) throw OutOfMemory{};
    link->prev = last;
    (last ? last->next : to->vertices) = link;
    last = link;
    link->vertex = newPoint(copy, 'v');
    copyPointFields(v->vertex, link->vertex);
  }
}

void copyArcs(const coveragerec* source, coveragerec* copy, const NodeTable& nodes, ArcTable& arcs) {
  for (const farcrec* arc = source->arcs.head; arc; arc = arc->next) {
    farcrec* to = nullptr;
    feNewFeatureArc(copy, &to);
    if (!to) throw OutOfMemory{};
    to->id = arc->id;
    to->workFlags = arc->workFlags;
    feCopyArcAttributes(arc, to, copy);
    to->state = arc->state;
    to->selected = arc->selected;
    to->labelPoint = arc->labelPoint;
    to->nodeCount = arc->nodeCount;
    to->distribution = arc->distribution;
    to->bias = arc->bias;
    to->startNode = nodeOf(nodes, arc->startNode);
    to->endNode = nodeOf(nodes, arc->endNode);
    // Both end nodes have to be set before the arc is linked to them.
    feLinkArcToNodes(to);
    // For a repeated arc id the first copy stays in the table, and groups and loops that name the
    // id all get that one.
    arcs.emplace(to->id, to);
    coverageCopyCopyVertices(arc, to, copy);
  }
}

// The arc must not be null, because its id is read at once. A null result means no arc with that
// id was copied.
farcrec* arcOf(const ArcTable& arcs, const farcrec* arc) {
  const auto found = arcs.find(arc->id);
  return found == arcs.end() ? nullptr : found->second;
}

// Members stop at the first arc with id 0; a group that finds no member keeps the arcs it was
// made with.
void copyGroups(const coveragerec* source, coveragerec* copy, const ArcTable& arcs) {
  if (source->arcGroups.count <= 0) return;
  copy->arcGroups.idGap = source->arcGroups.idGap;
  for (const farcgrouprec* group = source->arcGroups.head; group; group = group->next) {
    farcgrouprec* to = nullptr;
    feNewFeatureArcGroup(copy, &to);
    if (!to) throw OutOfMemory{};
    to->id = group->id;
    to->state = group->state;
    farcgrouplink* members = nullptr;
    farcgrouplink** end = &members;
    // With member ids 4, 7, 0 and 9, only the copies of 4 and 7 are collected; 9 is never reached.
    for (const farcgrouplink* link = group->arcLinks; link && link->arc->id != 0; link = link->next) {
      farcrec* arc = arcOf(arcs, link->arc);
      if (!arc) continue;
      *end = new (std::nothrow) farcgrouplink{arc, nullptr};
      if (!*end) throw OutOfMemory{};
      end = &(*end)->next;
    }
    if (!members) continue;
    // The links the new group came with are freed before the collected list takes their place.
    // Only the links go, not the arcs they point to.
    for (farcgrouplink* old = to->arcLinks; old;) {
      farcgrouplink* next = old->next;
      delete old;
      old = next;
    }
    to->arcLinks = members;
  }
}

// Keeps the order of the source's sides, which the loop builders receive as it is. Sides whose arc
// has no copy are dropped, so the result may be shorter than the loop, or empty.
std::vector<farcrec*> loopArcs(const farcsiderec* head, const ArcTable& arcs) {
  std::vector<farcrec*> loop;
  for (const farcsiderec* side = head; side; side = side->next)
    if (farcrec* arc = arcOf(arcs, side->arc)) loop.push_back(arc);
  return loop;
}

void copyPolygons(const coveragerec* source, coveragerec* copy, const ArcTable& arcs) {
  // A source without polygons leaves the copy with whatever polygons it was created with.
  if (!source->polygons.head) return;
  // Polygons the new coverage already holds would otherwise stand beside the copied ones under the
  // same ids. Resetting the list afterwards also returns its other fields to their defaults.
  feDeleteAllFeaturePolys(copy);
  copy->polygons = fpolylist{};
  for (const fpolyrec* polygon = source->polygons.head; polygon; polygon = polygon->next) {
    fpolyrec* to = nullptr;
    feNewFeaturePoly(copy, &to);
    if (!to) throw OutOfMemory{};
    to->id = polygon->id;
    to->labelPoint = polygon->labelPoint;
    to->selected = polygon->selected;
    // Polygon data is copied only for ids other than 0.
    if (to->id != 0 && polygon->id != 0) feiCopyPolygonData(polygon, to, copy);
    const std::vector<farcrec*> outside = loopArcs(polygon->outside, arcs);
    // Loops are rebuilt from the copied arcs instead of copying side records, which point at the
    // source's arcs. An empty loop is not built, so a polygon without outside arcs can still
    // receive its holes.
    if (!outside.empty()) feBuildPolygonFromArcs(copy, to, outside.data(), static_cast<int>(outside.size()));
    for (const finsidelooprec* loop = polygon->insideLoops; loop; loop = loop->next) {
      const std::vector<farcrec*> hole = loopArcs(loop->sides, arcs);
      if (!hole.empty()) feBuildInsidePolygonFromArcs(copy, to, hole.data(), static_cast<int>(hole.size()));
    }
  }
}

}  // namespace

void feCopyCoverageProperties(const coveragerec* source, coveragerec* target, bool identity) {
  target->SetName(source->name);
  target->SetVisible(source->visible, true);
  target->defaultElevation = source->defaultElevation;
  // feCopyCoverage stops here, so its copy keeps the number and GUID it was created with and does
  // not share the source's.
  if (!identity) return;
  target->number = source->number;
  target->guid = source->guid;
}

coveragerec* feCopyCoverage(const coveragerec* source, fcoveragelist* list, bool withTreeItem, ETreeItem* parent) {
  if (!source) return nullptr;
  EWaitCursor busy;
  busy.Begin();
  // Without a tree item the list argument is ignored, even when given. The same pointer is used
  // for creation and for the deletion after a failure, so the two agree about where the copy is
  // listed.
  fcoveragelist* into = withTreeItem ? (list ? list : &feCoverageList) : nullptr;
  // A parent given by the caller wins; the source's own parent is used only when none was given
  // and the source has an entry.
  if (withTreeItem && !parent && source->treeItem) parent = ptGetParentItem(source->treeItem);
  coveragerec* copy = nullptr;
  feNewFeatureCoverage(&copy, into, withTreeItem, parent);
  if (!copy) return nullptr;
  feCopyCoverageProperties(source, copy, false);
  try {
    NodeTable nodes;
    ArcTable arcs;
    copyPoints(source, copy, nodes);
    copyArcs(source, copy, nodes, arcs);
    copyGroups(source, copy, arcs);
    copyPolygons(source, copy, arcs);
  } catch (const OutOfMemory&) {
    utOutOfMemory("feCopyCoverage");
    feDeleteCoverage(copy, into);
    return nullptr;
  }
  // Sorting waits until the lists are complete, after the groups and polygon loops have found
  // their arcs.
  feSortFeaturePolys(&copy->polygons);
  feSortFeatureArcs(&copy->arcs);
  feCopyCoverageAttributes(source, copy);
  return copy;
}
