#include "gis/map/FeatureLayer.h"

#include <cmath>

#include "core/drawing/ShapeDrawingSettings.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/SelectionEnvironment.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"

namespace {

void setPacked(std::uint32_t packed) {
  drColor color;
  drSetColorFromRGB(&color, packed);
  drSetColor(color);
}

void drawShape(const aoFeatureShape& shape) {
  for (const std::vector<Point3d>& part : shape.parts) {
    if (shape.kind == aoFeatureShape::Points) {
      for (const Point3d& p : part) drPoint3DXYZ(p.x, p.y, p.z, 1);
      continue;
    }
    drMoveTo3DPoint(part.front());
    for (std::size_t i = 1; i < part.size(); ++i) drLine3D(part[i]);
  }
}

double segmentDistance(const Point3d& a, const Point3d& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  double t = length > 0.0 ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

bool insideRings(const aoFeatureShape& shape, double x, double y) {
  bool inside = false;
  for (const std::vector<Point3d>& ring : shape.parts)
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
      if ((ring[i].y > y) != (ring[j].y > y) &&
          x < (ring[j].x - ring[i].x) * (y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
        inside = !inside;
  return inside;
}

bool hits(const aoFeatureShape& shape, double x, double y, double distance) {
  if (shape.kind == aoFeatureShape::Rings && insideRings(shape, x, y)) return true;
  for (const std::vector<Point3d>& part : shape.parts) {
    if (part.size() == 1 && std::hypot(part[0].x - x, part[0].y - y) <= distance) return true;
    for (std::size_t i = 1; i < part.size(); ++i)
      if (segmentDistance(part[i - 1], part[i], x, y) <= distance) return true;
  }
  return false;
}

}  // namespace

aoFeatureLayer::aoFeatureLayer(std::shared_ptr<aoFeatureClass> featureClass, aoLayerKind kind)
    : m_class(std::move(featureClass)), m_kind(kind) {
  if (m_class) SetName(m_class->GetAliasName());
}

bool aoFeatureLayer::GetExtent(aoEnvelope& extent) const { return m_class && m_class->GetExtent(extent); }

void aoFeatureLayer::Draw() const {
  if (!m_class) return;
  const xsShapeDrawingSettingsRec& settings = giShapeDisplaySettings();
  drColor saved;
  drGetColor(&saved);
  const double savedSize = drGetPointSize();
  drSetPointSize(settings.pointSize);
  const bool highlight = ShowsSelection() && !m_selection.empty();
  for (const aoFeatureShape& shape : m_class->GetShapes()) {
    if (highlight && m_selection.count(shape.id)) {
      setPacked(aoSelectionColour());
    } else {
      setPacked(static_cast<std::uint32_t>(shape.kind == aoFeatureShape::Points  ? settings.pointColor
                                           : shape.kind == aoFeatureShape::Lines ? settings.lineColor
                                                                                 : settings.polygonColor));
    }
    drawShape(shape);
  }
  drSetColor(saved);
  drSetPointSize(savedSize);
}

std::string aoFeatureLayer::GetSource() const { return m_class ? m_class->GetSourcePath() : std::string(); }
std::string aoFeatureLayer::GetSourceClass() const { return m_class ? m_class->GetAliasName() : std::string(); }
std::string aoFeatureLayer::GetSpatialReference() const {
  return m_class ? m_class->GetSpatialReference() : std::string();
}
int aoFeatureLayer::GetGeometryKind() const { return m_class ? m_class->GetGeometryKind() : kGeometryNull; }
int aoFeatureLayer::GetFeatureType() const { return m_class ? m_class->GetFeatureType() : kFeatureSimple; }

HRESULT aoFeatureLayer::SelectFeatures(const std::string& where, int method) {
  if (!m_class) return E_FAIL;
  std::set<long long> found;
  if (!m_class->Search(where, found)) return E_FAIL;
  aoCombineSelection(m_selection, found, method);
  return S_OK;
}

std::vector<aoIdentifiedFeature> aoFeatureLayer::Identify(double x, double y, double distance) const {
  std::vector<aoIdentifiedFeature> found;
  if (!m_class) return found;
  for (const aoFeatureShape& shape : m_class->GetShapes())
    if (hits(shape, x, y, distance)) found.push_back({GetName(), shape.id, m_class->GetValues(shape.id)});
  return found;
}

std::vector<std::string> aoFeatureLayer::GetFieldNames() const {
  return m_class ? m_class->GetFieldNames() : std::vector<std::string>();
}
