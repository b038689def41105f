/*
 * Merges the coverages behind the chosen explorer items into one new coverage. The first two
 * create it through feMergeCoverages, appendRest adds the others one by one, and a clean then
 * joins the coincident nodes. The merged coverage is active just for the last steps, after which
 * the former one is restored.
 */
#include "map/edit/CoverageMergeCommand.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "map/coverages/CoverageAppend.h"
#include "map/edit/CoverageClean.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"

namespace {

coveragerec* coverageOf(const ETreeItem* item) { return static_cast<const ETreeItemCover*>(item)->Coverage(); }

// Appends the third and later coverages; false once an append failed (the merged coverage is gone).
bool appendRest(const std::vector<ETreeItem*>& items, coveragerec* merged) {
  // Items 0 and 1 are already in the merged coverage, so with four items this appends numbers 2
  // and 3.
  for (std::size_t i = 2; i < items.size(); ++i)
    if (!feAppendCoverages(coverageOf(items[i]), merged)) return false;
  return true;
}

}  // namespace

void feMergeSelectedCoverages(std::vector<ETreeItem*> items) {
  // The kind and the dynamic_cast are tested first because coverageOf uses an unchecked
  // static_cast.
  std::erase_if(items, [](const ETreeItem* item) {
    return !item || item->GetKind() != TI_COVER || !dynamic_cast<const ETreeItemCover*>(item) || !coverageOf(item);
  });
  if (items.size() < 2) {
    utMessage(MSG_INFO, "No coverages are selected to merge.");
    return;
  }
  EStatusBarPrompt status;
  status.Set("Merging the coverages...");
  EWaitCursor busy;
  busy.Begin();
  coveragerec* merged =
      feMergeCoverages(coverageOf(items[0]), coverageOf(items[1]), &feCoverageList, true, ptGetParentItem(items[1]));
  if (!merged || !appendRest(items, merged)) return;
  merged->SetName("Merge coverage");
  feCleanCoverage(true, GetXYTolerance(), false, false, 0.0, false, false, merged, gmTolerance);
  // Read before the switch below, so that the coverage the user was working in can come back.
  coveragerec* active = feGetActiveCoverage();
  feSetActiveCoverage(merged, true);
  seUnselectAll();
  fcResetAttributeRows(merged);
  feSetActiveCoverage(active, true);
}
