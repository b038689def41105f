#pragma once
// A geometry of the map's spatial queries (a feature's shape, a search box, a bag of source shapes, a
// buffer), held through GDAL; GEOS answers the relations. Relation codes: 1 intersects, 4 touches,
// 5 overlaps, 6 crosses, 7 within, 8 contains, each read as "the query geometry <relation> the target".
#include <vector>

#include "gis/map/GisLayer.h"

enum : int {
  kSpatialIntersects = 1, kSpatialTouches = 4, kSpatialOverlaps = 5, kSpatialCrosses = 6, kSpatialWithin = 7,
  kSpatialContains = 8,
};

class aoGeometry {
 public:
  aoGeometry() = default;
  // Takes the GDAL geometry (OGRGeometryH) over.
  explicit aoGeometry(void* handle) : m_handle(handle) {}
  ~aoGeometry();
  aoGeometry(aoGeometry&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
  aoGeometry& operator=(aoGeometry&& other) noexcept;
  aoGeometry(const aoGeometry&) = delete;
  aoGeometry& operator=(const aoGeometry&) = delete;

  static aoGeometry Point(double x, double y);
  // The box as a polygon.
  static aoGeometry Box(const aoEnvelope& box);
  // One geometry covering all of the parts (their union); empty for none.
  static aoGeometry Union(const std::vector<aoGeometry>& parts);

  bool Empty() const { return m_handle == nullptr; }
  void* Handle() const { return m_handle; }
  aoEnvelope Envelope() const;
  aoGeometry Clone() const;
  aoGeometry Buffer(double distance) const;
  // The centroid of an area; of the geometry's envelope for points and lines.
  aoGeometry AreaCentroid() const;

  // This geometry as the query, the other as the target.
  bool Relates(int relation, const aoGeometry& target) const;
  bool Overlaps(const aoGeometry& other) const;
  bool Touches(const aoGeometry& other) const;
  bool Disjoint(const aoGeometry& other) const;
  bool Equals(const aoGeometry& other) const;

 private:
  void* m_handle = nullptr;
};
