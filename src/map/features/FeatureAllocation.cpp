/*
 * Allocates coverages and their points, arcs, groups and polygons, links each into its list with
 * an id, and frees points and arcs in bulk. A new coverage gets its first polygon from the same
 * allocator that later polygons use. Arcs and polygons share one placement routine, arc groups
 * repeat the idea on a singly linked list, and point records are pushed to the front. The linking
 * helpers do not touch the counts, so whoever calls one must keep the count itself.
 */
#include "map/features/FeatureAllocation.h"

#include <cstdint>

#include <memory>
#include <new>
#include <string>

#include "base/Messages.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"

namespace {

void warnOutOfMemory(const char* routine) { utMessage(MSG_WARNING, std::string("Out of memory in ") + routine); }

// Puts the record at the front of a doubly linked point list.
void pushFront(fpointlist& list, fpointrec* record) {
  record->prev = nullptr;
  record->next = list.head;
  if (list.head) list.head->prev = record;
  list.head = record;
}

// A record with no predecessor that is not the head either is taken to be unlinked, which lets
// feSetFeaturePointType pass a freshly allocated record. Both links are cleared at the end so that
// this test holds again on a later call.
void unlink(fpointlist& list, fpointrec* record) {
  if (record->prev)
    record->prev->next = record->next;
  else if (list.head == record)
    list.head = record->next;
  else
    return;  // in no list
  if (record->next) record->next->prev = record->prev;
  record->next = record->prev = nullptr;
}

// Whether ids run without a hole from the record to the end of its list.
template <typename Record>
bool noHoleAfter(const Record* r) {
  // Widened to 64 bits because the difference of two 32-bit ids can overflow. Equal ids give 0 and
  // do not count as a hole.
  for (; r && r->next; r = r->next)
    if (std::int64_t{r->next->id} - r->id > 1) return false;
  return true;
}

// The record after which the lowest hole of a list starting with its first id opens.
template <typename Record>
Record* lastBeforeHole(Record* head) {
  // Needs a non-null head. Ids 1, 2, 5 stop at 2, so the new id is 3; ids 1, 2, 3 run to the tail,
  // and the new id is 4.
  Record* current = head;
  while (current->next && std::int64_t{current->next->id} - current->id <= 1) current = current->next;
  return current;
}

// Arcs and polygons share the placement: one past the tail, the lowest hole, or the first id at the
// head.
template <typename List, typename Record>
void placeInDoubleList(List& list, Record* record, std::int32_t firstId) {
  auto linkAfter = [&list, record](Record* before) {
    record->prev = before;
    record->next = before ? before->next : list.head;
    if (record->next)
      record->next->prev = record;
    else
      list.tail = record;
    if (before)
      before->next = record;
    else
      list.head = record;
  };
  // Ids read from a file may reach the top of the range; the lowest hole is taken then.
  const bool full = list.tail && list.tail->id == INT32_MAX;
  if (!list.idGap && !full) {
    // The full test above keeps this addition from overflowing. After ids 0, 1, 2 comes 3; an
    // empty list gives firstId.
    record->id = list.tail ? list.tail->id + 1 : firstId;
    linkAfter(list.tail);
  } else if (list.head && list.head->id == firstId) {
    Record* before = lastBeforeHole(list.head);
    record->id = before->id + 1;
    linkAfter(before);
  } else {
    record->id = firstId;
    linkAfter(nullptr);
  }
}

void freeVertexLinks(farcrec* arc) {
  for (fvertexlink* link = arc->vertices; link;) {
    fvertexlink* next = link->next;
    delete link;
    link = next;
  }
  arc->vertices = nullptr;
}

}  // namespace

