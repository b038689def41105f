/*
 * Routes drawing calls through one installed table of function pointers, so the same drawing code
 * can reach the window or a recorder. Small adapters fit the window layer's functions to the
 * table's signatures. One state object holds the installed table, the registered CAD tables and
 * the legend settings, and a table stays installed until another call replaces it.
 * dpSetDrawingTarget can switch to CAD only after dpRegisterCadCallbacks has supplied a table. The
 * remaining helpers apply attributes, choose contrast colours and scale values.
 */
#include "core/drawing/DrawCallbacks.h"

#include <algorithm>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/Textures.h"

namespace {

// Limit on the HSV value, about 0.275 on a scale of 0 to 1.
constexpr double kDarkValue = 70.0 / 255.0;

// ---------------------------------------------------------------- window-layer routines

void layerSetColorByFraction(double fraction) { drSetRampColor(fraction); }
void layerSetColorIndex(int number) { drSetColorIndex(number); }
void layerSetColor(const drColor* color) { drSetColor(*color); }
void layerGetColor(drColor* color) { drGetColor(color); }
void layerSetLineAttributes(int pattern, int width) { drSetLineAttributes(pattern, width); }
void layerMoveTo(double x, double y, double z) { drMoveTo3D(x, y, z); }
void layerDrawTo(double x, double y, double z) { drLine3D({x, y, z}); }

void layerLine(const Point3d* first, const Point3d* second) {
  drMoveTo3D(first->x, first->y, first->z);
  drLine3D(*second);
}

int layerBeginDisplayList(const char* name, unsigned char flag) { return drBeginDisplayList(name, flag); }
void layerEndDisplayList() { drEndDisplayList(); }

void layerFacet(int n, const Point3d* corners, const Point3d* normals, int colorMode, const drColor* colors,
                int useNormals, int fill) {
  drPolygon3D(n, corners, normals, colorMode, colors, useNormals, fill);
}

// Values shade the face through the colour texture.
void layerValuePolygon(int n, const double* corners, const Point3d* normals, int colorMode, const drColor* colors,
                       int, int fill) {
  // Corners arrive as a flat array of four doubles each, so corner 2 is read from elements 8 to
  // 11. The max keeps a negative count from turning into a huge size_t; the vector is then empty
  // and the loop does not run.
  std::vector<drValuedPoint> points(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i)
    points[static_cast<size_t>(i)] = {corners[4 * i], corners[4 * i + 1], corners[4 * i + 2], corners[4 * i + 3]};
  drPolygon3DSmooth(n, points.data(), normals, colorMode, colors, fill);
}

void layerCone(Point3d first, Point3d second, int style, double radius, int facets) {
  drConeBetweenPoints(first, second, style, radius, facets);
}

void layerCylinder(Point3d first, Point3d second, int style, double radius, int facets) {
  drCylinderBetweenPoints(first, second, style, radius, facets);
}

void layerSymbol(double x, double y, double z, int id, int size) { drLayerFontGlyph3D(x, y, z, id, size); }
void layerPoint(double x, double y, double z, int marker) { drPoint3DXYZ(x, y, z, marker); }

void layerText(const char* text, const Point3d* point, const drColor* fill, const double* angle, FontHandle font,
               int dx, int dy) {
  drTextAtPoint(text, *point, fill, angle, font, dx, dy);
}

// Filled by position, so the order must match the struct's fields exactly. Entries with the same
// signature, such as moveTo and drawTo or cone and cylinder, would still compile if swapped.
constexpr dpDrawingCallbacks kWindowLayer{
    layerSetColorByFraction, layerSetColorIndex, layerSetColor,        layerGetColor,      layerSetLineAttributes,
    layerLine,               layerBeginDisplayList, layerEndDisplayList, layerMoveTo,       layerDrawTo,
    layerFacet,              layerValuePolygon,  layerCone,            layerCylinder,      layerSymbol,
    layerPoint,              layerText,
};

// ---------------------------------------------------------------- state

struct CallbackState {
  // Kept non-null by the functions that change it, so table() can dereference it without a test.
  const dpDrawingCallbacks* table = &kWindowLayer;
  const dpDrawingCallbacks* cad = nullptr;
  const dpDrawingCallbacks* cadPointsAsSymbols = nullptr;
  bool cadPoints = false;
  unsigned char contourLegend = 0;
  unsigned char vectorLegend = 0;
  unsigned char isoLegend = 0;
  int logScale = 0;
};
CallbackState state;

const dpDrawingCallbacks& table() { return *state.table; }

}  // namespace

