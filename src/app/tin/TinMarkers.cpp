/*
 * Draws, erases and highlights a mark at the centroid of each TIN, with screen positions worked
 * out afresh from the current view on every call. Drawing and highlighting share one outline and
 * one label offset, and erasing is the same drawing in the background colour. Only
 * dpDrawTinMarkers refreshes the stored centroids; the erase and highlight paths reuse them, so a
 * draw has to come before either.
 */
#include "app/tin/TinMarkers.h"

#include <cmath>
#include <string>
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/HighlightDrawing.h"
#include "display/ObjectMarkers.h"
#include "display/ToolOverlays.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/cards/TinCentroids.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"

namespace {

constexpr FontHandle kMarkerFont = 2;
constexpr int kLabelDrop = 19;  // pixels from the centre down to the name's centre
constexpr int kMarkerLineWidth = 3;

struct ScreenPoint {
  double x, y;
};

ScreenPoint centreOnScreen(const tinrec& tin) {
  ScreenPoint p{};
  maWorldToScreen(tin.centroid, &p.x, &p.y);
  return p;
}

// The relative moves add up to zero, so the outline closes on its start. For a centre of (100,
// 100) it runs (87, 108), (113, 108), (100, 86) and back to (87, 108). The line width is put back
// to 1 for whatever is drawn next.
void drawTriangleOutline(const ScreenPoint& centre) {
  drSetLineAttributes(0, kMarkerLineWidth);
  drMoveTo(centre.x - 13, centre.y + 8);
  drLineRel(26, 0);
  drLineRel(-13, -22);
  drLineRel(-13, 22);
  drSetLineAttributes(0, 1);
}

// An id without a material falls back to a default colour, so the TIN still gets its marker.
drColor materialColor(const tinrec& tin) {
  const materialrec* material = mlGetMaterialById(tin.materialId);
  return material ? material->color : drColor{};
}

}  // namespace

void dpDrawTinMarker(const tinrec& tin, const drColor& color) {
  dpMarkerDrawingScope marker(color);
  const ScreenPoint centre = centreOnScreen(tin);
  drawTriangleOutline(centre);
  dpDrawMarkerName(tin.name, centre.x, centre.y, kLabelDrop, color);
  if (&tin == tnGetActiveTin() && tin.treeItem) dpDrawCentredLetter("A", centre.x, centre.y);
}

void dpDrawTinMarkers() {
  dpComputeTinCentroids();
  for (const tinrec* tin : tnGetTins()) dpDrawTinMarker(*tin, materialColor(*tin));
}

// Covers the old marks only while the view, the centroids and the active TIN are as they were at
// the draw.
void dpEraseTinMarkers() {
  dpDrawInBackground([](const drColor& background) {
    for (const tinrec* tin : tnGetTins()) dpDrawTinMarker(*tin, background);
  });
}

void dpHighlightTinMarker(const tinrec& tin, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drPixelModeScope screen;
  drSetFont(kMarkerFont);
  const ScreenPoint centre = centreOnScreen(tin);
  drawTriangleOutline(centre);
  dpDrawMarkerNameOnly(tin.name, centre.x, centre.y, kLabelDrop);
}

void tnInstallTinMarkers() {
  dpSetToolOverlays(kToolSelectTinsId, {dpDrawTinMarkers,
                                      [] {
                                        for (const tinrec* tin : seSelectedTins()) dpHighlightTinMarker(*tin, false);
                                      },
                                      dpEraseTinMarkers});
}
