#include "display/DxfStrokes.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include "display/DxfDrawing.h"

namespace {

constexpr int kByBlock = 0, kByLayer = 256, kDefaultColor = 7;
constexpr int kCircleSegments = 72;

bool inPaperSpace(const dxGroups& groups) { return dxGroupInteger(groups, 67, 0) == 1; }

void arc(dxStroke& stroke, const dxGroups& groups, double startDegrees, double endDegrees) {
  const Point3d centre = dxGroupPoint(groups, 10);
  const double radius = dxGroupReal(groups, 40);
  // Angles from a file may be huge or not numbers at all.
  double sweep = std::fmod(endDegrees - startDegrees, 360.0);
  if (!std::isfinite(sweep)) sweep = 360.0;
  if (sweep <= 0.0) sweep += 360.0;
  const int segments = std::max(2, static_cast<int>(std::ceil(kCircleSegments * sweep / 360.0)));
  for (int i = 0; i <= segments; ++i) {
    const double angle = (startDegrees + sweep * i / segments) * std::numbers::pi / 180.0;
    stroke.points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
  }
}

// Light polyline: each 10 starts a vertex, its 20 follows; all at the elevation.
void lightPolyline(dxStroke& stroke, const dxGroups& groups) {
  const double elevation = dxGroupReal(groups, 38);
  for (const auto& [code, value] : groups) {
    if (code == 10) stroke.points.push_back({std::atof(value.c_str()), 0.0, elevation});
    if (code == 20 && !stroke.points.empty()) stroke.points.back().y = std::atof(value.c_str());
  }
  stroke.closed = (dxGroupInteger(groups, 70, 0) & 1) != 0;
}

// The strokes of one entity; POLYLINE is gathered by the caller from its vertices.
bool simpleStroke(const dxEntity& entity, dxStroke& stroke) {
  const dxGroups& g = entity.groups;
  const std::string& type = entity.type;
  if (type == "LINE") {
    stroke.points = {dxGroupPoint(g, 10), dxGroupPoint(g, 11)};
  } else if (type == "POINT") {
    stroke.kind = dxStroke::Point;
    stroke.points = {dxGroupPoint(g, 10)};
  } else if (type == "CIRCLE") {
    arc(stroke, g, 0.0, 360.0);
  } else if (type == "ARC") {
    arc(stroke, g, dxGroupReal(g, 50), dxGroupReal(g, 51));
  } else if (type == "LWPOLYLINE") {
    lightPolyline(stroke, g);
  } else if (type == "3DFACE") {
    stroke.points = {dxGroupPoint(g, 10), dxGroupPoint(g, 11), dxGroupPoint(g, 12)};
    const Point3d fourth = dxGroupPoint(g, 13);
    if (fourth.x != stroke.points[2].x || fourth.y != stroke.points[2].y || fourth.z != stroke.points[2].z)
      stroke.points.push_back(fourth);
    stroke.closed = true;
  } else if (type == "SOLID") {
    stroke.kind = dxStroke::Fill;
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

}  // namespace

double dxGroupReal(const dxGroups& groups, int code, double fallback) {
  const std::string* value = dxGroupValue(groups, code);
  return value ? std::atof(value->c_str()) : fallback;
}

int dxGroupInteger(const dxGroups& groups, int code, int fallback) {
  const std::string* value = dxGroupValue(groups, code);
  return value ? std::atoi(value->c_str()) : fallback;
}

Point3d dxGroupPoint(const dxGroups& groups, int code) {
  return {dxGroupReal(groups, code), dxGroupReal(groups, code + 10), dxGroupReal(groups, code + 20)};
}

bool dxLayerIsOn(const dxRecord& layer) { return dxGroupInteger(layer.groups, 62, kDefaultColor) >= 0; }
bool dxLayerIsFrozen(const dxRecord& layer) { return (dxGroupInteger(layer.groups, 70, 0) & 1) != 0; }
int dxLayerColor(const dxRecord& layer) { return std::abs(dxGroupInteger(layer.groups, 62, kDefaultColor)); }

void dxForEachStroke(const dxDrawing& drawing, const std::function<bool(const dxRecord* layer)>& accept,
                     const std::function<void(const dxStroke&)>& visit) {
  std::map<std::string, const dxRecord*> layers;
  for (const dxRecord* record : drawing.tableRecords("LAYER"))
    if (const std::string* name = dxGroupValue(record->groups, 2)) layers[dxUpper(*name)] = record;
  // Entities come in runs on one layer: the last answer is kept.
  std::string lastName;
  const dxRecord* lastLayer = nullptr;
  const auto layerOf = [&](const std::string& name) -> const dxRecord* {
    if (name == lastName && !lastName.empty()) return lastLayer;
    const auto found = layers.find(dxUpper(name));
    lastName = name;
    return lastLayer = found == layers.end() ? nullptr : found->second;
  };
  const auto colorOf = [&](const dxEntity& entity, const dxRecord* layer) {
    const int color = std::abs(dxGroupInteger(entity.groups, 62, kByLayer));
    if (color == kByLayer) return layer ? dxLayerColor(*layer) : kDefaultColor;
    return color == kByBlock ? kDefaultColor : color;
  };
  const std::vector<dxEntity>& entities = drawing.entities();
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const dxEntity& entity = entities[i];
    if (inPaperSpace(entity.groups)) continue;
    const dxRecord* layer = layerOf(entity.layer);
    const bool shown = accept(layer);
    dxStroke stroke;
    stroke.color = colorOf(entity, layer);
    stroke.layer = layer;
    if (entity.type == "POLYLINE") {
      stroke.closed = (dxGroupInteger(entity.groups, 70, 0) & 1) != 0;
      for (; i + 1 < entities.size() && entities[i + 1].type == "VERTEX"; ++i) {
        // Face records of polyface meshes (128 without 64) and spline frame points (16) hold no vertex.
        const int flags = dxGroupInteger(entities[i + 1].groups, 70, 0);
        if (((flags & 128) != 0 && (flags & 64) == 0) || (flags & 16) != 0) continue;
        stroke.points.push_back(dxGroupPoint(entities[i + 1].groups, 10));
      }
      if (shown && !stroke.points.empty() && finite(stroke)) visit(stroke);
    } else if (shown && simpleStroke(entity, stroke) && finite(stroke)) {
      visit(stroke);
    }
  }
}