const dpDrawingCallbacks& dpWindowLayerCallbacks() { return kWindowLayer; }

// Keeps the pointer, not a copy, so a caller's table must live as long as it is installed. Its
// entries must be filled in, because the dp calls use them without a null test.
void dpSetDrawingCallbacks(const dpDrawingCallbacks* callbacks) { state.table = callbacks ? callbacks : &kWindowLayer; }
const dpDrawingCallbacks& dpGetDrawingCallbacks() { return table(); }

// Only remembers the tables; the installed one does not change until dpSetDrawingTarget(true). The
// pointers are kept, so the tables must outlive their registration.
void dpRegisterCadCallbacks(const dpDrawingCallbacks* callbacks, const dpDrawingCallbacks* pointsAsSymbols,
                            bool pointsSetting) {
  state.cad = callbacks;
  state.cadPointsAsSymbols = pointsAsSymbols;
  state.cadPoints = pointsSetting;
}

bool dpSetDrawingTarget(bool toCad) {
  // With no CAD table registered, a request for CAD falls back to the window and returns false.
  // That is also the answer for a recorder installed with the points setting off, so
  // dpIsDrawingToCad is what tells the two apart.
  if (!toCad || !state.cad) {
    state.table = &kWindowLayer;
    return false;
  }
  // The points table is used only when the setting is on and that table was given. With the
  // setting on and no such table, the ordinary recorder is installed and the result is still true.
  state.table = state.cadPoints && state.cadPointsAsSymbols ? state.cadPointsAsSymbols : state.cad;
  return state.cadPoints;
}

bool dpIsDrawingToCad() {
  // Compares addresses, so a registered table installed through dpSetDrawingCallbacks counts too.
  // The comparison uses the latest registration: after new tables are registered, an older
  // recorder still installed is no longer recognised.
  return state.cad && (state.table == state.cad || state.table == state.cadPointsAsSymbols);
}

void dpSetColorByFraction(double fraction) { table().setColorByFraction(fraction); }
void dpSetColorIndex(int number) { table().setColorIndex(number); }
void dpSetColor(const drColor& color) { table().setColor(&color); }
void dpGetColor(drColor* color) { table().getColor(color); }
void dpSetLineStyle(int pattern, int width) { table().setLineAttributes(pattern, width); }
int dpBeginDisplayList(const std::string& name, unsigned char flag) { return table().beginDisplayList(name.c_str(), flag); }
void dpEndDisplayList() { table().endDisplayList(); }
void dpMoveTo(double x, double y, double z) { table().moveTo(x, y, z); }
void dpDrawTo(double x, double y, double z) { table().drawTo(x, y, z); }

// Goes through moveTo and drawTo, not the table's line entry, so a recording table sees two calls
// for one segment.
void dpDrawLine(const Point3d& first, const Point3d& second) {
  table().moveTo(first.x, first.y, first.z);
  table().drawTo(second.x, second.y, second.z);
}

void dpDrawFacet(int n, const Point3d* corners, const Point3d* normals, int colorMode, const drColor* colors,
                 int useNormals, int fill) {
  table().facet(n, corners, normals, colorMode, colors, useNormals, fill);
}

void dpDrawPolygon(int n, const double* corners, const Point3d* normals, int colorMode, const drColor* colors,
                   int useNormals, int fill) {
  table().valuePolygon(n, corners, normals, colorMode, colors, useNormals, fill);
}

void dpDrawCylinder(const Point3d& first, const Point3d& second, int style, double radius, int facets) {
  table().cylinder(first, second, style, radius, facets);
}

void dpDrawSymbol(double x, double y, double z, int id, int size) { table().symbol(x, y, z, id, size); }
void dpDrawScreenSymbol(double x, double y, int kind, int size) { table().symbol(x, y, 0.0, kind, size); }
void dpDrawPoint(double x, double y, double z, int marker) { table().point(x, y, z, marker); }

