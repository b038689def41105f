/*
 * Copies one coverage's features into another, renumbering them so they cannot clash with ids
 * already there. Points come first, then nodes, then arcs, then arc groups, because each arc finds
 * its end nodes through a table from old node id to new node, and each group finds its members
 * through a map from source arc to copied arc. One running id counter serves points and nodes
 * together. A failure while copying arcs or groups deletes the target, so the caller must drop its
 * pointer after a false result.
 */
#include "map/coverages/CoverageAppend.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <unordered_map>

#include "base/Messages.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

namespace {

constexpr const char* kRoutine = "feAppendCoverages";

// Points and nodes share one id range, so both lists are searched. Records without info have no id
// and are passed over; an empty coverage gives 0, and the first copy then gets id 1.
std::int32_t highestFeatureId(const coveragerec* coverage) {
  std::int32_t highest = 0;
  for (const fpointlist* list : {&coverage->points, &coverage->nodes})
    for (const fpointrec* p = list->head; p; p = p->next)
      if (p->info) highest = std::max(highest, p->info->id);
  return highest;
}

void copyPlace(const fpointrec* from, fpointrec* to) {
  to->x = from->x, to->y = from->y, to->z = from->z;
  to->state = from->state;
  to->selected = from->selected;
}

// Node ids come from files: a table keyed by id, not one slot per id up to the largest.
using NodeTable = std::unordered_map<std::int32_t, fpointrec*>;

// The base is a reference so that the nodes continue where the points stop. With a highest target
// id of 7, two copied points become 8 and 9, and the first node becomes 10.
void copyPoints(const coveragerec* source, coveragerec* target, std::int32_t& base) {
  for (const fpointrec* p = source->points.head; p; p = p->next) {
    fpointrec* copy = nullptr;
    feNewFeaturePoint(target, &copy, p->type, nullptr);
    if (!copy) continue;
    copy->info->id = ++base;
    copyPlace(p, copy);
  }
}

void copyNodes(const coveragerec* source, coveragerec* target, std::int32_t& base, NodeTable& table) {
  for (const fpointrec* p = source->nodes.head; p; p = p->next) {
    // A node without info has no id to enter in the table; lookUp likewise returns null for an arc
    // end that refers to such a node.
    if (!p->info) continue;
    fpointrec* copy = nullptr;
    feNewFeaturePoint(target, &copy, 'n', nullptr);
    if (!copy) continue;
    copy->info->id = ++base;
    // The table is keyed by the source's id, not the new one. When two source nodes share an id,
    // both are copied but emplace keeps the first, so arcs with that id attach to the first copy.
    table.emplace(p->info->id, copy);
    copyPlace(p, copy);
    copy->workFlags = p->workFlags;
  }
}

fpointrec* lookUp(const NodeTable& table, const fpointrec* node) {
  if (!node || !node->info) return nullptr;
  const auto found = table.find(node->info->id);
  return found == table.end() ? nullptr : found->second;
}

// The copy's vertex list in the source's order; false when memory ran out.
bool copyVertices(const farcrec* from, farcrec* to, coveragerec* target) {
  fvertexlink* last = nullptr;
  for (const fvertexlink* v = from->vertices; v; v = v->next) {
    auto* link = new (std::nothrow) fvertexlink;
    if (!link) return false;
    feNewFeaturePoint(target, &link->vertex, 'v', nullptr);
    if (!link->vertex) {
      // The link is not yet in the arc's list here, so nothing else could free it.
      delete link;
      return false;
    }
    copyPlace(v->vertex, link->vertex);
    link->vertex->workFlags = v->vertex->workFlags;
    link->prev = last;
    (last ? last->next : to->vertices) = link;
    last = link;
  }
  return true;
}

// Arcs in the source's order; the copy of each source arc is kept for the groups.
bool copyArcs(const coveragerec* source, coveragerec* target, const NodeTable& table,
              std::unordered_map<const farcrec*, farcrec*>& copies) {
  for (const farcrec* arc = source->arcs.head; arc; arc = arc->next) {
    farcrec* copy = nullptr;
    feNewFeatureArc(target, &copy);
    if (!copy) return false;
    copy->workFlags = arc->workFlags;
    copy->state = arc->state;
    copy->labelPoint = arc->labelPoint;
    // Copied arcs come out selected whatever the source's state, unlike points and nodes, which
    // keep theirs.
    copy->selected = 1;
    copy->startNode = lookUp(table, arc->startNode);
    copy->endNode = lookUp(table, arc->endNode);
    // Linking works on the arc's end nodes, so both must be assigned first.
    feLinkArcToNodes(copy);
    copies.emplace(arc, copy);
    if (!copyVertices(arc, copy, target)) return false;
  }
  return true;
}

// Each group goes after the target's last one with the next id.
bool copyGroups(const coveragerec* source, coveragerec* target,
                const std::unordered_map<const farcrec*, farcrec*>& copies) {
  // The end pointer is kept on the null link that closes the list, so the first group needs no
  // special case. Existing group ids 3 and 5 make the next one 6; an empty list starts at 1.
  farcgrouprec** end = &target->arcGroups.head;
  std::int32_t id = 0;
  for (; *end; end = &(*end)->next) id = std::max(id, (*end)->id);
  for (const farcgrouprec* group = source->arcGroups.head; group; group = group->next) {
    auto* copy = new (std::nothrow) farcgrouprec;
    if (!copy) return false;
    copy->id = ++id;
    copy->state = group->state;
    copy->owner = target;
    *end = copy;
    // The group is already in the target's list before its members are allocated, so a failure
    // below leaves it reachable when the target is deleted.
    end = &copy->next;
    ++target->arcGroups.count;
    farcgrouplink** link = &copy->arcLinks;
    for (const farcgrouplink* member = group->arcLinks; member; member = member->next) {
      const auto found = copies.find(member->arc);
      // A member arc that was not among the source's copied arcs is left out, and the group keeps
      // the rest.
      if (found == copies.end()) continue;
      *link = new (std::nothrow) farcgrouplink{found->second, nullptr};
      if (!*link) return false;
      link = &(*link)->next;
    }
  }
  return true;
}

}  // namespace

bool feAppendCoverages(const coveragerec* source, coveragerec* target) {
  std::int32_t base = highestFeatureId(target);
  copyPoints(source, target, base);
  NodeTable table;
  copyNodes(source, target, base, table);
  // The base now holds the highest id handed out, so the counter is raised past the copies before
  // any later node is made.
  feRaiseNodeIdCounter(base);
  std::unordered_map<const farcrec*, farcrec*> copies;
  // The groups need the completed arc map, and the short circuit skips them once the arcs have
  // failed.
  if (!copyArcs(source, target, table, copies) || !copyGroups(source, target, copies)) {
    utOutOfMemory(kRoutine);
    feDeleteCoverage(target, &feCoverageList);
    return false;
  }
  return true;
}

coveragerec* feMergeCoverages(const coveragerec* first, const coveragerec* second, fcoveragelist* list,
                              bool withTreeItem, ETreeItem* parent) {
  if (!first || !second) return nullptr;
  coveragerec* merged = nullptr;
  feNewFeatureCoverage(&merged, list, withTreeItem, parent);
  if (!merged) return nullptr;
  // The second append sees the first one's ids as the target's own and numbers above them. After a
  // failed append the merged coverage is already deleted, so it must not be touched, only reported
  // as null.
  if (!feAppendCoverages(first, merged) || !feAppendCoverages(second, merged)) return nullptr;
  return merged;
}
