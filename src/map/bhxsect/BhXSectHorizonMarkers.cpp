/*
 * Works in three steps on each overlay pass: bxHorizonMarkerId decides whether there is anything
 * to show, bxCollectHorizonMarkers gathers the shapes in world coordinates, and
 * dpDrawHorizonMarkers projects them to pixels and draws them. Nothing is kept between passes, so
 * changes to contacts, sections or visibility show at the next drawing.
 */
#include "map/bhxsect/BhXSectHorizonMarkers.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectSelection.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int kHorizonMarkerColor = 6, kHorizonMarkerSymbol = 5;
constexpr int kHorizonMarkerWidth = 4, kHorizonLineWidth = 2;

// Follows the contacts through their below links and returns the first match, or null when the
// borehole lacks the horizon.
const contactrec* contactOfHorizon(const boreholerec& borehole, int horizonId) {
  for (const contactrec* c = borehole.contacts; c; c = c->below)
    if (c->horizonId == horizonId) return c;
  return nullptr;
}

}  // namespace

bxHorizonMarkerShapes bxCollectHorizonMarkers(int horizonId) {
  bxHorizonMarkerShapes shapes;
  std::vector<bhxsectrec*> sections;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    const contactrec* contact = contactOfHorizon(*b, horizonId);
    if (!contact) continue;
    // A hidden borehole loses its marker only; its lines depend on whether the section is visible.
    if (b->visible) shapes.markers.push_back({contact->x, contact->y, contact->z});
    // The vector is reused for each borehole, as bxGetBoreholeXSects empties it first.
    bxGetBoreholeXSects(b, sections);
    for (const bhxsectrec* section : sections)
      if (section->visible) shapes.lines.emplace_back(b->top, bxFarthestHorizonPoint(*section, b, horizonId));
  }
  return shapes;
}

// The id 0 stands for nothing to draw, so a coverage whose own horizon id is 0 shows no markers
// either.
int bxHorizonMarkerId() {
  if (maGetViewMode() != kViewPlan) return 0;
  const coveragerec* coverage = feGetActiveCoverage();
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || atts->GetConModName() != "Horizons") return 0;
  return atts->m_horizonId;
}

void dpDrawHorizonMarkers() {
  const int horizonId = bxHorizonMarkerId();
  if (horizonId == 0) return;
  const bxHorizonMarkerShapes shapes = bxCollectHorizonMarkers(horizonId);
  // Half the borehole display width, scaled to the view, plus 4 pixels so that the symbol stays
  // visible when zoomed far out: width 10 at scale 3 gives 5 * 3 + 4 = 19.
  const int size = static_cast<int>(bhGetDisplayOptions().width / 2.0 * maGetScaleX() + 4.0);
  // Stays in force to the end of the function, since the coordinates below are pixels and not
  // world values.
  drPixelModeScope screen;
  dpSetColorIndex(kHorizonMarkerColor);
  drSetLineAttributes(0, kHorizonMarkerWidth);
  for (const Point3d& p : shapes.markers) {
    double x = 0.0, y = 0.0;
    maWorldToScreen(p, &x, &y);
    dpDrawScreenSymbol(x, y, kHorizonMarkerSymbol, size);
  }
  drSetLineAttributes(0, kHorizonLineWidth);
  for (const auto& [from, to] : shapes.lines) {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    maWorldToScreen(from, &x0, &y0);
    maWorldToScreen(to, &x1, &y1);
    drMoveTo(x0, y0);
    drLineTo(x1, y1);
  }
  // Line attributes outlast this function, so the width is set back to 1 for whatever is drawn
  // next.
  drSetLineAttributes(0, 1);
}
