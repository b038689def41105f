// The 3D mesh's shell (its feature edges) and the surface its boundary contours are drawn on.
#include <gtest/gtest.h>

#include "base/geom/Tolerance.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshBoundaryContours.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshShell.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The faces of a cube meet at 90 degrees. A limit of 20 therefore keeps all 12 edges with their 8
// corners, and a limit of 95 keeps none, though the shell itself still exists.
TEST(MeshShell, FeatureEdgesAboveTheAngle) {
  struct Case {
    double featureAngle;
    int segments, points;
  } cases[] = {{20, 12, 8}, {95, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.featureAngle);
    GlobalMesh mesh(me3DMesh());
    mesh.element(mesh.nodes(unitCubeCorners()), 1);
    // The shell is built from these boundary lists, so they have to come first.
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
    mdGet3DMeshDispOpts().shellFeatureAngle = c.featureAngle;
    bdBuildMeshshellTrilist();
    ASSERT_NE(mesh->shell, nullptr);
    EXPECT_EQ(mesh->shell->numTriangles, c.segments);
    EXPECT_EQ(mesh->shell->numPoints, c.points);
    for (const trianglerec& t : mesh->shell->triangles) {
      // A segment is stored as a triangle whose third corner repeats the first.
      EXPECT_EQ(t.type, 4);
      EXPECT_EQ(t.corner[0], t.corner[2]);
    }
    EXPECT_TRUE(mesh->shellListCurrent);
  }
  // The options are shared, so the angle goes back to 20 for the tests that follow.
  mdGet3DMeshDispOpts().shellFeatureAngle = 20;
}

TEST(MeshShell, AnOpenBoundaryLeavesNoShell) {
  RecordingUserInterface ui;
  GlobalMesh mesh(me3DMesh());
  mesh.element(mesh.nodes(unitCubeCorners()), 1);
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
  // Drop one face from the list: the faces around it have open edges.
  bdfacerec* dropped = mesh->boundaryFaces;
  mesh->boundaryFaces = dropped->next;
  // Takes the dropped face out of each node's links before it is deleted, so that nothing points
  // to it any more. The pointer to the link treats the first link like the others, and it moves on
  // only when nothing was removed.
  for (bdnoderec* n = mesh->boundaryNodes; n; n = n->next)
    for (bdfacelink** link = &n->faces; *link;) {
      if ((*link)->face == dropped)
        *link = (*link)->next;
      else
        link = &(*link)->next;
    }
  delete dropped;
  bdBuildMeshshellTrilist();
  EXPECT_EQ(mesh->shell, nullptr);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error building mesh shell.");
}

TEST(MeshBoundaryContours, ZonesShareTheNodesOnTheirCommonRim) {
  GlobalMesh mesh(me3DMesh());
  auto [lower, upper] = mesh.stackedCubes();
  for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) n->value = static_cast<float>(n->z);
  meshrec surface(6);
  bdBuild3DMeshContourLists(surface.elements, surface);
  EXPECT_TRUE(mesh->boundaryListsCurrent) << "built first";
  // Each cube shows 5 outer faces, the common one being inside, and each face gives 2 triangles: 2
  // * 5 * 2 = 20. The three levels of 4 nodes make 12, as the rim is not doubled.
  EXPECT_EQ(surface.elements.count, 20);
  EXPECT_EQ(surface.nodes.numNodes, 12);
  for (const noderec* n = surface.nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->value, n->z);

  // A hidden zone gives nothing; the face it covered now belongs to the lower zone's outside.
  mlFindMaterialzone(mesh->materialZones, 2)->visible = 0;
  mesh->boundaryListsCurrent = false;
  meshrec lowerOnly(6);
  bdBuild3DMeshContourLists(lowerOnly.elements, lowerOnly);
  // The lower cube now has all 6 faces outside: 12 triangles on 8 nodes.
  EXPECT_EQ(lowerOnly.elements.count, 12);
  EXPECT_EQ(lowerOnly.nodes.numNodes, 8);
  (void)lower, (void)upper;
}

TEST(MeshBoundaryContours, PointsMeetWithinThePlanAndElevationTolerances) {
  // Two cubes that share no node: the upper one's bottom lies 5e-7 above the lower one's top.
  struct Case {
    // The gap of 5e-7 lies between the two tolerances: 1e-6 joins the 4 facing pairs, so 16 - 4 =
    // 12 nodes, and 1e-9 keeps all 16.
    double toleranceZ;
    int nodes;
  } cases[] = {{1e-6, 12}, {1e-9, 16}};
  const double savedTolerance = gmTolerance, savedToleranceZ = gmToleranceZ;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toleranceZ);
    gmTolerance = 1e-9;
    gmToleranceZ = c.toleranceZ;
    GlobalMesh mesh(me3DMesh());
    mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
    mesh.element(mesh.nodes(unitCubeCorners(1 + 5e-7)), 2);
    meshrec surface(6);
    bdBuild3DMeshContourLists(surface.elements, surface);
    // The cubes share no node, so both faces at the gap count as outside: 2 * 6 * 2 = 24, whatever
    // the tolerance.
    EXPECT_EQ(surface.elements.count, 24);
    EXPECT_EQ(surface.nodes.numNodes, c.nodes);
  }
  gmTolerance = savedTolerance, gmToleranceZ = savedToleranceZ;
}

}  // namespace
