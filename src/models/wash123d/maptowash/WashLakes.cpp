/*
 * Finds the lakes of the river network and numbers them, then answers which number belongs to a
 * place or polygon. Both lookups scan the collected maps and return 0 for no match, which is free
 * because numbering starts at 1.
 */
#include "models/wash123d/maptowash/WashLakes.h"

#include <tuple>

#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"

namespace {

struct PlaceLess {
  bool operator()(const Point3d& a, const Point3d& b) const {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  }
};

// Exact comparison agrees with the map order above; the stored places are unrounded mesh
// coordinates, so a caller must pass the same values.
bool samePlace(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

int FmWashLakes::PointNumber(const Point3d& at) const {
  for (const auto& [number, place] : points)
    if (samePlace(place, at)) return number;
  return 0;
}

// Matches by polygon id, not by address; a null polygon gives 0.
int FmWashLakes::PolygonNumber(const fpolyrec* polygon) const {
  for (const auto& [number, lake] : polygons)
    if (polygon && lake->id == polygon->id) return number;
  return 0;
}

FmWashLakes fmCollectLakes(const coveragerec* coverage, const ECovAtts& atts) {
  FmWashLakes lakes;
  const E1DMeshWASH* mesh = ptGetWash1DMesh();
  if (!mesh || !coverage) return lakes;
  int number = 0;
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next)
    if (fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc") == "lake") lakes.polygons[++number] = p;
  std::map<Point3d, int, PlaceLess> counts;
  // Structure ends and mesh nodes share one count per place: two nodes and one junction end make
  // 3, a lake point, while two nodes alone do not.
  for (const E1DMeshStruct& s : mesh->structures)
    for (const E1DMeshStruct::End* end : {&s.headwater, &s.tailwater})
      if (end->junctionType == 1) ++counts[end->at];
  for (const Point3d& p : mesh->points) ++counts[p];
  // The counter runs on: after two polygon lakes the first lake point is number 3.
  for (const auto& [place, count] : counts)
    if (count > 2) lakes.points[++number] = place;
  return lakes;
}
