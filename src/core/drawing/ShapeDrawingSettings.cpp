/*
 * Keeps one process-wide record of shape drawing values. Each setter overwrites one field of it,
 * and the getter hands out a read-only reference to the same record, so a later set shows through
 * a reference taken earlier. Values are stored as given, and setting one starts no redraw here.
 */
#include "core/drawing/ShapeDrawingSettings.h"

namespace {

// Built with the header's defaults on the first call, so even code that runs during static
// initialisation finds a complete record.
xsShapeDrawingSettingsRec& settings() {
  static xsShapeDrawingSettingsRec s;
  return s;
}

}  // namespace

const xsShapeDrawingSettingsRec& giShapeDisplaySettings() { return settings(); }

void xsSetShapePointsShown(unsigned char shown) { settings().pointsShown = shown; }
void xsSetShapePointColor(int32_t color) { settings().pointColor = color; }
void xsSetShapePointSize(double size) { settings().pointSize = size; }
void xsSetShapeLinesShown(unsigned char shown) { settings().linesShown = shown; }
void xsSetShapeLineColor(int32_t color) { settings().lineColor = color; }
void xsSetShapeLinePattern(int32_t pattern) { settings().linePattern = pattern; }
void xsSetShapeLineWidth(int32_t width) { settings().lineWidth = width; }
void xsSetShapePolygonsShown(unsigned char shown) { settings().polygonsShown = shown; }
void xsSetShapePolygonColor(int32_t color) { settings().polygonColor = color; }
void xsSetShapePolygonPattern(int32_t pattern) { settings().polygonPattern = pattern; }
void xsSetShapePolygonWidth(int32_t width) { settings().polygonWidth = width; }
void xsSetShapeSelectionColor(int32_t color) { settings().selectionColor = color; }
