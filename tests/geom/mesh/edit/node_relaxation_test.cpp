// Relaxing 2D meshes: free nodes move towards the area-weighted centroid of their elements, boundary
// nodes never move, a move that folds an element is undone, and an empty mesh is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "geom/mesh/edit/NodeRelaxation.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"

namespace {

// A 3 x 3 node square of eight triangles whose middle node sits off centre.
struct Square {
  explicit Square(GlobalMesh& mesh, double mx, double my) {
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i)
        nodes.push_back(mesh.nodes({{double(i), double(j), 0.0}})[0]);
    middle()->x = mx, middle()->y = my;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        noderec *a = at(i, j), *b = at(i + 1, j), *c = at(i + 1, j + 1), *d = at(i, j + 1);
        mesh.element({a, b, c}, 1);
        mesh.element({a, c, d}, 1);
      }
    elComputeAllCentroids(mesh->elements.head);
  }
  noderec* at(int i, int j) const { return nodes[static_cast<size_t>(j * 3 + i)]; }
  noderec* middle() const { return at(1, 1); }
  std::vector<noderec*> nodes;
};

class NodeRelaxationTest : public ::testing::Test {
 protected:
  RecordingUserInterface ui;
  GlobalMesh mesh_{me2DMesh()};
};

TEST_F(NodeRelaxationTest, AnEmptyMeshIsRefused) {
  paRelaxElements(false, 0, mesh_->elements, *mesh_, 3, false);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No elements to relax!");
}

TEST_F(NodeRelaxationTest, InteriorNodesMoveAndBoundaryNodesStay) {
  for (int rule : {PA_RULE_AREA_CENTROID, PA_RULE_ANGLE}) {
    SCOPED_TRACE(rule);
    mesh_->Reset();
    Square square(mesh_, 1.3, 0.8);
    ui.queueAnswer(IDYES);
    paRelaxElements(false, rule, mesh_->elements, *mesh_, 20, false);
    // The centroids stay those of the start during the command: the node moves half-way and more.
    EXPECT_LT(std::hypot(square.middle()->x - 1.0, square.middle()->y - 1.0), 0.5 * std::hypot(0.3, 0.2));
    for (noderec* n : square.nodes)
      if (n != square.middle()) { EXPECT_TRUE(std::fmod(n->x, 1.0) == 0.0 && std::fmod(n->y, 1.0) == 0.0); }
  }
}

TEST_F(NodeRelaxationTest, NoIterationStillRecomputesTheCentroids) {
  Square square(mesh_, 1.3, 0.8);
  square.middle()->x = 1.2;
  ui.queueAnswer(IDYES);
  paRelaxElements(false, 0, mesh_->elements, *mesh_, 0, false);
  EXPECT_DOUBLE_EQ(square.middle()->x, 1.2);
  const elementrec* e = square.middle()->elementUses->element;
  EXPECT_DOUBLE_EQ(e->centroid.x, (e->nodes[0]->x + e->nodes[1]->x + e->nodes[2]->x) / 3.0);
}

