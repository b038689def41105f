/*
 * Dispatches each entity record on its type string and appends its transformed points to one
 * growing list; the points a line or curve added become one arc when a coverage is set. walkLayer
 * feeds in the model-space entities with an identity transform. An INSERT goes through
 * convertInsert and dxiExpandBlock and back into dxiConvertEntity with a combined transform, so
 * blocks nest by recursion. The dxConversion passed along carries the coverage, the nesting depth
 * and the counts of skipped entities, which the report functions turn into text.
 */
#include "io/datafiles/cad/CadEntityConversion.h"

#include <cmath>
#include <map>
#include <numbers>

#include "base/Messages.h"
#include "base/geom/Angles.h"
#include "base/geom/Transforms.h"
#include "display/DxfStrokes.h"
#include "map/edit/ArcCreation.h"
#include "map/features/FeatureAllocation.h"

namespace {

// Angle in radians between neighbouring curve points, whatever the radius: a full circle gets 629
// points, at 0, 0.01 and so on to 6.28.
constexpr double kStep = 0.01;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kTiny = 1e-6;
constexpr unsigned char kCadPointKind = 112;

const std::map<std::string, dxUnconverted>& skippedKinds() {
  using enum dxUnconverted;
  static const std::map<std::string, dxUnconverted> kinds{
      {"ATTDEF", Attdef},       {"ATTRIB", Attrib},     {"TRACE", Trace},       {"SOLID", Solid},
      {"DIMENSION", Dimension}, {"VIEWPORT", Viewport}, {"ELLIPSE", Ellipse},   {"SPLINE", Spline},
      {"REGION", Region},       {"3DSOLID", Solid3d},   {"BODY", Body},         {"RAY", Ray},
      {"XLINE", Xline},         {"MTEXT", Mtext},       {"LEADER", Leader},     {"TOLERANCE", Tolerance},
      {"MLINE", Mline}};
  return kinds;
}

Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point3d normalised(Point3d v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length > kTiny) v = {v.x / length, v.y / length, v.z / length};
  return v;
}

void append(std::vector<Point3d>& points, Point3d p, const double transform[16]) {
  mxTransformPoint(p, transform);
  points.push_back(p);
}

// The entity's own points, from first on, become one feature arc.
void arcFrom(const std::vector<Point3d>& points, std::size_t first, dxConversion& conversion) {
  if (!conversion.coverage || points.size() < first + 2) return;
  feCreateArcFromPoints(conversion.coverage, points.data() + first, static_cast<int>(points.size() - first));
}

void circlePoints(std::vector<Point3d>& local, const Point3d& centre, double radius, double start, double end) {
  // The end angle itself is left out: the last point lies at most one step before it, and a range
  // whose start is not below its end adds nothing.
  for (double a = start; a < end; a += kStep)
    local.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z});
}

void convertArc(std::vector<Point3d>& points, const dxGroups& g, const double transform[16]) {
  const double start = dxGroupReal(g, 50) * kDegrees;
  double end = dxGroupReal(g, 51) * kDegrees;
  // An infinite start would keep the loop below adding turns for ever, so such an arc yields no
  // points.
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  // Arcs run counter-clockwise, so an end below the start is moved on by whole turns: 350 to 10
  // degrees becomes 350 to 370, a sweep of 0.349 radian and 35 points. Equal angles give none.
  if (end != start)
    while (end < start) end += kTwoPi;
  std::vector<Point3d> local;
  circlePoints(local, dxGroupPoint(g, 10), dxGroupReal(g, 40), start, end);
  const Point3d normal = {dxGroupReal(g, 210, 0.0), dxGroupReal(g, 220, 0.0), dxGroupReal(g, 230, 1.0)};
  const bool extruded = normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0;
  double ocs[16];
  dxiArbitraryAxis(normal, ocs);
  for (Point3d p : local) {
    // The rows of the system are the axes: world = x Ax + y Ay + z N.
    if (extruded)
      p = {p.x * ocs[0] + p.y * ocs[4] + p.z * ocs[8], p.x * ocs[1] + p.y * ocs[5] + p.z * ocs[9],
           p.x * ocs[2] + p.y * ocs[6] + p.z * ocs[10]};
    append(points, p, transform);
  }
}

