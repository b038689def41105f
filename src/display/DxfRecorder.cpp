/*
 * Turns drawing calls into DXF entities, added to the drawing given to dxBeginRecording. One
 * shared state holds the layer, colour, width, dashing and pen that those calls read. Segments
 * from dxRecMoveTo and dxRecLineTo gather in a pending polyline, written out at a gap, a layer
 * change, dxRecEndLine or dxEndRecording; other shapes go out at once. Lines and outlines pass
 * through dxiWritePolyline, and each entity through emit. While no drawing is set, calls that
 * would add entities do nothing.
 */
#include "display/DxfRecorder.h"

#include <cmath>
#include <numbers>

#include "base/geom/Tolerance.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "display/CadTextOutput.h"
#include "display/DxfDrawing.h"

namespace {

// Segments closer than this meet.
constexpr double kContinuation = 1.1920929e-7;

// Colour and width are fixed when the run starts, so changing them midway affects only the next
// run. Layer and dashing are not kept here; they are read from the recorder when the run is
// written.
struct Polyline {
  std::vector<Point3d> points;
  int colorNumber = 7;
  double width = 0.0;
};

// pen is where the next segment starts, last is where the previous one ended; they differ only
// after a move, and that difference is how dxRecLineTo finds a gap.
struct RecorderState {
  dxDrawing* drawing = nullptr;
  std::string layer = "0";
  bool dashed = false;
  drColor color;
  int colorNumber = 7;
  double width = 0.0;
  Polyline pending;
  Point3d pen, last;
  bool points = false;
};
RecorderState recorder;

void addPoint(dxGroups& groups, int code, const Point3d& p) {
  groups.emplace_back(code, dxFormatReal(p.x));
  groups.emplace_back(code + 10, dxFormatReal(p.y));
  groups.emplace_back(code + 20, dxFormatReal(p.z));
}

// Needs a drawing, which the callers check. The layer travels in the entity's own field and not as
// a group 8, so the writer puts it ahead of the colour.
void emit(const char* type, int colorNumber, dxGroups groups) {
  groups.insert(groups.begin(), {62, std::to_string(colorNumber)});
  recorder.drawing->addEntity({type, recorder.layer, std::move(groups), {}});
}

void setCurrentColor(const drColor& color) {
  recorder.color = color;
  recorder.colorNumber = dxiNearestColorNumber(color);
}

double pixelsToWorld(double pixels) {
  const double scale = std::fabs(maGetScaleX());
  // A scale of zero would divide by zero, so the pixel count is then used as it is. At 4 pixels to
  // the unit, 8 pixels give 2.
  return scale > 0.0 ? pixels / scale : pixels;
}

// Line type names compare without case, as CAD programs read them.
bool drawingHasLineType(const std::string& type) {
  // Only the table's name is upper-cased, so callers must pass the type in upper case.
  for (const dxRecord* record : recorder.drawing->tableRecords("LTYPE"))
    if (const std::string* name = dxGroupValue(record->groups, 2); name && dxUpper(*name) == type) return true;
  return false;
}

void writePending() {
  if (recorder.pending.points.size() >= 2)
    dxiWritePolyline(recorder.pending.points, false, recorder.pending.colorNumber, recorder.pending.width, false, 0.0);
  recorder.pending.points.clear();
}

bool negligible(const Point3d& a, const Point3d& b) {
  const double xy = GetXYTolerance();
  return std::fabs(b.x - a.x) <= xy && std::fabs(b.y - a.y) <= xy && std::fabs(b.z - a.z) <= gmToleranceZ;
}

void circle(const Point3d& centre, double radius, double thickness) {
  dxGroups groups;
  addPoint(groups, 10, centre);
  groups.emplace_back(40, dxFormatReal(radius));
  // Group 39 extrudes the circle along its axis, which makes a cylinder of it; a flat circle
  // leaves the group out.
  if (thickness != 0.0) groups.emplace_back(39, dxFormatReal(thickness));
  emit("CIRCLE", recorder.colorNumber, std::move(groups));
}

void outline(const std::vector<Point3d>& points) {
  dxiWritePolyline(points, false, recorder.colorNumber, recorder.width, false, 0.0);
}

// The squares, diamonds and triangles repeat their first edge so that a wide outline closes.
std::vector<Point3d> square(double x, double y, double z, double w) {
  // Here w is the whole side, while for the diamond and the triangle it is the distance from the
  // centre to a corner's level, half their full extent.
  const double h = w / 2.0;
  return {{x - h, y - h, z}, {x + h, y - h, z}, {x + h, y + h, z}, {x - h, y + h, z}, {x - h, y - h, z}, {x + h, y - h, z}};
}
std::vector<Point3d> diamond(double x, double y, double z, double w) {
  return {{x, y - w, z}, {x + w, y, z}, {x, y + w, z}, {x - w, y, z}, {x, y - w, z}, {x + w, y, z}};
}
std::vector<Point3d> triangle(double x, double y, double z, double w) {
  return {{x, y + w, z}, {x - w, y - w, z}, {x + w, y - w, z}, {x, y + w, z}, {x - w, y - w, z}};
}

// Goes through the pen, so the second stroke of a cross writes out the first, and the last one
// stays pending until a later call flushes it.
void stroke(const Point3d& from, const Point3d& to) {
  dxRecMoveTo(from.x, from.y, from.z);
  dxRecLineTo(to.x, to.y, to.z);
}

// ---------------------------------------------------------------- the table's own signatures

int beginList(const char* name, unsigned char) {
  if (!recorder.drawing) return 0;
  dxSetCADLayerByName(name ? name : "0");
  return 1;
}
void facet(int n, const Point3d* corners, const Point3d*, int colorMode, const drColor* colors, int, int) {
  // Colour mode 0 drops the colours, and the polygon takes the current one.
  dxRecPolygon(n, corners, colorMode != 0 ? colors : nullptr);
}
void valuePolygon(int n, const double* corners, const Point3d*, int colorMode, const drColor* colors, int, int) {
  dxRecPolygonList(n, corners, colorMode != 0 ? colors : nullptr);
}
void symbolAsPoint(double x, double y, double z, int, int) { dxRecPoint(x, y, z); }

constexpr dpDrawingCallbacks kRecorder{
    dxRecSetColorFromValue, dxRecSetColorIndex, dxRecSetColor, dxRecGetColor, dxRecSetLineAttributes,
    dxRecDrawLine,          beginList,          dxRecEndLine,  dxRecMoveTo,   dxRecLineTo,
    facet,                  valuePolygon,       dxRecCone,     dxRecCylinder, dxRecSymbol,
    dpDxfPoint,             dpDxfText,
};
// Differs from kRecorder only in the symbol entry, which records a plain point and drops the
// symbol's kind and size.
constexpr dpDrawingCallbacks kPointsRecorder{
    dxRecSetColorFromValue, dxRecSetColorIndex, dxRecSetColor, dxRecGetColor, dxRecSetLineAttributes,
    dxRecDrawLine,          beginList,          dxRecEndLine,  dxRecMoveTo,   dxRecLineTo,
    facet,                  valuePolygon,       dxRecCone,     dxRecCylinder, symbolAsPoint,
    dpDxfPoint,             dpDxfText,
};

}  // namespace

