/*
 * Draws, identifies and selects the features of one feature class and serves its table, with
 * joined columns when there is a join. Drawing and identify walk the shapes that the class keeps,
 * while filters, spatial queries and table rows are passed on to the class. Both selection methods
 * collect ids in a fresh set and merge it into m_selection, which Draw reads to pick the highlight
 * colour. A layer without a class answers with defaults, false or E_FAIL.
 */
#include "gis/map/FeatureLayer.h"

#include <cmath>

#include "core/drawing/ShapeDrawingSettings.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/Geometry.h"
#include "gis/map/TableJoin.h"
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

// Lines and rings share one path: rings are drawn as outlines without a fill, and holes look like
// outer rings. No closing segment is added, so a ring closes only if its points repeat the first
// one. A part needs at least one point, because points[begin] is read before the loop.
void drawShape(const aoFeatureShape& shape) {
  const Point3d* points = shape.points.data();
  if (shape.kind == aoFeatureShape::Points) {
    for (std::size_t i = 0, n = shape.points.size(); i < n; ++i) drPoint3DXYZ(points[i].x, points[i].y, points[i].z, 1);
    return;
  }
  for (std::size_t part = 0; part < shape.partEnds.size(); ++part) {
    const std::size_t begin = shape.PartBegin(part), end = shape.partEnds[part];
    drMoveTo3DPoint(points[begin]);
    for (std::size_t i = begin + 1; i < end; ++i) drLine3D(points[i]);
  }
}

// Distance in plan from (x, y) to the nearest point of the segment a-b. For a = (0, 0), b = (10,
// 0) and the point (13, 4), t is 130 / 100 = 1.3, is clamped to 1, and the result is hypot(3, 4) =
// 5.
double segmentDistance(const Point3d& a, const Point3d& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  // length is the squared length, which makes the quotient a fraction of the segment without a
  // square root. A segment of two equal points takes t = 0 and so avoids dividing by zero.
  double t = length > 0.0 ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Even-odd test over all rings together: a point in a hole crosses both the outer ring and the
// hole, toggles twice and ends outside. This is why the holes flags are not consulted.
bool insideRings(const aoFeatureShape& shape, double x, double y) {
  bool inside = false;
  const std::vector<Point3d>& p = shape.points;
  for (std::size_t part = 0; part < shape.partEnds.size(); ++part) {
    const std::size_t begin = shape.PartBegin(part), end = shape.partEnds[part];
    // j starts at the last point, so the closing edge is tested even when the ring does not repeat
    // its first point. An edge counts only if its ends lie on different sides of y; horizontal
    // edges therefore never reach the division.
    for (std::size_t i = begin, j = end - 1; i < end; j = i++)
      if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
        inside = !inside;
  }
  return inside;
}

// Being inside a polygon is a hit at any distance from its boundary. A point outside, or in a
// hole, still hits when an edge is within the distance.
bool hits(const aoFeatureShape& shape, double x, double y, double distance) {
  if (shape.kind == aoFeatureShape::Rings && insideRings(shape, x, y)) return true;
  const std::vector<Point3d>& p = shape.points;
  for (std::size_t part = 0; part < shape.partEnds.size(); ++part) {
    const std::size_t begin = shape.PartBegin(part), end = shape.partEnds[part];
    // A part of one point has no segments, so the loop below would never test it.
    if (end - begin == 1 && std::hypot(p[begin].x - x, p[begin].y - y) <= distance) return true;
    for (std::size_t i = begin + 1; i < end; ++i)
      if (segmentDistance(p[i - 1], p[i], x, y) <= distance) return true;
  }
  return false;
}

}  // namespace

// featureClass has been moved from by the time the body runs, so the name is read through m_class.
aoFeatureLayer::aoFeatureLayer(std::shared_ptr<aoFeatureClass> featureClass, aoLayerKind kind)
    : m_class(std::move(featureClass)), m_kind(kind) {
  if (m_class) SetName(m_class->GetAliasName());
}

aoFeatureLayer::~aoFeatureLayer() = default;

