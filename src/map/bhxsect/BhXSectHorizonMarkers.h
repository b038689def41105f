#pragma once
// The horizon markers of the overlay pass: while a "Horizons" coverage is active in plan view, each
// borehole that reaches the coverage's horizon is marked, and a line runs from it along every shown
// cross section that ends at it to where that horizon lies farthest along the section.
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"

struct bxHorizonMarkerShapes {
  std::vector<Point3d> markers;                    // the matching contact of each visible borehole
  std::vector<std::pair<Point3d, Point3d>> lines;  // borehole top to the section's horizon point
};

// What marks the horizon: every borehole whose contacts carry the id, visible or not, gives its lines.
bxHorizonMarkerShapes bxCollectHorizonMarkers(int horizonId);
// The horizon id the markers show: that of the active coverage when its model is "Horizons" and the
// view is the plan view, else 0.
int bxHorizonMarkerId();
// Draws the markers straight to the window in screen pixels.
void dpDrawHorizonMarkers();
