#include "display/DxfRecorder.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "display/CadTextOutput.h"
#include "display/DxfDrawing.h"
#include "wingui/draw/DrawState.h"

namespace {

struct RecorderState {
  dxDrawing* drawing = nullptr;
  std::string layer = "0";
  drColor color;
  std::vector<Point3d> polyline;
  bool points = false;
};
RecorderState recorder;

// The AutoCAD colour numbers that stand for the program's colours: the nearest of these wins.
struct AciColor {
  int number;
  int red, green, blue;
};
constexpr std::array<AciColor, 9> kAciColors{{{1, 255, 0, 0},
                                              {2, 255, 255, 0},
                                              {3, 0, 255, 0},
                                              {4, 0, 255, 255},
                                              {5, 0, 0, 255},
                                              {6, 255, 0, 255},
                                              {7, 255, 255, 255},
                                              {8, 128, 128, 128},
                                              {9, 192, 192, 192}}};

int aciNumber(const drColor& c) {
  int best = 7;
  long bestDistance = -1;
  for (const AciColor& aci : kAciColors) {
    const long dr = c.red - aci.red, dg = c.green - aci.green, db = c.blue - aci.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = aci.number;
    }
  }
  return best;
}

using Groups = std::vector<std::pair<int, std::string>>;

void addPoint(Groups& groups, int code, const Point3d& p) {
  groups.emplace_back(code, dxFormatReal(p.x));
  groups.emplace_back(code + 10, dxFormatReal(p.y));
  groups.emplace_back(code + 20, dxFormatReal(p.z));
}

void emit(const char* type, Groups groups) {
  groups.insert(groups.begin(), {62, std::to_string(aciNumber(recorder.color))});
  recorder.drawing->addEntity({type, recorder.layer, std::move(groups), {}});
}

void emitLine(const Point3d& a, const Point3d& b) {
  Groups groups;
  addPoint(groups, 10, a);
  addPoint(groups, 11, b);
  emit("LINE", std::move(groups));
}

void flushPolyline() {
  std::vector<Point3d> points;
  points.swap(recorder.polyline);
  if (!recorder.drawing || points.size() < 2) return;
  if (points.size() == 2) {
    emitLine(points[0], points[1]);
    return;
  }
  emit("POLYLINE", {{66, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {70, "8"}});
  for (const Point3d& p : points) {
    Groups vertex;
    addPoint(vertex, 10, p);
    vertex.emplace_back(70, "32");
    emit("VERTEX", std::move(vertex));
  }
  emit("SEQEND", {});
}

// The window layer's point size in world units of the current view.
double pointSizeInWorld() {
  const double scale = std::fabs(maGetScaleX());
  return scale > 0.0 ? drGetPointSize() / scale : drGetPointSize();
}

void recordFacet(int n, const Point3d* corners) {
  if (!recorder.drawing || n < 3 || n > 4) return;
  Groups groups;
  for (int i = 0; i < 4; ++i) addPoint(groups, 10 + i, corners[std::min(i, n - 1)]);
  emit("3DFACE", std::move(groups));
}

// ---------------------------------------------------------------- the table

void setColorByFraction(double fraction) { drRampColor(fraction, &recorder.color); }

void setColorIndex(int number) { drGetStandardColor(number, &recorder.color); }
void setColor(const drColor* color) { recorder.color = *color; }
void getColor(drColor* color) { *color = recorder.color; }
void setLineAttributes(int, int) {}

void line(const Point3d* first, const Point3d* second) {
  if (!recorder.drawing) return;
  flushPolyline();
  emitLine(*first, *second);
}

int beginList(const char* name, unsigned char) {
  if (!recorder.drawing) return 0;
  flushPolyline();
  recorder.layer = recorder.drawing->addLayer(name);
  return 1;
}

void endList() { flushPolyline(); }

void moveTo(double x, double y, double z) {
  flushPolyline();
  recorder.polyline.push_back({x, y, z});
}

void drawTo(double x, double y, double z) {
  if (!recorder.drawing) return;
  if (recorder.polyline.empty()) recorder.polyline.push_back({x, y, z});
  recorder.polyline.push_back({x, y, z});
}

void facet(int n, const Point3d* corners, const Point3d*, int, const drColor*, int, int) {
  flushPolyline();
  recordFacet(n, corners);
}

void valuePolygon(int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
  flushPolyline();
  std::vector<Point3d> points;
  for (int i = 0; i < n; ++i) points.push_back({corners[4 * i], corners[4 * i + 1], corners[4 * i + 2]});
  recordFacet(n, points.data());
}

// Cones and cylinders are recorded by their axis.
void solidOfRevolution(Point3d first, Point3d second, int, double, int) {
  if (!recorder.drawing) return;
  flushPolyline();
  emitLine(first, second);
}

// A symbol is recorded as a marker: a point with the points setting, else a circle.
void symbol(double x, double y, double z, int, int) { dxRecordPoint(x, y, z, 0); }

void text(const char* text, const Point3d* point, const drColor* fill, const double* angle, FontHandle font,
          int dx, int dy) {
  dpDxfText(text, point, fill, angle, font, dx, dy);
}

constexpr dpDrawingCallbacks kRecorder{
    setColorByFraction, setColorIndex, setColor,     getColor,          setLineAttributes, line,
    beginList,          endList,       moveTo,       drawTo,            facet,             valuePolygon,
    solidOfRevolution,  solidOfRevolution, symbol,   dpDxfPoint,        text,
};

}  // namespace

void dxBeginRecording(dxDrawing* drawing) {
  recorder.drawing = drawing;
  recorder.layer = "0";
  recorder.polyline.clear();
}

void dxEndRecording() {
  flushPolyline();
  recorder.drawing = nullptr;
}

void dxRegisterRecorder(bool pointsSetting) {
  recorder.points = pointsSetting;
  // The recorder's symbol routine honours the points setting itself, so one table serves both.
  dpRegisterCadCallbacks(&kRecorder, nullptr, pointsSetting);
}

const dpDrawingCallbacks& dxRecorderCallbacks() { return kRecorder; }

void dxRecordText(const std::string& text, const Point3d& anchor, double height, double angle) {
  if (!recorder.drawing) return;
  flushPolyline();
  Groups groups;
  addPoint(groups, 10, anchor);
  groups.emplace_back(40, dxFormatReal(height));
  groups.emplace_back(1, text);
  groups.emplace_back(50, dxFormatReal(angle));
  groups.emplace_back(6, "CONTINUOUS");
  emit("TEXT", std::move(groups));
}

void dxRecordPoint(double x, double y, double z, int marker) {
  if (!recorder.drawing) return;
  flushPolyline();
  const Point3d p{x, y, z};
  if (recorder.points) {
    Groups groups;
    addPoint(groups, 10, p);
    emit("POINT", std::move(groups));
    return;
  }
  const double half = pointSizeInWorld() / 2.0;
  Groups groups;
  if (marker == 1) {
    addPoint(groups, 10, {x - half, y - half, z});
    addPoint(groups, 11, {x + half, y - half, z});
    addPoint(groups, 12, {x - half, y + half, z});
    addPoint(groups, 13, {x + half, y + half, z});
    emit("SOLID", std::move(groups));
    return;
  }
  addPoint(groups, 10, p);
  groups.emplace_back(40, dxFormatReal(half));
  emit("CIRCLE", std::move(groups));
}
