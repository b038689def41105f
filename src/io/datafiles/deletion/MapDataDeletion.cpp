/*
 * Deletes the map module's coverages through two stored callbacks, and does nothing until a count
 * callback is installed and reports at least one.
 */
#include "io/datafiles/deletion/MapDataDeletion.h"

#include <utility>

#include "base/progress/Progress.h"
#include "wingui/draw/DisplayLists.h"

namespace {

CoverageHooks coverages;

}  // namespace

void daSetCoverageHooks(CoverageHooks hooks) { coverages = std::move(hooks); }

void daDeleteAllMapData() {
  if (!coverages.count || coverages.count() < 1) return;
  {
    EWaitCursor busy;
    busy.Begin();
    if (coverages.deleteAll) coverages.deleteAll();
  }
  drDeleteDisplayList("kvx_feature");
}
