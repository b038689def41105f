#include <cmath>
#include <string>
#include <vector>

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/NodeGeometry.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/TransitionDriver.h"

namespace {

Point3d mid(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// How a face of the parent must be cut, from its own corners and marks only, so that the element
// across it, split by the same rule, meets it piece for piece.
std::vector<Facet> expectedFacets(const std::vector<Point3d>& c, const std::vector<int>& marks, int type) {
  const std::size_t n = c.size();
  auto next = [n](std::size_t i) { return (i + 1) % n; };
  auto across = [&](std::size_t i) { return std::fabs(c[i].z - c[next(i)].z) > 1e-12; };
  std::vector<bool> split(n);
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) {
    split[i] = (marks[i] || marks[next(i)]) && !(type == 0 && across(i));
    any = any || split[i];
  }
  if (!any) return {facetOf(c)};
  std::vector<Facet> facets;
  int marked = 0;
  for (int m : marks) marked += m;
  if (n == 3) {
    if (marked == 1) {
      std::size_t a = 0;
      while (!marks[a]) ++a;
      const std::size_t b = next(a), d = next(b);
      facets = {facetOf({c[a], mid(c[a], c[b]), mid(c[a], c[d])}),
                facetOf({mid(c[a], c[b]), c[b], c[d], mid(c[a], c[d])})};
    } else {
      const Point3d m01 = mid(c[0], c[1]), m12 = mid(c[1], c[2]), m20 = mid(c[2], c[0]);
      facets = {facetOf({c[0], m01, m20}), facetOf({c[1], m12, m01}), facetOf({c[2], m20, m12}),
                facetOf({m01, m12, m20})};
    }
  } else if (type == 0 && across(0) != across(1)) {
    // A lateral face of a column: cut across the layers between the midpoints of its level edges.
    const std::size_t a = across(0) ? 1 : 0;  // edge a runs along a layer, from corner a
    const std::size_t b = next(a), d = next(b), e = next(d);
    facets = {facetOf({c[a], mid(c[a], c[b]), mid(c[d], c[e]), c[e]}),
              facetOf({mid(c[a], c[b]), c[b], c[d], mid(c[d], c[e])})};
  } else {
    const Point3d centre = {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4,
                            (c[0].z + c[1].z + c[2].z + c[3].z) / 4};
    // Quarters: all four when types are retained and every corner is marked; in a column, at every
    // corner whose two edges are split.
    const bool retainedQuarters = type == 2 && marked == 4;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t previous = (i + n - 1) % n;
      const Point3d before = split[previous] ? mid(c[previous], c[i]) : c[previous];
      const Point3d after = split[i] ? mid(c[i], c[next(i)]) : c[next(i)];
      if (retainedQuarters || (type == 0 && split[previous] && split[i])) {
        facets.push_back(facetOf({c[i], after, centre, before}));
        continue;
      }
      if (split[previous]) facets.push_back(facetOf({before, c[i], centre}));
      facets.push_back(facetOf({c[i], after, centre}));
    }
  }
  std::sort(facets.begin(), facets.end());
  return facets;
}

struct ParentFace {
  HullPlane plane;
  std::vector<Point3d> corners;
  std::vector<int> marks;
};

std::vector<ParentFace> facesOf(const elementrec* e) {
  std::vector<ParentFace> faces;
  const std::vector<HullPlane> planes = elementHull(e);
  for (int f = 0; f < elNumFaces(e); ++f) {
    ParentFace face{planes[static_cast<std::size_t>(f)], {}, {}};
    const int* table = elFaceNodeTable(e->numNodes, f);
    for (int i = 0; i < 4 && table[i] != kNoFaceCorner; ++i) {
      const noderec* node = e->nodes[static_cast<std::size_t>(table[i])];
      face.corners.push_back(elNodePoint(node));
      face.marks.push_back(node->mark);
    }
    faces.push_back(face);
  }
  return faces;
}

struct Pattern {
  int numNodes, marked, type;
};

std::string nameOf(const Pattern& p) {
  return std::to_string(p.numNodes) + " nodes, marks " + std::to_string(p.marked) + ", type " + std::to_string(p.type);
}

// Every mark pattern with a case in types 1 and 2, and the column patterns of type 0.
std::vector<Pattern> allPatterns() {
  std::vector<Pattern> patterns;
  for (int numNodes : {4, 5, 6, 8})
    for (int type : {1, 2})
      for (int marked = 1; marked < (1 << numNodes); ++marked) patterns.push_back({numNodes, marked, type});
  for (int marked : {0x09, 0x12, 0x24, 0x1B, 0x36, 0x2D, 0x3F}) patterns.push_back({6, marked, 0});
  // Columns stand along z: a vertical edge, a vertical face, two diagonal vertical edges, or all
  // corners but one vertical edge.
  for (int marked : {0x11, 0x22, 0x44, 0x88, 0x33, 0x66, 0xCC, 0x99, 0x55, 0xAA, 0xFF, 0xEE, 0xDD, 0xBB, 0x77})
    patterns.push_back({8, marked, 0});
  return patterns;
}

class TransitionTemplatesTest : public RefineTest {};

TEST_F(TransitionTemplatesTest, EveryPatternFillsItsElementAndCutsEachFaceByItsOwnMarks) {
  for (const Pattern& p : allPatterns()) {
    SCOPED_TRACE(nameOf(p));
    mesh->Reset();
    mrRefinementType = p.type;
    elementrec* parent = shapeOf(p.numNodes);
    markCorners(parent, p.marked);
    const double volume = signedVolume(parent);
    const std::vector<HullPlane> hull = elementHull(parent);
    const std::vector<ParentFace> faces = facesOf(parent);
    ASSERT_EQ(mriHashMeshNodes(), 0);
    mriTransitionArray() = {parent};
    ASSERT_EQ(mriRefineTransitionElements(), 0) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_GT(elementCount(), 1);
    EXPECT_NEAR(meshVolume(*mesh), volume, 1e-9 * volume);
    for (const std::string& fault : conformityFaults(*mesh, hull)) ADD_FAILURE() << fault;
    for (const ParentFace& face : faces)
      EXPECT_EQ(hullFacetsOn(*mesh, face.plane), expectedFacets(face.corners, face.marks, p.type));
    mriFreeWorldNodesHashing();
  }
}

}  // namespace
