/*
 * Reads the explorer tree for the mapping commands: it classifies a selection and collects
 * coverage items from it, from selected models, or from the model that holds a given coverage. The
 * results are tree items, and a separate helper gets the coverage from an item.
 */
#include "models/femwater/maptomesh/MeshModelCoverages.h"

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"

// The first item alone decides, so a mixed selection is treated by whatever comes first.
FmSelectionStart fmiSelectionStart(const std::vector<ETreeItem*>& items) {
  if (items.empty() || !items.front()) return FmSelectionStart::Other;
  if (items.front()->GetKind() == TI_COVER) return FmSelectionStart::Coverage;
  if (items.front()->GetKind() == TI_CONMOD) return FmSelectionStart::ConceptualModel;
  return FmSelectionStart::Other;
}

// A null item or one of another type gives null, since dynamic_cast passes null through.
coveragerec* fmiCoverageOf(const ETreeItem* item) {
  const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
  return entry ? entry->Coverage() : nullptr;
}

std::vector<ETreeItem*> fmiSelectedCoverageItems(const std::vector<ETreeItem*>& items) {
  std::vector<ETreeItem*> coverages;
  for (ETreeItem* item : items)
    if (item && item->GetKind() == TI_COVER) coverages.push_back(item);
  return coverages;
}

std::vector<ETreeItem*> fmiCoverageItemsUnderModels(const std::vector<ETreeItem*>& items) {
  std::vector<ETreeItem*> coverages;
  // Items of other kinds in the selection are skipped.
  for (ETreeItem* item : items)
    if (item && item->GetKind() == TI_CONMOD) ptFindItemsOfKind(item, TI_COVER, coverages);
  return coverages;
}

std::vector<ETreeItem*> fmiCoverageItemsOfModelOf(const coveragerec* coverage) {
  std::vector<ETreeItem*> coverages;
  // A null coverage, or one outside any conceptual model, ends in an empty list.
  ETreeItem* model = coverage ? ptFindAncestorOfKind(coverage->treeItem, TI_CONMOD) : nullptr;
  if (model) ptFindItemsOfKind(model, TI_COVER, coverages);
  return coverages;
}
