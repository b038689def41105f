/*
 * Answers whether the explorer's selection has anything to convert. Selected items are resolved by
 * dynamic cast to a coverage or a conceptual model, and a model is searched for coverage items
 * beneath it. Both public queries end in the same test for points or arcs.
 */
#include "map/conmod/MappableSelection.h"

#include <algorithm>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"

namespace {

const coveragerec* coverageOf(const ETreeItem* item) {
  const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
  return entry ? entry->Coverage() : nullptr;
}

// The item may be no coverage at all, in which case null is passed on; feCoverageHasPointsOrArcs
// has to answer false for null.
bool coverageWithFeatures(const ETreeItem* item) { return feCoverageHasPointsOrArcs(coverageOf(item)); }

bool modelWithFeatures(const ETreeItem* item, const std::vector<std::string>& modelKinds) {
  const auto* model = dynamic_cast<const ETreeItemConMod*>(item);
  if (!model || !model->GetModel()) return false;
  const std::string kind = model->GetModel()->GetModel();
  // An empty list of kinds lets every model through. The filter applies to models, so a coverage
  // selected directly counts whatever model it belongs to.
  if (!modelKinds.empty() && std::find(modelKinds.begin(), modelKinds.end(), kind) == modelKinds.end())
    return false;
  std::vector<ETreeItem*> coverages;
  ptFindItemsOfKind(item, TI_COVER, coverages);
  return std::any_of(coverages.begin(), coverages.end(), coverageWithFeatures);
}

}  // namespace

bool fcSelectionHasMappableCoverage(const std::vector<std::string>& modelKinds) {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  return std::any_of(selected.begin(), selected.end(), [&modelKinds](const ETreeItem* item) {
    return coverageWithFeatures(item) || modelWithFeatures(item, modelKinds);
  });
}

bool feCoverageToConvertHasFeatures() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  // The first selected item alone decides. If it is a conceptual model or another kind of item,
  // the active coverage is used, even when a coverage is selected further down.
  const coveragerec* chosen = selected.empty() ? nullptr : coverageOf(selected.front());
  return feCoverageHasPointsOrArcs(chosen ? chosen : feGetActiveCoverage());
}
