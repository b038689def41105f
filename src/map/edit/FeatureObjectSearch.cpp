/*
 * Builds a table of sorted ids for each kind of feature object and selects an object by looking it
 * up there. feSelectFeatureObject makes the table anew on each call, so it sees the coverage as it
 * is now, and its binary search relies on the sorting done here.
 */
#include "map/edit/FeatureObjectSearch.h"

#include <algorithm>

#include "edit/selection/MapSelections.h"
#include "edit/selection/SelectionState.h"
#include "map/features/FeatureRecords.h"

namespace {

// Records without info have no id to be found by; this leaves out the vertices, which share the
// node list.
void addPoints(const fpointlist& list, std::vector<int>& ids) {
  for (const fpointrec* p = list.head; p; p = p->next)
    if (p->info) ids.push_back(p->info->id);
}

template <class List>
void addIds(const List& list, std::vector<int>& ids, bool skipFirst) {
  // The head is tested before its next is taken, so an empty list is fine with skipFirst too.
  for (const auto* r = skipFirst && list.head ? list.head->next : list.head; r; r = r->next) ids.push_back(r->id);
}

seFeatureKind pointKind(int kind) { return kind == kFindPoint ? seFeatureKind::Point : seFeatureKind::Node; }

}  // namespace

std::map<int, std::vector<int>> feFeatureIdsByKind(const coveragerec* coverage) {
  std::map<int, std::vector<int>> byKind;
  if (!coverage) return byKind;
  addPoints(coverage->points, byKind[kFindPoint]);
  addPoints(coverage->nodes, byKind[kFindNode]);
  addIds(coverage->arcs, byKind[kFindArc], false);
  addIds(coverage->polygons, byKind[kFindPolygon], true);
  addIds(coverage->arcGroups, byKind[kFindArcGroup], false);
  for (auto it = byKind.begin(); it != byKind.end();) {
    std::sort(it->second.begin(), it->second.end());
    // Indexing above made an entry even for kinds without objects; those are dropped here. erase
    // returns the following entry, as the erased iterator can't be advanced.
    it = it->second.empty() ? byKind.erase(it) : std::next(it);
  }
  return byKind;
}

bool feSelectFeatureObject(const coveragerec* coverage, int kind, int id) {
  const std::map<int, std::vector<int>> byKind = feFeatureIdsByKind(coverage);
  const auto it = byKind.find(kind);
  // An unknown kind has no entry and leaves here, so the default case below can only be an arc
  // group.
  if (it == byKind.end() || !std::binary_search(it->second.begin(), it->second.end(), id)) return false;
  switch (kind) {
    case kFindPoint:
    case kFindNode:
      // The toggle would deselect a point that is already selected.
      if (!seIsFeatureSelected(pointKind(kind), id)) seToggleFeaturePoint(pointKind(kind), id);
      break;
    case kFindArc: seToggleFeatureArc(id, false); break;
    case kFindPolygon: seToggleFeaturePoly(id, false); break;
    default: seToggleFeatureArcGroup(id, false);
  }
  seSetSelectionChanged(1);
  return true;
}
