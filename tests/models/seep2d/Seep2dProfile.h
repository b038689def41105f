#pragma once
// The SEEP2D tests' profile: the project's 2D mesh of 3 x 3 nodes 10 apart (ids 1..9 row by row
// from the lower left) and four quadrilaterals, material 1 on the left and 2 on the right; the
// simulation, its conditions and its file names go before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "models/seep2d/MeshEdges.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "support/ProjectMeshesTest.h"

class Seep2dTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    spInstallSeep2D();
    spAnalysis() = seep2danalysisrec{};
    spFiles() = seep2dsimfiles{};
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    meClear2DNodeStrings();
    spiFreeAllBCs();
    spSetSimulationExists(false);
    ProjectMeshesTest::TearDown();
    mlDeleteAllMaterials();
    daSet2DMeshDeletionFollower({});
    meSet2DNodeDeletionReset({});
    meSet2DMeshNodeRemovalFollower({});
  }

  // The profile; corner ids may be renumbered by the caller afterwards.
  void buildProfile() {
    mlEnsureMaterial(1);
    mlEnsureMaterial(2);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        mesh2D.nodes({{10.0 * column, 10.0 * row, 0.0}});
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 2; ++column)
        mesh2D.element({node(row, column), node(row, column + 1), node(row + 1, column + 1), node(row + 1, column)},
                       column + 1);
  }
  static noderec* node(int row, int column) { return noFindNodeById(&me2DMesh().nodes, row * 3 + column + 1); }
  static noderec* nodeId(int id) { return noFindNodeById(&me2DMesh().nodes, id); }
  static void string(const std::vector<int>& ids) {
    MeshNodeString nodes;
    for (int id : ids) nodes.push_back(nodeId(id));
    nsCreateNodeString(meGet2DNodeStrings(), nodes);
  }
  static void condition(int id, int type, double value) {
    noderec* n = nodeId(id);
    spiEnsureNodeBC(n, "test")->type = type;
    n->seep2dBc->value = value;
  }
  static int edgeCount() {
    int count = 0;
    for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next) ++count;
    return count;
  }
};
