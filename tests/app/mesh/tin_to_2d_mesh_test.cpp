// TIN -> 2D Mesh: the TIN it converts (the one selected, else the active one), the refusal of several,
// and the question that protects an existing 2D mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mesh/ConvertTinTo2DMesh.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"
#include "support/SmallTins.h"

namespace {

// A square of side `side` in two triangles.
tinrec* squareTin(const std::string& name, double side) {
  // The triangles name the points by number from 1, not 0: both share the diagonal from point 1 at
  // the origin to point 3 at (side, side).
  return makeSmallTin(name, {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}}, {{1, 2, 3}, {1, 3, 4}});
}

// The squares begin at x = 0, so the largest x is the side of the converted TIN and tells which
// one was used; a mesh without nodes gives 0.
double meshWidth() {
  double width = 0;
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) width = std::max(width, n->x);
  return width;
}

class TinTo2DMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // The selection is emptied first, while the TINs it refers to still exist.
    seClearSelectedTins(true);
    tnResetTinModule();
    me2DMesh().Reset();
  }
  RecordingUserInterface ui_;
};

TEST_F(TinTo2DMeshTest, ConvertsTheSelectedOrElseTheActiveTinAndRefusesSeveral) {
  struct Case {
    const char* name;
    std::vector<int> selected;  // indices of the TINs 1, 2 and 3 wide
    int active;
    double width;  // of the mesh made; 0: none made
    std::string message;
  } cases[] = {
      {"none selected: the active TIN", {}, 1, 2, ""},
      {"one selected", {2}, 0, 3, ""},
      {"two selected", {0, 2}, 0, 0, "You can only have one TIN selected to convert it to a 2D mesh."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty 2D mesh: otherwise the question about the existing mesh would come
    // up, and a width left from the case before could pass for a new one.
    reset();
    ui_.messages.clear();
    // The index plus one is the width, so active 1 without a selection gives 2, while selected 2
    // gives 3 even though TIN 0 is active.
    tinrec* tins[] = {squareTin("a", 1), squareTin("b", 2), squareTin("c", 3)};
    tnSetActiveTin(tins[c.active]);
    for (int i : c.selected) seInsertTinIntoSelectedTins(tins[i], false, false);
    meConvertTinTo2DMesh();
    EXPECT_DOUBLE_EQ(meshWidth(), c.width);
    if (c.message.empty()) {
      EXPECT_TRUE(ui_.messages.empty());
    } else {
      // Stops before messages[0] is read when no message came.
      ASSERT_EQ(ui_.messages.size(), 1u);
      EXPECT_EQ(ui_.messages[0].text, c.message);
      EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
    }
  }
}

TEST_F(TinTo2DMeshTest, AnExistingMeshStaysWhenTheQuestionIsCancelled) {
  tinrec* small = squareTin("a", 1);
  tnSetActiveTin(small);
  // No answer is queued for this first conversion because there is no mesh to ask about yet.
  meConvertTinTo2DMesh();
  ASSERT_DOUBLE_EQ(meshWidth(), 1);
  tnSetActiveTin(squareTin("b", 2));
  // The answer must be queued before the command, which shows its question and acts on the reply
  // within the call.
  ui_.queueAnswer(IDCANCEL);
  meConvertTinTo2DMesh();
  EXPECT_DOUBLE_EQ(meshWidth(), 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Only one 2D mesh can be defined at one time.  Delete existing mesh?");
  // The same TIN is still active, so only the answer differs from the cancelled run, and the width
  // goes from 1 to 2.
  ui_.queueAnswer(IDOK);
  meConvertTinTo2DMesh();
  EXPECT_DOUBLE_EQ(meshWidth(), 2);
}

}  // namespace