void dxBeginRecording(dxDrawing* drawing) {
  // The points setting comes from registration, not from a recording, so it must survive the
  // reset. A run left pending by an unfinished recording is dropped.
  const bool points = recorder.points;
  recorder = RecorderState{};
  recorder.drawing = drawing;
  recorder.points = points;
}

void dxEndRecording() {
  // Must come before the pointer is cleared, since writing needs the drawing. The drawing is not
  // owned and has to live until here.
  if (recorder.drawing) writePending();
  recorder.drawing = nullptr;
}

void dxRegisterRecorder(bool pointsSetting) {
  recorder.points = pointsSetting;
  dpRegisterCadCallbacks(&kRecorder, &kPointsRecorder, pointsSetting);
}

// A preference of 0 turns the points setting on.
void dxFollowCadPointPreference() { dxRegisterRecorder(prefsrec().images.cadPointDrawing == 0); }

const dpDrawingCallbacks& dxRecorderCallbacks() { return kRecorder; }

bool dxRecordsPoints() { return recorder.points; }

std::string dxAddCADLayer(const std::string& name) {
  if (!recorder.drawing) return {};
  // Returned as a copy, because the reference from addLayer points into the layer table, which the
  // next added layer may move.
  return recorder.drawing->addLayer(name);
}

void dxSetCADLayerByName(const std::string& name) {
  if (!recorder.drawing) return;
  // The pending polyline belongs to the layer it was drawn on.
  writePending();
  // Stores the table's spelling, not the name passed in: "Wall 1" is recorded as "Wall_1".
  recorder.layer = dxAddCADLayer(name);
}

