// The SEEP2D conditions: which nodes Node BC changes, the adjacency of a node string's pairs, the
// flux rates Flux BC asks for and sets, and Delete BC.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "Seep2dProfile.h"
#include "support/RealAnswers.h"
#include "support/SubdomainMeshes.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "wingui/dialogs/Questions.h"

namespace {

class Seep2dConditionsTest : public Seep2dTest {
 protected:
  void SetUp() override {
    Seep2dTest::SetUp();
    buildProfile();
  }
  static double flux(int a, int b) {
    for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next)
      if ((e->node1 == nodeId(a) && e->node2 == nodeId(b)) || (e->node1 == nodeId(b) && e->node2 == nodeId(a)))
        return e->value;
    return -1.0;
  }
  RealAnswers rate;
};

TEST_F(Seep2dConditionsTest, AdjacencyFollowsTheElementsSides) {
  // A lone node, kept out of every element.
  noderec* lone = mesh2D.nodes({{50, 50, 0}})[0];
  // A triangle beside the right column: any two of its nodes are adjacent.
  noderec* tip = mesh2D.nodes({{30, 5, 0}})[0];
  mesh2D.element({nodeId(3), tip, nodeId(6)}, 1);
  const struct {
    noderec* a;
    noderec* b;
    bool adjacent;
  } cases[] = {
      {nodeId(1), nodeId(2), true},  {nodeId(2), nodeId(1), true}, {nodeId(1), nodeId(4), true},
      {nodeId(1), nodeId(5), false},  // diagonal of a quadrilateral
      {nodeId(2), nodeId(4), false},  {nodeId(1), nodeId(3), false}, {nodeId(3), tip, true},
      {tip, nodeId(6), true},         {lone, nodeId(1), false},    {nodeId(1), lone, false},
  };
  for (const auto& c : cases) EXPECT_EQ(spiNodesAdjacent(c.a, c.b), c.adjacent) << c.a->id << "-" << c.b->id;
}

TEST_F(Seep2dConditionsTest, NodeBcUsesTheSelectedNodesBeforeTheNodeStrings) {
  string({1, 4, 7});
  EXPECT_EQ(spiNodesToChange(), (std::vector<noderec*>{nodeId(1), nodeId(4), nodeId(7)}));
  seInsertNodeIntoSelected(me2DMesh(), nodeId(9), false);
  EXPECT_EQ(spiNodesToChange(), (std::vector<noderec*>{nodeId(9)}));
  ASSERT_TRUE(spiSetNodeBCs(spiNodesToChange(), SEEP_BC_FLOW_RATE, 2.5));
  EXPECT_EQ(nodeId(9)->seep2dBc->type, SEEP_BC_FLOW_RATE);
  EXPECT_EQ(nodeId(9)->seep2dBc->value, 2.5);
  EXPECT_FALSE(nodeId(1)->seep2dBc);
  seClearSelectedNodes(me2DMesh(), true);
}

TEST_F(Seep2dConditionsTest, ADiagonalPairFailsAndChangesNothingButTheStrings) {
  string({1, 2});
  rate.answer = 0.5;
  spAssignSeep2DFluxBC();
  ASSERT_EQ(edgeCount(), 1);
  setProjectModifiedFlags(PM_ALL, 0);
  string({2, 3, 5});  // 3-5 is no side of any quadrilateral
  rate.answer = 9.0;
  spAssignSeep2DFluxBC();
  EXPECT_EQ(texts().back(), "Selected Nodes in string must be adjacent.");
  EXPECT_TRUE(meGet2DNodeStrings().empty());
  EXPECT_EQ(edgeCount(), 1);
  EXPECT_EQ(flux(1, 2), 0.5);
  EXPECT_EQ(rate.asked.size(), 1u) << "no rate is asked for";
  EXPECT_FALSE(testProjectModifiedFlags(PM_SEEP2D));
}

