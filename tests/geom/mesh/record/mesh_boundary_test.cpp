// The outside of the 3D mesh: boundary selection lists for picking, and the per-zone triangle lists
// that draw the 2D and 3D meshes.
#include <gtest/gtest.h>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Walks the chain to its null end, so a null head counts as zero.
int count(const bdfacerec* faces) {
  int n = 0;
  for (; faces; faces = faces->next) ++n;
  return n;
}
int count(const bdnoderec* nodes) {
  int n = 0;
  for (; nodes; nodes = nodes->next) ++n;
  return n;
}
// Counts the boundary faces that meet at a node by following the links from its head; at a cube's
// corner there are three.
int faceCount(const bdnoderec* node) {
  int n = 0;
  for (const bdfacelink* l = node->faces; l; l = l->next) ++n;
  return n;
}

TEST(BoundarySelectionLists, FacesWithoutNeighboursAndTheirNodesCrossLinked) {
  GlobalMesh mesh(me3DMesh());
  mesh.element(mesh.nodes(unitCubeCorners()), 1);
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
  EXPECT_EQ(count(mesh->boundaryFaces), 6);
  ASSERT_EQ(count(mesh->boundaryNodes), 8);
  for (const bdnoderec* node = mesh->boundaryNodes; node; node = node->next) {
    EXPECT_EQ(faceCount(node), 3);
    EXPECT_EQ(node->node->boundaryLink, node);
    EXPECT_TRUE(node->node->flags & NODE_BOUNDARY_MARK);
  }
  // Every edge of the closed surface has exactly one neighbouring face.
  for (const bdfacerec* face = mesh->boundaryFaces; face; face = face->next)
    for (int edge = 0; edge < 4; ++edge) {
      // Edge numbers run over the face's four sides; the neighbour is the other boundary face on
      // that side, so getting the same face back would be an error.
      const bdfacerec* neighbour = bdGetNeighborBoundaryFace(face, edge);
      ASSERT_NE(neighbour, nullptr);
      EXPECT_NE(neighbour, face);
    }

  // Hiding the element hides every face and node; no zone of its material hides them as well.
  mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 1);
  // Visibility needs both a shown element and a zone for its material. The flag is cleared and
  // restored while the zone exists, then the zones are freed while the element is still shown, so
  // each condition is tested alone.
  mesh->elements.head->flags &= ~ELEMENT_SHOWN;
  bdUpdateBoundaryVisibility(mesh->boundaryNodes, mesh->boundaryFaces);
  for (const bdfacerec* f = mesh->boundaryFaces; f; f = f->next) EXPECT_FALSE(f->flags & BD_SHOWN);
  for (const bdnoderec* n = mesh->boundaryNodes; n; n = n->next) EXPECT_FALSE(n->flags & BD_SHOWN);
  mesh->elements.head->flags |= ELEMENT_SHOWN;
  bdUpdateBoundaryVisibility(mesh->boundaryNodes, mesh->boundaryFaces);
  for (const bdnoderec* n = mesh->boundaryNodes; n; n = n->next) EXPECT_TRUE(n->flags & BD_SHOWN);
  mlFreeMaterialzoneList(mesh->materialZones, mesh->numMaterialZones);
  bdUpdateBoundaryVisibility(mesh->boundaryNodes, mesh->boundaryFaces);
  for (const bdfacerec* f = mesh->boundaryFaces; f; f = f->next) EXPECT_FALSE(f->flags & BD_SHOWN);
}

TEST(BoundarySelectionLists, SharedFacesAreNotListedAndAnOpenEdgeIsReported) {
  RecordingUserInterface ui;
  GlobalMesh mesh(me3DMesh());
  auto [lower, upper] = mesh.stackedCubes();
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
  // Two cubes have 12 faces and 16 corners; the common face drops out of both, leaving 10, and its
  // four nodes are counted once, leaving 12.
  EXPECT_EQ(count(mesh->boundaryFaces), 10);
  EXPECT_EQ(count(mesh->boundaryNodes), 12);

  // Leave the corner of one face knowing only that face: its edge from there is open.
  bdfacerec* face = mesh->boundaryFaces;
  auto* corner = static_cast<bdnoderec*>(elGetFaceNode(face->element, face->face, 0)->boundaryLink);
  // The links are part of the face record itself, so the node's chain can be cut down to this one
  // face without allocating or freeing anything. The search round the corner then has no second
  // face to find.
  corner->faces = &face->corners[0];
  face->corners[0].next = nullptr;
  EXPECT_EQ(bdGetNeighborBoundaryFace(face, 0), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error involving a mesh element adjacent to and/or including number " +
                                     std::to_string(face->element->id) + ".");
  (void)lower, (void)upper;
}

// Returns the zone's own list by reference, or a shared default one when the zone or its list is
// missing, so counts can be read without null checks. Ask again after a rebuild instead of keeping
// the reference.
const trilistrec& zoneList(meshrec& mesh, int id) {
  static const trilistrec none;
  const materialzone* zone = mlFindMaterialzone(mesh.materialZones, id);
  return zone && zone->trilist ? *zone->trilist : none;
}

