/*
 * Takes a coverage apart from the dependent records down to the ones they refer to: polygons, arc
 * groups, arcs, then nodes and points. Only then does it leave its list and the explorer, and the
 * record itself is destroyed last.
 */
#include "map/coverages/CoverageDeletion.h"

#include "data/tree/TreeServices.h"
#include "map/features/ArcGroups.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/PolygonLoops.h"

namespace {

// Unlinks the coverage when the list holds it; the active coverage passes to the list's first.
void takeOutOfList(coveragerec* coverage, fcoveragelist& list) {
  for (coveragerec** at = &list.head; *at; at = &(*at)->next) {
    if (*at != coverage) continue;
    *at = coverage->next;
    coverage->next = nullptr;
    // The coverage is unlinked by now, so the head is a remaining coverage, or null when the last
    // one went.
    if (feGetActiveCoverage() == coverage) feSetActiveCoverage(list.head, true);
    --list.count;
    return;
  }
}

}  // namespace

void feDeleteCoverage(coveragerec* coverage, fcoveragelist* list) {
  if (!coverage) return;
  // The selection is forgotten while the features it may refer to still exist.
  if (coverage == feGetActiveCoverage()) feForgetFeatureSelection();
  feiFreeCoverageAttributes(coverage);
  feDeleteAllFeaturePolys(coverage);
  feDeleteAllArcGroups(coverage);
  feFreeAllArcs(coverage);
  feFreePointList(&coverage->nodes, 'n');
  feFreePointList(&coverage->points, 'p');
  if (list) takeOutOfList(coverage, *list);
  if (coverage->treeItem) {
    ETreeItem* item = coverage->treeItem;
    // Cleared before the entry is deleted, so code that runs during the deletion finds no entry on
    // the coverage.
    coverage->treeItem = nullptr;
    ptDeleteItem(item, true);
  }
  feiFreeCoverageAttributes(coverage);
  delete coverage;
}

void feDeleteCoverageRef(coveragerec*& coverage, fcoveragelist* list) {
  feDeleteCoverage(coverage, list);
  coverage = nullptr;
}

void feDeleteAllCoverages(fcoveragelist* list) {
  // Each pass unlinks the head, which is what ends the loop.
  fcoveragelist& from = list ? *list : feCoverageList;
  while (from.head) feDeleteCoverage(from.head, &from);
}
