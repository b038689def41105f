/*
 * Walks the model-space entities of a drawing, expands block references recursively and hands each
 * resulting run of points to a visitor. A walker looks up the layer of each entity, asks the
 * filter about it and settles the colour. It then builds points from the DXF groups, or descends
 * into a block with a new placement that carries layer, colour, transform and depth. Points stay
 * in the entity's own coordinates until one common exit transforms them, drops strokes that are
 * not finite and calls the visitor. The group readers, layer queries and the insert transform at
 * the end serve this walk and other callers.
 */
#include "display/DxfStrokes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include "base/geom/Transforms.h"
#include "display/DxfCurves.h"
#include "display/DxfDrawing.h"
#include "display/DxfHatches.h"
#include "display/DxfTexts.h"

namespace {

// Values of code 62 with a special meaning: 0 takes the colour of the block reference, 256 that of
// the layer. Neither may reach a stroke before colorOf has resolved it.
constexpr int kByBlock = 0, kByLayer = 256, kDefaultColor = 7;
constexpr double kDxfStrokesDegrees = std::numbers::pi / 180.0;
constexpr double kDxfStrokesTwoPi = 2.0 * std::numbers::pi;

// Code 67 is absent on most model-space entities, so a missing group counts as model space.
bool inPaperSpace(const dxGroups& groups) { return dxGroupInteger(groups, 67, 0) == 1; }

Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void arc(dxStroke& stroke, const dxGroups& groups, double startDegrees, double endDegrees) {
  // Angles from a file may be huge or not numbers at all.
  double sweep = std::fmod(endDegrees - startDegrees, 360.0);
  // A NaN would slip past the comparison below, since NaN <= 0 is false, so it is replaced by a
  // full turn first.
  if (!std::isfinite(sweep)) sweep = 360.0;
  // Arcs run counterclockwise through 0 degrees: from 350 to 10 fmod gives -340, which becomes 20.
  // A circle, 0 to 360, gives 0 and becomes the full 360.
  if (sweep <= 0.0) sweep += 360.0;
  dxAppendArc(stroke.points, dxGroupPoint(groups, 10), dxGroupReal(groups, 40), startDegrees * kDxfStrokesDegrees,
              sweep * kDxfStrokesDegrees);
}

// The centre, the end of the major axis relative to it, the minor-to-major ratio and the start and
// end parameters (radians); the minor axis lies along extrusion x major.
void ellipse(dxStroke& stroke, const dxGroups& groups) {
  const Point3d major = dxGroupPoint(groups, 11);
  const double ratio = dxGroupReal(groups, 40, 1.0);
  Point3d normal{dxGroupReal(groups, 210, 0.0), dxGroupReal(groups, 220, 0.0), dxGroupReal(groups, 230, 1.0)};
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  // A missing extrusion reads as (0, 0, 1); one of zero length falls back to it too, which avoids
  // a division by zero.
  normal = length > 0.0 ? Point3d{normal.x / length, normal.y / length, normal.z / length} : Point3d{0, 0, 1};
  // The normal has length 1 but the major axis keeps its own, so the product is as long as the
  // major axis and the ratio alone sets the minor one. Major (2, 0, 0) with normal (0, 0, 1) gives
  // (0, 2, 0), and a ratio of 0.5 makes the minor axis (0, 1, 0).
  const Point3d across = cross(normal, major);
  const Point3d minor{ratio * across.x, ratio * across.y, ratio * across.z};
  const double start = dxGroupReal(groups, 41, 0.0);
  double sweep = std::fmod(dxGroupReal(groups, 42, kDxfStrokesTwoPi) - start, kDxfStrokesTwoPi);
  if (!std::isfinite(sweep)) sweep = kDxfStrokesTwoPi;
  // The default range of 0 to two pi leaves a remainder of 0 and becomes a whole turn. The small
  // tolerance does the same for a remainder that is not exactly 0 through rounding.
  if (sweep <= 1e-12) sweep += kDxfStrokesTwoPi;
  dxAppendEllipse(stroke.points, dxGroupPoint(groups, 10), major, minor, start, sweep);
}

// The points whose x comes with the code and y, z with code + 10 and code + 20, in file order.
std::vector<Point3d> pointRun(const dxGroups& groups, int code) {
  std::vector<Point3d> points;
  for (const auto& [c, value] : groups) {
    const double v = std::atof(value.c_str());
    if (c == code) points.push_back({v, 0.0, 0.0});
    // A y or z ahead of the first x belongs to no point, and back() on an empty vector is
    // undefined. A point whose y or z is missing keeps 0 there.
    if (points.empty()) continue;
    if (c == code + 10) points.back().y = v;
    if (c == code + 20) points.back().z = v;
  }
  return points;
}

std::vector<double> valueRun(const dxGroups& groups, int code) {
  std::vector<double> values;
  for (const auto& [c, value] : groups)
    if (c == code) values.push_back(std::atof(value.c_str()));
  return values;
}

// A spline through its control points and knots; one that lacks a consistent set runs through its
// fit points, or along its control points.
void spline(dxStroke& stroke, const dxGroups& groups) {
  const std::vector<Point3d> control = pointRun(groups, 10);
  // Degree 3 is assumed when code 71 is absent. On failure the assignment below replaces the whole
  // point list, so nothing appended by the attempt remains.
  if (!dxAppendSpline(stroke.points, dxGroupInteger(groups, 71, 3), valueRun(groups, 40), control,
                      valueRun(groups, 41))) {
    const std::vector<Point3d> fit = pointRun(groups, 11);
    stroke.points = fit.size() >= 2 ? fit : control;
  }
  stroke.closed = (dxGroupInteger(groups, 70, 0) & 1) != 0;
}

// Light polyline: each 10 starts a vertex, its 20 follows; all at the elevation.
void lightPolyline(dxStroke& stroke, const dxGroups& groups) {
  // Read before the loop, because every vertex gets it as z when it is created, wherever code 38
  // stands among the groups.
  const double elevation = dxGroupReal(groups, 38);
  for (const auto& [code, value] : groups) {
    if (code == 10) stroke.points.push_back({std::atof(value.c_str()), 0.0, elevation});
    if (code == 20 && !stroke.points.empty()) stroke.points.back().y = std::atof(value.c_str());
  }
  stroke.closed = (dxGroupInteger(groups, 70, 0) & 1) != 0;
}

// The strokes of one entity; POLYLINE is gathered by the caller from its vertices.
bool simpleStroke(const std::string& type, const dxGroups& g, dxStroke& stroke) {
  if (type == "LINE") {
    stroke.points = {dxGroupPoint(g, 10), dxGroupPoint(g, 11)};
  } else if (type == "POINT") {
    stroke.kind = dxStroke::Point;
    stroke.points = {dxGroupPoint(g, 10)};
  } else if (type == "CIRCLE") {
    arc(stroke, g, 0.0, 360.0);
  } else if (type == "ARC") {
    arc(stroke, g, dxGroupReal(g, 50), dxGroupReal(g, 51));
  } else if (type == "ELLIPSE") {
    ellipse(stroke, g);
  } else if (type == "SPLINE") {
    spline(stroke, g);
  } else if (type == "LWPOLYLINE") {
    lightPolyline(stroke, g);
  } else if (type == "3DFACE") {
    stroke.points = {dxGroupPoint(g, 10), dxGroupPoint(g, 11), dxGroupPoint(g, 12)};
    // A triangle is stored with its fourth corner equal to the third. The repeated corner is left
    // out, so the closed outline has no side of zero length.
    const Point3d fourth = dxGroupPoint(g, 13);
    if (fourth.x != stroke.points[2].x || fourth.y != stroke.points[2].y || fourth.z != stroke.points[2].z)
      stroke.points.push_back(fourth);
    stroke.closed = true;
  } else if (type == "SOLID") {
    stroke.kind = dxStroke::Fill;
    // A SOLID stores its corners in zigzag order, so the last two are swapped to go round the
    // outline. Corners (0,0), (1,0), (0,1), (1,1) come out as (0,0), (1,0), (1,1), (0,1);
    // unswapped, the outline would cross itself.
    stroke.points = {dxGroupPoint(g, 10), dxGroupPoint(g, 11), dxGroupPoint(g, 13), dxGroupPoint(g, 12)};
  } else {
    return false;
  }
  return !stroke.points.empty();
}

// A stroke with a coordinate that is not a finite number is not drawn and has no extent.
bool finite(const dxStroke& stroke) {
  for (const Point3d& p : stroke.points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  return true;
}

// One entity of model space or of a block.
struct EntityRef {
  const std::string* type;
  const dxGroups* groups;
  const std::string* layer;
};

// What a block reference hands to the entities of its block: its layer (for those on layer "0"),
// its colour (for those BYBLOCK) and its transform.
struct Placement {
  // Has no initial value, so whoever creates a placement fills it before calling walk.
  double transform[16];
  bool inBlock = false;
  const dxRecord* layer = nullptr;
  int color = kDefaultColor;
  int depth = 0;
};

// Recurses from walk through insert or insertBlock back into walk. It keeps references to the
// drawing, filter and visitor, so all three must outlive it.
class StrokeWalker {
 public:
  StrokeWalker(const dxDrawing& drawing, const std::function<bool(const dxRecord*)>& accept,
               const std::function<void(const dxStroke&)>& visit)
      : drawing_(drawing), accept_(accept), visit_(visit) {
    for (const dxRecord* record : drawing.tableRecords("LAYER"))
      if (const std::string* name = dxGroupValue(record->groups, 2)) layers_[dxUpper(*name)] = record;
  }

  void walk(const std::vector<EntityRef>& entities, const Placement& placement) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
      const EntityRef& entity = entities[i];
      const std::string& type = *entity.type;
      if (type == "BLOCK" || type == "ENDBLK") continue;
      const bool onLayerZero = placement.inBlock && *entity.layer == "0";
      const dxRecord* layer = onLayerZero ? placement.layer : layerOf(*entity.layer);
      // The filter may receive null, for a layer the table lacks. For a block reference a refusal
      // hides the whole block, whatever layers its entities lie on.
      const bool shown = accept_(layer);
      dxStroke stroke;
      stroke.color = colorOf(*entity.groups, layer, placement);
      stroke.layer = layer;
      if (type == "POLYLINE") {
        stroke.closed = (dxGroupInteger(*entity.groups, 70, 0) & 1) != 0;
        // Looks one entity ahead and leaves i on the last vertex, so the outer loop goes on behind
        // it. The vertices are consumed even when the polyline is hidden. Flags of 128 skip a
        // vertex, while 192 (128 + 64) keeps it.
        for (; i + 1 < entities.size() && *entities[i + 1].type == "VERTEX"; ++i) {
          // Face records of polyface meshes (128 without 64) and spline frame points (16) hold no vertex.
          const int flags = dxGroupInteger(*entities[i + 1].groups, 70, 0);
          if (((flags & 128) != 0 && (flags & 64) == 0) || (flags & 16) != 0) continue;
          stroke.points.push_back(dxGroupPoint(*entities[i + 1].groups, 10));
        }
        if (shown) emit(stroke, placement);
      } else if (type == "INSERT") {
        if (shown) insert(*entity.groups, layer, stroke.color, placement);
      } else if (type == "DIMENSION") {
        // A dimension is drawn by its block, whose entities stand where they are drawn.
        double identity[16];
        mxIdentity4x4(identity);
        if (const std::string* block = dxGroupValue(*entity.groups, 2); shown && block)
          insertBlock(*block, identity, layer, stroke.color, placement, 1, 1, 0.0, 0.0);
      } else if (type == "TEXT" || type == "MTEXT") {
        if (!shown) continue;
        const dxSegments segments =
            type == "TEXT" ? dxTextSegments(*entity.groups) : dxMTextSegments(*entity.groups);
        for (const auto& [from, to] : segments) {
          // The points are set anew for each segment because emit transforms them in place.
          stroke.points = {from, to};
          emit(stroke, placement);
        }
      } else if (type == "HATCH") {
        if (!shown) continue;
        for (std::vector<Point3d>& boundary : dxHatchBoundaries(*entity.groups)) {
          stroke.points = std::move(boundary);
          stroke.closed = true;
          emit(stroke, placement);
        }
      } else if (shown && simpleStroke(type, *entity.groups, stroke)) {
        emit(stroke, placement);
      }
    }
  }

