/*
 * Checks the geometry and topology of tetrahedra, pyramids, wedges and hexahedra: volumes, surface
 * triangles, faces, neighbours, collapses and validity. Shapes follow from the node count, with
 * the bottom ring first and then the top ring or apex. Elements become neighbours by holding the
 * same node records, so the adjacency tests build the second element partly from nodes of the
 * first. The grid cell test instead supplies corners through a global callback, which it has to
 * reset when done.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include <algorithm>

#include "MeshFixture.h"
#include "base/geom/Tetrahedra.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementValidity.h"

namespace {

// Corner i of the result is all[order[i]], which lets a case reorder corners without retyping
// coordinates.
std::vector<Point3d> pick(const std::vector<Point3d>& all, std::initializer_list<int> order) {
  std::vector<Point3d> picked;
  for (int i : order) picked.push_back(all[i]);
  return picked;
}

const std::vector<Point3d> kUnitTet{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const std::vector<Point3d> kPyramidUp{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}};
const std::vector<Point3d> kWedgeUp{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};

// The order 1 0 2 3 swaps two corners and so reverses the orientation; a signed formula would give
// -1/6 there. The other orders are even permutations and keep it.
TEST(ElementShapes, VolumesOfTheUnitShapesWhateverTheirNodeOrder) {
  MeshFixture mesh;
  EXPECT_DOUBLE_EQ(elComputeVolume(mesh.elementOf(mesh.nodesAt(unitCubeCorners()))), 1.0);
  for (const auto& order : {std::vector<int>{0, 1, 2, 3}, {1, 0, 2, 3}, {3, 2, 1, 0}, {2, 3, 0, 1}}) {
    std::vector<Point3d> tet;
    for (int i : order) tet.push_back(kUnitTet[i]);
    EXPECT_DOUBLE_EQ(elComputeVolume(mesh.elementOf(mesh.nodesAt(tet))), 1.0 / 6.0);
  }
  EXPECT_DOUBLE_EQ(elComputeVolume(mesh.elementOf(mesh.nodesAt(kWedgeUp))), 0.5);
  EXPECT_DOUBLE_EQ(elComputeVolume(mesh.elementOf(mesh.nodesAt(kPyramidUp))), 1.0 / 3.0);
}

// A triangular face gives one triangle; a quadrilateral one gets an extra centre point and gives
// four. The wedge has two triangles and three quadrilaterals: 6 + 3 = 9 points and 2 + 12 = 14
// triangles. The cube has 8 + 6 = 14 points and 6 * 4 = 24 triangles.
TEST(ElementShapes, SurfacesOfTheFourShapesCloseWithTheirCounts) {
  struct Case {
    std::vector<Point3d> corners;
    int points, triangles;
  };
  const Case cases[] = {{kUnitTet, 4, 4}, {kPyramidUp, 6, 8}, {kWedgeUp, 9, 14}, {unitCubeCorners(), 14, 24}};
  for (const Case& c : cases) {
    MeshFixture mesh;
    elementrec* e = mesh.elementOf(mesh.nodesAt(c.corners));
    trilistrec list;
    elBuildElementTrilist(e, &list);
    EXPECT_EQ(list.numPoints, c.points);
    EXPECT_EQ(list.numTriangles, c.triangles);
    EXPECT_EQ(list.numNormals, 1);
    EXPECT_NEAR(soTriListVolume(&list), elComputeVolume(e), 1e-12) << "a closed, outward surface";
  }
}

TEST(ElementShapes, StackedHexahedraFindEachOtherThroughTopAndBottom) {
  MeshFixture mesh;
  std::vector<noderec*> lower = mesh.nodesAt(unitCubeCorners());
  std::vector<noderec*> upper = mesh.nodesAt({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}});
  // The lower cube's top ring becomes the upper cube's bottom ring as the same records, not as new
  // nodes at equal coordinates.
  upper.insert(upper.begin(), lower.begin() + 4, lower.end());
  elementrec* below = mesh.elementOf(lower);
  elementrec* above = mesh.elementOf(upper);
  EXPECT_EQ(elGetAdjacentElement(below, 1), above);
  EXPECT_EQ(elGetAdjacentElement(above, 0), below);
  EXPECT_EQ(elGetAdjacentElement(below, 0), nullptr) << "the mesh boundary";
  // The face is numbered in the first element: the lower cube's top, 1. Seen from the upper cube
  // the shared face is its bottom, 0.
  EXPECT_EQ(elGetNeighborFace(below, above), 1);
  EXPECT_EQ(elGetBottomFace(below), 0);
  EXPECT_EQ(elGetTopFace(below), 1);
  EXPECT_EQ(elGetCorrespondingFace(below, above, 2), 2) << "the side faces meet along one edge";
  EXPECT_NEAR(elComputeFaceArea(below, 3), 1.0, 1e-12);
}

TEST(ElementShapes, ElementsSharingOnlyAnEdgeAreNotNeighbours) {
  MeshFixture mesh;
  std::vector<noderec*> first = mesh.nodesAt(unitCubeCorners());
  // A second cube beside the first along x = 1, y = 1: it shares the vertical edge 2-6 only.
  std::vector<noderec*> second = mesh.nodesAt({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0},
                                               {1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}});
  // nodesAt made separate nodes at (1, 1, 0) and (1, 1, 1). Replacing them with corners 2 and 6 of
  // the first cube makes the edge truly shared, while two common nodes remain too few for a face.
  second[0] = first[2];
  second[4] = first[6];
  elementrec* a = mesh.elementOf(first);
  elementrec* b = mesh.elementOf(second);
  for (int f = 0; f < 6; ++f) EXPECT_NE(elGetAdjacentElement(a, f), b) << f;
  EXPECT_EQ(elGetNeighborFace(a, b), -1);
  EXPECT_EQ(elGetCorrespondingFace(a, b, 0), -1);
}

// Face 0 of the pyramid is its square base and the triangular sides follow. In the hexahedron 0 is
// the bottom, 1 the top and 2 to 5 go round the sides, so 3 and 5 lie opposite each other.
TEST(ElementShapes, FaceTablesAnswerForEveryShape) {
  MeshFixture mesh;
  elementrec* pyramid = mesh.elementOf(mesh.nodesAt(kPyramidUp));
  int a = -1, b = -1;
  ASSERT_TRUE(elGetFacePairEdge(pyramid, 0, 1, &a, &b));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // Sides 1 and 3 of the pyramid touch only at the apex, so they have no common edge; neither does
  // a face paired with itself.
  EXPECT_FALSE(elGetFacePairEdge(pyramid, 1, 3, &a, &b));
  EXPECT_FALSE(elGetFacePairEdge(pyramid, 2, 2, &a, &b));
  elementrec* hex = mesh.elementOf(mesh.nodesAt(unitCubeCorners(5)));
  ASSERT_TRUE(elGetFacePairEdge(hex, 4, 5, &a, &b));
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 7);
  EXPECT_FALSE(elGetFacePairEdge(hex, 3, 5, &a, &b));
  EXPECT_EQ(elGetOppositeFace(hex, 3), 5);
  EXPECT_EQ(elGetOppositeFace(pyramid, 0), -1);
  EXPECT_EQ(elNumFaces(pyramid), 5);
  EXPECT_EQ(elNumFaceNodes(pyramid, 0), 4);
  EXPECT_EQ(elNumFaceNodes(pyramid, 1), 3);
  // Bit f stands for face f: 0b100101 has bits 0, 2 and 5 set, the bottom and the two sides that
  // meet at corner 0.
  EXPECT_EQ(elGetFacesOfNode(hex, hex->nodes[0]), 0b100101u);
  noderec* neighbors[4];
  int count = 0;
  ASSERT_TRUE(elGetAdjacentNodes(pyramid, pyramid->nodes[4], neighbors, &count));
  EXPECT_EQ(count, 4);
  // The node belongs to the other element. The call must fail and also clear the slots that the
  // successful call before it filled.
  EXPECT_FALSE(elGetAdjacentNodes(pyramid, hex->nodes[0], neighbors, &count));
  EXPECT_EQ(neighbors[0], nullptr);
  EXPECT_EQ(elGetFaceNode(pyramid, 1, 3), nullptr) << "a triangular face has three corners";
  EXPECT_TRUE(elFaceFacesUp(hex, 1));
  EXPECT_FALSE(elFaceFacesUp(hex, 0));
}

TEST(ElementShapes, CollapsedShapesKeepAPositiveVolume) {
  MeshFixture mesh;
  elementrec* wedge = mesh.elementOf(mesh.nodesAt(kWedgeUp), false);
  elementrec* pyramid = nullptr;
  // The new element has five slots without nodes; the conversion below fills them from the wedge.
  elNewElement(&mesh.elements, &pyramid, 1, 5, -1);
  elWedgeToPyramid(wedge, pyramid, 0);
  EXPECT_EQ(pyramid->nodes[0], wedge->nodes[5]);
  EXPECT_EQ(pyramid->nodes[4], wedge->nodes[3]) << "the collapsing edge's other node is the apex";
  // Index 4 is the apex. The four base corners alone would make a flat tetrahedron of volume 0, so
  // the strict comparison below demands more than dropping that node.
  for (int removed = 0; removed < 5; ++removed) {
    elementrec* tet = nullptr;
    elNewElement(&mesh.elements, &tet, 1, 4, -1);
    elementrec* up = mesh.elementOf(mesh.nodesAt(kPyramidUp), false);
    elPyramidToTet(up, tet, removed);
    const auto at = [](const noderec* n) { return Point3d{n->x, n->y, n->z}; };
    EXPECT_GT(gmTetrahedronVolume(at(tet->nodes[0]), at(tet->nodes[1]), at(tet->nodes[2]), at(tet->nodes[3])), 0.0)
        << removed;
  }
}

// Orientation matters for the pyramid and the wedge, which fail when they point down, but a
// hexahedron with its rings swapped still passes. Node counts other than 4, 5, 6 and 8 are not
// judged: three or seven coinciding points count as valid.
TEST(ElementValidity, ShapesAreValidOnlyInTheirOwnOrientation) {
  struct Case {
    const char* name;
    std::vector<Point3d> corners;
    bool valid;
  };
  std::vector<Point3d> lowCorner = unitCubeCorners();
  // Corner 6 is the top corner above corner 2. At z = -0.5 it lies below that corner's z of 0,
  // which turns the vertical edge upside down.
  lowCorner[6].z = -0.5;
  const Case cases[] = {
      {"tetrahedron", kUnitTet, true},
      {"flat tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2, 0.2, 1e-12}}, false},
      {"pyramid pointing up", kPyramidUp, true},
      {"pyramid pointing down", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, -1}}, false},
      {"pyramid with its apex in the base", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 0}}, false},
      {"wedge up", kWedgeUp, true},
      {"wedge down", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, -1}, {0, 1, -1}}, false},
      {"flat wedge", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false},
      {"unit cube", unitCubeCorners(), true},
      {"unit cube top first", pick(unitCubeCorners(), {4, 5, 6, 7, 0, 1, 2, 3}), true},
      {"cube with a top corner below its bottom", lowCorner, false},
      {"seven nodes", std::vector<Point3d>(7), true},
      {"three nodes", std::vector<Point3d>(3), true},
  };
  for (const Case& c : cases) {
    MeshFixture mesh;
    EXPECT_EQ(cmIsElementValid(mesh.elementOf(mesh.nodesAt(c.corners), false)), c.valid) << c.name;
  }
}

}  // namespace

namespace {

TEST(ElementShapes, GridCellsTakeTheirCornersFromTheGrid) {
  GridCellArray cells;  // the cell of id 7
  // Ids start at 1, so an array of seven cells is the smallest that holds id 7, at index 6.
  cells.assign(7);
  const OldGridCellsFiled filed(cells);
  gridcellrec& cell = *cells[6];
  trilistrec list;
  EXPECT_EQ(elComputeGridCellVolume(7), 0.0) << "no grid";
  // The query is global state. It answers for id 7 alone and fills all eight corners before
  // returning true; without a query the volume above is 0.
  elSetGridCellCornerQuery([](uint32_t id, Point3d corners[8]) {
    if (id != 7) return false;
    const std::vector<Point3d> cube = unitCubeCorners();
    std::copy(cube.begin(), cube.end(), corners);
    return true;
  });
  EXPECT_DOUBLE_EQ(elComputeGridCellVolume(7), 1.0);
  elBuildGridCellTrilist(&cell, &list);
  EXPECT_EQ(list.points.size(), 14u);
  EXPECT_EQ(list.triangles.size(), 24u);
  // The vectors are filled as for a cube element, but numPoints stays 0, whereas
  // elBuildElementTrilist sets the counts itself.
  EXPECT_EQ(list.numPoints, 0) << "the caller sets the counts";
  // Without this reset, later tests in the same process would still get this cube for id 7.
  elSetGridCellCornerQuery(nullptr);
}

}  // namespace

// Multisets make the comparison independent of face order and still count duplicates: in plan the
// bottom and top centres both fall on (0.5, 0.5), and a plain set would merge them. Exact
// comparison works because 0, 0.5 and 1 have exact binary forms.
TEST(ElementShapes, FaceCentresOfAHexahedronInSpaceAndInPlan) {
  MeshFixture m;
  elementrec* cube = m.elementOf(m.nodesAt(unitCubeCorners()));
  std::multiset<std::tuple<double, double, double>> centres;
  std::multiset<std::pair<double, double>> inPlan;
  for (int face = 0; face < elNumFaces(cube); ++face) {
    const Point3d c = mdGetFaceCentroid(cube, face);
    centres.insert({c.x, c.y, c.z});
    // Starts at -1, which no face centre of the unit cube can have, so a coordinate left unwritten
    // would show up.
    double xy[2] = {-1, -1};
    faComputeFaceCenterXY(cube, face, xy);
    inPlan.insert({xy[0], xy[1]});
  }
  EXPECT_EQ(centres, (std::multiset<std::tuple<double, double, double>>{
                         {0.5, 0.5, 0.0}, {0.5, 0.5, 1.0}, {0.0, 0.5, 0.5}, {1.0, 0.5, 0.5}, {0.5, 0.0, 0.5},
                         {0.5, 1.0, 0.5}}));
  EXPECT_EQ(inPlan, (std::multiset<std::pair<double, double>>{
                        {0.5, 0.5}, {0.5, 0.5}, {0.0, 0.5}, {1.0, 0.5}, {0.5, 0.0}, {0.5, 1.0}}));
}
