// The grid frame through the project file: its place, size, turn and line come back.
#include <gtest/gtest.h>

#include "data/tree/TreeLookups.h"
#include "geom/grid/GridFrameItem.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

// Saves and reads a project first without a grid frame and then with one, and compares the frame's
// fields. The frame is looked up through the tree each time, so a test sees the one that is there
// now.
class GridFrameProjectTest : public ProjectRoundTripTest {
 protected:
  GridFrameProjectTest() : ProjectRoundTripTest("gridframe") {}
  void dropObjects() override {}
  void installObjects() override { daInstallProjectGroups(); }
  // Gives null both when the tree has no frame item and when the item is of another type.
  static gridframerec* frame() {
    auto* item = dynamic_cast<ETreeItemGridFrame*>(ptGetGridFrameItem());
    return item ? item->Frame() : nullptr;
  }
};

TEST_F(GridFrameProjectTest, TheFrameComesBackWithItsLine) {
  // This pass must come before the frame is made, since it shows that a project without one reads
  // back without one.
  ASSERT_TRUE(save(path("none.h5")));
  ASSERT_TRUE(read(path("none.h5")));
  EXPECT_EQ(frame(), nullptr) << "no frame, no group";

  ASSERT_NE(gdCreateGridFrame(), nullptr);
  gridframerec* made = frame();
  made->origin = {1, 2, 3};
  // The three sizes differ, so swapped axes would show in the checks of x and z.
  made->dimensions = {40, 50, 6};
  made->angle = 30;
  made->line.SetAll(1, 0x00FF00, 3, 2);
  ASSERT_TRUE(save(path("frame.h5")));
  ASSERT_TRUE(read(path("frame.h5")));
  // The frame is fetched anew, because made points to the record from before the read.
  gridframerec* back = frame();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->origin.y, 2);
  EXPECT_EQ(back->dimensions.x, 40);
  EXPECT_EQ(back->dimensions.z, 6);
  EXPECT_EQ(back->angle, 30);
  EXPECT_EQ(back->line.GetColorRef(), 0x00FF00u);
  EXPECT_EQ(back->line.width, 3);
  EXPECT_EQ(back->line.style, 2);
}

}  // namespace