void dxRecSetColorFromValue(double value) {
  drColor color;
  drRampColor(value, &color);
  setCurrentColor(color);
}

void dxRecSetColorIndex(int index) {
  drColor color;
  drGetStandardColor(index, &color);
  setCurrentColor(color);
}

void dxRecSetColor(const drColor* color) {
  if (color) setCurrentColor(*color);
}

void dxRecGetColor(drColor* color) {
  if (color) *color = recorder.color;
}

void dxRecSetLineAttributes(int pattern, int widthPixels) {
  if (!recorder.drawing) return;
  if (pattern == 0) recorder.dashed = false;
  // Dashing takes effect only if the drawing defines the type, since entities must not name one
  // its table lacks. Patterns other than 0 and 1 leave the setting alone.
  if (pattern == 1) recorder.dashed = drawingHasLineType("DASHED");
  recorder.width = widthPixels > 1 ? pixelsToWorld(widthPixels) : 0.0;
}

void dxRecDrawLine(const Point3d* first, const Point3d* second) {
  if (!recorder.drawing || !first || !second) return;
  // Written at once, without touching the pen or the pending run, so a run begun earlier can
  // appear after this line in the drawing.
  dxiWritePolyline({*first, *second}, false, recorder.colorNumber, recorder.width, false, 0.0);
}

void dxRecMoveTo(double x, double y, double z) { recorder.pen = {x, y, z}; }

void dxRecLineTo(double x, double y, double z) {
  if (!recorder.drawing) return;
  const Point3d to{x, y, z};
  Polyline& pending = recorder.pending;
  const Point3d &pen = recorder.pen, &last = recorder.last;
  // A move to the point where the last segment ended does not break the run.
  const bool continues = !pending.points.empty() && std::fabs(pen.x - last.x) <= kContinuation &&
                         std::fabs(pen.y - last.y) <= kContinuation && std::fabs(pen.z - last.z) <= kContinuation;
  if (continues) {
    pending.points.push_back(to);
  } else {
    const bool hadPending = !pending.points.empty();
    writePending();
    // Steps within the tolerance start no run. With a tolerance of 0.5 and the pen at 0, a line to
    // 0.3 is skipped and the pen stays; a line to 0.6 then gives the segment 0 to 0.6, so small
    // steps add up instead of vanishing.
    if (!negligible(pen, to)) {
      pending = {{pen, to}, recorder.colorNumber, recorder.width};
    } else if (!hadPending) {
      return;  // the pen and the last point stay
    }
  }
  recorder.pen = recorder.last = to;
}

void dxRecEndLine() {
  if (!recorder.drawing) return;
  writePending();
  recorder.pen = recorder.last = {};
}

// Takes triangles and quadrilaterals only and ignores other counts. Of the colours just the first
// is used.
void dxRecPolygon(int n, const Point3d* corners, const drColor* colors) {
  if (!recorder.drawing || !corners || (n != 3 && n != 4)) return;
  std::vector<Point3d> points(corners, corners + n);
  if (n == 3) points.push_back(corners[0]);
  dxiWritePolyline(points, true, colors ? dxiNearestColorNumber(colors[0]) : recorder.colorNumber, 0.0, false, 0.0);
}

