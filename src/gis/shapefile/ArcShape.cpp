/*
 * Implements drawing, bounds, hit testing and selection for point, line and polygon shapes. The
 * base class holds the points, the part starts and the selected flag; PartRange turns the starts
 * into index ranges that drawing, line hits and the polygon test go through. Draw paints the shape
 * if its kind is switched on and then calls DrawSelected, so a selected shape shows its highlight
 * even when its kind is hidden. Drawing changes global state, which is put back after each shape.
 */
#include "gis/shapefile/ArcShape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "core/drawing/ShapeDrawingSettings.h"
#include "core/view/DataExtents.h"
#include "gis/sources/GisFeaturePoints.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"

namespace {

void setColorRef(std::int32_t packed) {
  drColor color;
  drSetColorFromRGB(&color, static_cast<std::uint32_t>(packed));
  drSetColor(color);
}

// Keeps the drawing colour (and point size) of the caller across a shape's drawing.
class SavedDrawingState {
 public:
  // Reads the state on construction and restores it in the destructor, so an instance must be
  // alive before the first colour or size change. Line attributes are not covered.
  SavedDrawingState() : m_size(drGetPointSize()) { drGetColor(&m_color); }
  ~SavedDrawingState() {
    drSetColor(m_color);
    drSetPointSize(m_size);
  }
  SavedDrawingState(const SavedDrawingState&) = delete;
  SavedDrawingState& operator=(const SavedDrawingState&) = delete;

 private:
  drColor m_color;
  double m_size;
};

void drawPoints(const std::vector<Point3d>& points) {
  for (const Point3d& p : points) drPoint3DXYZ(p.x, p.y, p.z, 1);
}

// Draws the parts in the colour with the line attributes, then puts the attributes back to solid, 1.
template <class DrawParts>
void drawOutlined(std::int32_t color, int pattern, int width, DrawParts drawParts) {
  // Restores the colour on return; pattern and width are reset by hand below and do not go back to
  // the caller's values.
  SavedDrawingState saved;
  setColorRef(color);
  drSetLineAttributes(pattern, width);
  drawParts();
  drSetLineAttributes(0, 1);
}

}  // namespace

void ArcShape::Begin(const Point3d& point, int recordNumber) {
  m_points.clear();
  // Record numbers count from 1, the stored index from 0. The parts, the selected flag and the
  // join row are not reset here.
  m_recordIndex = recordNumber - 1;
  m_points.push_back(point);
}

