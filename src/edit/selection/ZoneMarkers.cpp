/*
 * Marks material zones with circles drawn straight in screen pixels, and removes them by drawing
 * the same circles again in the background colour. Drawing and erasing share one walk over the
 * linked zone list; each passes it a test for which zones take part and a rule for the colour. The
 * installer ties a draw and erase pair to each zone tool, and those callbacks fetch the current
 * mesh or grid list whenever they run, so they hold no pointer to an old one.
 */
#include "edit/selection/ZoneMarkers.h"

#include <cmath>

#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "display/ObjectMarkers.h"
#include "display/ToolOverlays.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr double kUnsetLabel = -82769.0;
constexpr double kUnsetTolerance = 2.220446049250313e-16;
constexpr int kCircleRadius = 8 + kZoneMarkerSize;
constexpr int kZoneLineWidth = 2;

// The allowance scales with the value: near -82769 it is about 165538 * 2.2e-16 = 3.7e-11, roughly
// two steps between neighbouring doubles, so only rounding noise still counts as unset.
bool isUnset(double v) { return std::fabs(v - kUnsetLabel) <= std::fabs((v + kUnsetLabel) * kUnsetTolerance); }

}  // namespace

bool dpIsZoneLabelUnset(const materialzone& zone) {
  // All three must match, so a real point that has -82769 in one coordinate still counts as set.
  return isUnset(zone.centreX) && isUnset(zone.centreY) && isUnset(zone.centreZ);
}

namespace {

// The circles of the zones that pass the test, each in the colour the zone is given.
template <class Draws, class ColorOf>
void drawCircles(const materialzone* zones, Draws draws, ColorOf colorOf) {
  drPixelModeScope screen;
  drSetLineAttributes(0, kZoneLineWidth);
  for (const materialzone* zone = zones; zone; zone = zone->next.get()) {
    if (!draws(*zone)) continue;
    drSetColor(colorOf(*zone));
    double x = 0.0, y = 0.0;
    maWorldToScreen(Point3d{zone->centreX, zone->centreY, zone->centreZ}, &x, &y);
    drOutlineArc({x - kCircleRadius, y - kCircleRadius, x + kCircleRadius, y + kCircleRadius}, 0.0, 0.0);
  }
  // Later drawing gets width 1, whatever width was set before the call.
  drSetLineAttributes(0, 1);
}

}  // namespace

void dpDrawZoneMarkers(const materialzone* zones) {
  drawCircles(
      zones, [](const materialzone& zone) { return zone.id != -1 && !dpIsZoneLabelUnset(zone); },
      [](const materialzone& zone) {
        const materialrec* material = mlFindMaterialById(zone.id);
        // A zone whose id matches no material still gets its circle, in a default-constructed
        // colour.
        return material ? material->color : drColor{};
      });
}

void dpEraseZoneMarkers(const materialzone* zones) {
  const drColor background = dpMarkerBackgroundColor();
  drawCircles(
      zones, [](const materialzone& zone) { return zone.id != -1; },
      [&background](const materialzone&) { return background; });
}

void seInstallZoneMarkers() {
  dpSetToolMarkers(
      kToolSelect3DMeshMaterialZones, [] { dpDrawZoneMarkers(me3DMesh().materialZones.get()); },
      [] { dpEraseZoneMarkers(me3DMesh().materialZones.get()); });
  dpSetToolMarkers(
      kToolSelect3DGridMaterialZones, [] { dpDrawZoneMarkers(ge3DGrid().materialZones.get()); },
      [] { dpEraseZoneMarkers(ge3DGrid().materialZones.get()); });
}