void dxRecPolygonList(int n, const double* corners, const drColor* colors) {
  if (!corners || n <= 0) return;
  std::vector<Point3d> points;
  // Corners come as four numbers each; the fourth is skipped.
  for (int i = 0; i < n; ++i) points.push_back({corners[4 * i], corners[4 * i + 1], corners[4 * i + 2]});
  dxRecPolygon(n, points.data(), colors);
}

void dxRecCylinder(Point3d a, Point3d b, int, double radius, int) {
  if (!recorder.drawing) return;
  // The height is the difference in z alone: ends at z 2 and 5 give a thickness of 3, and a lower
  // second end gives a negative one.
  circle(a, radius, b.z - a.z);
}

void dxRecCone(Point3d a, Point3d b, int, double radius, int) {
  if (!recorder.drawing) return;
  // Drawn as a line whose width falls from radius at a to 0 at b.
  dxiWritePolyline({a, b}, false, recorder.colorNumber, 0.0, true, radius);
}

void dxRecSymbol(double x, double y, double z, int kind, int sizePixels) { dxiRecordSymbol(x, y, z, kind, sizePixels); }

void dxRecPoint(double x, double y, double z) { dxRecPointColor(x, y, z, recorder.color); }

void dxRecPointColor(double x, double y, double z, const drColor& color) {
  if (!recorder.drawing) return;
  dxGroups groups;
  addPoint(groups, 10, {x, y, z});
  emit("POINT", dxiNearestColorNumber(color), std::move(groups));
}

void dxRecText(double x, double y, double z, const std::string& text, FontHandle, const drColor& color, double height,
               double rotation) {
  if (!recorder.drawing) return;
  dxGroups groups;
  // A text names its line type; a drawing read without that type keeps the layer's, as a
  // reference to a type the table lacks would make the file unreadable.
  if (drawingHasLineType("CONTINUOUS")) groups.emplace_back(6, "CONTINUOUS");
  addPoint(groups, 10, {x, y, z});
  groups.emplace_back(40, dxFormatReal(height));
  // The limit counts bytes, not characters.
  groups.emplace_back(1, text.substr(0, kCadTextLimit));
  // DXF holds the rotation in degrees.
  groups.emplace_back(50, dxFormatReal(rotation * 180.0 / std::numbers::pi));
  emit("TEXT", dxiNearestColorNumber(color), std::move(groups));
}

// The cases that set a width leave it in the recorder for the lines that follow. A kind not listed
// draws nothing.
void dxiRecordSymbol(double x, double y, double z, int kind, int sizePixels) {
  if (!recorder.drawing) return;
  double s = 0.0;
  // A size set for CAD symbols comes first; the pixel size is used only when there is none.
  if (!GetCadSymbolSize(&s)) s = pixelsToWorld(sizePixels);
  const double h = 0.7 * s;
  const auto solidThin = [] {
    recorder.width = 0.0;
    recorder.dashed = false;
  };
  switch (kind) {
    case 0: circle({x, y, z}, 0.8 * s, 0.0); break;
    case 5: circle({x, y, z}, s, 0.0); break;
    // The wide outline fills the shape. With s = 1 the path runs 0.375 from the centre and the
    // width is 1.125, so each side covers 0.5625 inward, past the centre. The diamond and triangle
    // below work the same way.
    case 1: recorder.width = 1.5 * 0.75 * s; outline(square(x, y, z, 0.75 * s)); break;
    case 2: recorder.width = 1.5 * 0.65 * s; outline(diamond(x, y, z, 0.65 * s)); break;
    case 3: recorder.width = 1.5 * 0.55 * s; outline(triangle(x, y, z, 0.55 * s)); break;
    case 4:
      recorder.width = h / 4.0;
      stroke({x, y - h, z}, {x, y + h, z});
      stroke({x - h, y, z}, {x + h, y, z});
      break;
    case 6: solidThin(); outline(square(x, y, z, 2.0 * s)); break;
    case 7: solidThin(); outline(diamond(x, y, z, s)); break;
    case 8: solidThin(); outline(triangle(x, y, z, s)); break;
    case 9:
      recorder.width = h / 4.0;
      stroke({x - h, y - h, z}, {x + h, y + h, z});
      stroke({x + h, y - h, z}, {x - h, y + h, z});
      break;
    case 10: {
      recorder.width = s / 2.35;
      circle({x, y, z}, s, 0.0);
      // Two right triangles in opposite quadrants, filled by the wide outline; each repeats its
      // first edge like the shapes above.
      const double a = 0.2 * s, b = 0.5429 * s;
      outline({{x + a, y + a, z}, {x + b, y + a, z}, {x + a, y + b, z}, {x + a, y + a, z}, {x + b, y + a, z}});
      outline({{x - a, y - a, z}, {x - b, y - a, z}, {x - a, y - b, z}, {x - a, y - a, z}, {x - b, y - a, z}});
      break;
    }
    default: break;
  }
}

