/*
 * Collects mesh refinement settings from coverages and installs callbacks through which the grid
 * builders fetch them. A coverage's attribute tables are joined to its points and arcs by feature
 * id, and the rows whose refine flag is on become features at the point's or node's position. The
 * callbacks look up the active coverage at each call, so one installation keeps serving when
 * another coverage becomes active.
 */
#include "map/conmod/RefineSource.h"

#include <set>
#include <unordered_map>
#include <utility>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ColumnValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"

namespace {

// The refine values of one row, read under the prefix ("" for points, "Node1 "/"Node2 " for arcs).
bool readRefine(const EAttTable& table, int row, const std::string& prefix, refinepointrec& refine) {
  int on = 0;
  // The flag alone decides the result; the size and bias reads that follow are not checked.
  if (!table.GetIntValueByName(row, prefix + "Refine", on) || on == 0) return false;
  table.GetDoubleValueByName(row, prefix + "Base size", refine.baseSize);
  table.GetDoubleValueByName(row, prefix + "Bias", refine.bias);
  table.GetDoubleValueByName(row, prefix + "Max size", refine.maxSize);
  return true;
}

bool isModflow(const coveragerec* coverage) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  return atts && atts->GetConModName() == "MODFLOW";
}

// The other coverages of the active coverage's conceptual model, in tree order.
std::vector<const coveragerec*> otherCoveragesOfModel(const coveragerec* active) {
  std::vector<const coveragerec*> others;
  const ECovAtts* atts = active ? fcGetCoverageAtts(active) : nullptr;
  const EConModKVX* model = atts ? atts->GetConMod() : nullptr;
  // A model without a tree item gives an empty list, because the search for coverages starts from
  // that item.
  if (!model || !model->m_treeItem) return others;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model->m_treeItem, TI_COVER, items);
  for (ETreeItem* item : items) {
    const auto* coverItem = dynamic_cast<const ETreeItemCover*>(item);
    const coveragerec* coverage = coverItem ? coverItem->Coverage() : nullptr;
    const ECovAtts* theirs = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    // Models are compared by address, so a coverage without attributes or attached to another
    // model is left out.
    if (coverage && coverage != active && theirs && theirs->GetConMod() == model) others.push_back(coverage);
  }
  return others;
}

}  // namespace

std::vector<MapRefineFeature> fcGetCoverageRefinePoints(const coveragerec* coverage) {
  std::vector<MapRefineFeature> features;
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return features;
  const EAttTable& points = *atts->GetTable(FK_POINT);
  const std::unordered_map<int, int> pointRows = attRowsById(points);
  for (const fpointrec* p = coverage->points.head; p; p = p->next) {
    // A point without info has no id to look up and is treated like one without a table row.
    const auto row = p->info ? pointRows.find(p->info->id) : pointRows.end();
    MapRefineFeature feature{p->x, p->y, {}};
    if (row != pointRows.end() && readRefine(points, row->second, "", feature.refine)) features.push_back(feature);
  }
  const EAttTable& arcs = *atts->GetTable(FK_ARC);
  const std::unordered_map<int, int> arcRows = attRowsById(arcs);
  // Arcs that meet share a node, and the first arc in list order with refinement on there supplies
  // the values. A node is marked only when it is taken: if arc A has "Node2 Refine" 0 and arc B
  // has "Node1 Refine" 1 at the same node, B's values are used.
  std::set<const fpointrec*> seen;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    const auto row = arcRows.find(arc->id);
    if (row == arcRows.end()) continue;
    for (const auto& [node, prefix] : {std::pair{arc->startNode, "Node1 "}, std::pair{arc->endNode, "Node2 "}}) {
      MapRefineFeature feature{node ? node->x : 0.0, node ? node->y : 0.0, {}};
      if (node && !seen.count(node) && readRefine(arcs, row->second, prefix, feature.refine)) {
        seen.insert(node);
        features.push_back(feature);
      }
    }
  }
  return features;
}

void fcInstallRefineSource() {
  // Starts from the source already in place, so members not assigned below keep their values.
  CoverageRefineSource source = fdiCoverageRefineSource();
  source.activeCoverageIsModflow = [] { return isModflow(feGetActiveCoverage()); };
  source.activeCoverageRefinePoints = [] { return fcGetCoverageRefinePoints(feGetActiveCoverage()); };
  source.otherCoverageRefinePoints = [] {
    std::vector<std::vector<MapRefineFeature>> lists;
    for (const coveragerec* coverage : otherCoveragesOfModel(feGetActiveCoverage()))
      lists.push_back(fcGetCoverageRefinePoints(coverage));
    return lists;
  };
  source.refinePointsToCheck = [](bool activeOnly) {
    if (activeOnly) return fcGetCoverageRefinePoints(feGetActiveCoverage());
    std::vector<MapRefineFeature> all;
    // This walks the whole coverage list, not just the active model's coverages, and joins the
    // results into one flat list.
    for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
      const std::vector<MapRefineFeature> some = fcGetCoverageRefinePoints(c);
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  };
  fdiSetCoverageRefineSource(std::move(source));
}
