#include "map/edit/ArcReversal.h"

#include "core/project/ProjectState.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "wingui/redraw/RedrawRequests.h"

void feReverseArcAndAttributes(farcrec* arc) {
  // The attribute layer hears of the reversal and swaps the arc's node-end values.
  feReverseArc(arc);
  setProjectModifiedFlags(PM_DATA, 1);
}

void feReverseSelectedArcs() {
  if (coveragerec* coverage = feGetActiveCoverage())
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
      if (arc->selected) feReverseArcAndAttributes(arc);
  feMapDisplayOptions().arrows.SetDirty(1);
  drRequestRedraw(0);
}
