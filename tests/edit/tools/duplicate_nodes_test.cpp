// Find Duplicate Nodes: plan-view matching in the 2D mesh, full matching in the 3D mesh, the tolerance
// as a half-width per coordinate, selecting against removing, and the refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "edit/tools/DuplicateNodes.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Runs cmFindDuplicateNodes on small 2D and 3D meshes and checks the returned count, the selection
// flags, the nodes left and the message shown. SetUp installs a scripted options dialog that the
// tests steer through confirm_ and removeOption_, while ui_ records messages and dialogs_ counts
// how often the dialog was asked. The 2D mesh settings are global, so they are reset before and
// after each test; a test that needs another tolerance writes it there before the call.
class DuplicateNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mdGet2DMeshSettings() = Mesh2DSettings{};
    // The lambda captures the fixture, so TearDown must take it out again. It leaves the tolerance
    // as handed in, so the value set by the test stands.
    cmSetNodeDuplicateOptionsDialog([this](double& tolerance, int& option) {
      ++dialogs_;
      if (!confirm_) return false;
      option = removeOption_;
      return true;
    });
  }
  void TearDown() override {
    cmSetNodeDuplicateOptionsDialog(nullptr);
    mdGet2DMeshSettings() = Mesh2DSettings{};
  }
  // back() on an empty vector is undefined, so no message reads as an empty string; the cancel
  // case compares against that.
  std::string lastMessage() const { return ui_.messages.empty() ? "" : ui_.messages.back().text; }
  static int selectedCount(const meshrec& mesh) {
    int n = 0;
    for (const noderec* node = mesh.nodes.first.get(); node; node = node->next.get())
      n += (node->flags & NODE_SELECTED) != 0;
    return n;
  }

  RecordingUserInterface ui_;
  int dialogs_ = 0;
  bool confirm_ = true;
  int removeOption_ = 0;
};

TEST_F(DuplicateNodesTest, TheToleranceIsAHalfWidthPerCoordinateInPlanViewFor2DAndInSpaceFor3D) {
  struct Case {
    Point3d second;
    int duplicates2D, duplicates3D;
    double tolerance = 0.001;
  };
  // Offsets of 0.0009 in both x and y are about 0.00127 apart in a straight line yet match, since
  // each coordinate is compared alone. An offset of exactly 0.001 does not match, so the limit is
  // exclusive.
  const Case cases[] = {
      {{0.0009, 0.0009, 0}, 1, 1},
      {{0.001, 0, 0}, 0, 0},
      {{0, 0.0015, 0}, 0, 0},
      {{0, 0, 5}, 1, 0},
      // The hash's own starting tolerance, entered by the user, is still used as entered.
      {{0.00009, 0, 0}, 1, 1, 0.0001},
  };
  for (const Case& c : cases) {
    mdGet2DMeshSettings().duplicateTolerance = c.tolerance;
    for (bool is2D : {true, false}) {
      GlobalMesh mesh(is2D ? me2DMesh() : me3DMesh());
      // The third node is far from the other two, so any duplicate counted comes from that pair.
      mesh.nodes({{0, 0, 0}, c.second, {10, 10, 1}});
      const int found = cmFindDuplicateNodes(*mesh, mesh->elements, is2D ? 3 : 9, false);
      EXPECT_EQ(found, is2D ? c.duplicates2D : c.duplicates3D)
          << (is2D ? "2D " : "3D ") << c.second.x << ' ' << c.second.y << ' ' << c.second.z;
      EXPECT_EQ(selectedCount(*mesh), found);
      EXPECT_EQ(mesh->nodes.numNodes, 3);
      EXPECT_EQ(lastMessage(), "There were " + std::to_string(found) + " duplicate nodes found");
    }
  }
}

TEST_F(DuplicateNodesTest, QuietRemovalMovesEveryElementOntoTheFirstNodeAtThePlace) {
  GlobalMesh mesh(me2DMesh());
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 3}, {0, 1, 0}});
  elementrec* first = mesh.element({n[0], n[1], n[2]}, 1);
  elementrec* second = mesh.element({n[3], n[2], n[4]}, 1);  // uses the doubled corner
  // What a model keeps beside the 2D nodes hears of the removed one before it goes.
  std::set<const noderec*> told;
  // The follower holds a reference to a local set, so it is cleared right after the search.
  meSet2DMeshNodeRemovalFollower(
      [&told](const std::set<const noderec*>& nodes) { told.insert(nodes.begin(), nodes.end()); });
  EXPECT_EQ(cmFindDuplicateNodes(*mesh, mesh->elements, 3, true), 1);
  meSet2DMeshNodeRemovalFollower({});
  // The removed node is compared by address only and must not be dereferenced here.
  EXPECT_EQ(told, std::set<const noderec*>{n[3]});
  EXPECT_EQ(dialogs_, 0);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(mesh->nodes.numNodes, 4);
  EXPECT_EQ(second->nodes[0], n[0]);
  int uses = 0;
  for (const elementlinkrec* use = n[0]->elementUses; use; use = use->next) {
    EXPECT_TRUE(use->element == first || use->element == second);
    ++uses;
  }
  EXPECT_EQ(uses, 2);
}

TEST_F(DuplicateNodesTest, TheRemoveOptionDeletesAllButTheFirstNodeOfEachPlace) {
  removeOption_ = 1;
  GlobalMesh mesh(me3DMesh());
  // A chain 0.0006 apart: the second matches the first, the third only the second (gone), so it stays.
  mesh.nodes({{0, 0, 0}, {0.0006, 0, 0}, {0.0012, 0, 0}, {0, 0, 0}});
  // The second and fourth nodes go, both matching the first; the third is 0.0012 from it and
  // stays, which leaves two.
  EXPECT_EQ(cmFindDuplicateNodes(*mesh, mesh->elements, 9, false), 2);
  EXPECT_EQ(mesh->nodes.numNodes, 2);
  EXPECT_EQ(mdGet2DMeshSettings().removeDuplicateOption, 1);
  EXPECT_EQ(selectedCount(*mesh), 0);
}

TEST_F(DuplicateNodesTest, RefusalsAndCancelChangeNothing) {
  struct Case {
    bool is2D, quiet, withElements, cancel;
    int nodes;
    const char* message;
  };
  // The second and fourth cases are quiet and still expect their message: quiet does not silence a
  // refusal.
  const Case cases[] = {
      {true, false, false, false, 0, "A 2D Mesh must exist."},
      {false, true, false, false, 1, "There is only one node in the 3D Mesh."},
      {true, false, true, false, 3, "Remove all elements before finding duplicate nodes."},
      {false, true, true, false, 3, "Remove all elements before finding duplicate nodes."},
      {true, false, false, true, 3, ""},
  };
  for (const Case& c : cases) {
    ui_.messages.clear();
    confirm_ = !c.cancel;
    GlobalMesh mesh(c.is2D ? me2DMesh() : me3DMesh());
    // All nodes share one place, so a search that was not refused would find duplicates and return
    // more than 0.
    std::vector<noderec*> n = mesh.nodes(std::vector<Point3d>(static_cast<std::size_t>(c.nodes), Point3d{0, 0, 0}));
    if (c.withElements) mesh.element({n[0], n[1], n[2]}, 1);
    EXPECT_EQ(cmFindDuplicateNodes(*mesh, mesh->elements, c.is2D ? 3 : 9, c.quiet), 0) << c.message;
    EXPECT_EQ(mesh->nodes.numNodes, c.nodes);
    EXPECT_EQ(lastMessage(), c.message);
  }
}

}  // namespace
