/*
 * Walks the map tree in two steps, first the conceptual models and then the coverages below each,
 * and keeps the coverages with at least one observation type. The records hold plain pointers to
 * existing coverages and attributes, so they are usable only as long as those live.
 */
#include "models/wash123d/observations/WashObservationCoverages.h"

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"

std::vector<EWsObservationCoverage> wsObservationCoverages() {
  std::vector<EWsObservationCoverage> found;
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(ptGetModuleRoot(MK_MAP), TI_CONMOD, models);
  for (ETreeItem* item : models) {
    const auto* model = dynamic_cast<const ETreeItemConMod*>(item);
    if (!model || !model->GetModel() || model->GetModel()->GetModel() != "WASH123D") continue;
    std::vector<ETreeItem*> covers;
    ptFindItemsOfKind(model, TI_COVER, covers);
    for (ETreeItem* cover : covers) {
      const auto* entry = dynamic_cast<const ETreeItemCover*>(cover);
      ECovAtts* atts = entry ? fcGetCoverageAtts(entry->Coverage()) : nullptr;
      if (!atts || atts->GetNumObservationTypes() <= 0) continue;
      const std::string type = atts->GetWashDimension();
      // A coverage of another type still enters the list, so callers must cope with 0;
      // wsiLocateObservationPoint then finds no nodes.
      const int dimension = type == "1D" ? 1 : type == "2D" ? 2 : type == "3D" ? 3 : 0;
      found.push_back({entry->Coverage(), atts, dimension});
    }
  }
  return found;
}
