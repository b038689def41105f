// The meshes of paving and adaptive tessellation against gmsh's Frontal-Delaunay at the same element
// size on the same polygons: the worst minimum angle at least half gmsh's, the mean radius ratio at
// least 0.9 of gmsh's and the element count within 25 % of gmsh's.
#include <gtest/gtest.h>

#include <cstdio>

#include "GmshReference.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageList.h"
#include "map/meshgen/MapToMesh.h"
#include "platform/RecordingUserInterface.h"

namespace {

TEST(GmshComparison, QualityAndCountsOnTheTableOfPolygons) {
  RecordingUserInterface ui;
  for (const MeshingCase& c : meshingCases()) {
    const MeshQuality reference = triangleQuality(gmshTriangles(c, 1.0));
    for (int type : {MESH_TESSELLATE, MESH_PAVE}) {
      SCOPED_TRACE(c.name + (type == MESH_PAVE ? " paved" : " tessellated"));
      feResetCoverageList(nullptr, false);
      feResetPolygonBuildState();
      CoverageBuilder b;
      feSetActiveCoverage(b.coverage, false);
      const std::vector<MeshRefinePoint> refines = c.refines;
      meiSetRefinePointSource([&](const coveragerec*) { return refines; });
      me2DMesh().Reset();
      ASSERT_GT(buildCase(b, c, type, 1, 1.0), 0.0);
      ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
      const MeshQuality ours = triangleQuality(meshTriangles(me2DMesh()));
      std::printf("%-28s %-12s ours %5d elements, min %6.2f, ratio %.4f   gmsh %5d elements, min %6.2f, ratio %.4f\n",
                  c.name.c_str(), type == MESH_PAVE ? "paving" : "tessellation", ours.elements, ours.minAngle,
                  ours.meanRadiusRatio, reference.elements, reference.minAngle, reference.meanRadiusRatio);
      EXPECT_GE(ours.minAngle, 0.5 * reference.minAngle);
      EXPECT_GE(ours.meanRadiusRatio, 0.9 * reference.meanRadiusRatio);
      EXPECT_NEAR(ours.elements, reference.elements, 0.25 * reference.elements);
      me2DMesh().Reset();
      feSetActiveCoverage(nullptr, false);
    }
  }
}

}  // namespace