// All four corners go to points; the closed outline for the coverage is built in a separate ring,
// so its closing point does not land in points.
void convertFace(std::vector<Point3d>& points, const dxGroups& g, const double transform[16], dxConversion& conversion) {
  const std::size_t first = points.size();
  for (int code = 10; code <= 13; ++code) append(points, dxGroupPoint(g, code), transform);
  if (!conversion.coverage) return;
  std::vector<Point3d> ring(points.begin() + static_cast<std::ptrdiff_t>(first), points.end());
  // A triangle repeats its third corner as the fourth; that slot then takes the first corner,
  // giving a ring of 4 points where a quadrilateral has 5.
  if (ring[2].x == ring[3].x && ring[2].y == ring[3].y && ring[2].z == ring[3].z)
    ring[3] = ring[0];
  else
    ring.push_back(ring[0]);
  arcFrom(ring, 0, conversion);
}

void convertInsert(std::vector<Point3d>& points, const dxGroups& g, double transform[16], dxConversion& conversion) {
  const std::string* block = dxGroupValue(g, 2);
  // The depth limit ends the recursion of a block that inserts itself, directly or through others.
  // Such an insert, like one without a block name, is counted as unknown and adds no points.
  if (!block || conversion.depth >= kMaxBlockDepth) {
    ++conversion.counts[static_cast<std::size_t>(dxUnconverted::Unknown)];
    return;
  }
  double insert[16], combined[16];
  dxiInsertTransform(dxGroupPoint(g, 10), dxGroupReal(g, 50) * kDegrees,
                     {dxGroupReal(g, 41, 1.0), dxGroupReal(g, 42, 1.0), dxGroupReal(g, 43, 1.0)}, insert);
  // The block works on a copy, which leaves the caller's transform as it was.
  mxMultiply4x4(combined, transform, insert);
  ++conversion.depth;
  dxiExpandBlock(points, *block, combined, std::max(1, dxGroupInteger(g, 71, 1)), std::max(1, dxGroupInteger(g, 70, 1)),
                 dxGroupReal(g, 44), dxGroupReal(g, 45), conversion);
  --conversion.depth;
}

// The result only points into the drawing, so the drawing must not change while the iteration is
// in use.
dxEntityIteration blockRecords(const dxDrawing& drawing, const std::string& name) {
  dxEntityIteration records;
  for (const dxRecord* record : drawing.blockRecords(name)) records.push_back({&record->type, &record->groups});
  return records;
}

}  // namespace

void dxiArbitraryAxis(const Point3d& normal, double out[16]) {
  const Point3d n = normalised(normal);
  // When N is within 1/64 of the Z axis, Z x N would be nearly zero, so Y is crossed with N
  // instead. For N = (0, 0, -1) this gives Ax = (-1, 0, 0) and Ay = (0, 1, 0), which takes the
  // point (2, 3, 0) to (-2, 3, 0).
  const Point3d ax = normalised(std::fabs(n.x) < 1.0 / 64.0 && std::fabs(n.y) < 1.0 / 64.0 ? cross({0, 1, 0}, n)
                                                                                         : cross({0, 0, 1}, n));
  const Point3d ay = normalised(cross(n, ax));
  mxIdentity4x4(out);
  const Point3d rows[3] = {ax, ay, n};
  for (int i = 0; i < 3; ++i) out[4 * i] = rows[i].x, out[4 * i + 1] = rows[i].y, out[4 * i + 2] = rows[i].z;
}

std::size_t dxiExpandBlock(std::vector<Point3d>& points, const std::string& block, double transform[16], int rows,
                           int columns, double columnSpacing, double rowSpacing, dxConversion& conversion) {
  const dxEntityIteration records = blockRecords(conversion.drawing, block);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Each copy starts from the insert's transform, also when a block lacks its ENDBLK.
      double current[16];
      mxCopy4x4(current, transform);
      for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& type = *records[i].type;
        if (type == "BLOCK") {
          const Point3d base = dxGroupPoint(*records[i].groups, 10);
          double shift[16];
          // The base point lands on the insertion point, moved by the copy's place in the grid:
          // with base x 5, column spacing 10 and c = 2 the shift in x is 15.
          mxTranslationMatrix(c * columnSpacing - base.x, r * rowSpacing - base.y, -base.z, shift);
          mxMultiply4x4(current, transform, shift);
        } else if (type == "ENDBLK") {
          mxCopy4x4(current, transform);
        } else {
          // i is passed by reference: a polyline moves it past its vertices, which would otherwise
          // be converted a second time as lone points.
          dxiConvertEntity(points, records, i, current, conversion);
        }
      }
    }
  return points.size();
}