 private:
  // Null stands for a layer the table lacks, and that answer is kept as well. The test for an
  // empty name keeps the initial state from passing for a stored answer.
  const dxRecord* layerOf(const std::string& name) {
    // Entities come in runs on one layer: the last answer is kept.
    if (name == lastName_ && !lastName_.empty()) return lastLayer_;
    const auto found = layers_.find(dxUpper(name));
    lastName_ = name;
    return lastLayer_ = found == layers_.end() ? nullptr : found->second;
  }
  static int colorOf(const dxGroups& groups, const dxRecord* layer, const Placement& placement) {
    // The sign is dropped, so -3 counts as colour 3; a missing code means BYLAYER.
    const int color = std::abs(dxGroupInteger(groups, 62, kByLayer));
    if (color == kByLayer) return layer ? dxLayerColor(*layer) : kDefaultColor;
    // The placement's colour was itself resolved by this method when the reference was met, so
    // BYBLOCK passes through nested blocks to the outermost reference.
    if (color == kByBlock) return placement.inBlock ? placement.color : kDefaultColor;
    return color;
  }
  void emit(dxStroke& stroke, const Placement& placement) {
    if (stroke.points.empty()) return;
    if (placement.inBlock)
      for (Point3d& p : stroke.points) mxTransformPoint(p, placement.transform);
    // Tested after the transform, which can itself turn finite coordinates into infinite ones.
    if (finite(stroke)) visit_(stroke);
  }
  // The rows x columns copies of the block, each shifted by the spacings in the block's coordinates.
  void insert(const dxGroups& g, const dxRecord* layer, int color, const Placement& outer) {
    const std::string* name = dxGroupValue(g, 2);
    if (!name) return;
    double reference[16];
    dxiInsertTransform(dxGroupPoint(g, 10), dxGroupReal(g, 50) * kDxfStrokesDegrees,
                       {dxGroupReal(g, 41, 1.0), dxGroupReal(g, 42, 1.0), dxGroupReal(g, 43, 1.0)}, reference);
    // A count that is absent, zero or negative gives one row or column, so the block appears at
    // least once. Code 70 is the column count here, not flags: 70 = 3 and 71 = 2 make six copies.
    const int rows = std::max(1, dxGroupInteger(g, 71, 1)), columns = std::max(1, dxGroupInteger(g, 70, 1));
    insertBlock(*name, reference, layer, color, outer, rows, columns, dxGroupReal(g, 44), dxGroupReal(g, 45));
  }
  void insertBlock(const std::string& name, const double reference[16], const dxRecord* layer, int color,
                   const Placement& outer, int rows, int columns, double columnSpacing, double rowSpacing) {
    // Ends the recursion for a block that contains itself. Model space has depth 0, so 32 nested
    // levels are expanded and the next is dropped.
    if (outer.depth >= kMaxBlockDepth) return;
    const std::vector<const dxRecord*> records = drawing_.blockRecords(name);
    if (records.empty()) return;
    std::vector<EntityRef> entities;
    // Static because the entity list keeps its address. An entity without code 8 thus counts as on
    // layer "0" and takes the reference's layer.
    static const std::string kLayerZero = "0";
    for (const dxRecord* record : records) {
      const std::string* entityLayer = dxGroupValue(record->groups, 8);
      entities.push_back({&record->type, &record->groups, entityLayer ? entityLayer : &kLayerZero});
    }
    // The base point comes from the first record of the block; it is the point that lands on the
    // insertion point.
    const Point3d base = dxGroupPoint(records.front()->groups, 10);
    double placed[16];
    if (outer.inBlock)
      mxMultiply4x4(placed, outer.transform, reference);
    else
      mxCopy4x4(placed, reference);
    Placement inner;
    inner.inBlock = true;
    inner.layer = layer;
    inner.color = color;
    inner.depth = outer.depth + 1;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        double shift[16];
        // Acts on the points before the placement does, moving the base point to the origin and
        // adding the spacing. With a base x of 5 and a column spacing of 10, column 1 shifts x by
        // 10 - 5 = 5.
        mxTranslationMatrix(c * columnSpacing - base.x, r * rowSpacing - base.y, -base.z, shift);
        mxMultiply4x4(inner.transform, placed, shift);
        walk(entities, inner);
      }
  }

  const dxDrawing& drawing_;
  const std::function<bool(const dxRecord*)>& accept_;
  const std::function<void(const dxStroke&)>& visit_;
  std::map<std::string, const dxRecord*> layers_;
  std::string lastName_;
  const dxRecord* lastLayer_ = nullptr;
};

}  // namespace

