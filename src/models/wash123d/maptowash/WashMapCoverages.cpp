/*
 * Turns coverage tree items into records of coverage, attribute set and type, and keeps the "ID"
 * look-up indexes of the attribute tables alive for the lifetime of one object.
 */
#include "models/wash123d/maptowash/WashMapCoverages.h"

#include "data/attributes/AttTable.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"

namespace {

constexpr int kIndexedKinds[] = {FK_POINT, FK_ARC, FK_POLYGON};

}  // namespace

std::string fmiWashCoverageType(const coveragerec* coverage) {
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  std::string type;
  if (atts) atts->GetCoverageType(type);
  return type;
}

// A coverage without an attribute set is kept, with null atts and an empty type, so callers must
// test atts before using it.
std::vector<FmWashCoverage> fmiWashCoverages(const std::vector<ETreeItem*>& items) {
  std::vector<FmWashCoverage> coverages;
  for (ETreeItem* item : items) {
    const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
    coveragerec* coverage = entry ? entry->Coverage() : nullptr;
    if (!coverage) continue;
    coverages.push_back({coverage, fcGetCoverageAtts(coverage), fmiWashCoverageType(coverage)});
  }
  return coverages;
}

// Clears just what Build recorded, so the attribute sets must outlive this object.
FmIdIndexes::~FmIdIndexes() {
  for (ECovAtts* atts : built_)
    for (int kind : kIndexedKinds) atts->ClearValueIndex(kind, ATT_ID_COLUMN);
}

void FmIdIndexes::Build(ECovAtts* atts) {
  if (!atts) return;
  for (int kind : kIndexedKinds) atts->BuildValueIndex(kind, ATT_ID_COLUMN);
  built_.push_back(atts);
}
