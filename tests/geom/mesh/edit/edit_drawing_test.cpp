// The immediate drawing of 2D mesh edits, through the recording back end: what goes is drawn in the
// background colour, what is made is drawn the way the display options show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "display/RecordingBackEnd.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/NodeCreation.h"

namespace {

// Without a window the background reads as black; the attributes are given other colours.
const std::string kBackgroundColor = "color 0,0,0";

int count(const std::string& kind) {
  return static_cast<int>(std::count_if(recordedCalls().begin(), recordedCalls().end(),
                                        [&](const std::string& call) { return call.rfind(kind, 0) == 0; }));
}

// Everything is drawn while the background colour is set.
bool onlyBackground() {
  std::string color;
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("color", 0) == 0 || call.rfind("index", 0) == 0)
      color = call;
    else if (call.rfind("line-style", 0) != 0 && color != kBackgroundColor)
      return false;
  }
  return true;
}

class MeshEditDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = mdGet2DMeshDispOpts();
    mdGet2DMeshDispOpts().meshElement.SetColor({200, 10, 10, 0});
    mdGet2DMeshDispOpts().node.SetColor({10, 200, 10, 0});
    dpSetDrawingCallbacks(&recordingCallbacks());
    // A centre node with a fan of four triangles around it.
    std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}});
    centre_ = n[0];
    for (int k = 1; k <= 4; ++k) mesh_.element({n[0], n[k], n[k % 4 + 1]}, 1);
    recordedCalls().clear();
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    mdGet2DMeshDispOpts() = saved_;
    tnSetCurrentTool(0);
  }
  static void show(bool fill, bool edges, bool nodes) {
    EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
    o.elementMaterials.SetOn(fill);
    o.meshElement.SetOn(edges);
    o.node.SetOn(nodes);
  }

  GlobalMesh mesh_{me2DMesh()};
  noderec* centre_ = nullptr;
  EMesh2DDispOpts saved_;
};

TEST_F(MeshEditDrawingTest, ANewElementIsDrawnAsTheOptionsShowIt) {
  const struct {
    bool fill, edges, nodes;
    int polygons, lines, points;
  } cases[] = {
      {true, true, true, 1, 3, 3},
      {false, true, false, 0, 3, 0},
      {true, false, false, 1, 0, 0},
      {false, false, true, 0, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fill) + std::to_string(c.edges) + std::to_string(c.nodes));
    show(c.fill, c.edges, c.nodes);
    recordedCalls().clear();
    meiDrawNewElement(*mesh_->elements.head);
    EXPECT_EQ(count("value-polygon"), c.polygons);
    EXPECT_EQ(count("draw "), c.lines);
    EXPECT_EQ(count("point"), c.points);
  }
}

TEST_F(MeshEditDrawingTest, ErasingDrawsInTheBackgroundColourOnly) {
  show(true, true, true);
  meiEraseRingElements(*centre_);
  EXPECT_TRUE(onlyBackground());
  EXPECT_EQ(count("draw "), 12) << "each edge of each element";
  EXPECT_EQ(count("point"), 12) << "each element's node markers";

  // The node tool and the grid node tool erase the edges (the polygons go in screen pixels, past the
  // recorder), other tools nothing.
  const struct {
    int tool, lines;
  } cases[] = {{kToolSelect2DMeshNodes, 12}, {kToolSelect2DGridNode, 12}, {kToolSelect2DMeshElements, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    tnSetCurrentTool(c.tool);
    recordedCalls().clear();
    meiEraseElementsAroundNode(*centre_);
    EXPECT_TRUE(onlyBackground());
    EXPECT_EQ(count("draw "), c.lines);
  }
}

// A click on an existing node makes none; the node that refused it is drawn highlighted.
TEST_F(MeshEditDrawingTest, TheNodeThatRefusesANewOneIsDrawnHighlighted) {
  noderec* existing = nullptr;
  EXPECT_FALSE(meiCreateNode2D(*mesh_, 0.0, 0.0, meNodeOptions{}, &existing));
  ASSERT_EQ(existing, centre_);
  recordedCalls().clear();
  meiDrawNodeHighlighted(*existing, 3);
  EXPECT_EQ(count("point"), 1);
  EXPECT_FALSE(onlyBackground());

  EXPECT_TRUE(meiCreateNode2D(*mesh_, 0.5, 0.2, meNodeOptions{}, &existing));
  EXPECT_EQ(existing, nullptr) << "a node made names no other";
}

TEST_F(MeshEditDrawingTest, OnlyTouchedNodesAreDrawnAgainWithTheirThinTriangles) {
  show(false, false, true);
  mdGet2DMeshDispOpts().thinElement.SetOn(1);
  // A sliver beside the fan: its far corner barely off the line from (1, 0) to (0, 1).
  noderec* far = mesh_.nodes({{0.51, 0.51, 0}})[0];
  std::vector<noderec*> fan;
  for (const elementlinkrec* use = centre_->elementUses; use; use = use->next) fan.push_back(use->element->nodes[1]);
  noderec* right = nullptr;
  noderec* top = nullptr;
  for (noderec* n = mesh_->nodes.first.get(); n; n = n->next.get()) {
    if (n->x == 1 && n->y == 0) right = n;
    if (n->x == 0 && n->y == 1) top = n;
  }
  mesh_.element({right, far, top}, 1);
  for (noderec* n = mesh_->nodes.first.get(); n; n = n->next.get()) n->mark = 0;

  meiRedrawTouchedNodes({right, top});
  EXPECT_TRUE(recordedCalls().empty()) << "no node is marked";

  far->mark = 1;
  meiRedrawTouchedNodes({right, far, top});
  EXPECT_EQ(count("point"), 1 + 3) << "its marker and its one element's nodes";
  EXPECT_EQ(count("move"), 1) << "the sliver's outline";
}

TEST_F(MeshEditDrawingTest, TheNeighbourhoodOfANodeIsDrawnElementByElement) {
  meiDrawNodesAroundNode(*centre_);
  EXPECT_EQ(count("point"), 12);
  recordedCalls().clear();
  meiDrawContoursAroundNode(*centre_);
  EXPECT_EQ(recordedCalls().back(), "index 1");
}

}  // namespace