// The fallback serves only a missing code; a value that is present but not numeric reads as 0.
double dxGroupReal(const dxGroups& groups, int code, double fallback) {
  const std::string* value = dxGroupValue(groups, code);
  return value ? std::atof(value->c_str()) : fallback;
}

int dxGroupInteger(const dxGroups& groups, int code, int fallback) {
  const std::string* value = dxGroupValue(groups, code);
  return value ? std::atoi(value->c_str()) : fallback;
}

// Coordinates that are absent read as 0, so an entity without a z lies in the plane z = 0.
Point3d dxGroupPoint(const dxGroups& groups, int code) {
  return {dxGroupReal(groups, code), dxGroupReal(groups, code + 10), dxGroupReal(groups, code + 20)};
}

bool dxLayerIsOn(const dxRecord& layer) { return dxGroupInteger(layer.groups, 62, kDefaultColor) >= 0; }
bool dxLayerIsFrozen(const dxRecord& layer) { return (dxGroupInteger(layer.groups, 70, 0) & 1) != 0; }
// The sign only says whether the layer is on: -5 is a layer that is off with colour 5.
int dxLayerColor(const dxRecord& layer) { return std::abs(dxGroupInteger(layer.groups, 62, kDefaultColor)); }

void dxiInsertTransform(const Point3d& insertion, double rotationRadians, Point3d scale, double out[16]) {
  // The negated comparison also catches NaN, which a plain "less than" would let through. Negative
  // scales such as -1 stay, so mirrored blocks remain mirrored.
  for (double* s : {&scale.x, &scale.y, &scale.z})
    if (!(std::fabs(*s) >= 1e-12)) *s = 1.0;
  double scaling[16], rotation[16], translation[16], rotated[16];
  mxScaleMatrix(scale, scaling);
  mxIdentity4x4(rotation);
  // Fills the upper left of a row-by-row matrix for a counterclockwise turn: at 90 degrees (1, 0)
  // goes to (0, 1).
  rotation[0] = std::cos(rotationRadians), rotation[1] = -std::sin(rotationRadians);
  rotation[4] = std::sin(rotationRadians), rotation[5] = std::cos(rotationRadians);
  mxTranslationMatrix(insertion, translation);
  // The right-hand factor acts first: scale, then rotate, then move. In another order the
  // insertion point itself would be scaled or turned.
  mxMultiply4x4(rotated, rotation, scaling);
  mxMultiply4x4(out, translation, rotated);
}

// The visitor runs during the walk and gets a stroke that is local to it, so it must copy what it
// wants to keep.
void dxForEachStroke(const dxDrawing& drawing, const std::function<bool(const dxRecord* layer)>& accept,
                     const std::function<void(const dxStroke&)>& visit) {
  std::vector<EntityRef> model;
  for (const dxEntity& entity : drawing.entities())
    if (!inPaperSpace(entity.groups)) model.push_back({&entity.type, &entity.groups, &entity.layer});
  Placement placement;
  mxIdentity4x4(placement.transform);
  StrokeWalker(drawing, accept, visit).walk(model, placement);
}
