/*
 * Sets up and takes down the drawing state for highlights, and picks the marker size for
 * highlighted points from per-module callbacks. The sizes are asked for at each draw, so a changed
 * setting counts at once.
 */
#include "display/HighlightDrawing.h"

#include <array>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"

namespace {

constexpr int kModuleKinds = 12;
constexpr int kMapModule = 9;
constexpr int kPointMarkerStyle = 1;
constexpr int kCurrentModuleKind = 12;

std::array<std::function<int()>, kModuleKinds> pointSizes;

bool validKind(int kind) { return kind >= 0 && kind < kModuleKinds; }

}  // namespace

// Colour and point size are not put back by the destructor, so later drawing must set its own.
dpHighlightScope::dpHighlightScope(bool enter) : entered_(enter) {
  if (!entered_) return;
  drColor selection;
  dpGetHighlightColor(&selection);
  dpSetColor(selection);
  previousMode_ = drSetDrawMode(1);
  drSetDepthWriteOff(1);
  drSetPolygonOffsetUnits(1);
}

dpHighlightScope::~dpHighlightScope() {
  if (!entered_) return;
  drSetDepthWriteOff(0);
  drSetDrawMode(previousMode_);
  drSetPolygonOffsetUnits(0);
}

void dpSetModulePointSize(int kind, std::function<int()> size) {
  if (validKind(kind)) pointSizes[kind] = std::move(size);
}

// Falls back from the kind's own source to the map's, then to the constant 3, which gives a
// highlight marker of size 6.
int dpGetModulePointSize(int kind) {
  if (validKind(kind) && pointSizes[kind]) return pointSizes[kind]();
  if (pointSizes[kMapModule]) return pointSizes[kMapModule]();
  return kSelectionPointSize;
}

void dpHighlightPoint(double x, double y, double z, bool xorFlag, int kind) {
  dpHighlightScope highlight(xorFlag);
  // Kind 12 lies outside the table, so it must be translated before the size lookup.
  if (kind == kCurrentModuleKind) kind = tnGetCurrentModule();
  drSetPointSize(2 * dpGetModulePointSize(kind));
  dpDrawPoint(x, y, z, kPointMarkerStyle);
}

void dpResetHighlightDrawing() { pointSizes = {}; }

// The line is a copy, so the caller's attributes stay as they were; width 2 gives a line of 4 and
// points of 3.
bool dpSetBackgroundHighlightLine(EDispAttLine line) {
  if (!line.IsOn()) return false;
  drColor background;
  drGetBackgroundColor(&background);
  line.SetColor(background);
  line.width += 2;
  dpSetDispAtt(line);
  drSetPointSize(line.width - 1);
  return true;
}