void dxiConvertLwPolyline(std::vector<Point3d>& points, const dxGroups& groups) {
  const double z = dxGroupReal(groups, 38);
  struct Vertex {
    double x, y, bulge;
  };
  std::vector<Vertex> vertices;
  for (const auto& [code, value] : groups) {
    // Code 10 opens a vertex and the codes 20 and 42 after it fill in the last one opened, so the
    // order of the groups matters. Anything before the first 10 is passed over.
    if (code == 10) vertices.push_back({std::atof(value.c_str()), 0.0, 0.0});
    if (vertices.empty()) continue;
    if (code == 20) vertices.back().y = std::atof(value.c_str());
    if (code == 42) vertices.back().bulge = std::atof(value.c_str());
  }
  if (vertices.empty()) return;
  // Bit 1 of the flags marks a closed polyline: the first vertex is repeated as the end of a
  // closing segment, which takes its bulge from the real last vertex.
  if (dxGroupInteger(groups, 70, 0) & 1) vertices.push_back({vertices.front().x, vertices.front().y, 0.0});
  bool started = false;
  std::size_t p = 0;
  for (std::size_t q = 1; q < vertices.size(); ++q) {
    const Vertex &from = vertices[p], &to = vertices[q];
    const double b = from.bulge;
    // An arc starts at P itself; only a straight first segment appends P first.
    if (!started && std::fabs(b) <= kTiny) points.push_back({from.x, from.y, z});
    started = true;
    if (std::fabs(b) > kTiny) {
      const double chord = std::hypot(to.x - from.x, to.y - from.y);
      // A zero chord would make s zero, and the radius below would then divide zero by zero. The
      // bulge of P carries over to the next vertex.
      if (chord <= kTiny) continue;  // P stays the start of the segment
      // The bulge is the tangent of a quarter of the arc's angle. From (0, 0) to (2, 0) with bulge
      // 1, theta is pi, h and s are 1, the radius is 1, alpha is 0 and the centre is (1, 0): a
      // half circle below the chord.
      const double theta = 4.0 * std::atan(std::fabs(b));
      const double h = chord / 2.0, s = std::fabs(h * b);
      const double radius = (h * h + s * s) / (2.0 * s);
      const double alpha = (std::numbers::pi - theta) / 2.0;
      const double phi = gmAngle2D(1.0, 0.0, to.x - from.x, to.y - from.y);
      // The centre lies to the left of the chord's direction for a positive bulge and to the right
      // for a negative one; past a half circle alpha turns negative and the centre changes sides.
      const double gamma = b >= 0 ? phi + alpha : phi - alpha;
      const double kx = from.x + radius * std::cos(gamma), ky = from.y + radius * std::sin(gamma);
      double start = gmAngle2D(1.0, 0.0, from.x - kx, from.y - ky);
      double end = gmAngle2D(1.0, 0.0, to.x - kx, to.y - ky);
      if (b >= 0) {
        while (end < start) end += kTwoPi;
        for (double a = start; a < end; a += kStep) points.push_back({kx + radius * std::cos(a), ky + radius * std::sin(a), z});
      } else {
        while (start < end) start += kTwoPi;
        for (double a = start; a > end; a -= kStep) points.push_back({kx + radius * std::cos(a), ky + radius * std::sin(a), z});
      }
    }
    // Neither loop reaches its end angle, so the vertex itself is added here, which also completes
    // a straight segment.
    points.push_back({to.x, to.y, z});
    p = q;
  }
}

void dxiConvertEntity(std::vector<Point3d>& points, const dxEntityIteration& iteration, std::size_t& index,
                      double transform[16], dxConversion& conversion) {
  const std::string& type = *iteration[index].type;
  const dxGroups& g = *iteration[index].groups;
  const std::size_t first = points.size();
  if (type == "LINE" || type == "3DLINE") {
    append(points, dxGroupPoint(g, 10), transform);
    append(points, dxGroupPoint(g, 11), transform);
    arcFrom(points, first, conversion);
  } else if (type == "POINT") {
    append(points, dxGroupPoint(g, 10), transform);
    if (conversion.coverage) {
      fpointrec* point = nullptr;
      feNewFeaturePoint(conversion.coverage, &point, kCadPointKind, &points.back());
    }
  } else if (type == "CIRCLE") {
    std::vector<Point3d> local;
    circlePoints(local, dxGroupPoint(g, 10), dxGroupReal(g, 40), 0.0, kTwoPi);
    for (const Point3d& p : local) append(points, p, transform);
    arcFrom(points, first, conversion);
  } else if (type == "ARC") {
    convertArc(points, g, transform);
    arcFrom(points, first, conversion);
  } else if (type == "LWPOLYLINE") {
    std::vector<Point3d> local;
    dxiConvertLwPolyline(local, g);
    for (const Point3d& p : local) append(points, p, transform);
    arcFrom(points, first, conversion);
  } else if (type == "POLYLINE") {
    // A polyline without its SEQEND ends at the first entity that is not one of its vertices.
    for (; index + 1 < iteration.size() && *iteration[index + 1].type == "VERTEX"; ++index)
      append(points, dxGroupPoint(*iteration[index + 1].groups, 10), transform);
    if (index + 1 < iteration.size() && *iteration[index + 1].type == "SEQEND") ++index;
    arcFrom(points, first, conversion);
  } else if (type == "VERTEX") {
    append(points, dxGroupPoint(g, 10), transform);
  } else if (type == "3DFACE") {
    convertFace(points, g, transform, conversion);
  } else if (type == "INSERT") {
    convertInsert(points, g, transform, conversion);
  } else if (type == "TEXT" || type == "BLOCK" || type == "ENDBLK" || type == "SEQEND") {
  } else {
    // Types not named above are counted under their own kind, or as unknown when the map lacks
    // them. TEXT and the block and sequence marks add neither points nor a count.
    const auto found = skippedKinds().find(type);
    ++conversion.counts[static_cast<std::size_t>(found == skippedKinds().end() ? dxUnconverted::Unknown : found->second)];
  }
}

