// Deleting the 2D or the 3D mesh runs under the wait cursor, the deletions that follow it included.
#include <gtest/gtest.h>

#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Calls the mesh deletions and checks what their hooks see and what is left afterwards. The first
// test samples the cursor inside the follower, because the wait state is over once the call
// returns. The second keeps a grid cross section beside a mesh one, so that removing too much
// shows as well as removing too little.
TEST(MeshDeletion, TheMeshGoesUnderTheWaitCursor) {
  struct Case {
    const char* name;
    void (*setFollower)(std::function<void()>);
    void (*deleteMesh)();
  } cases[] = {{"2D", daSet2DMeshDeletionFollower, daDelete2DMeshData},
               {"3D", daSet3DMeshDeletionFollower, daDelete3DMeshData}};
  for (const Case& c : cases) {
    RecordingUserInterface ui;
    bool busyWhileFollowing = false;
    c.setFollower([&] { busyWhileFollowing = ui.waitCursorShown; });
    c.deleteMesh();
    // The follower holds references to locals of this iteration, so it is cleared before they go
    // out of scope.
    c.setFollower({});
    EXPECT_TRUE(busyWhileFollowing) << c.name;
    EXPECT_FALSE(ui.waitCursorShown) << c.name;
  }
}

TEST(MeshDeletion, TheThreeDMeshTakesItsCrossSectionsAndFlowObservationFilesWithIt) {
  xsectrec* grid = xsNewXSection(0, XSECT_GRID);
  xsNewXSection(0, XSECT_MESH);
  int flowFileDeletions = 0;
  daSetFlowObsFilesDeletion([&flowFileDeletions] { ++flowFileDeletions; });
  // This deletion must change nothing here, so that the later count of 1 belongs to the 3D
  // deletion alone.
  daDelete2DMeshData();
  EXPECT_TRUE(xsHaveMeshXSections()) << "the 2D mesh has no cross sections";
  EXPECT_EQ(flowFileDeletions, 0);
  daDelete3DMeshData();
  EXPECT_FALSE(xsHaveMeshXSections());
  EXPECT_EQ(xsGetFirstXSection(), grid);
  EXPECT_EQ(grid->next, nullptr);
  EXPECT_EQ(flowFileDeletions, 1);
  daSetFlowObsFilesDeletion({});
  xsDeleteAllXSections();
}

}  // namespace
