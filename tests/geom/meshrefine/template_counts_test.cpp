/*
 * Pins down how many pieces, and of which shapes, the refinement templates produce for single
 * hexahedra, wedges, pyramids and tetrahedra. Transition cases mark some corners and go through
 * the driver with one element in its array; full refinement cases call the whole-mesh passes, and
 * one test calls the corner and column splits directly. Calls that go to the driver or the splits
 * directly need the mesh nodes hashed first, and the loops over transition cases free that hashing
 * before the next mesh is built. Shapes are told apart by node count: 4, 5, 6 or 8.
 */
#include <cmath>
#include <map>
#include <vector>

#include "geom/mesh/NodeGeometry.h"
#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/HexFineTemplates.h"
#include "geom/meshrefine/HexTransitionTemplates.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/TransitionDriver.h"

namespace {

class TemplateCountsTest : public RefineTest {
 protected:
  // Splits the element as the only transition element; its new elements by node count.
  std::map<int, int> splitAlone(elementrec* e, int marked, int type) {
    // The type is global and influences the template: the same marks can give different counts for
    // 1 and 2.
    mrRefinementType = type;
    markCorners(e, marked);
    EXPECT_EQ(mriHashMeshNodes(), 0);
    mriTransitionArray() = {e};
    EXPECT_EQ(mriRefineTransitionElements(), 0);
    std::map<int, int> shapes;
    // Counts the whole mesh, which is right only because it held nothing but this element; the
    // original must be gone by now or it would be counted too.
    for (const elementrec* s = mesh->elements.head; s; s = s->next) ++shapes[s->numNodes];
    return shapes;
  }
};

TEST_F(TemplateCountsTest, EachHexahedronCaseFillsTheUnitCubeWithItsCount) {
  // `marked` is a bit mask of corners, 0xFF being all eight. `code` serves only the trace and the
  // shape check for case 1. Marks 0x0F appear twice because type 1 gives 37 pieces and type 2
  // gives 33; 0xFF likewise gives 48 or 8.
  struct Case {
    int code, marked, type, elements;
  } cases[] = {{1, 0x01, 1, 21},  {2, 0x09, 1, 28},  {3, 0x81, 1, 33},  {4, 0x41, 1, 36},  {5, 0x0E, 1, 35},
               {6, 0x86, 1, 40},  {7, 0x52, 1, 42},  {9, 0x72, 1, 42},  {8, 0x0F, 1, 37},  {8, 0x0F, 2, 33},
               {10, 0x55, 1, 44}, {11, 0x4D, 1, 42}, {12, 0x1E, 1, 44}, {14, 0x8E, 1, 42}, {16, 0x7C, 1, 46},
               {17, 0x1F, 1, 44}, {17, 0x1F, 2, 40}, {19, 0xDE, 2, 44}, {20, 0xFC, 1, 46}, {20, 0xFC, 2, 38},
               {21, 0xFE, 2, 36}, {0, 0xFF, 1, 48},  {-2, 0xFF, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.code) + " type " + std::to_string(c.type));
    mesh->Reset();
    elementrec* cube = mesh.element(mesh.nodes(unitCubeCorners()), 7);
    cube->flags = ELEMENT_ACTIVE;  // shown bit clear: the pieces must keep it clear
    const std::map<int, int> shapes = splitAlone(cube, c.marked, c.type);
    EXPECT_EQ(elementCount(), c.elements);
    EXPECT_NEAR(meshVolume(*mesh), 1.0, 1e-9);
    // Pieces replace the cube and inherit its material and flags, so a hidden element does not
    // reappear in parts. The subdomain is expected to be -1.
    for (const elementrec* s = mesh->elements.head; s; s = s->next) {
      EXPECT_NE(s, cube);
      EXPECT_EQ(s->material, 7);
      EXPECT_EQ(s->flags & (ELEMENT_ACTIVE | ELEMENT_SHOWN), ELEMENT_ACTIVE);
      EXPECT_EQ(s->subdomain, -1);
    }
    // 18 tetrahedra and 3 pyramids make up the 21 elements of the table's first row.
    if (c.code == 1) {
      EXPECT_EQ(shapes, (std::map<int, int>{{4, 18}, {5, 3}}));
    }
    // The hashing refers to the nodes of this mesh, which the next turn's `Reset` discards.
    mriFreeWorldNodesHashing();
  }
}

TEST_F(TemplateCountsTest, FullRefinementOfOneElementGivesItsPiecesAndNewNodes) {
  // New nodes are the edge midpoints, the centres of quadrilateral faces and, for a hexahedron,
  // its own centre: 12 + 6 + 1 = 19. A wedge gets 9 + 3 = 12, a pyramid 8 + 1 = 9, a tetrahedron
  // just its 6 edges. The count does not depend on whether types are retained.
  struct Case {
    int numNodes;
    bool retain;
    std::map<int, int> shapes;
    int newNodes;
  } cases[] = {{4, false, {{4, 8}}, 6},       {8, true, {{8, 8}}, 19}, {8, false, {{4, 48}}, 19},
               {6, false, {{4, 24}}, 12},     {6, true, {{6, 8}}, 12}, {5, false, {{4, 16}}, 9},
               {5, true, {{4, 4}, {5, 6}}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.numNodes) + (c.retain ? " retaining types" : " to tetrahedra"));
    mesh->Reset();
    shapeOf(c.numNodes);
    const int nodesBefore = nodeCount();
    ASSERT_EQ(c.retain ? mriRefineAll3DElementsFineAndRetainTypes() : mriRefineAll3DElementsFine(), 0);
    std::map<int, int> shapes;
    for (const elementrec* s = mesh->elements.head; s; s = s->next) ++shapes[s->numNodes];
    EXPECT_EQ(shapes, c.shapes);
    EXPECT_EQ(nodeCount() - nodesBefore, c.newNodes);
  }
}

