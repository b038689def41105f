#pragma once
// The GIS shape display settings: the values with which the GIS layers draw their shapes (points,
// lines, polygon outlines and selected shapes). The GIS display options push them here before the
// first drawing; the shape drawing reads them. Colours are packed red | green << 8 | blue << 16.
#include <cstdint>

struct xsShapeDrawingSettingsRec {
  unsigned char pointsShown = 1;
  int32_t pointColor = 0;
  double pointSize = 3.0;
  unsigned char linesShown = 1;
  int32_t lineColor = 0;
  int32_t linePattern = 0;
  int32_t lineWidth = 2;
  unsigned char polygonsShown = 1;
  int32_t polygonColor = 0;
  int32_t polygonPattern = 0;
  int32_t polygonWidth = 2;
  int32_t selectionColor = 0xFF0000;  // blue
};

const xsShapeDrawingSettingsRec& giShapeDisplaySettings();

void xsSetShapePointsShown(unsigned char shown);
void xsSetShapePointColor(int32_t color);
void xsSetShapePointSize(double size);
void xsSetShapeLinesShown(unsigned char shown);
void xsSetShapeLineColor(int32_t color);
void xsSetShapeLinePattern(int32_t pattern);
void xsSetShapeLineWidth(int32_t width);
void xsSetShapePolygonsShown(unsigned char shown);
void xsSetShapePolygonColor(int32_t color);
void xsSetShapePolygonPattern(int32_t pattern);
void xsSetShapePolygonWidth(int32_t width);
void xsSetShapeSelectionColor(int32_t color);
