/*
 * Reads shapefile shapes for the shared conversion as points, point lists and rings. Arc sources
 * first give their box and point count, and their lists follow once the tolerance is known. Point
 * and list i belong to source i, while rings are tied to their shape through ringSources, because
 * one shape can give several.
 */
#include "map/gismapping/GenericGISConversion.h"

#include "base/geom/Polygons.h"
#include "gis/shapefile/ArcShape.h"

namespace {

constexpr int kShapeMultipoint = 8;

}  // namespace

void EGenericGISConversion::GetArcShapeBounds(giGeometryBox& box) const {
  for (const ArcShape* shape : arcSources) {
    giGeometryBox own;
    if (shape->GetBounds(own.min, own.max)) box.Add(own);
  }
}

bool EGenericGISConversion::GetPointSource(std::size_t i, Point3d& location, std::vector<Point3d>& multipoint) const {
  const ArcShape& shape = *pointSources[i];
  if (shape.Points().empty()) return false;
  location = shape.Points().front();
  if (shape.GetShapeType() == kShapeMultipoint) multipoint = shape.Points();
  return true;
}

std::size_t EGenericGISConversion::CountArcSourcePoints() const {
  std::size_t n = 0;
  for (const ArcShape* shape : arcSources) n += shape->Points().size();
  return n;
}

std::vector<giPointList> EGenericGISConversion::GetArcPointLists(double tolerance, giGeometryBox&) const {
  std::vector<giPointList> lists;
  for (const ArcShape* shape : arcSources) {
    const std::vector<std::int32_t> parts = shape->GetParts();
    // A shape without points still adds a list, so that list positions stay equal to source
    // positions.
    lists.push_back(parts.size() > 1 ? ChainPolylineParts(shape->Points(), parts, tolerance) : shape->Points());
  }
  return lists;
}

std::vector<giRingRecord> EGenericGISConversion::GetPolygonRings(int maxPolygonId, giGeometryBox& box,
                                                                 std::vector<int>& ringSources) const {
  std::vector<giRingRecord> rings;
  for (std::size_t s = 0; s < polygonSources.size(); ++s) {
    // The rings of one shape share this id: with maxPolygonId 7, shape s = 2 gets 10, as own id of
    // its outer rings and as parent of its holes.
    const int id = maxPolygonId + static_cast<int>(s) + 1;
    for (giPointList& part : SplitPolylineParts(polygonSources[s]->Points(), polygonSources[s]->GetParts())) {
      for (const Point3d& p : part) box.Add(p);
      // Must run before the part is moved into its record below. A part of zero area counts as an
      // outer ring.
      const bool hole = gmPolygonArea(part.data(), static_cast<int>(part.size())) > 0.0;
      if (!hole) ringSources.push_back(static_cast<int>(s));
      rings.push_back({std::move(part), hole ? -1 : id, hole ? id : -1});
    }
  }
  return rings;
}
