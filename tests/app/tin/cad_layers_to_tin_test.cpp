// CAD To > TIN: the points of the chosen CAD layers become one new active TIN without duplicate
// plan positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tin/CadLayersToTin.h"
#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "display/CadData.h"
#include "display/DxfDrawing.h"
#include "geom/tin/Tin.h"
#include "platform/RecordingUserInterface.h"

namespace {

class CadLayersToTinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
    dxGetCADData().addLayer("Contours");
  }
  void TearDown() override {
    dxSetLayerPointsForTinRequest(nullptr);
    dxDeleteCADData();
    tnResetTinModule();
    ptResetTree();
  }
  // The layer dialog answers with the points and the name, or is cancelled.
  void answer(std::vector<Point3d> points, std::string name, bool ok = true) {
    dxSetLayerPointsForTinRequest([this, points, name, ok](std::vector<Point3d>& out, std::string& tinName) {
      proposed = tinName;
      if (!ok) return false;
      out = points, tinName = name;
      return true;
    });
  }
  static int tinCount() {
    int count = 0;
    for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) ++count;
    return count;
  }
  RecordingUserInterface ui;
  std::string proposed;
};

TEST_F(CadLayersToTinTest, SharedEndPointsAndPointsAboveOneAnotherGiveOneVertexWithTheFirstZ) {
  // Two lines sharing (10, 0), and a point standing over (0, 10) at another height.
  answer({{0, 0, 1}, {10, 0, 2}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}, {0, 10, 9}}, "site");
  dpCadLayersToTin();
  EXPECT_EQ(proposed, "CAD layers");
  tinrec* tin = tnGetActiveTin();
  ASSERT_NE(tin, nullptr);
  EXPECT_EQ(tin->name, "site");
  ASSERT_EQ(tin->vertices.count, 4);
  EXPECT_EQ(tin->triangles.count, 2);
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
    if (v->x == 0 && v->y == 10) {
      EXPECT_EQ(v->z, 4);
    }
  }
}

// The TIN made has the centre of its vertices, which its properties show and its marker stands at.
TEST_F(CadLayersToTinTest, TheTinMadeHasTheCentroidOfItsVertices) {
  answer({{0, 0, 0}, {30, 0, 3}, {0, 30, 6}}, "site");
  dpCadLayersToTin();
  const tinrec* tin = tnGetActiveTin();
  ASSERT_NE(tin, nullptr);
  EXPECT_DOUBLE_EQ(tin->centroid.x, 10.0);
  EXPECT_DOUBLE_EQ(tin->centroid.y, 10.0);
  EXPECT_DOUBLE_EQ(tin->centroid.z, 3.0);
}

TEST_F(CadLayersToTinTest, PointsCloserThanTheToleranceInXAndYAreDroppedWhateverTheirZ) {
  const std::vector<Point3d> kept =
      dpDropDuplicateCadPoints({{0, 0, 1}, {0.05, 0.05, 7}, {0.05, 0.5, 2}, {3, 3, 3}}, 0.1);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].z, 1);
  EXPECT_EQ(kept[1].y, 0.5);
  EXPECT_EQ(kept[2].x, 3);
}

TEST_F(CadLayersToTinTest, CancellingTheLayerDialogOrHavingNoCadDataMakesNoTin) {
  answer({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, "x", false);
  dpCadLayersToTin();
  EXPECT_EQ(tinCount(), 0);
  answer({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, "x");
  dxDeleteCADData();
  dpCadLayersToTin();
  EXPECT_EQ(tinCount(), 0);
}

// The TIN made is the project's and is saved with it; a cancelled dialog leaves a saved project saved.
TEST_F(CadLayersToTinTest, TheTinMadeMarksTheProjectModified) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    setProjectModifiedFlags(PM_ALL, 0);
    answer({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, "site", ok);
    dpCadLayersToTin();
    EXPECT_EQ(tinCount(), ok ? 1 : 0);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, ok);
  }
}

TEST_F(CadLayersToTinTest, ANameTakenByAnotherTinIsMadeUnique) {
  tinrec* first = tnNewTin(true, nullptr, "site");
  ASSERT_NE(first, nullptr);
  answer({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, "site");
  dpCadLayersToTin();
  ASSERT_EQ(tinCount(), 2);
  tinrec* made = tnGetActiveTin();
  ASSERT_NE(made, first);
  EXPECT_NE(made->name, "site");
  EXPECT_EQ(made->name.rfind("site", 0), 0u);
}

}  // namespace