// Each case: the fluxes on the segments before, the answer, and the fluxes after.
TEST_F(Seep2dConditionsTest, FluxBcShowsACommonRateAndLeavesMixedSegmentsAlone) {
  const struct {
    const char* name;
    std::vector<double> before;  // on 1-2 and 2-3; negative: no edge
    double shown;
    std::vector<double> after;
  } cases[] = {
      {"none yet", {-1, -1}, 0.0, {4, 4}},
      {"one common rate", {1.5, 1.5}, 1.5, {4, 4}},
      {"different rates", {1.5, 2.5}, 1.5, {1.5, 2.5}},
      {"one with, one without", {1.5, -1}, 1.5, {1.5, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spFreeMeshEdges();
    if (c.before[0] >= 0) {
      string({1, 2});
      rate.answer = c.before[0];
      spAssignSeep2DFluxBC();
    }
    if (c.before[1] >= 0) {
      string({2, 3});
      rate.answer = c.before[1];
      spAssignSeep2DFluxBC();
    }
    string({1, 2, 3});
    rate.answer = 4.0;
    spAssignSeep2DFluxBC();
    EXPECT_EQ(rate.shown, c.shown);
    EXPECT_EQ(flux(1, 2), c.after[0]);
    EXPECT_EQ(flux(2, 3), c.after[1]);
    EXPECT_TRUE(meGet2DNodeStrings().empty());
    EXPECT_TRUE(testProjectModifiedFlags(PM_SEEP2D));
  }
  EXPECT_EQ(rate.asked.back(), "Seep 2D Flux BC|Enter the flux rate   ");
}

TEST_F(Seep2dConditionsTest, ReapplyingAFluxInEitherDirectionKeepsOneEdge) {
  for (const std::vector<int>& ids : {std::vector<int>{4, 7}, {4, 7}, {7, 4}}) {
    string(ids);
    rate.answer = 0.25 * ids[0];
    spAssignSeep2DFluxBC();
  }
  EXPECT_EQ(edgeCount(), 1);
  EXPECT_EQ(flux(4, 7), 1.75);
}

TEST_F(Seep2dConditionsTest, DeleteBcWithANodeStringRemovesItsEdgesAndItsNodesConditions) {
  rate.answer = 1.0;
  string({1, 2, 3});
  spAssignSeep2DFluxBC();
  string({4, 5});
  spAssignSeep2DFluxBC();
  for (int id : {1, 2, 3, 4}) condition(id, SEEP_BC_HEAD, id);
  string({3, 2});
  spDeleteBoundaryConditions();
  EXPECT_EQ(flux(1, 2), 1.0);
  EXPECT_EQ(flux(2, 3), -1.0);
  EXPECT_EQ(flux(4, 5), 1.0);
  EXPECT_TRUE(nodeId(1)->seep2dBc && nodeId(4)->seep2dBc);
  EXPECT_FALSE(nodeId(2)->seep2dBc || nodeId(3)->seep2dBc);
  EXPECT_TRUE(testProjectModifiedFlags(PM_SEEP2D));
}

// A flux edge names the nodes at its ends: deleting either end's node takes the edge with it.
TEST_F(Seep2dConditionsTest, DeletingANodeOfTheMeshDropsTheFluxEdgesAtIt) {
  rate.answer = 1.0;
  string({1, 2, 3});
  spAssignSeep2DFluxBC();
  string({4, 5});
  spAssignSeep2DFluxBC();
  ASSERT_EQ(edgeCount(), 3);
  const noderec* kept[] = {nodeId(4), nodeId(5)};
  nodeId(2)->flags |= NODE_SELECTED;
  meDelete2DNodes(false, false);
  ASSERT_EQ(me2DMesh().nodes.numNodes, 8);
  ASSERT_EQ(edgeCount(), 1);
  EXPECT_EQ(spGetMeshEdges()->node1, kept[0]);
  EXPECT_EQ(spGetMeshEdges()->node2, kept[1]);
}

TEST_F(Seep2dConditionsTest, DeleteBcWithoutASelectionAsksBeforeDeletingEverything) {
  rate.answer = 1.0;
  string({1, 2});
  spAssignSeep2DFluxBC();
  condition(5, SEEP_BC_EXIT_FACE, 0);
  ui.queueAnswer(IDCANCEL);
  spDeleteBoundaryConditions();
  EXPECT_EQ(texts().back(), "Delete all Seep 2D Boundary Conditions?");
  EXPECT_EQ(edgeCount(), 1);
  spSetDisplayAttsDirty(0);
  ui.queueAnswer(IDOK);
  spDeleteBoundaryConditions();
  EXPECT_EQ(edgeCount(), 0);
  EXPECT_FALSE(nodeId(5)->seep2dBc);
  // The symbols of the deleted conditions are drawn again, from nothing.
  EXPECT_TRUE(spDisplayOptions().fluxSymbols.IsDirty());
  EXPECT_TRUE(spDisplayOptions().exitFaceSymbols.IsDirty());
}


// Flux edges may end at midside nodes (an input file names any node). An edit that deletes a midside
// node left without elements, unselected, drops the edges at it and keeps the others.
TEST_F(Seep2dConditionsTest, DeletingMidsideNodesLeftWithoutElementsDropsTheFluxEdgesAtThem) {
  struct Case {
    const char* edit;
    std::function<void()> run;
    int edgesLeft;
  };
  const Case cases[] = {
      {"element deletion",
       [] {
         nodeId(1)->elementUses->element->flags |= ELEMENT_SELECTED;
         meDeleteSelectedElements(me2DMesh(), false);
       },
       1},
      {"node deletion",
       [] {
         nodeId(1)->flags |= NODE_SELECTED;
         meDelete2DNodes(false, false);
       },
       1},
      {"node deletion filling the hole",
       [] {
         nodeId(1)->flags |= NODE_SELECTED;
         meDelete2DNodes(true, false);
       },
       1},
      {"conversion to linear", [] { meConvertQuadraticToLinear(me2DMesh()); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    deleteBothMeshes();
    spiFreeAllBCs();
    buildProfile();
    meConvertLinearToQuadratic(me2DMesh());
    auto at = [](double x, double y) {
      for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
        if (n->x == x && n->y == y) return n;
      return static_cast<noderec*>(nullptr);
    };
    // Along the bottom: corner 1, the lower left element's own midside, corner 2, the right one's.
    const std::pair<noderec*, noderec*> ends[] = {
        {nodeId(1), at(5, 0)}, {at(5, 0), nodeId(2)}, {nodeId(2), at(15, 0)}};
    for (const auto& [a, b] : ends) {
      ASSERT_TRUE(a && b);
      meshedgerec* edge = spNewMeshEdge(spGetMeshEdges());
      edge->node1 = a, edge->node2 = b;
    }
    c.run();
    ASSERT_EQ(edgeCount(), c.edgesLeft);
    std::set<const noderec*> nodes;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) nodes.insert(n);
    for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next) {
      ASSERT_TRUE(nodes.count(e->node1) && nodes.count(e->node2));
      EXPECT_EQ(e->node1->x, 10.0);
      EXPECT_EQ(e->node2->x, 15.0);
    }
  }
}

// Hiding a subdomain unloads the nodes only its elements used: the flux edges at them go, the others
// keep naming loaded nodes.
TEST_F(Seep2dTest, HidingASubdomainDropsTheFluxEdgesAtTheNodesItUnloads) {
  struct Case {
    const char* hidden;
    std::vector<int> hide;
    // Of the edges along the bottom 0-1 (left), up the shared side 1 (shared) and along 1-2 (right).
    std::vector<const char*> edgesLeft;
  };
  const Case cases[] = {
      {"left", {0}, {"shared", "right"}},
      {"right", {1}, {"left", "shared"}},
      {"both", {0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hidden);
    spiFreeAllBCs();
    deleteBothMeshes();
    meshrec& mesh = me2DMesh();
    buildTwoSquares(mesh, "left", "right");
    // Adopting marks the first subdomain shown and loads nothing.
    mesh.subdomains->Show(0, &mesh);
    mesh.ShowSubdomain(1);
    auto at = [&mesh](double x, double y) {
      for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
        if (n->x == x && n->y == y) return n;
      return static_cast<noderec*>(nullptr);
    };
    const std::pair<const char*, std::pair<noderec*, noderec*>> edges[] = {
        {"right", {at(1, 0), at(2, 0)}}, {"shared", {at(1, 0), at(1, 1)}}, {"left", {at(0, 0), at(1, 0)}}};
    std::map<const meshedgerec*, std::string> names;
    for (const auto& [name, ends] : edges) {
      ASSERT_TRUE(ends.first && ends.second) << name;
      meshedgerec* edge = spNewMeshEdge(spGetMeshEdges());
      edge->node1 = ends.first, edge->node2 = ends.second;
      names[edge] = name;
    }
    for (int index : c.hide) mesh.HideSubdomain(index);
    std::set<const noderec*> loaded;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) loaded.insert(n);
    std::vector<std::string> left;
    for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next) {
      ASSERT_TRUE(loaded.count(e->node1) && loaded.count(e->node2)) << names[e];
      left.push_back(names[e]);
    }
    EXPECT_EQ(left, std::vector<std::string>(c.edgesLeft.begin(), c.edgesLeft.end()));
  }
}

}  // namespace