void dpDrawTextRotated(const std::string& text, const Point3d& point, const drColor* fill, const double* angle,
                       FontHandle font, int dx, int dy) {
  table().text(text.c_str(), &point, fill, angle, font, dx, dy);
}

void dpDrawText3D(const std::string& text, const Point3d& point, FontHandle font, int dx, int dy) {
  // Decided by the table's address: a copy of the window layer's table would take the text entry
  // below. The font argument is used only on that second path.
  if (state.table == &kWindowLayer) {
    drText3D(text, point, dx, dy);
    return;
  }
  // The offset's sign is turned to match the text entry: a label 5 pixels up, dy 5, is passed as
  // -5.
  table().text(text.c_str(), &point, nullptr, nullptr, font, dx, -dy);
}

// Draws whatever the on flag says, so the caller must test IsOn first. The symbol's colour stays
// current afterwards.
void dpDrawAttSymbol(double x, double y, double z, const EDispAttSymbol& att) {
  const drColor color = att.GetColor();
  table().setColor(&color);
  table().symbol(x, y, z, att.id, att.size);
}

void dpDrawAttSymbol(double x, double y, const EDispAttSymbol& att) { dpDrawAttSymbol(x, y, 0.0, att); }


// The casts rely on GetKind matching the object's real class, so a new class needs a kind of its
// own. Colour and line style go through the installed table, while fill pattern and point size go
// straight to the window layer. Font, fill and river kinds get only the colour and the fill
// pattern reset.
void dpSetDispAtt(const EDispAtt& att) {
  dpSetColor(att.GetColor());
  drSetFillPattern(0);
  switch (att.GetKind()) {
    case kAttPoint:
      drSetPointSize(static_cast<const EDispAttPoint&>(att).radius);
      break;
    case kAttLine: {
      const auto& line = static_cast<const EDispAttLine&>(att);
      dpSetLineStyle(line.style, line.width);
      break;
    }
    case kAttSymbol:
      dpSetLineStyle(0, 2);
      break;
    default:
      break;
  }
}

// HSV value is the largest of red, green and blue, not perceived brightness, so a pure blue counts
// as light.
bool dpIsLightColor(const drColor& color) {
  double h, s, v;
  drRGBToHSV(color, &h, &s, &v);
  return v >= kDarkValue;
}

bool dpSetContrastColor(const drColor& color, bool active) {
  if (active && !dpIsLightColor(color)) {
    dpSetColorIndex(0);
    return false;
  }
  dpSetColorIndex(1);
  return true;
}

// From 10 to 20, a value of 12.5 gives 0.25 and 25 is cut to 1. A reversed range works too: from
// 20 to 10, 12.5 gives 0.75. The equality test avoids a division by zero when a data set has a
// single value.
double dpValueFraction(double minimum, double maximum, float value) {
  if (maximum == minimum) return 0.0;
  return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

void dpClearWindow() { drClearCurrentWindow(); }

void dpGetHighlightColor(drColor* color) { *color = {229, 229, 229, 0}; }

void dpSetContourLegendFlag(unsigned char on) { state.contourLegend = on; }
unsigned char dpGetContourLegendFlag() { return state.contourLegend; }
void dpSetVectorLegendFlag(unsigned char on) { state.vectorLegend = on; }
unsigned char dpGetVectorLegendFlag() { return state.vectorLegend; }
void dpSetIsoLegendFlag(unsigned char on) { state.isoLegend = on; }
unsigned char dpGetIsoLegendFlag() { return state.isoLegend; }
void dpSetLegendLogScale(int value) { state.logScale = value; }
int dpGetLegendLogScale() { return state.logScale; }

// The logarithmic scale setting is kept; only dpSetLegendLogScale and dpResetDrawCallbacks change
// it.
void dpClearLegendFlags() {
  state.contourLegend = state.vectorLegend = state.isoLegend = 0;
}

// Also forgets the registered CAD tables and the points setting, so the recorder must be
// registered again before dpSetDrawingTarget(true) can install it.
void dpResetDrawCallbacks() { state = CallbackState{}; }