TEST_F(TemplateCountsTest, TheUnitCubeBecomesEightCubesOfHalfEdge) {
  mesh.element(mesh.nodes(unitCubeCorners()), 1);
  ASSERT_EQ(mriRefineAll3DElementsFineAndRetainTypes(), 0);
  ASSERT_EQ(elementCount(), 8);
  for (const elementrec* s = mesh->elements.head; s; s = s->next) {
    EXPECT_NEAR(signedVolume(s), 0.125, 1e-12);
    // Opposite corners of each octant lie half a unit apart along every axis.
    for (int j = 0; j < 4; ++j) {
      // Pairs a bottom corner with the top corner diagonally opposite: j = 0 gives 0 and 6, j = 1
      // gives 1 and 7, j = 2 gives 2 and 4, j = 3 gives 3 and 5.
      const noderec *a = s->nodes[static_cast<std::size_t>(j)],
                    *b = s->nodes[static_cast<std::size_t>((j + 2) % 4 + 4)];
      EXPECT_NEAR(std::fabs(a->x - b->x), 0.5, 1e-12);
      EXPECT_NEAR(std::fabs(a->y - b->y), 0.5, 1e-12);
      EXPECT_NEAR(std::fabs(a->z - b->z), 0.5, 1e-12);
    }
  }
  // The new nodes take their ids in hashing order: the first is the midpoint of c0 and c1.
  EXPECT_EQ(noFindNodeById(&mesh->nodes, 9)->x, 0.5);
  // The 8 corners plus 19 new nodes; a midpoint created twice by neighbouring octants would push
  // the number above 27.
  EXPECT_EQ(mesh->nodes.numNodes, 27);
}

TEST_F(TemplateCountsTest, TheCornerSplitFillsItsOctantAndAColumnCanKeepItsElement) {
  elementrec* cube = mesh.element(mesh.nodes(unitCubeCorners()), 1);
  ASSERT_EQ(mriHashMeshNodes(), 0);
  elementrec* out[6] = {};
  // Corners run from 0 to 7, so 8 is refused with 1 and the mesh keeps its single element.
  EXPECT_EQ(mriRefineHexCornerToTets(out, cube, 8), 1);
  EXPECT_EQ(elementCount(), 1);
  ASSERT_EQ(mriRefineHexCornerToTets(out, cube, 5), 0);
  double volume = 0;
  for (elementrec* t : out) {
    // The split corner comes last in all six tetrahedra, and together they fill one octant, 1/8 of
    // the cube.
    EXPECT_EQ(t->nodes[3], cube->nodes[5]);
    volume += signedVolume(t);
  }
  EXPECT_NEAR(volume, 0.125, 1e-12);
  // Its first tetrahedron is T(P3 P4 P5 c5): M(c1,c5), the centre of c1 c2 c6 c5, and C.
  EXPECT_EQ(elNodePoint(out[0]->nodes[0]).z, 0.5);
  EXPECT_EQ(elNodePoint(out[0]->nodes[1]).x, 1.0);
  EXPECT_EQ(elNodePoint(out[0]->nodes[2]).y, 0.5);

  const int identity[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(mriRefineHexColumn(cube, false, identity), 0);
  // The cube itself, the six tetrahedra of the corner split above and four elements from the
  // column split. The cube stays in the mesh and can still be found by its id.
  EXPECT_EQ(elementCount(), 1 + 6 + 4);
  EXPECT_NE(elFindElementById(&mesh->elements, cube->id), nullptr);
}

TEST_F(TemplateCountsTest, WedgesAndPyramidsGiveTheirCasesPieces) {
  // Marking all corners gives the same pieces as a full refinement, 24 tetrahedra or 8 wedges. For
  // a pyramid of type 2, marking the four base corners (0x0F) already does so: 4 tetrahedra and 6
  // pyramids. Marking only its fifth node (0x10) cuts it into a smaller pyramid and a hexahedron.
  struct Case {
    int numNodes, marked, type;
    std::map<int, int> shapes;
  } cases[] = {{6, 0x3F, 1, {{4, 24}}},
               {6, 0x3F, 2, {{6, 8}}},
               {6, 0x36, 1, {{4, 23}}},
               {6, 0x36, 2, {{4, 15}, {5, 4}}},
               {6, 0x0F, 1, {{4, 20}, {5, 1}}},
               {6, 0x1F, 2, {{4, 16}, {5, 4}}},
               {6, 0x01, 1, {{4, 2}, {5, 2}, {6, 2}}},
               {5, 0x10, 1, {{5, 1}, {8, 1}}},
               {5, 0x0F, 2, {{4, 4}, {5, 6}}},
               {5, 0x15, 2, {{4, 16}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.numNodes) + " nodes, marks " + std::to_string(c.marked));
    mesh->Reset();
    EXPECT_EQ(splitAlone(shapeOf(c.numNodes), c.marked, c.type), c.shapes);
    mriFreeWorldNodesHashing();
  }
}

}  // namespace
