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

}  // namespace
