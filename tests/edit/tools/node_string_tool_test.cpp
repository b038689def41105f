// "Select Node Strings" of the 2D mesh, driven as the graphics window drives it: clicks through the
// tool dispatch, keys through the string-key path.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "support/PlanView.h"
#include "wingui/draw/DrawState.h"

namespace {

class NodeStringToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    nodes_ = mesh_.nodes({{10, -10, 0}, {20, -10, 0}, {30, -10, 0}});
    mesh_.element(nodes_, 1);
    tnSetCurrentTool(kToolSelect2DMeshNodeStrings);
  }
  void TearDown() override {
    edToolKey(SE_STRING_CLEAR);
    tnSetCurrentTool(0);
  }
  // A left click at the node's pixel (one pixel per unit, y down).
  void click(const noderec* n, bool doubleClick = false) {
    if (doubleClick)
      edToolDoubleClick(MK_LBUTTON_FLAG, static_cast<int>(n->x), static_cast<int>(-n->y));
    else
      edToolMouseEvent(MK_LBUTTON_FLAG, static_cast<int>(n->x), static_cast<int>(-n->y));
  }

  GlobalMesh mesh_{me2DMesh()};
  std::vector<noderec*> nodes_;
};

TEST_F(NodeStringToolTest, ClicksBuildTheNewestStringAndKeysEndBackUpAndClear) {
  noderec *a = nodes_[0], *b = nodes_[1], *c = nodes_[2];
  click(a);
  click(b);
  click(b);
  EXPECT_EQ(meGet2DNodeStrings(), (std::vector<MeshNodeString>{{a, b}})) << "a click on the last node adds nothing";
  EXPECT_TRUE(seIsNodeStringOpen());

  ASSERT_TRUE(edToolKey(SE_STRING_BACK_UP));
  EXPECT_EQ(meGet2DNodeStrings(), (std::vector<MeshNodeString>{{a}}));
  click(c);
  click(c, true);
  EXPECT_FALSE(seIsNodeStringOpen()) << "a double click on the last node ends the string";

  // The next click starts a new string at the front; Enter ends it.
  click(b);
  edToolKey(SE_STRING_END);
  click(a);
  EXPECT_EQ(meGet2DNodeStrings(), (std::vector<MeshNodeString>{{a}, {b}, {a, c}}));

  // Backing up a string's only node takes the string away.
  edToolKey(SE_STRING_BACK_UP_KEY);
  EXPECT_EQ(meGet2DNodeStrings(), (std::vector<MeshNodeString>{{b}, {a, c}}));
  EXPECT_FALSE(seIsNodeStringOpen());

  edToolKey(SE_STRING_CLEAR);
  EXPECT_TRUE(meGet2DNodeStrings().empty());
  tnSetCurrentTool(kToolSelect2DMeshNodes);
  EXPECT_FALSE(edToolKey(SE_STRING_END)) << "other tools take no string keys";
}

// A Control click on a boundary node, with the open string ending on another, walks the boundary
// between them; a Control click on an inner node, or from an inner end, adds the one node.
TEST_F(NodeStringToolTest, AControlClickFollowsTheMeshBoundaryBetweenBoundaryNodes) {
  // Three by three nodes at x 100..120, y -10..-30 (n[3r + c], r down, c right), four quads given
  // counter-clockwise: the centre node is the only inner one.
  std::vector<Point3d> points;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) points.push_back({100.0 + 10 * c, -10.0 - 10 * r, 0.0});
  const std::vector<noderec*> n = mesh_.nodes(points);
  auto at = [&n](int r, int c) { return n[static_cast<std::size_t>(3 * r + c)]; };
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) mesh_.element({at(r + 1, c), at(r + 1, c + 1), at(r, c + 1), at(r, c)}, 1);
  auto controlClick = [](const noderec* node) {
    edToolMouseEvent(MK_LBUTTON_FLAG | MK_CONTROL_FLAG, static_cast<int>(node->x), static_cast<int>(-node->y));
  };

  click(at(0, 0));
  controlClick(at(2, 2));
  ASSERT_EQ(meGet2DNodeStrings().size(), 1u);
  EXPECT_EQ(meGet2DNodeStrings().front(), (MeshNodeString{at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2)}))
      << "the walk runs down the left side and along the bottom to the clicked corner";
  controlClick(at(1, 1));
  controlClick(at(0, 1));
  EXPECT_EQ(meGet2DNodeStrings().front(),
            (MeshNodeString{at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 1), at(0, 1)}));
  EXPECT_TRUE(seIsNodeStringOpen());
}

}  // namespace