int dxiNearestColorNumber(const drColor& color) {
  const int r = color.red, g = color.green, b = color.blue;
  // Black maps to 7 rather than to a dark grey. Leaving here also keeps high above 0 for the
  // division below.
  if (r == 0 && g == 0 && b == 0) return 7;
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  const double v = high / 255.0;
  // Greys have no hue, and delta would be 0 below. A grey of 128 gives v = 0.502 and so 252.
  if (high == low) {
    if (v < 0.245) return 250;
    if (v < 0.415) return 251;
    if (v < 0.585) return 252;
    if (v < 0.755) return 253;
    if (v < 0.92) return 254;
    return 255;
  }
  const double delta = high - low, s = delta / high;
  double hue = high == r ? 60.0 * (g - b) / delta : high == g ? 60.0 * (2.0 + (b - r) / delta) : 60.0 * (4.0 + (r - g) / delta);
  if (hue < 0.0) hue += 360.0;
  // Sectors are 15 degrees wide and centred on their hue, hence the 7.5. A hue of 355 gives sector
  // 24, which wraps to 0, the same red.
  int sector = static_cast<int>((hue + 7.5) / 15.0);
  if (sector == 24) sector = 0;
  // Darker colours take a higher even offset, and pale ones add 1. For (128, 64, 64) hue is 0, v
  // is 0.502 and s is 0.5, so the result is 10 + 0 + 4 + 1 = 15.
  int offset = v < 0.3 ? 8 : v < 0.5 ? 6 : v < 0.7 ? 4 : v < 0.88 ? 2 : 0;
  if (s < 0.66) offset += 1;
  return 10 + 10 * sector + offset;
}

void dxiWritePolyline(const std::vector<Point3d>& points, bool closed, int colorNumber, double width, bool taper,
                      double taperWidth) {
  if (!recorder.drawing) return;
  // In DXF, flag 8 marks a 3D polyline and 1 a closed one, so 70 holds 8 or 9; the vertices carry
  // the matching 32.
  dxGroups head{{66, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {70, std::to_string(8 | (closed ? 1 : 0))}};
  if (recorder.dashed) head.insert(head.begin(), {6, "DASHED"});
  emit("POLYLINE", colorNumber, std::move(head));
  // Every vertex gets the same pair of widths, so a taper suits a line of two points; with more,
  // each segment would taper anew.
  const std::string start = dxFormatReal(taper ? taperWidth : width), end = dxFormatReal(taper ? 0.0 : width);
  for (const Point3d& p : points) {
    dxGroups vertex;
    addPoint(vertex, 10, p);
    vertex.emplace_back(40, start);
    vertex.emplace_back(41, end);
    vertex.emplace_back(70, "32");
    emit("VERTEX", colorNumber, std::move(vertex));
  }
  // Ends the vertex list opened by group 66. Head, vertices and SEQEND must stay adjacent in the
  // entity list, so nothing may be added in between.
  emit("SEQEND", colorNumber, {});
}
