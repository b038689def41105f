#include <algorithm>
#include <cfloat>

#include "app/horizons/Horizons.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"

// The first coverage below the options' conceptual model whose attribute set carries the horizon id,
// as the auto-build makes them.
const void* EHorizons::FindHorizonCoverage(int horizonId) const {
  ETreeItem* root = ptGetModuleRoot(MK_MAP);
  ETreeItem* model = root ? ptFindItemByPath(root, options.conceptualModelPath) : nullptr;
  if (!model) return nullptr;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  for (ETreeItem* item : items) {
    const coveragerec* coverage = static_cast<ETreeItemCover*>(item)->Coverage();
    const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    if (atts && atts->m_horizonId == horizonId) return coverage;
  }
  return nullptr;
}

bool EHorizons::AddCoverageEdgePoints(HorizonPointSet&) {
  currentCoverage = FindHorizonCoverage(currentHorizonId);
  return true;
}

void EHorizons::StoreSurfaceRow(const std::vector<Point3d>&, const std::vector<float>& values, int row,
                                int firstIndex) {
  std::vector<float>& surface = surfaces[static_cast<size_t>(row)];
  const size_t end = std::min(surface.size(), values.size());
  if (row == 0 || !options.useConceptualModel) {
    for (size_t i = static_cast<size_t>(firstIndex); i < end; ++i) surface[i] = values[i];
    if (row == 0 && options.useConceptualModel) runningTop = surface;
    return;
  }
  if (runningTop.size() < surface.size()) runningTop.resize(surface.size(), -FLT_MAX);
  for (size_t i = static_cast<size_t>(firstIndex); i < end; ++i) {
    surface[i] = values[i];
    runningTop[i] = std::max(runningTop[i], surface[i]);
  }
}
