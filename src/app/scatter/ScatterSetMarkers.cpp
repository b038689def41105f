#include "app/scatter/ScatterSetMarkers.h"

#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "display/ObjectMarkers.h"
#include "display/ToolOverlays.h"
#include "edit/selection/ScatterSetSelection.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/Attributes.h"

void dpDrawScatterSetMarker(const scatterrec& set, const drColor& color) {
  dpMarkerDrawingScope marker(color);
  dpDrawScatterSetPentagon(set);
  double x = 0.0, y = 0.0;
  maWorldToScreen(set.center, &x, &y);
  dpDrawMarkerName(set.name, x, y, kScatterSetLabelDrop, color);
}

void dpDrawScatterSetMarkers(const scatterlisttype& list) {
  for (const scatterrec* set = list.head; set; set = set->next) dpDrawScatterSetMarker(*set, set->symbolAtt.GetColor());
  const scatterrec* active = list.active;
  if (!active) return;
  dpMarkerDrawingScope marker(active->symbolAtt.GetColor());
  double x = 0.0, y = 0.0;
  maWorldToScreen(active->center, &x, &y);
  dpDrawCentredLetter("A", x, y);
}

void scInstallScatterSetMarkers() {
  dpSetToolMarkers(kToolSelectScatterSet2D, [] { dpDrawScatterSetMarkers(scGet2DScatterList()); });
  dpSetToolMarkers(kToolSelectScatterSets3D, [] { dpDrawScatterSetMarkers(scGet3DScatterList()); });
}
