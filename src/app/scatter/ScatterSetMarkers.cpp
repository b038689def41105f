/*
 * Draws the markers of a list of scatter sets and erases them by drawing the same shapes again in
 * the background colour. Both ways run through one template that takes the colour of a set from a
 * callable, so what is drawn and what is erased cannot drift apart. The installer hands a draw and
 * an erase callback to each of the two set tools.
 */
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

namespace {

// Every set's marker, then "A" on the active set's, each in the colour the set is given.
template <class ColorOf>
void drawMarkers(const scatterlisttype& list, ColorOf colorOf) {
  // All markers come before the letter, so a neighbouring set's pentagon or name box cannot cover
  // the active set's "A".
  for (const scatterrec* set = list.head; set; set = set->next) dpDrawScatterSetMarker(*set, colorOf(*set));
  const scatterrec* active = list.active;
  if (!active) return;
  dpMarkerDrawingScope marker(colorOf(*active));
  double x = 0.0, y = 0.0;
  maWorldToScreen(active->center, &x, &y);
  dpDrawCentredLetter("A", x, y);
}

}  // namespace

void dpDrawScatterSetMarkers(const scatterlisttype& list) {
  drawMarkers(list, [](const scatterrec& set) { return set.symbolAtt.GetColor(); });
}

void dpEraseScatterSetMarkers(const scatterlisttype& list) {
  // This covers the old markers as long as the centres, names, active set and view are still those
  // they were drawn with.
  dpDrawInBackground([&list](const drColor& background) {
    drawMarkers(list, [&background](const scatterrec&) { return background; });
  });
}

void scInstallScatterSetMarkers() {
  dpSetToolMarkers(
      kToolSelectScatterSet2D, [] { dpDrawScatterSetMarkers(scGet2DScatterList()); },
      [] { dpEraseScatterSetMarkers(scGet2DScatterList()); });
  dpSetToolMarkers(
      kToolSelectScatterSets3D, [] { dpDrawScatterSetMarkers(scGet3DScatterList()); },
      [] { dpEraseScatterSetMarkers(scGet3DScatterList()); });
}
