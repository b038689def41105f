/*
 * Connects three explorer commands to the coverage transfers, each through a helper that finds the
 * one selected coverage and hands it to the function it was given.
 */
#include "models/femwater/coveragemapto/ui/CoverageMapToCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "map/features/CoverageTreeItem.h"
#include "models/femwater/coveragemapto/CoverageMapTo.h"

namespace {

enum { kVisible3DElements = 38432, kVisible2DElements = 38641, k2DMeshElevations = 38433 };

// The command works on one coverage: the only item selected in the explorer.
void onSelectedCoverage(void (*work)(const coveragerec*)) {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  // With nothing or several items selected the command ends silently.
  if (selected.size() != 1) return;
  // An item of another type, or a coverage item that holds no coverage, is ignored, so the work
  // functions never get null from here.
  if (const auto* cover = dynamic_cast<const ETreeItemCover*>(selected.front()))
    if (cover->Coverage()) work(cover->Coverage());
}

}  // namespace

void fmInstallCoverageMapToCommands() {
  cmSetCommandHandler(kVisible3DElements, [] { onSelectedCoverage(fmMapToVisible3DElements); });
  cmSetCommandHandler(kVisible2DElements, [] { onSelectedCoverage(fmMapToVisible2DElements); });
  cmSetCommandHandler(k2DMeshElevations, [] { onSelectedCoverage(fmMapTo2DMeshElevations); });
}
