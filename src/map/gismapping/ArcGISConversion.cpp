/*
 * Turns shapes taken from map layers into the points, point lists and ring records from which the
 * base conversion builds features. All three readers project through mapPoint, and a coordinate
 * that fails there is left out. The sources hold bare pointers to their shapes, which must outlive
 * the conversion.
 */
#include "map/gismapping/ArcGISConversion.h"

#include <algorithm>

#include "gis/map/ComResult.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/MapDisplay.h"
#include "map/features/FeatureRecords.h"

namespace {

// The point in the map's spatial reference; z only from z-aware geometry. False when it does not project.
bool mapPoint(const giArcGISSource& source, const Point3d& p, Point3d& out) {
  return !aoFailed(aoPointXYZ({p.x, p.y, p.z, source.zAware, source.spatialReference}, out.x, out.y, out.z));
}

// The points of one part of the shape, projected; a part past the shape's points gives none.
giPointList partPoints(const giArcGISSource& source, std::size_t part) {
  const aoFeatureShape& shape = *source.shape;
  giPointList points;
  // The end index is exclusive: a part ending at 9 in a shape of 7 points stops after index 6.
  const std::size_t end = std::min(shape.partEnds[part], shape.points.size());
  for (std::size_t k = shape.PartBegin(part); k < end; ++k) {
    Point3d p;
    if (mapPoint(source, shape.points[k], p)) points.push_back(p);
  }
  return points;
}

}  // namespace

// On false, CreateFeaturePoints still records a null, so its results stay in step with
// pointSources.
bool EArcGISConversion::GetPointSource(std::size_t i, Point3d& location, std::vector<Point3d>&) const {
  const giArcGISSource& source = pointSources[i];
  if (!source.shape || source.shape->points.empty() || !mapPoint(source, source.shape->points.front(), location))
    return false;
  if (!source.zAware) location.z = GetCoverage()->GetDefaultElevation();
  return true;
}

// A source without usable points still gives an empty list, so list i belongs to arcSources[i].
// The tolerance goes unused.
std::vector<giPointList> EArcGISConversion::GetArcPointLists(double, giGeometryBox& box) const {
  std::vector<giPointList> lists;
  for (const giArcGISSource& source : arcSources) {
    giPointList list;
    for (std::size_t part = 0; source.shape && part < source.shape->partEnds.size(); ++part)
      for (const Point3d& p : partPoints(source, part)) {
        // Parts that meet run on through their joint without repeating it.
        if (!list.empty() && list.back().x == p.x && list.back().y == p.y && list.back().z == p.z) continue;
        list.push_back(p);
      }
    for (const Point3d& p : list) box.Add(p);
    lists.push_back(std::move(list));
  }
  return lists;
}

std::vector<giRingRecord> EArcGISConversion::GetPolygonRings(int maxPolygonId, giGeometryBox& box,
                                                             std::vector<int>& ringSources) const {
  std::vector<giRingRecord> rings;
  for (std::size_t s = 0; s < polygonSources.size(); ++s) {
    const giArcGISSource& source = polygonSources[s];
    int outerId = -1;
    for (std::size_t part = 0; source.shape && part < source.shape->partEnds.size(); ++part) {
      giPointList points = partPoints(source, part);
      for (const Point3d& p : points) box.Add(p);
      const bool hole = part < source.shape->holes.size() && source.shape->holes[part];
      if (hole) {
        // A hole belongs to the latest outer ring of its own source; with none before it, the
        // parent stays -1.
        rings.push_back({std::move(points), -1, outerId});
        continue;
      }
      // Holes use up numbers too: with a maximum of 10, the rings outer, hole, outer give the
      // outer ones ids 11 and 13.
      outerId = maxPolygonId + static_cast<int>(rings.size()) + 1;
      ringSources.push_back(static_cast<int>(s));
      rings.push_back({std::move(points), outerId, -1});
    }
  }
  return rings;
}
