#pragma once
// The polygons the mesh generator is measured on, as coverages built by hand with their boundary arcs
// split into pieces of about the element size, and the quality figures of a triangle mesh. Shared by
// the validity tests, the comparison with gmsh and the benchmark.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/TopologyLinks.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/topology/PolygonBuilding.h"

using Ring = std::vector<std::pair<double, double>>;

// A box of the plane, xmin, ymin, xmax, ymax.
using Box = std::array<double, 4>;

struct MeshingCase {
  std::string name;
  std::vector<Ring> rings;  // the outside rings; with hole, the second ring is a hole of the first
  std::vector<MeshRefinePoint> refines;
  bool hole = false;
};

// A polygon with the parts of it that must hold nodes off the boundary.
struct LobedCase {
  MeshingCase shape;
  std::vector<Box> lobes;
};

inline std::vector<MeshingCase> meshingCases() {
  const double c30 = 10 * std::cos(3.14159265358979323846 / 6), s30 = 10 * std::sin(3.14159265358979323846 / 6);
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  return {
      {"square", {square}, {}, false},
      {"L-shape", {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}}, {}, false},
      {"square with a hole", {square, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, {}, true},
      {"30 degree wedge", {{{0, 0}, {10, 0}, {c30, s30}}}, {}, false},
      {"square with a refine point", {square}, {{5, 5, 1}}, false},
      {"two squares sharing an arc", {square, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}}, {}, false},
  };
}

// Two 10 x 10 lobes joined by a neck 2 long and 1 wide.
inline LobedCase dumbbellCase() {
  return {{"dumbbell",
           {{{0, 0}, {10, 0}, {10, 4.5}, {12, 4.5}, {12, 0}, {22, 0}, {22, 10}, {12, 10}, {12, 5.5}, {10, 5.5}, {10, 10},
             {0, 10}}},
           {},
           false},
          {{1, 1, 9, 9}, {13, 1, 21, 9}}};
}

// Shapes where rows grown from the boundary run into each other: long, thin, necked, slotted, a hole
// near the edge.
inline std::vector<LobedCase> frontMeetingCases() {
  return {
      {{"22 x 10 rectangle", {{{0, 0}, {22, 0}, {22, 10}, {0, 10}}}, {}, false}, {{1, 1, 21, 9}}},
      dumbbellCase(),
      {{"50 x 2 strip", {{{0, 0}, {50, 0}, {50, 2}, {0, 2}}}, {}, false}, {{1, 0.5, 49, 1.5}}},
      {{"L shape", {{{0, 0}, {20, 0}, {20, 6}, {6, 6}, {6, 20}, {0, 20}}}, {}, false}, {{1, 1, 19, 5}, {1, 7, 5, 19}}},
      {{"hole near the edge", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 0.6}, {7, 0.6}, {7, 3}, {3, 3}}}, {}, true},
       {{1, 4, 9, 9}}},
      {{"narrow slot", {{{0, 0}, {10, 0}, {10, 10}, {5.25, 10}, {5.25, 4}, {4.75, 4}, {4.75, 10}, {0, 10}}}, {}, false},
       {{0.5, 4.5, 4.25, 9.5}, {5.75, 4.5, 9.5, 9.5}, {1, 0.5, 9, 3.5}}},
  };
}

inline fpointrec* nodeAt(CoverageBuilder& b, double x, double y) {
  for (fpointrec* p = b.coverage->nodes.head; p; p = p->next)
    if (p->type == 'n' && p->x == x && p->y == y) return p;
  return b.Node(x, y);
}

// An arc from a to c split into pieces of about the spacing; nothing when the two are joined already.
inline void addEdge(CoverageBuilder& b, fpointrec* a, fpointrec* c, double spacing) {
  if (feFindArcBetweenNodes(a, c)) return;
  const int pieces = std::max(1, static_cast<int>(std::lround(std::hypot(c->x - a->x, c->y - a->y) / spacing)));
  farcrec* arc = b.Arc(a, c);
  fvertexlink* last = nullptr;
  for (int k = 1; k < pieces; ++k) {
    const double t = static_cast<double>(k) / pieces;
    auto* link = new fvertexlink{b.Point('v', a->x + t * (c->x - a->x), a->y + t * (c->y - a->y)), nullptr, last};
    (last ? last->next : arc->vertices) = link;
    last = link;
  }
}

inline void addRing(CoverageBuilder& b, const Ring& ring, double spacing) {
  std::vector<fpointrec*> nodes;
  for (const auto& [x, y] : ring) nodes.push_back(nodeAt(b, x, y));
  for (size_t i = 0; i < nodes.size(); ++i) addEdge(b, nodes[i], nodes[(i + 1) % nodes.size()], spacing);
}

// Builds the case's polygons and marks them with the type and material; a hole's own polygon gets
// type None. Returns the area to be meshed, 0 when no polygon was built.
inline double buildCase(CoverageBuilder& b, const MeshingCase& c, int type, int material, double spacing) {
  for (const Ring& ring : c.rings) addRing(b, ring, spacing);
  if (feBuildPolygonsFromArcs(true, b.coverage) < 1) return 0.0;
  double smallest = 1e300, area = 0.0;
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->outside) smallest = std::min(smallest, feGetPolygonNetArea(p));
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) {
    if (!p->outside) continue;
    p->selected = 1;
    p->props.meshType = type;
    p->props.materialId = material;
    if (c.hole && feGetPolygonNetArea(p) == smallest)
      p->props.meshType = MESH_NONE;
    else
      area += feGetPolygonNetArea(p);
  }
  return area;
}

struct MeshQuality {
  int elements = 0;
  double minAngle = 180.0, maxAngle = 0.0, meanRadiusRatio = 0.0;  // degrees; 1 for equilateral
};

inline MeshQuality triangleQuality(const std::vector<std::array<Point3d, 3>>& triangles) {
  MeshQuality q;
  for (const auto& t : triangles) {
    double side[3];
    for (int k = 0; k < 3; ++k) side[k] = std::hypot(t[(k + 1) % 3].x - t[k].x, t[(k + 1) % 3].y - t[k].y);
    for (int k = 0; k < 3; ++k) {
      const double a = side[(k + 1) % 3], c = side[(k + 2) % 3], opposite = side[k];
      const double cosine = std::clamp((a * a + c * c - opposite * opposite) / (2 * a * c), -1.0, 1.0);
      const double angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
      q.minAngle = std::min(q.minAngle, angle);
      q.maxAngle = std::max(q.maxAngle, angle);
    }
    const double area = std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
    const double s = (side[0] + side[1] + side[2]) / 2;
    // Twice the inscribed over the circumscribed radius.
    q.meanRadiusRatio += 2.0 * (area / s) / (side[0] * side[1] * side[2] / (4.0 * area));
    ++q.elements;
  }
  if (q.elements) q.meanRadiusRatio /= q.elements;
  return q;
}

// The mesh's triangles by their corners.
inline std::vector<std::array<Point3d, 3>> meshTriangles(const meshrec& mesh) {
  std::vector<std::array<Point3d, 3>> triangles;
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    triangles.push_back({Point3d{e->nodes[0]->x, e->nodes[0]->y, 0}, Point3d{e->nodes[1]->x, e->nodes[1]->y, 0},
                         Point3d{e->nodes[2]->x, e->nodes[2]->y, 0}});
  return triangles;
}