TEST(MeshBoundaryTrilists, ZonesDrawTheFacesNothingShownCovers) {
  GlobalMesh mesh(me3DMesh());
  mesh.element(mesh.nodes(unitCubeCorners()), 1);
  bdBuildAllMeshboundaryTrilists(0, 1, "");
  EXPECT_TRUE(mesh->boundaryListsCurrent);
  // Six square faces at two triangles each give 12, while the corners are shared between faces and
  // stay at 8 points. The element's mask 0x3F has six bits set, one per outside face.
  EXPECT_EQ(zoneList(*mesh, 1).numTriangles, 12);
  EXPECT_EQ(zoneList(*mesh, 1).numPoints, 8);
  EXPECT_EQ(mesh->elements.head->boundaryFaces, 0x3F);
  for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) EXPECT_TRUE(n->flags & NODE_EXTERIOR);

  mesh->Reset();
  mesh.stackedCubes();
  bdBuildAllMeshboundaryTrilists(0, 1, "");
  // Each cube loses the face it shares with the other, 5 x 2 = 10 triangles, but that face's
  // corners still serve the sides, so 8 points remain.
  EXPECT_EQ(zoneList(*mesh, 1).numTriangles, 10);
  EXPECT_EQ(zoneList(*mesh, 2).numTriangles, 10);
  EXPECT_EQ(zoneList(*mesh, 1).numPoints, 8);
  mlFindMaterialzone(mesh->materialZones, 2)->visible = 0;
  bdBuildAllMeshboundaryTrilists(0, 1, "");
  EXPECT_EQ(zoneList(*mesh, 1).numTriangles, 12) << "the shared face is now outside";
  EXPECT_EQ(zoneList(*mesh, 2).numTriangles, 0);
}

TEST(MeshBoundaryTrilists, QuadrilateralFacesSplitAlongTheDiagonalOfCloserValues) {
  // The diagonals join nodes 0-2 and 1-3. In the first case they differ by 1 and 10, so 0-2 is
  // taken; in the second by 1 and 0, so 1-3 is taken.
  struct Case {
    float values[4];  // of nodes 0 to 3, the bottom face
    float diagonal[2];
  } cases[] = {{{0, 10, 1, 20}, {0, 1}}, {{0, 10, 1, 10}, {10, 10}}};
  for (const Case& c : cases) {
    GlobalMesh mesh(me3DMesh());
    std::vector<noderec*> n = mesh.nodes(unitCubeCorners());
    mesh.element(n, 1);
    for (int k = 0; k < 4; ++k) n[static_cast<std::size_t>(k)]->value = c.values[k];
    bdBuildAllMeshboundaryTrilists(0, 1, "");
    const trilistrec& list = zoneList(*mesh, 1);
    int bottom = 0;
    for (const trianglerec& t : list.triangles) {
      bool onBottom = true;
      // A triangle belongs to the bottom only if its three corners have z = 0; those on the sides
      // have a corner at the top.
      for (int k : t.corner) onBottom = onBottom && list.points[static_cast<std::size_t>(k)].z == 0;
      if (!onBottom) continue;
      ++bottom;
      EXPECT_EQ(t.type, 1);
      int onDiagonal = 0;
      for (int k : t.corner) {
        const double v = list.pointValues[static_cast<std::size_t>(k)];
        onDiagonal += (v == c.diagonal[0] || v == c.diagonal[1]) ? 1 : 0;
      }
      // Both halves contain the two ends of the chosen diagonal and one corner off it. A split the
      // other way would give a count of 1.
      EXPECT_EQ(onDiagonal, 2) << c.values[3];
    }
    EXPECT_EQ(bottom, 2);
  }
}

TEST(MeshBoundaryTrilists, TwoDimensionalQuadrilateralsFanAroundTheirCentroid) {
  GlobalMesh mesh(me2DMesh());
  // Nodes 1 and 2 belong to both elements, yet the zones' lists hold their own points: 5 for the
  // quadrilateral with its centroid and 3 for the triangle, which is drawn whole.
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}});
  mesh.element({n[0], n[1], n[2], n[3]}, 4);
  mesh.element({n[1], n[4], n[2]}, 7);
  bdRebuild2DMeshMaterialTrilists();
  const trilistrec& quad = zoneList(*mesh, 4);
  ASSERT_EQ(quad.numPoints, 5) << "four nodes and the centroid";
  EXPECT_EQ(quad.points[4].x, 0.5);
  ASSERT_EQ(quad.numTriangles, 4);
  for (const trianglerec& t : quad.triangles) EXPECT_EQ(t.type, 2);
  EXPECT_EQ(zoneList(*mesh, 7).numTriangles, 1);
  EXPECT_EQ(zoneList(*mesh, 7).numPoints, 3);
}

}  // namespace
