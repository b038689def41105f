/*
 * Supplies paving with its geometry: it turns the polygon's boundary into a front region, merges
 * crowded points and splits loops that pinch, fills a leftover region with seeds, and admits
 * finished points to the scratch mesh. Loops stay open throughout, so code that needs the closing
 * segment handles it by index. Seeding triangulates in a temporary mesh of its own and steers its
 * walk by the element marks there; FrontNodes alone writes to the scratch mesh. The boundary loops
 * and the smallest size come from the shared meshing state, which must be filled in first.
 */
#include "map/meshgen/PavingSupport.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "base/geom/Angles.h"
#include "base/geom/Polygons.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MeshingPolygons.h"

namespace {

Point3d midpoint(const Point3d& a, const Point3d& b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// Leaves z out, so two points one above the other are at distance 0 and get merged.
double planDistance(const Point3d& a, const Point3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Neighbouring points nearer than the distance become one at their midpoint, also across the closing
// segment.
PointLoop mergeNeighbours(const PointLoop& loop, double distance) {
  PointLoop merged;
  for (const Point3d& p : loop) {
    if (!merged.empty() && planDistance(p, merged.back()) < distance) {
      // The kept point moves, and the next point is measured from its new place. With distance 1,
      // points at 0, 0.6 and 1.0 first give 0.3 and then 0.65, not the mean of the three.
      merged.back() = midpoint(p, merged.back());
      continue;
    }
    merged.push_back(p);
  }
  while (merged.size() > 1 && planDistance(merged.front(), merged.back()) < distance) {
    merged.front() = midpoint(merged.front(), merged.back());
    merged.pop_back();
  }
  return merged;
}

void addNodes(meshrec& mesh, const std::vector<Point3d>& points) {
  for (const Point3d& p : points) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = p.x, n->y = p.y, n->z = p.z;
  }
}

}  // namespace

double myiLoopArea(const PointLoop& loop) {
  return loop.size() < 3 ? 0.0 : gmPolygonArea(loop.data(), int(loop.size()));
}

void myiAddPointToArc(PointLoop& row, const Point3d& point, bool& sharpTurn) {
  if (row.size() >= 2 && sharpTurn) {
    // The last point overwrites the one at the turn and the new point takes the last place, so the
    // length stays the same: A B C with the sharp turn at B becomes A C D. The turn at C is then
    // measured afresh below.
    row[row.size() - 2] = row.back();
    row.back() = point;
  } else {
    row.push_back(point);
  }
  const size_t n = row.size();
  if (n < 3) {
    sharpTurn = false;
    return;
  }
  const Point3d &before = row[n - 3], &at = row[n - 2];
  sharpTurn = gmAngle2D(before.x - at.x, before.y - at.y, point.x - at.x, point.y - at.y) > 4.71238898038469;
}

std::vector<DensityPolygon> myiBuildDensityPolys() {
  std::vector<DensityPolygon> front;
  for (const MeshingPolygon& polygon : myiState().boundary) {
    PointLoop loop;
    // Stops one short to leave out the closing copy. The first boundary polygon becomes the
    // outside loop and the later ones its holes, so their order in the state matters.
    for (size_t i = 0; i + 1 < polygon.points.size(); ++i)
      loop.push_back({polygon.points[i].x, polygon.points[i].y, polygon.points[i].z});
    if (front.empty())
      front.push_back({std::move(loop), {}});
    else
      front[0].holes.push_back(std::move(loop));
  }
  return front;
}

bool myiInDensityRegion(const DensityPolygon& region, double x, double y) {
  // The outside loop demands exactly 1 and a hole exactly -1, so a point with any other result is
  // refused by either test.
  if (gmPointInPolygon(region.outside.data(), int(region.outside.size()), x, y) != 1) return false;
  for (const PointLoop& hole : region.holes)
    if (gmPointInPolygon(hole.data(), int(hole.size()), x, y) != -1) return false;
  return true;
}

std::vector<PointLoop> myiMergeClosePoints(const PointLoop& loop, double distance, std::vector<Point3d>& points) {
  // Taken from the loop as given, before merging moves its points, as the orientation each
  // fragment is held against.
  const bool clockwise = myiLoopArea(loop) < 0.0;
  std::vector<PointLoop> fragments, open{mergeNeighbours(loop, distance)};
  while (!open.empty()) {
    PointLoop fragment = std::move(open.back());
    open.pop_back();
    const size_t n = fragment.size();
    bool split = false;
    for (size_t i = 0; i < n && !split; ++i)
      for (size_t j = i + 2; j < n && !split; ++j) {
        // The first and last points are neighbours across the closing segment, so they are no
        // pinch.
        if ((i == 0 && j + 1 == n) || planDistance(fragment[i], fragment[j]) >= distance) continue;
        const Point3d pinch = midpoint(fragment[i], fragment[j]);
        PointLoop first{pinch}, second{pinch};
        // Both parts start at the pinch, which replaces points i and j. With six points, i = 1 and
        // j = 4, they are pinch, 2, 3 and pinch, 5, 0. Each part is shorter than the fragment it
        // came from, so the splitting ends.
        first.insert(first.end(), fragment.begin() + long(i + 1), fragment.begin() + long(j));
        second.insert(second.end(), fragment.begin() + long(j + 1), fragment.end());
        second.insert(second.end(), fragment.begin(), fragment.begin() + long(i));
        open.push_back(mergeNeighbours(first, distance));
        open.push_back(mergeNeighbours(second, distance));
        split = true;
      }
    if (split) continue;
    const double area = myiLoopArea(fragment);
    // The area limit scales with the square of the distance, so it works alike in any unit. A
    // fragment that has area but the opposite orientation matches neither branch and vanishes
    // without leaving a point.
    if (fragment.size() < 3 || std::fabs(area) <= 1e-9 * distance * distance) {
      // A fragment without room inside: one point where it was.
      Point3d mean{0, 0, 0};
      for (const Point3d& p : fragment) mean = {mean.x + p.x / n, mean.y + p.y / n, mean.z + p.z / n};
      if (n) points.push_back(mean);
    } else if ((area < 0.0) == clockwise) {
      fragments.push_back(std::move(fragment));
    }
  }
  return fragments;
}

std::vector<Point3d> myiSeedInteriorPoints(const DensityPolygon& region) {
  std::vector<Point3d> seeds;
  if (region.outside.size() < 3) return seeds;
  meshrec work(3);
  addNodes(work, region.outside);
  for (const PointLoop& hole : region.holes) addNodes(work, hole);
  meTriangulateMeshNodes(work);
  std::vector<elementrec*> inside;
  for (elementrec* e = work.elements.head; e; e = e->next) {
    // Marks: 0 is inside and not yet visited, 1 visited, 2 outside the region. Any nonzero mark
    // bars the walk, which therefore cannot leave the region.
    e->mark = myiInDensityRegion(region, e->centroid.x, e->centroid.y) ? 0 : 2;
    if (!e->mark) inside.push_back(e);
  }
  // The walk starts at a triangle alone at one of its nodes, nodes in list order: a corner, from
  // which it runs along the region; a walk spreading from a middle triangle would set every seed
  // at the mean of a ring about it, all in one spot.
  std::unordered_map<const noderec*, std::pair<int, elementrec*>> uses;
  for (elementrec* e : inside)
    for (int k = 0; k < 3; ++k) {
      auto& use = uses[e->nodes[k]];
      ++use.first;
      // Holds the last triangle met at the node, which is the only one when the count is 1.
      use.second = e;
    }
  const auto nextStart = [&]() -> elementrec* {
    for (const noderec* n = work.nodes.first.get(); n; n = n->next.get()) {
      const auto found = uses.find(n);
      if (found != uses.end() && found->second.first == 1 && !found->second.second->mark) return found->second.second;
    }
    for (elementrec* e : inside)
      if (!e->mark) return e;
    return nullptr;
  };
  const auto unvisited = [](const elementrec* t) {
    std::vector<elementrec*> next;
    for (int k = 0; k < 3; ++k)
      if (elementrec* n = elGetEdgeNeighbor(t, k); n && !n->mark) next.push_back(n);
    return next;
  };
  while (elementrec* start = nextStart()) {
    double area = 0.0, cx = 0.0, cy = 0.0, cz = 0.0;
    int count = 0;
    // From triangle to unvisited neighbour, the one with the fewest ways on first, so that the walk
    // keeps to the edge of what is left; at a dead end it goes back to the last triangle with a way on.
    std::vector<elementrec*> path{start};
    start->mark = 1;
    for (elementrec* t = start; t;) {
      double s = 0.0;
      // The mean size at this triangle's nodes, so the limit follows the place the walk has
      // reached. With s = 10 it is 125: triangles of area 50 give a seed at the third, at the mean
      // of the three centroids. Area left below the limit when a walk ends gives no seed.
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
      t = nullptr;
      while (!t && !path.empty()) {
        // Above any possible number of ways on, since a triangle has three edges, so the first
        // unvisited neighbour is always accepted.
        size_t fewest = 4;
        for (elementrec* n : unvisited(path.back()))
          if (const size_t ways = unvisited(n).size(); ways < fewest) fewest = ways, t = n;
        if (!t) path.pop_back();
      }
      if (t) {
        t->mark = 1;
        path.push_back(t);
      }
    }
  }
  return seeds;
}

// Boundary points are only recorded as taken; no node is made for them here. The cell is half the
// smallest size, so minSize must be known by now, and the lower bound keeps a zero size from
// dividing by zero.
FrontNodes::FrontNodes(meshrec& scratch, const std::vector<DensityPolygon>& boundary)
    : scratch_(scratch), boundary_(boundary), cell_(std::max(0.5 * myiState().minSize, 1e-12)) {
  for (const DensityPolygon& region : boundary) {
    for (const Point3d& p : region.outside) Take(p.x, p.y);
    for (const PointLoop& hole : region.holes)
      for (const Point3d& p : hole) Take(p.x, p.y);
  }
}

void FrontNodes::Add(const std::vector<Point3d>& points) {
  for (const Point3d& p : points) {
    bool inside = false;
    for (const DensityPolygon& region : boundary_) inside = inside || myiInDensityRegion(region, p.x, p.y);
    if (!inside || Taken(p.x, p.y, 0.5 * myiSizeAt(p.x, p.y))) continue;
    // Recorded at once, so later points of the same call are tested against this one too; the
    // earlier point wins.
    Take(p.x, p.y);
    addNodes(scratch_, {p});
  }
}

bool FrontNodes::Taken(double x, double y, double room) const {
  // The cells touched by the square around the point: with cell 1, x = 2.5 and room 1, columns 1
  // to 3. The square reaches beyond the circle, hence the distance test on each point found.
  const long long i0 = std::llround(std::floor((x - room) / cell_)), i1 = std::llround(std::floor((x + room) / cell_));
  const long long j0 = std::llround(std::floor((y - room) / cell_)), j1 = std::llround(std::floor((y + room) / cell_));
  for (long long i = i0; i <= i1; ++i)
    for (long long j = j0; j <= j1; ++j) {
      const auto found = cells_.find(Key(i, j));
      if (found == cells_.end()) continue;
      for (const Point3d& q : found->second)
        if (std::hypot(q.x - x, q.y - y) < room) return true;
    }
  return false;
}

void FrontNodes::Take(double x, double y) {
  cells_[Key(std::llround(std::floor(x / cell_)), std::llround(std::floor(y / cell_)))].push_back({x, y, 0.0});
}
