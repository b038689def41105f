/*
 * Wraps one OGR geometry handle under sole ownership and runs the constructions and relation tests
 * of spatial queries on it. The factories and operations give new handles to new objects, moves
 * pass a handle on, and the destructor frees it. A null handle stands for the empty geometry:
 * operations on it yield empty results and relations yield false, so callers need no check of
 * their own.
 */
#include "gis/map/Geometry.h"

#include <ogr_api.h>

namespace {
OGRGeometryH h(const aoGeometry& geometry) { return static_cast<OGRGeometryH>(geometry.Handle()); }

bool isArea(OGRGeometryH geometry) {
  // Flattening drops the Z and M variants, so a polygon with heights also matches wkbPolygon.
  const OGRwkbGeometryType type = wkbFlatten(OGR_G_GetGeometryType(geometry));
  return type == wkbPolygon || type == wkbMultiPolygon || type == wkbCurvePolygon || type == wkbMultiSurface;
}
}  // namespace

aoGeometry::~aoGeometry() {
  if (m_handle) OGR_G_DestroyGeometry(static_cast<OGRGeometryH>(m_handle));
}

aoGeometry& aoGeometry::operator=(aoGeometry&& other) noexcept {
  // Without this test, moving an object to itself would destroy the handle it is about to keep.
  if (this != &other) {
    if (m_handle) OGR_G_DestroyGeometry(static_cast<OGRGeometryH>(m_handle));
    m_handle = other.m_handle;
    other.m_handle = nullptr;
  }
  return *this;
}

aoGeometry aoGeometry::Point(double x, double y) {
  OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
  OGR_G_SetPoint_2D(point, 0, x, y);
  return aoGeometry(point);
}

aoGeometry aoGeometry::Box(const aoEnvelope& box) {
  OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
  OGR_G_AddPoint_2D(ring, box.xmin, box.ymin);
  OGR_G_AddPoint_2D(ring, box.xmax, box.ymin);
  OGR_G_AddPoint_2D(ring, box.xmax, box.ymax);
  OGR_G_AddPoint_2D(ring, box.xmin, box.ymax);
  // A linear ring has to end on its first point.
  OGR_G_AddPoint_2D(ring, box.xmin, box.ymin);
  OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
  // The polygon takes the ring over, so the ring must not be destroyed separately.
  OGR_G_AddGeometryDirectly(polygon, ring);
  return aoGeometry(polygon);
}

aoGeometry aoGeometry::Union(const std::vector<aoGeometry>& parts) {
  aoGeometry result;
  for (const aoGeometry& part : parts) {
    if (part.Empty()) continue;
    if (result.Empty()) {
      // The parts are const and stay with the caller, so the union starts from a copy of the first
      // non-empty one.
      result = part.Clone();
      continue;
    }
    OGRGeometryH joined = OGR_G_Union(h(result), h(part));
    // The move assignment frees the previous result, which OGR_G_Union has finished reading by
    // then.
    if (joined) result = aoGeometry(joined);
  }
  return result;
}

aoEnvelope aoGeometry::Envelope() const {
  OGREnvelope box;
  if (!m_handle) return {};
  OGR_G_GetEnvelope(h(*this), &box);
  return {box.MinX, box.MinY, box.MaxX, box.MaxY};
}

aoGeometry aoGeometry::Clone() const { return aoGeometry(m_handle ? OGR_G_Clone(h(*this)) : nullptr); }

aoGeometry aoGeometry::Buffer(double distance) const {
  // 30 is the number of segments per quarter circle, so a buffered point becomes a polygon of 120
  // edges.
  return aoGeometry(m_handle ? OGR_G_Buffer(h(*this), distance, 30) : nullptr);
}

aoGeometry aoGeometry::AreaCentroid() const {
  if (!m_handle) return {};
  aoGeometry centroid(OGR_G_CreateGeometry(wkbPoint));
  if (isArea(h(*this))) {
    if (OGR_G_Centroid(h(*this), h(centroid)) == OGRERR_NONE) return centroid;
  }
  // Reached by points and lines, and by areas whose centroid OGR cannot compute. A line from (0,
  // 0) to (10, 4) gives (5, 2).
  const aoEnvelope box = Envelope();
  return Point((box.xmin + box.xmax) / 2.0, (box.ymin + box.ymax) / 2.0);
}

// The order of the operands matters for within and contains: a box from 0 to 10 on both axes
// contains the point (5, 5) but is not within it. An unknown relation code gives false.
bool aoGeometry::Relates(int relation, const aoGeometry& target) const {
  if (!m_handle || target.Empty()) return false;
  switch (relation) {
    case kSpatialIntersects: return OGR_G_Intersects(h(*this), h(target)) != 0;
    case kSpatialTouches: return OGR_G_Touches(h(*this), h(target)) != 0;
    case kSpatialOverlaps: return OGR_G_Overlaps(h(*this), h(target)) != 0;
    case kSpatialCrosses: return OGR_G_Crosses(h(*this), h(target)) != 0;
    case kSpatialWithin: return OGR_G_Within(h(*this), h(target)) != 0;
    case kSpatialContains: return OGR_G_Contains(h(*this), h(target)) != 0;
    default: return false;
  }
}

bool aoGeometry::Overlaps(const aoGeometry& other) const { return Relates(kSpatialOverlaps, other); }
bool aoGeometry::Touches(const aoGeometry& other) const { return Relates(kSpatialTouches, other); }
// Not the plain opposite of intersects: when either geometry is empty, both answers are false.
bool aoGeometry::Disjoint(const aoGeometry& other) const {
  return m_handle && !other.Empty() && OGR_G_Disjoint(h(*this), h(other)) != 0;
}
bool aoGeometry::Equals(const aoGeometry& other) const {
  return m_handle && !other.Empty() && OGR_G_Equals(h(*this), h(other)) != 0;
}