bool aoFeatureLayer::GetExtent(aoEnvelope& extent) const { return m_class && m_class->GetExtent(extent); }

void aoFeatureLayer::Draw() const {
  if (!m_class) return;
  const xsShapeDrawingSettingsRec& settings = giShapeDisplaySettings();
  drColor saved;
  drGetColor(&saved);
  const double savedSize = drGetPointSize();
  drSetPointSize(settings.pointSize);
  const bool highlight = ShowsSelection() && !m_selection.empty();
  // The colour is set only when it changes: most layers draw in one colour throughout.
  std::uint32_t current = 0;
  // Without this flag a first colour of 0 would equal the initial value of current and would never
  // be set.
  bool colourSet = false;
  for (const aoFeatureShape& shape : m_class->GetShapes()) {
    const std::uint32_t colour =
        highlight && m_selection.count(shape.id)
            ? aoSelectionColour()
            : static_cast<std::uint32_t>(shape.kind == aoFeatureShape::Points  ? settings.pointColor
                                         : shape.kind == aoFeatureShape::Lines ? settings.lineColor
                                                                               : settings.polygonColor);
    if (!colourSet || colour != current) {
      setPacked(colour);
      current = colour;
      colourSet = true;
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

// A rejected filter returns before the merge, so the existing selection stays as it was.
HRESULT aoFeatureLayer::SelectFeatures(const std::string& where, int method) {
  if (!m_class) return E_FAIL;
  std::set<long long> found;
  if (!m_class->Search(where, found)) return E_FAIL;
  aoCombineSelection(m_selection, found, method);
  return S_OK;
}

// Tests in plan only, ignoring z, and reads field values just for the shapes that are hit. x, y
// and distance must be in the units of the shapes.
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

HRESULT aoFeatureLayer::SelectByGeometry(const aoGeometry& query, int relation, int method) {
  if (!m_class) return E_FAIL;
  std::set<long long> found;
  m_class->SearchByGeometry(query, relation, found);
  aoCombineSelection(m_selection, found, method);
  return S_OK;
}

std::vector<aoTableField> aoFeatureLayer::GetDisplayFields() const {
  if (!m_class) return {};
  std::vector<aoTableField> fields = m_class->GetTableFields();
  if (!m_join) return fields;
  // Prefixes are added only with a join, where both tables may have a field of the same name:
  // "Shape" of the layer "roads" becomes "roads.Shape".
  for (aoTableField& field : fields) field.name = m_class->GetAliasName() + "." + field.name;
  for (const aoTableField& field : m_join->Fields()) fields.push_back({m_join->TableName() + "." + field.name, field.type});
  return fields;
}

void aoFeatureLayer::ReadDisplayRows(
    const std::function<void(long long id, const std::vector<aoTableValue>& row)>& each) const {
  if (!m_class) return;
  if (!m_join) return m_class->ReadTableRows(each);
  const std::size_t joined = m_join->Fields().size();
  std::vector<aoTableValue> row;
  m_class->ReadTableRows([&](long long id, const std::vector<aoTableValue>& own) {
    // The row is reused between features; assign also drops the joined cells left by the previous
    // one. A receiver that keeps the row must copy it.
    row.assign(own.begin(), own.end());
    // A feature without a match is padded with default cells to keep the columns aligned: 5 own
    // and 3 joined fields give 8 cells.
    if (const std::vector<aoTableValue>* values = m_join->Find(own))
      row.insert(row.end(), values->begin(), values->end());
    else
      row.resize(own.size() + joined);
    each(id, row);
  });
}

// Passing null removes the join, and the field names lose their prefixes again.
void aoFeatureLayer::SetJoin(std::unique_ptr<aoTableJoin> join) { m_join = std::move(join); }

// The kind is checked before the cast because a Cad layer is also an aoFeatureLayer object and the
// cast alone would accept it.
aoFeatureLayer* aoAsFeatureLayer(aoLayer* layer) {
  return layer && layer->IsFeatureLayer() ? dynamic_cast<aoFeatureLayer*>(layer) : nullptr;
}
