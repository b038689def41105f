#include "app/solid/SolidMarkers.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/ObjectMarkers.h"
#include "display/ToolOverlays.h"
#include "edit/selection/SolidPicking.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidDisplay.h"

namespace {

// Fixed colour for all solids, a standard colour that stands out against the material's, or the
// material's own.
drColor markerColor(const solidrec& solid) {
  const solidDisplayOptions& options = soGetDisplayOptions();
  if (options.edgeColorMode == kSolidEdgeSpecified) return options.edges.GetColor();
  const materialrec* material = mlFindMaterialById(solid.material);
  const drColor own = material ? material->color : drColor{};
  if (options.edgeColorMode != kSolidEdgeAuto) return own;
  drColor contrast;
  drGetStandardColor(dpIsLightColor(own) ? 1 : 0, &contrast);
  return contrast;
}

}  // namespace

void dpDrawSolidMarker(const solidrec& solid, const drColor& color) {
  dpMarkerDrawingScope marker(color);
  double x = 0.0, y = 0.0;
  maWorldToScreen(solid.centroid, &x, &y);
  dpDrawSolidSquare(x, y);
  dpDrawMarkerName(solid.name, x, y, kSolidLabelDrop, color);
}

void dpDrawSolidMarkers() {
  for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, markerColor(*solid));
}

void dpEraseSolidMarkers() {
  dpDrawInBackground([](const drColor& background) {
    for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, background);
  });
}

void soInstallSolidMarkers() { dpSetToolMarkers(kToolSelectSolids, dpDrawSolidMarkers, dpEraseSolidMarkers); }
