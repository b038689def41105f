/*
 * Hooks a callback into the change of active dataset that reloads the boreholes' scalar values and
 * marks those with sample points for rebuilding.
 */
#include "app/borehole/SampleDataRefresh.h"

#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "wingui/redraw/RedrawRequests.h"

void bhInstallSampleDataRefresh() {
  static const bool installed = [] {
    fnAddActiveRefresh([](bool vector, int moduleKind) {
      // Vector datasets and other modules are declined with false, leaving the boreholes
      // untouched.
      if (vector || moduleKind != MK_BOREHOLE) return false;
      bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList());
      for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
        if (!b->samplePoints.empty()) b->rebuildFlags = BH_REBUILD_ALL;
      drRequestRedraw(0);
      return true;
    });
    return true;
  }();
  (void)installed;
}
