#include "map/edit/ArcReversal.h"

#include "core/project/ProjectState.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/FeatureRecords.h"
#include "map/features/SelectedArcs.h"
#include "map/features/TopologyLinks.h"
#include "wingui/redraw/RedrawRequests.h"

void feReverseArcAndAttributes(farcrec* arc) {
  // The attribute layer hears of the reversal and swaps the arc's node-end values.
  feReverseArc(arc);
  setProjectModifiedFlags(PM_DATA, 1);
}

void feReverseSelectedArcs() {
  for (farcrec* arc : seListSelectedFeatureArcs(nullptr)) feReverseArcAndAttributes(arc);
  feMapDisplayOptions().arrows.SetDirty(1);
  drRequestRedraw(0);
}
