#include "map/meshgen/PavingSupport.h"

#include <cmath>
#include <deque>

#include "base/geom/Polygons.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MeshingPolygons.h"

std::vector<PointLoop> myiBuildDensityPolys() {
  std::vector<PointLoop> loops;
  for (const MeshingPolygon& polygon : myiState().boundary) {
    PointLoop loop;
    for (size_t i = 0; i + 1 < polygon.points.size(); ++i)
      loop.push_back({polygon.points[i].x, polygon.points[i].y, polygon.points[i].z});
    loops.push_back(std::move(loop));
  }
  return loops;
}

bool myiInDensityRegion(const std::vector<PointLoop>& loops, double x, double y) {
  if (gmPointInPolygon(loops[0].data(), int(loops[0].size()), x, y) != 1) return false;
  for (size_t k = 1; k < loops.size(); ++k)
    if (gmPointInPolygon(loops[k].data(), int(loops[k].size()), x, y) != -1) return false;
  return true;
}

void myiMergeClosePoints(PointLoop& loop, double distance) {
  PointLoop merged;
  for (const Point3d& p : loop) {
    if (!merged.empty() && std::hypot(p.x - merged.back().x, p.y - merged.back().y) < distance) {
      merged.back() = {(p.x + merged.back().x) / 2.0, (p.y + merged.back().y) / 2.0, (p.z + merged.back().z) / 2.0};
      continue;
    }
    merged.push_back(p);
  }
  while (merged.size() > 1 &&
         std::hypot(merged.front().x - merged.back().x, merged.front().y - merged.back().y) < distance)
    merged.pop_back();
  loop = std::move(merged);
}

void myiAddLoopNodes(meshrec& scratch, const std::vector<PointLoop>& loops) {
  for (const PointLoop& loop : loops)
    for (const Point3d& p : loop) {
      noderec* n = noNewNode(&scratch.nodes, true, false);
      n->x = p.x, n->y = p.y, n->z = p.z;
    }
}

std::vector<Point3d> myiSeedInteriorPoints(const std::vector<PointLoop>& loops) {
  std::vector<Point3d> seeds;
  if (loops.empty() || loops[0].size() < 3) return seeds;
  meshrec work(3);
  myiAddLoopNodes(work, loops);
  meTriangulateMeshNodes(work, 1);
  std::vector<elementrec*> inside;
  for (elementrec* e = work.elements.head; e; e = e->next) {
    e->mark = myiInDensityRegion(loops, e->centroid.x, e->centroid.y) ? 0 : 2;
    if (!e->mark) inside.push_back(e);
  }
  double area = 0.0, cx = 0.0, cy = 0.0, cz = 0.0;
  int count = 0;
  for (elementrec* start : inside) {
    if (start->mark) continue;
    std::deque<elementrec*> queue{start};
    start->mark = 1;
    while (!queue.empty()) {
      elementrec* t = queue.front();
      queue.pop_front();
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += myiSizeAt(t->nodes[k]->x, t->nodes[k]->y) / 3.0;
      area += elComputeArea2D(t);
      ++count;
      cx += (t->centroid.x - cx) / count;
      cy += (t->centroid.y - cy) / count;
      cz += (t->centroid.z - cz) / count;
      if (area > 2.5 * 0.5 * s * s) {
        seeds.push_back({cx, cy, cz});
        area = cx = cy = cz = 0.0;
        count = 0;
      }
      for (int k = 0; k < 3; ++k) {
        elementrec* next = elGetEdgeNeighbor(t, k);
        if (next && !next->mark) {
          next->mark = 1;
          queue.push_back(next);
        }
      }
    }
  }
  return seeds;
}