void feNewFeatureCoverage(coveragerec** out, fcoveragelist* list, bool withTreeItem, ETreeItem* parent) {
  auto* coverage = new (std::nothrow) coveragerec;
  if (!coverage) {
    warnOutOfMemory("feNewFeatureCoverage");
    *out = nullptr;
    return;
  }
  coverage->SetVisible(1, true);
  coverage->name = "new coverage";
  coverage->defaultElevation = 0.0;
  coverage->attributeBlock = nullptr;
  feInitializeCoverageAttributes(coverage);
  fpolyrec* universal = nullptr;
  feNewFeaturePoly(coverage, &universal);
  // Checked before the coverage enters the list or the tree, so neither can be left holding the
  // deleted record.
  if (!universal) {
    delete coverage;
    *out = nullptr;
    return;
  }
  coverage->next = nullptr;
  if (list) {
    coverage->number = feNewCoverageId(list);
    feAppendCoverageToList(list, coverage);
  }
  if (withTreeItem) {
    if (!parent) parent = ptGetOrCreateRootItem(SLOT_MAP);
    if (parent) {
      coverage->treeItem = ptInsertItem(parent, std::make_unique<ETreeItemCover>(coverage), true, nullptr);
      if (coverage->treeItem) ptExpandItem(parent);
    }
  }
  *out = coverage;
}

void feNewFeaturePoint(coveragerec* coverage, fpointrec** out, unsigned char type, const Point3d* position) {
  auto* record = new (std::nothrow) fpointrec;
  *out = nullptr;
  if (!record) {
    warnOutOfMemory("feNewFeaturePoint");
    return;
  }
  record->owner = coverage;
  if (position) record->x = position->x, record->y = position->y, record->z = position->z;
  fpointlist& list = type == 'p' ? coverage->points : coverage->nodes;
  // Points and nodes are linked by feSetFeaturePointType; vertices are pushed directly since they
  // need no info record. On failure nothing has been linked or counted yet, so the record can
  // simply be deleted.
  if (type == 'p' || type == 'n') {
    if (!feSetFeaturePointType(&list, record, type)) {
      delete record;
      return;
    }
  } else {
    pushFront(list, record);
  }
  ++list.count;
  // Puts back the 'p' that feSetFeaturePointType replaced with 'n', and stores whatever byte was
  // passed for a vertex.
  record->type = type;
  *out = record;
}

void feNewFeaturePointByRef(coveragerec*& coverage, fpointrec** out, unsigned char type, const Point3d* position) {
  feNewFeaturePoint(coverage, out, type, position);
}

bool feSetFeaturePointType(fpointlist* list, fpointrec* record, unsigned char type) {
  if (type == 'p' || type == 'n') {
    // Allocated before the record is touched, so that running out of memory leaves its type and
    // links as they were.
    auto* info = new (std::nothrow) fnodeinforec;
    if (!info) {
      warnOutOfMemory("feNewFeaturePoint");
      return false;
    }
    record->type = 'n';
    unlink(*list, record);
    // A counter that a file raised to the top of the range stays there rather than wrap.
    if (feNodeIdCounter < INT32_MAX) ++feNodeIdCounter;
    info->id = feNodeIdCounter;
    record->info = info;
    pushFront(*list, record);
    feiInitPointData(record->owner, info, type);
    return true;
  }
  record->type = 'v';
  if (!record->info) return true;
  // Sorted order has records with ids first and vertices last. The record stays in place, so a
  // successor with an id now follows a vertex and breaks that order.
  if (record->next && record->next->info) list->unsorted = 1;
  feiDeletePointAttributes(record->info, record->owner, 'n');
  delete record->info;
  record->info = nullptr;
  return true;
}

void feNewFeatureArc(coveragerec* coverage, farcrec** out) {
  auto* arc = new (std::nothrow) farcrec;
  *out = arc;
  if (!arc) {
    warnOutOfMemory("feNewFeatureArc");
    return;
  }
  arc->owner = coverage;
  arc->side1.arc = arc->side2.arc = arc;
  arc->link1.arc = arc->link2.arc = arc;
  farclist& list = coverage->arcs;
  // With ids 1, 2, 4 and idGap set, the new arc 3 lands before 4 and the flag stays; the next
  // search reaches the tail, makes arc 5 and clears it.
  const bool fillsHole = list.idGap && list.head && list.head->id == 1;
  placeInDoubleList(list, arc, 1);
  // A hole searched for and found only past the tail means there was none.
  if (fillsHole && arc == list.tail) list.idGap = 0;
  feiInitArcData(arc, coverage);
  ++list.count;
}

