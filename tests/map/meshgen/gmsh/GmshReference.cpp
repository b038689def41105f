/*
 * Runs gmsh to give figures to compare other meshes with: the triangles of a test polygon, or a
 * count of structured quadrilaterals. Both functions open a gmsh session, describe the geometry,
 * synchronize it into the model, generate in two dimensions and read the elements back. They copy
 * what they need before finalizing, because that discards the model.
 */
#include "GmshReference.h"

#include <gmsh.h>

#include <map>
#include <utility>

std::vector<std::array<Point3d, 3>> gmshTriangles(const MeshingCase& c, double size) {
  gmsh::initialize();
  gmsh::option::setNumber("General.Terminal", 0);
  gmsh::model::add("reference");
  std::map<std::pair<double, double>, int> points;
  std::map<std::pair<int, int>, int> lines;
  const auto point = [&](double x, double y) {
    auto [at, fresh] = points.try_emplace({x, y}, 0);
    if (fresh) at->second = gmsh::model::geo::addPoint(x, y, 0.0, size);
    return at->second;
  };
  // A line shared by two rings is made once; the second ring runs it backwards.
  const auto loop = [&](const Ring& ring) {
    std::vector<int> curves;
    for (size_t i = 0; i < ring.size(); ++i) {
      const int a = point(ring[i].first, ring[i].second);
      const int b = point(ring[(i + 1) % ring.size()].first, ring[(i + 1) % ring.size()].second);
      // Only the reverse direction is looked up. With the two squares sharing an arc, the first
      // ring stores (10,0) to (10,10); the second closes from (10,10) to (10,0), finds it and adds
      // the negated tag, so both surfaces share the nodes along that side.
      if (auto back = lines.find({b, a}); back != lines.end()) {
        curves.push_back(-back->second);
        continue;
      }
      const int line = gmsh::model::geo::addLine(a, b);
      lines[{a, b}] = line;
      curves.push_back(line);
    }
    return gmsh::model::geo::addCurveLoop(curves);
  };
  std::vector<int> surfaces;
  if (c.hole) {
    // The first loop bounds the surface and the second is cut out of it, so the ring order
    // matters.
    surfaces.push_back(gmsh::model::geo::addPlaneSurface({loop(c.rings[0]), loop(c.rings[1])}));
  } else {
    for (const Ring& ring : c.rings) surfaces.push_back(gmsh::model::geo::addPlaneSurface({loop(ring)}));
  }
  std::vector<int> embedded;
  for (const MeshRefinePoint& r : c.refines) embedded.push_back(point(r.x, r.y));
  gmsh::model::geo::synchronize();
  // Embedding works on model entities, so it has to follow synchronize. It forces a node at each
  // refine point, in the first surface only.
  if (!embedded.empty()) gmsh::model::mesh::embed(0, embedded, 2, surfaces.front());
  gmsh::option::setNumber("Mesh.Algorithm", 6);
  // Equal lower and upper limits hold the element size to one value everywhere.
  gmsh::option::setNumber("Mesh.MeshSizeMin", size);
  gmsh::option::setNumber("Mesh.MeshSizeMax", size);
  gmsh::model::mesh::generate(2);
  std::vector<std::size_t> tags, nodeTags;
  std::vector<double> coordinates, parametric;
  gmsh::model::mesh::getNodes(tags, coordinates, parametric);
  std::map<std::size_t, Point3d> nodes;
  // Coordinates come flat, three per node, and tags need not be consecutive, hence the map.
  for (size_t i = 0; i < tags.size(); ++i) nodes[tags[i]] = {coordinates[3 * i], coordinates[3 * i + 1], 0.0};
  std::vector<std::size_t> elementTags;
  gmsh::model::mesh::getElementsByType(2, elementTags, nodeTags);
  std::vector<std::array<Point3d, 3>> triangles;
  for (size_t i = 0; i + 2 < nodeTags.size(); i += 3)
    triangles.push_back({nodes[nodeTags[i]], nodes[nodeTags[i + 1]], nodes[nodeTags[i + 2]]});
  gmsh::finalize();
  return triangles;
}

std::size_t gmshTransfiniteQuads(double side, int points) {
  gmsh::initialize();
  gmsh::option::setNumber("General.Terminal", 0);
  gmsh::model::add("transfinite");
  const int p1 = gmsh::model::geo::addPoint(0, 0, 0), p2 = gmsh::model::geo::addPoint(side, 0, 0),
            p3 = gmsh::model::geo::addPoint(side, side, 0), p4 = gmsh::model::geo::addPoint(0, side, 0);
  const std::vector<int> curves{gmsh::model::geo::addLine(p1, p2), gmsh::model::geo::addLine(p2, p3),
                                gmsh::model::geo::addLine(p3, p4), gmsh::model::geo::addLine(p4, p1)};
  const int surface = gmsh::model::geo::addPlaneSurface({gmsh::model::geo::addCurveLoop(curves)});
  // The count includes both end nodes: 5 points give 4 segments a side and 16 quadrilaterals.
  for (int curve : curves) gmsh::model::geo::mesh::setTransfiniteCurve(curve, points);
  gmsh::model::geo::mesh::setTransfiniteSurface(surface);
  // Without recombination the structured surface would be cut into triangles, and the query for
  // type 3, four-node quadrilaterals, would find none.
  gmsh::model::geo::mesh::setRecombine(2, surface);
  gmsh::model::geo::synchronize();
  gmsh::model::mesh::generate(2);
  std::vector<std::size_t> elementTags, nodeTags;
  gmsh::model::mesh::getElementsByType(3, elementTags, nodeTags);
  gmsh::finalize();
  return elementTags.size();
}
