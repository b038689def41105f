/*
 * Draws and erases solid markers by one routine that differs only in its colour, and installs the
 * pair as a tool's overlay.
 */
#include "app/solid/SolidMarkers.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "display/ObjectMarkers.h"
#include "display/ToolOverlays.h"
#include "edit/selection/SolidPicking.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidDisplay.h"

void dpDrawSolidMarker(const solidrec& solid, const drColor& color) {
  // This object lives to the end of the function, so its set-up covers both the square and the
  // name.
  dpMarkerDrawingScope marker(color);
  double x = 0.0, y = 0.0;
  maWorldToScreen(solid.GetCentre(), &x, &y);
  dpDrawSolidSquare(x, y);
  dpDrawMarkerName(solid.name, x, y, kSolidLabelDrop, color);
}

void dpDrawSolidMarkers() {
  for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, soGetSolidEdgeColor(*solid));
}

void dpEraseSolidMarkers() {
  // Erasing repeats the same drawing at the same place in the background colour.
  dpDrawInBackground([](const drColor& background) {
    for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, background);
  });
}

void soInstallSolidMarkers() { dpSetToolMarkers(kToolSelectSolids, dpDrawSolidMarkers, dpEraseSolidMarkers); }