std::int32_t feNewFeaturePoly(coveragerec* coverage, fpolyrec** out) {
  auto* polygon = new (std::nothrow) fpolyrec;
  *out = polygon;
  if (!polygon) {
    warnOutOfMemory("feNewFeaturePoly");
    return coverage->polygons.count;
  }
  polygon->owner = coverage;
  fpolylist& list = coverage->polygons;
  const bool gapBefore = list.idGap;
  placeInDoubleList(list, polygon, 0);
  // The lowest hole was filled, so only the ids after it need checking: 0, 1, 3 filled with 2
  // clears the flag, whereas 0, 1, 4 leaves it set because 3 is still free.
  if (gapBefore && noHoleAfter(polygon)) list.idGap = 0;
  feiInitPolygonData(polygon, coverage);
  return ++list.count;
}

void feNewFeatureArcGroup(coveragerec* coverage, farcgrouprec** out) {
  *out = nullptr;
  auto* group = new (std::nothrow) farcgrouprec;
  if (!group) {
    warnOutOfMemory("feNewFeatureArcGroup");
    return;
  }
  group->owner = coverage;
  farcgrouplist& list = coverage->arcGroups;
  if (!list.head) {
    group->id = 1;
    list.head = group;
  } else if (!list.idGap) {
    // The list has no tail pointer, hence the walk. Without holes the ids are 1 to count, so after
    // three groups the new one is 4.
    farcgrouprec* last = list.head;
    while (last->next) last = last->next;
    group->id = list.count + 1;
    last->next = group;
  } else {
    if (list.head->id == 1) {
      farcgrouprec* before = lastBeforeHole(list.head);
      group->id = before->id + 1;
      group->next = before->next;
      before->next = group;
    } else {
      group->id = 1;
      group->next = list.head;
      list.head = group;
    }
    if (noHoleAfter(group)) list.idGap = 0;
  }
  ++list.count;
  *out = group;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->selected) continue;
    // Each link goes to the front, so a group lists its arcs in the reverse order of the
    // coverage's arc list.
    auto* link = new (std::nothrow) farcgrouplink{arc, group->arcLinks};
    if (!link) {
      warnOutOfMemory("feNewFeatureArcGroup");
      break;
    }
    group->arcLinks = link;
    arc->grouped = 1;
  }
  feiInitArcGroupAttributes(group, coverage);
}

void feFreePointList(fpointlist* list, unsigned char type) {
  for (fpointrec* record = list->head; record;) {
    fpointrec* next = record->next;
    if (record->info) {
      feiDeletePointAttributes(record->info, record->owner, type);
      delete record->info;
    }
    delete record;
    record = next;
  }
  feClearPointListHeader(list);
}

void feFreeAllArcs(coveragerec* coverage) {
  for (farcrec* arc = coverage->arcs.head; arc;) {
    farcrec* next = arc->next;
    feiDeleteArcAttributes(arc, coverage);
    feiFreeArcModelBlock(arc->props);
    freeVertexLinks(arc);
    delete arc;
    arc = next;
  }
  feClearArcListHeader(coverage);
}

void feResetPolygonList(coveragerec* coverage) {
  // The header must be emptied first: with no tail and idGap 0 the new polygon takes id 0 and
  // becomes the head.
  coverage->polygons = fpolylist{};
  fpolyrec* universal = nullptr;
  feNewFeaturePoly(coverage, &universal);
}

void feClearPointListHeader(fpointlist* list) { *list = fpointlist{}; }

void feClearArcListHeader(coveragerec* coverage) { coverage->arcs = farclist{}; }
