#include "app/tin/TinMarkers.h"

#include <cmath>
#include <string>

#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/HighlightDrawing.h"
#include "display/ToolOverlays.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/cards/TinCenters.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/TextExtent.h"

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

// The origin (left end of the baseline) that centres the text on the point.
Point3d centredTextOrigin(const std::string& text, double x, double y) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(text, kMarkerFont, &width, &height, &depth);
  return {x - width / 2, y + height / 2, 0.0};
}

void drawTriangleOutline(const ScreenPoint& centre) {
  drSetLineAttributes(0, kMarkerLineWidth);
  drMoveTo(centre.x - 13, centre.y + 8);
  drLineRel(26, 0);
  drLineRel(-13, -22);
  drLineRel(-13, 22);
  drSetLineAttributes(0, 1);
}

// The name's centre: the centre rounded to whole pixels, moved down.
ScreenPoint labelCentre(const ScreenPoint& centre) {
  return {std::round(centre.x), std::round(centre.y) + kLabelDrop};
}

void fillLabelBox(const Point3d& origin, const ScreenPoint& label) {
  drColor background;
  drGetBackgroundColor(&background);
  drSetColor(background);
  const double left = origin.x - 2, right = 2 * label.x - origin.x + 2;
  const double below = origin.y + 2, above = origin.y - 10;
  const Point2d box[4] = {{left, below}, {right, below}, {right, above}, {left, above}};
  drPolygon(4, box);
}

drColor materialColor(const tinrec& tin) {
  const materialrec* material = mlGetMaterialById(tin.materialId);
  return material ? material->color : drColor{};
}

}  // namespace

void dpDrawTinMarker(const tinrec& tin, const drColor& color) {
  drPixelModeScope screen;
  drSetFont(kMarkerFont);
  drSetColor(color);
  drSetDepthWriteOff(1);
  drSetPolygonOffsetUnits(1);
  const ScreenPoint centre = centreOnScreen(tin);
  drawTriangleOutline(centre);
  const ScreenPoint label = labelCentre(centre);
  const Point3d origin = centredTextOrigin(tin.name, label.x, label.y);
  fillLabelBox(origin, label);
  drSetColor(color);
  drTextAtPoint(tin.name, origin, nullptr, nullptr, kMarkerFont, 0, 0);
  if (&tin == tnGetActiveTin() && tin.treeItem) drTextAtPoint("A", centredTextOrigin("A", centre.x, centre.y), nullptr, nullptr, kMarkerFont, 0, 0);
  drSetDepthWriteOff(0);
  drSetDrawMode(0);
  drSetPolygonOffsetUnits(0);
}

void dpDrawTinMarkers() {
  tnComputeTinCenters();
  for (const tinrec* tin : tnGetTins()) dpDrawTinMarker(*tin, materialColor(*tin));
}

void dpHighlightTinMarker(const tinrec& tin, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drPixelModeScope screen;
  drSetFont(kMarkerFont);
  const ScreenPoint centre = centreOnScreen(tin);
  drawTriangleOutline(centre);
  const ScreenPoint label = labelCentre(centre);
  drTextAtPoint(tin.name, centredTextOrigin(tin.name, label.x, label.y), nullptr, nullptr, kMarkerFont, 0, 0);
}

void tnInstallTinMarkers() {
  dpSetToolOverlays(kToolSelectTins, {dpDrawTinMarkers, [] {
                                        for (const tinrec* tin : seSelectedTins()) dpHighlightTinMarker(*tin, false);
                                      }});
}