bool ArcShape::GetBounds(Point3d& min, Point3d& max) const {
  if (m_points.empty()) return false;
  // Starting from the opposite extremes lets the first point replace every coordinate.
  min = {DBL_MAX, DBL_MAX, DBL_MAX};
  max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (const Point3d& p : m_points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  return true;
}

void ArcShape::ToggleSelectionAt(double x, double y, double z, double tolX, double tolY, double tolZ, bool additive) {
  // After this a non-additive click leaves the shape selected exactly when it is hit, while an
  // additive click on a selected shape deselects it.
  if (!additive && m_selected) Deselect();
  if (HitTest(x, y, z, tolX, tolY, tolZ)) m_selected = !m_selected;
}

void ArcShape::SelectInRectangle(const Point3d& min, const Point3d& max, bool additive) {
  if (!additive && m_selected) Deselect();
  bool hit = std::any_of(m_points.begin(), m_points.end(), [&](const Point3d& p) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  });
  // Corners run around the rectangle, so edge 3 closes from the last corner to the first.
  const Point3d corners[4] = {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
  const double tolerance = GetXYTolerance();
  // Finds shapes that cross the rectangle without a point in it, such as a line from (-1,5) to
  // (11,5) across a box from 0 to 10. Runs only if no point was inside.
  for (std::size_t i = 1; !hit && i < m_points.size(); ++i) {
    for (int edge = 0; !hit && edge < 4; ++edge) {
      double x = 0, y = 0, za = 0, zb = 0;
      hit = gmSegmentsIntersect(m_points[i - 1], m_points[i], corners[edge], corners[(edge + 1) % 4], x, y, za, zb,
                                tolerance, nullptr);
    }
  }
  if (hit) m_selected = !m_selected;
}

void ArcShape::PartRange(std::size_t i, std::size_t& begin, std::size_t& end) const {
  // Signed 64-bit arithmetic lets negative starts be clamped to 0 instead of wrapping around.
  const auto n = static_cast<std::int64_t>(m_points.size());
  auto clamp = [n](std::int64_t value) { return static_cast<std::size_t>(std::clamp<std::int64_t>(value, 0, n)); };
  if (m_parts.empty()) {
    begin = 0;
    end = m_points.size();
    return;
  }
  // i must be below PartCount(). With 10 points and starts 0, 12, 4 the ranges are [0,10), [10,10)
  // and [4,10): a start past the end is cut to the end, and a falling one leaves an empty range.
  begin = clamp(m_parts[i]);
  end = i + 1 < m_parts.size() ? clamp(m_parts[i + 1]) : m_points.size();
  end = std::max(begin, end);
}

void ArcShape::DrawParts() const {
  for (std::size_t part = 0; part < PartCount(); ++part) {
    std::size_t begin = 0, end = 0;
    PartRange(part, begin, end);
    if (begin >= end) continue;
    // Each part begins with a move, so no line is drawn from the end of the previous part.
    drMoveTo3DPoint(m_points[begin]);
    for (std::size_t i = begin + 1; i < end; ++i) drLine3D(m_points[i]);
  }
}

bool ArcShape::ContainsPoint(double x, double y) const {
  const double tolerance = GetXYTolerance();
  bool inside = false;
  int holesHeld = 0;
  for (std::size_t part = 0; part < PartCount(); ++part) {
    std::size_t begin = 0, end = 0;
    PartRange(part, begin, end);
    const std::vector<Point3d> ring(m_points.begin() + static_cast<std::ptrdiff_t>(begin),
                                    m_points.begin() + static_cast<std::ptrdiff_t>(end));
    const int n = static_cast<int>(ring.size());
    if (n == 0) continue;
    const int side = bxPointInPolygon(ring.data(), n, x, y, tolerance);
    // Counter-clockwise rings are holes; a hole is not paired with the outer ring it lies in.
    if (gmPolygonArea(ring.data(), n) > 0.0) {
      // Only a point strictly inside a hole counts, so a point on the hole's border still belongs
      // to the polygon.
      if (side == GM_INSIDE) ++holesHeld;
    } else if (side == GM_INSIDE || side == GM_ON_BORDER) {
      inside = true;
    }
  }
  // For an outer square from 0 to 10 with a hole from 4 to 6, the point (5,5) sets inside but also
  // holesHeld to 1 and is rejected; (2,2) is accepted.
  return inside && holesHeld == 0;
}

fpointrec* ArcShape::ToFeaturePoint(coveragerec* coverage, std::size_t i) const {
  if (!coverage || i >= m_points.size()) return nullptr;
  return gisNewFeaturePoint(coverage, 'p', m_points[i]);
}

std::vector<Point2d> ArcShape::GetShapePoints() const {
  std::vector<Point2d> points;
  points.reserve(m_points.size());
  for (const Point3d& p : m_points) points.push_back({p.x, p.y});
  return points;
}

std::vector<std::string> ArcShape::GetShapeAttributes() const { return giGetShapeRecordTexts(*this); }

// --- Points

void ArcPoint::Draw() const {
  const xsShapeDrawingSettingsRec& settings = giShapeDisplaySettings();
  if (settings.pointsShown && !m_points.empty()) {
    // The saved state is restored at the end of this block, so DrawSelected starts with the
    // caller's point size and not the one set here.
    SavedDrawingState saved;
    setColorRef(settings.pointColor);
    drSetPointSize(settings.pointSize);
    drawPoints(m_points);
  }
  DrawSelected();
}

void ArcPoint::DrawSelected() const {
  if (!m_selected) return;
  SavedDrawingState saved;
  setColorRef(giShapeDisplaySettings().selectionColor);
  drawPoints(m_points);
}

bool ArcPoint::GetBounds(Point3d& min, Point3d& max) const {
  // An empty shape also goes to the base class, which returns false; a single point is its own
  // minimum and maximum.
  if (m_points.size() != 1) return ArcShape::GetBounds(min, max);
  min = max = m_points.front();
  return true;
}

bool ArcPoint::HitTest(double x, double y, double, double tolX, double tolY, double) const {
  // One point within both tolerances is enough, so a multipoint is hit and selected as a whole.
  return std::any_of(m_points.begin(), m_points.end(), [&](const Point3d& p) {
    return std::fabs(p.x - x) <= tolX && std::fabs(p.y - y) <= tolY;
  });
}

// --- Lines

void ArcLine::Draw() const {
  const xsShapeDrawingSettingsRec& settings = giShapeDisplaySettings();
  // A polyline needs two points; DrawSelected applies the same limit.
  if (settings.linesShown && m_points.size() >= 2)
    drawOutlined(settings.lineColor, settings.linePattern, settings.lineWidth, [this] { DrawParts(); });
  DrawSelected();
}

void ArcLine::DrawSelected() const {
  if (m_selected && m_points.size() >= 2)
    drawOutlined(giShapeDisplaySettings().selectionColor, 0, 5, [this] { DrawParts(); });
}

bool ArcLine::HitTest(double x, double y, double, double tolX, double tolY, double) const {
  for (std::size_t part = 0; part < PartCount(); ++part) {
    std::size_t begin = 0, end = 0;
    PartRange(part, begin, end);
    // Starting at begin + 1 within each part keeps the gap between two parts from counting as a
    // segment, which SelectInRectangle does not do.
    for (std::size_t i = begin + 1; i < end; ++i) {
      const double d = gmDistanceToSegment2D(m_points[i - 1], m_points[i], x, y, 0.0);
      // The larger tolerance decides. The comparison is strict, so tolerances of 0 give no hit
      // even on the line itself.
      if (d < tolX || d < tolY) return true;
    }
  }
  return false;
}

// --- Polygons

void ArcPolygon::Draw() const {
  const xsShapeDrawingSettingsRec& settings = giShapeDisplaySettings();
  if (settings.polygonsShown && m_points.size() >= 2)
    drawOutlined(settings.polygonColor, settings.polygonPattern, settings.polygonWidth, [this] { DrawParts(); });
  DrawSelected();
}

void ArcPolygon::DrawSelected() const {
  // The highlight is drawn over the normal outline as a solid line of width 5; the interior is not
  // filled.
  if (m_selected && m_points.size() >= 2)
    drawOutlined(giShapeDisplaySettings().selectionColor, 0, 5, [this] { DrawParts(); });
}

// The click tolerances are ignored: the interior counts, with the border judged by
// GetXYTolerance() in ContainsPoint.
bool ArcPolygon::HitTest(double x, double y, double, double, double, double) const { return ContainsPoint(x, y); }
