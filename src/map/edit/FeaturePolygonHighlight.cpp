/*
 * Fills polygons with their holes left open and hooks this drawing into the selection module in
 * two ways: one callback highlights a single polygon by id, the other repaints each selected
 * polygon when the selections are drawn. Both look up the active coverage at the time of the call,
 * so no polygon pointer is kept in between.
 */
#include "map/edit/FeaturePolygonHighlight.h"

#include <memory>

#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "wingui/draw/PolygonHoles.h"

namespace {

const fpolyrec* activeCoveragePolygon(int id) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return nullptr;
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->id == id) return p;
  return nullptr;
}

}  // namespace

void dpDrawFilledPolygon(const fpolyrec* polygon, bool) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  // Without loops nothing is drawn and nothing needs freeing; past this point they must go back
  // through feFreePolygonMpointArrays.
  if (!loops) return;
  drPolygonWithHoles3D(loops->outside, nullptr, &loops->inside, nullptr, 1, 0.0);
  feFreePolygonMpointArrays(loops);
}

void dpHighlightFeaturePolygon(const fpolyrec* polygon, bool xorFlag) {
  // A named local, so that it lasts through the drawing call below.
  dpHighlightScope highlight(xorFlag);
  dpDrawFilledPolygon(polygon, xorFlag);
}

void feInstallFeaturePolygonHighlight() {
  seSetFeaturePolygonHighlight([](int id, bool xorFlag) {
    if (const fpolyrec* polygon = activeCoveragePolygon(id)) dpHighlightFeaturePolygon(polygon, xorFlag);
  });
  // The selected polygons are also drawn with the other selections, so a redraw keeps them.
  dpSetSelectionDrawing(dpSelectionKind::Coverage, [] {
    const coveragerec* coverage = feGetActiveCoverage();
    if (!coverage) return;
    for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
      if (seIsFeatureSelected(seFeatureKind::Polygon, p->id)) dpHighlightFeaturePolygon(p, false);
  });
}
