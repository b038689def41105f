#pragma once
// The 3D mesh emptied around each test, the refinement options and pass state reset, and the
// messages kept; elements of each shape built from corner places.
#include <gtest/gtest.h>

#include <vector>

#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/WorldNodeHash.h"
#include "platform/RecordingUserInterface.h"

class RefineTest : public ::testing::Test {
 protected:
  void SetUp() override { mrResetRefinementOptions(); }
  void TearDown() override {
    mriAllTetrahedraMesh = false;
    mriFreeWorldNodesHashing();
    mriEmptyTransitionArray();
    mrResetRefinementOptions();
  }

  // An element of 4, 5, 6 or 8 nodes with planar faces; its bottom lies at z 0 and its top at z 1.5.
  elementrec* shapeOf(int numNodes, Point3d offset = {}) {
    std::vector<Point3d> corners;
    switch (numNodes) {
      case 4:
        corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        break;
      case 5:
        corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}};
        break;
      case 6:
        corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
        break;
      default:
        corners = unitCubeCorners();
        break;
    }
    // A shear and a stretch keep the faces planar and the layers level.
    for (Point3d& p : corners)
      p = {2 * p.x + 0.3 * p.y + 0.2 * p.z + offset.x, 1.2 * p.y + 0.1 * p.z + offset.y, 1.5 * p.z + offset.z};
    return mesh.element(mesh.nodes(corners), 7);
  }

  void markCorners(elementrec* e, int marked) {
    for (int i = 0; i < e->numNodes; ++i) e->nodes[static_cast<std::size_t>(i)]->mark = (marked >> i) & 1;
  }

  int elementCount() const { return me3DMesh().elements.count; }
  int nodeCount() const { return me3DMesh().nodes.numNodes; }

  RecordingUserInterface ui;
  GlobalMesh mesh{me3DMesh()};
};
