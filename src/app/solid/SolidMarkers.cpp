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

drColor dpSolidMarkerColor(const solidrec& solid) {
  const solidDisplayOptions& options = soGetDisplayOptions();
  if (options.edgeColorMode == kSolidEdgeSpecified) return options.edges.GetColor();
  const materialrec* material = mlFindMaterialById(solid.material);
  const drColor own = material ? material->color : drColor{};
  // As on the edges: black or white against the material only while the faces are shown.
  if (options.edgeColorMode != kSolidEdgeAuto || !options.faces.IsOn()) return own;
  drColor contrast;
  drGetStandardColor(dpIsLightColor(own) ? 1 : 0, &contrast);
  return contrast;
}

void dpDrawSolidMarker(const solidrec& solid, const drColor& color) {
  dpMarkerDrawingScope marker(color);
  double x = 0.0, y = 0.0;
  maWorldToScreen(solid.centroid, &x, &y);
  dpDrawSolidSquare(x, y);
  dpDrawMarkerName(solid.name, x, y, kSolidLabelDrop, color);
}

void dpDrawSolidMarkers() {
  for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, dpSolidMarkerColor(*solid));
}

void dpEraseSolidMarkers() {
  dpDrawInBackground([](const drColor& background) {
    for (const solidrec* solid : soGetSolids()) dpDrawSolidMarker(*solid, background);
  });
}

void soInstallSolidMarkers() { dpSetToolMarkers(kToolSelectSolids, dpDrawSolidMarkers, dpEraseSolidMarkers); }