// Which elements take part decides whether the one interior node may move.
TEST_F(NodeRelaxationTest, OnlyNodesWhollyInsideTheChosenElementsOfOneMaterialMove) {
  const struct {
    const char* name;
    int selected;   // elements selected, in list order
    int answer;     // to the question asked when none is selected; 0: not asked
    int materials;  // elements around the middle node with a second material
    bool preserve;
    bool moves;
  } cases[] = {
      {"two selected elements", 2, 0, 0, false, false},
      {"every element selected", 8, 0, 0, false, true},
      {"the whole mesh refused", 0, IDNO, 0, false, false},
      {"two materials preserved", 0, IDYES, 4, true, false},
      {"one material preserved", 0, IDYES, 0, true, true},
      {"two materials not preserved", 0, IDYES, 4, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mesh_->Reset();
    Square square(mesh_, 1.3, 0.8);
    int k = 0;
    for (elementrec* e = mesh_->elements.head; e; e = e->next, ++k) {
      if (k < c.selected) e->flags |= ELEMENT_SELECTED;
      if (k < c.materials) e->material = 2;
    }
    if (c.answer) ui.queueAnswer(c.answer);
    paRelaxElements(false, 0, mesh_->elements, *mesh_, 3, c.preserve);
    EXPECT_EQ(square.middle()->x != 1.3 || square.middle()->y != 0.8, c.moves);
  }
}

TEST_F(NodeRelaxationTest, AMoveThatFoldsAnElementIsUndone) {
  for (const bool quadratic : {false, true}) {
    SCOPED_TRACE(quadratic ? "quadratic" : "linear");
    mesh_->Reset();
    // The centroids are stale: the rule sends the node far outside, folding its elements.
    Square square(mesh_, 1.0, 1.0);
    if (quadratic) meConvertLinearToQuadratic(*mesh_);
    std::vector<std::pair<const noderec*, Point3d>> places;
    for (const noderec* n = mesh_->nodes.first.get(); n; n = n->next.get()) places.push_back({n, {n->x, n->y, n->z}});
    for (elementrec* e = mesh_->elements.head; e; e = e->next) e->centroid.x += 5.0;
    for (noderec* n = mesh_->nodes.first.get(); n; n = n->next.get()) n->mark = n == square.middle() ? 1 : 0;
    EXPECT_FALSE(paRelaxPass(false, 0, mesh_->elements, *mesh_, 1, 1));
    EXPECT_DOUBLE_EQ(square.middle()->x, 1.0);
    EXPECT_DOUBLE_EQ(square.middle()->y, 1.0);
    // The midside nodes that went with the node are back as well.
    for (const auto& [n, at] : places) EXPECT_TRUE(n->x == at.x && n->y == at.y && n->z == at.z) << n->id;
  }
}

// With the z switch a moved node takes the z of its elements at its new place (here the plane
// z = x + 2y); without it the node keeps its z.
TEST_F(NodeRelaxationTest, TheZSwitchInterpolatesTheMovedNodesZFromItsElements) {
  for (const bool interpolate : {true, false}) {
    SCOPED_TRACE(interpolate);
    mesh_->Reset();
    Square square(mesh_, 1.3, 0.8);
    for (noderec* n : square.nodes) n->z = n->x + 2.0 * n->y;
    ui.queueAnswer(IDYES);
    paRelaxElements(interpolate, 0, mesh_->elements, *mesh_, 3, false);
    const noderec* m = square.middle();
    ASSERT_TRUE(m->x != 1.3 || m->y != 0.8);
    EXPECT_NEAR(m->z, interpolate ? m->x + 2.0 * m->y : 2.9, 1e-9);
  }
}

// Escape held from pass 2 of 5 on: the run skips to the last pass, which stops at once as well, and
// the node stays where the passes before left it.
TEST_F(NodeRelaxationTest, EscapeDuringASecondPassSkipsToTheLastAndKeepsThePositionsReached) {
  struct EscapeAtPassTwo : RecordingUserInterface {
    void setStatusBarMessage(const std::string& text, int kind) override {
      RecordingUserInterface::setStatusBarMessage(text, kind);
      if (text.find("(Iteration 2 of 5)") != std::string::npos) escapeHeld = true;
    }
  };
  const auto middleAfter = [this](int passes) {
    mesh_->Reset();
    Square square(mesh_, 1.3, 0.8);
    ui.queueAnswer(IDYES);
    paRelaxElements(false, 0, mesh_->elements, *mesh_, passes, false);
    return std::pair{square.middle()->x, square.middle()->y};
  };
  const auto one = middleAfter(1), two = middleAfter(2);
  EscapeAtPassTwo escaping;
  escaping.queueAnswer(IDYES);
  mesh_->Reset();
  Square square(mesh_, 1.3, 0.8);
  paRelaxElements(false, 0, mesh_->elements, *mesh_, 5, false);
  const std::pair reached{square.middle()->x, square.middle()->y};
  EXPECT_TRUE(reached == one || reached == two);
  std::vector<int> passes;
  for (const auto& status : escaping.statusTexts)
    for (int pass = 1; pass <= 5; ++pass)
      if (status.text.find("(Iteration " + std::to_string(pass) + " of 5)") != std::string::npos) passes.push_back(pass);
  EXPECT_EQ(passes, (std::vector<int>{1, 2, 5}));
}

// The progress display of a run of several passes names the pass it counts.
TEST_F(NodeRelaxationTest, TheProgressTextNamesEachPass) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  Square square(mesh_, 1.3, 0.8);
  ui.queueAnswer(IDYES);
  paRelaxElements(false, 0, mesh_->elements, *mesh_, 3, false);
  utSetProgressWindow(nullptr);
  std::set<std::string> counted;
  const std::string lead = "Relaxing the nodes. Press the Escape key to quit before all iterations are completed. ";
  for (const auto& status : ui.statusTexts)
    if (status.text.starts_with(lead) && status.text.ends_with("%)"))
      counted.insert(status.text.substr(lead.size(), 17));
  EXPECT_EQ(counted, (std::set<std::string>{"(Iteration 1 of 3", "(Iteration 2 of 3", "(Iteration 3 of 3"}));
}

// On a quadratic mesh the midside nodes go with their corners: after the run each one lies in the
// middle of its side (the corners' elevations on the plane z = x + 2y averaged), whatever the rule.
TEST_F(NodeRelaxationTest, MidsideNodesStayInTheMiddleOfTheirSides) {
  const struct {
    int rule;
    bool interpolate;
  } cases[] = {{PA_RULE_AREA_CENTROID, false}, {PA_RULE_ANGLE, false}, {PA_RULE_AREA_CENTROID, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << (c.interpolate ? ", z interpolated" : ""));
    mesh_->Reset();
    Square square(mesh_, 1.3, 0.8);
    for (noderec* n : square.nodes) n->z = n->x + 2.0 * n->y;
    meConvertLinearToQuadratic(*mesh_);
    elComputeAllCentroids(mesh_->elements.head);
    ui.queueAnswer(IDYES);
    paRelaxElements(c.interpolate, c.rule, mesh_->elements, *mesh_, 3, false);
    ASSERT_LT(std::hypot(square.middle()->x - 1.0, square.middle()->y - 1.0), std::hypot(0.3, 0.2));
    int sides = 0;
    for (const elementrec* e = mesh_->elements.head; e; e = e->next) {
      ASSERT_EQ(e->numNodes, 6);
      for (int k = 0; k < 6; k += 2, ++sides) {
        const noderec *a = e->nodes[k], *m = e->nodes[k + 1], *b = e->nodes[(k + 2) % 6];
        EXPECT_NEAR(m->x, (a->x + b->x) / 2.0, 1e-9) << "element " << e->id << ", side " << k / 2;
        EXPECT_NEAR(m->y, (a->y + b->y) / 2.0, 1e-9) << "element " << e->id << ", side " << k / 2;
        EXPECT_NEAR(m->z, (a->z + b->z) / 2.0, 1e-9) << "element " << e->id << ", side " << k / 2;
      }
    }
    EXPECT_EQ(sides, 24);
  }
}

}  // namespace