dxEntityIteration dxiModelSpace(const dxDrawing& drawing) {
  dxEntityIteration iteration;
  // Group 67 with value 1 marks paper space; an entity without the group counts as model space.
  for (const dxEntity& entity : drawing.entities())
    if (dxGroupInteger(entity.groups, 67, 0) != 1) iteration.push_back({&entity.type, &entity.groups});
  return iteration;
}

namespace {

const std::string& layerOf(const dxEntityRef& entity) {
  static const std::string kDefault = "0";
  const std::string* layer = dxGroupValue(*entity.groups, 8);
  return layer ? *layer : kDefault;
}

// Visits the model-space entities of the layer (every one with all), with the identity transform.
template <typename Visit>
void walkLayer(const std::string& layer, bool all, dxConversion& conversion, Visit visit) {
  const dxEntityIteration model = dxiModelSpace(conversion.drawing);
  const std::string wanted = dxUpper(layer);
  for (std::size_t i = 0; i < model.size(); ++i) {
    if (!all && dxUpper(layerOf(model[i])) != wanted) continue;
    double identity[16];
    mxIdentity4x4(identity);
    // visit takes i by reference, so the vertices of a converted polyline go with it whatever
    // layer they name.
    visit(model, i, identity);
  }
}

}  // namespace

void dxiConvertLayer(std::vector<Point3d>& points, const std::string& layer, dxConversion& conversion) {
  walkLayer(layer, false, conversion, [&](const dxEntityIteration& model, std::size_t& i, double* transform) {
    dxiConvertEntity(points, model, i, transform, conversion);
  });
}

void dxiConvertLayerToCoverage(const std::string& layer, bool all, dxConversion& conversion) {
  std::vector<Point3d> points;
  walkLayer(layer, all, conversion, [&](const dxEntityIteration& model, std::size_t& i, double* transform) {
    dxiConvertEntity(points, model, i, transform, conversion);
    // Each entity's arcs are made before the call above returns, so its points can go; otherwise
    // the list would grow over the whole drawing.
    points.clear();
  });
}

std::string dxiUnconvertedReport(const dxUnconvertedCounts& counts) {
  // Indexed by the value of dxUnconverted, so the order must follow the enum. "bod" is a stem: the
  // ending chosen below makes "1 body" or "2 bodies".
  static constexpr const char* kNames[] = {
      "attdef", "attrib", "circle", "arc",   "trace", "solid", "associative dimension", "viewport",
      "ellipse", "spline", "region", "solid 3D", "bod", "ray", "xline", "mtext", "leader", "tolerance",
      "mline", "lite weight pline", "unknown object"};
  std::string lines;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == 0) continue;
    const bool body = static_cast<dxUnconverted>(i) == dxUnconverted::Body;
    lines += std::to_string(counts[i]) + " " + kNames[i] +
             (body ? (counts[i] < 2 ? "y" : "ies") : (counts[i] > 1 ? "s" : "")) + " not converted.\n";
  }
  if (lines.empty()) return {};
  return "The following errors/warnings occurred while converting data:\n\n" + lines;
}

void dxiReportUnconverted(const dxUnconvertedCounts& counts) {
  const std::string report = dxiUnconvertedReport(counts);
  if (!report.empty()) utMessage(MSG_INFO, report);
}
