#include "map/bhxsect/BhXSectFaces.h"

#include <algorithm>
#include <array>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

double cross(const Point2d& o, const Point2d& a, const Point2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double signedArea(const std::vector<Point2d>& ring) {
  double area = 0.0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    area += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return area / 2.0;
}

bool insideTriangle(const Point2d& p, const Point2d& a, const Point2d& b, const Point2d& c) {
  return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

// The corner at position i of the remaining ring is an ear: convex, and no other corner inside it.
bool isEar(const std::vector<Point2d>& ring, const std::vector<int>& left, std::size_t i) {
  const std::size_t n = left.size();
  const Point2d& a = ring[left[(i + n - 1) % n]];
  const Point2d& b = ring[left[i]];
  const Point2d& c = ring[left[(i + 1) % n]];
  if (cross(a, b, c) <= 0.0) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const Point2d& p = ring[left[k]];
    // A spliced hole repeats its bridge points; a repeat of a corner does not block the ear.
    const auto same = [&p](const Point2d& q) { return p.x == q.x && p.y == q.y; };
    if (same(a) || same(b) || same(c)) continue;
    if (insideTriangle(p, a, b, c)) return false;
  }
  return true;
}

void addZoneTriangles(bhxsectrec& record, int material, const std::vector<Point3d>& world,
                      const std::vector<std::array<int, 3>>& triangles) {
  materialzone* zone = mlNewMaterialzone(record.zones, record.zoneCount, material);
  if (!zone->trilist) zone->trilist = soInitTriList();
  trilistrec* list = zone->trilist;
  if (!list) return;
  const int base = static_cast<int>(list->points.size());
  list->points.insert(list->points.end(), world.begin(), world.end());
  for (const auto& t : triangles) {
    trianglerec tri;
    for (int k = 0; k < 3; ++k) tri.corner[k] = base + t[k];
    list->triangles.push_back(tri);
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
}

void setZoneCentres(bhxsectrec& record) {
  for (materialzone* z = record.zones.get(); z; z = z->next.get()) {
    if (!z->trilist || z->trilist->points.empty()) continue;
    Point3d sum;
    for (const Point3d& p : z->trilist->points) sum.x += p.x, sum.y += p.y, sum.z += p.z;
    const double n = static_cast<double>(z->trilist->points.size());
    z->centreX = sum.x / n, z->centreY = sum.y / n, z->centreZ = sum.z / n;
  }
}

}  // namespace

std::vector<std::array<int, 3>> bxTriangulateRing(const std::vector<Point2d>& input) {
  std::vector<std::array<int, 3>> triangles;
  if (input.size() < 3) return triangles;
  std::vector<Point2d> ring = input;
  std::vector<int> left(ring.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
  const bool clockwise = signedArea(ring) < 0.0;
  if (clockwise) std::reverse(left.begin(), left.end());
  while (left.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < left.size() && !cut; ++i) {
      if (!isEar(ring, left, i)) continue;
      const std::size_t n = left.size();
      triangles.push_back({left[(i + n - 1) % n], left[i], left[(i + 1) % n]});
      left.erase(left.begin() + static_cast<long>(i));
      cut = true;
    }
    if (!cut) return triangles;
  }
  if (cross(ring[left[0]], ring[left[1]], ring[left[2]]) > 0.0) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

void bxBuildFaces(bhxsectrec& record) {
  if (record.zones) {
    if (record.facesValid) return;
    mlFreeMaterialzoneList(record.zones, record.zoneCount);
  }
  if (!record.panel || record.panel->polygons.count <= 1 || !record.leftHole || !record.rightHole) return;
  double extent = std::max(record.leftHole->top.z, record.rightHole->top.z) -
                  std::min(record.leftHole->bottom.z, record.rightHole->bottom.z);
  if (extent < 1.0) extent = 1.0;
  const double oldScale = record.hScale;
  bxSetHorizontalScale(record, extent);
  for (const fpolyrec* p = record.panel->polygons.head ? record.panel->polygons.head->next : nullptr; p; p = p->next) {
    const std::vector<Point3d> mpoints = feGetPolygonMpoints(p);
    std::vector<Point2d> ring;
    for (const Point3d& q : mpoints) ring.push_back({q.x, q.y});
    if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) ring.pop_back();
    const std::vector<std::array<int, 3>> triangles = bxTriangulateRing(ring);
    if (triangles.empty()) continue;
    std::vector<Point3d> world;
    for (const Point2d& q : ring) world.push_back(bxPanelToWorld(record, q.x, q.y / record.vScale));
    addZoneTriangles(record, p->props.materialId, world, triangles);
  }
  bxSetHorizontalScale(record, oldScale);
  setZoneCentres(record);
  record.facesValid = 1;
}
