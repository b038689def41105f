/*
 * Draws the legend row by row, lowering y as it goes: first a gap, then one box and name per
 * material, then the title and its height. The caller's x is only read, while y carries the
 * position to whatever is drawn next. Widths follow the horizontal output scale and heights the
 * vertical one.
 */
#include "data/materials/MaterialLegend.h"

#include <cmath>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"
#include "wingui/draw/Textures.h"

namespace {
// Screen pixel sizes, scaled by the output scale when printing or exporting.
constexpr double kTopGap = 15, kBoxWidth = 24, kBoxHeight = 20, kTextGap = 5, kBoxAboveText = 4;

// Rounds to the nearest pixel, halves away from zero: the gap of 15 at scale 1.5 is 22.5 and
// becomes 23.
int scaled(double pixels, double scale) { return static_cast<int>(std::round(pixels * scale)); }

void drawColorBox(const materialrec& m, int left, int bottom, int width, int height) {
  dpSetColor(m.color);
  if (m.pattern > 0) drDrawBitmap(m.pattern, m.color, mlGetMaterialPatternScale());
  drFillRectangle(left, bottom, width, height);
  drClosePrimitive();
  // The texture has to end before the frame, which is drawn as a plain line in the contrast
  // colour.
  if (m.pattern > 0) drEndTexture2D();
  dpSetColorIndex(dpGetLegendContrastColor());
  dpSetLineStyle(0, 1);
  drFrameRectangle(left, bottom, width, height);
  drClosePrimitive();
}
}  // namespace

void mlDrawMaterialLegend(int& x, int& y) {
  if (mlGetNumMaterials() == 0) return;
  const double sx = drGetOutputScaleX(), sy = drGetOutputScaleY();
  const int boxWidth = scaled(kBoxWidth, sx), boxHeight = scaled(kBoxHeight, sy);
  const int textColumn = x + boxWidth + scaled(kTextGap, sx);
  drColor background;
  drGetBackgroundColor(&background);

  y -= scaled(kTopGap, sy);
  // Walked backwards so that material 0 is the row next to the title. With two materials, scale 1
  // and y = 400 on entry, material 1 is drawn at 385, material 0 at 365 and the title at 345.
  for (int i = mlGetNumMaterials() - 1; i >= 0; --i) {
    const materialrec& m = *mlGetMaterialByIndex(i);
    drawColorBox(m, x, y + scaled(kBoxAboveText, sy) - boxHeight, boxWidth, boxHeight);
    dpDrawTextRotated(m.name, {double(textColumn), double(y), 0.0}, &background, nullptr, 0, 0, 0);
    y -= boxHeight;
  }
  const std::string title = "Materials";
  dpDrawTextRotated(title, {double(x), double(y), 0.0}, &background, nullptr, 0, 0, 0);
  int width = 0, height = 0, depth = 0;
  drGetTextSize(title, 0, &width, &height, &depth);
  y -= height;
}
