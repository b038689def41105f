// "Create Vertices": a plan-view click adds a TIN vertex, making the TIN when there is none,
// refusing a place already taken and taking its z from the triangle it falls in.
#include <gtest/gtest.h>

#include "core/prefs/Preferences.h"
#include "core/view/ViewRecord.h"
#include "edit/tools/TinVertexTool.h"
#include "geom/tin/Tin.h"
#include "TinSelectionFixture.h"
#include "support/PlanView.h"

namespace {

class VertexCreationTest : public TinSelectionTest {
 protected:
  void SetUp() override {
    TinSelectionTest::SetUp();
    usePlanViewOnePixelPerUnit();
    prefsrec().tins = TinPreferences{};
  }
  void TearDown() override {
    prefsrec().tins = TinPreferences{};
    maResetViewRecord();
    TinSelectionTest::TearDown();
  }
  // The shown active TIN of one triangle over (0, 0, 0), (20, 0, 20) and (0, 20, 40).
  tinrec* triangleTin() {
    tinrec* tin = tnNewTin(false, nullptr, "t");
    tin->flags |= TIN_VISIBLE;
    const std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {20, 0, 20}, {0, 20, 40}});
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    tnSetActiveTin(tin);
    return tin;
  }
  static int triangleCount(const tinrec& tin) {
    int count = 0;
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) ++count;
    return count;
  }
};

TEST_F(VertexCreationTest, WithoutATinTheClickMakesTinOneWithoutAQuestion) {
  prefsrec().tins.defaultZ = 7;
  edCreateVertexTool(10, -10);
  const tinrec* tin = tnGetActiveTin();
  ASSERT_NE(tin, nullptr);
  EXPECT_EQ(tin->name, "tin (1)");
  ASSERT_EQ(tin->vertices.count, 1);
  const vertexrec& v = *tin->vertices.head;
  EXPECT_DOUBLE_EQ(v.x, 10);
  EXPECT_DOUBLE_EQ(v.y, 10);
  EXPECT_DOUBLE_EQ(v.z, 7);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(VertexCreationTest, APlaceTakenInXAndYIsRefusedWhateverItsZ) {
  tinrec* tin = triangleTin();
  edCreateVertexTool(20, 0);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"error: vertex already exists at that location."});
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(triangleCount(*tin), 1);
}

TEST_F(VertexCreationTest, InsideATriangleTheVertexTakesItsPlaneAndSplitsIt) {
  tinrec* tin = triangleTin();
  edCreateVertexTool(5, -5);
  ASSERT_EQ(tin->vertices.count, 4);
  EXPECT_DOUBLE_EQ(tin->vertices.tail->z, 5 + 2 * 5);  // z = x + 2y over the triangle
  EXPECT_EQ(triangleCount(*tin), 3);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(VertexCreationTest, OutsideViewsAndHiddenTinsMakeNothing) {
  tinrec* tin = triangleTin();
  maGetView().mode = kViewFront;
  edCreateVertexTool(5, -5);
  maGetView().mode = kViewPlan;
  tin->flags = static_cast<unsigned char>(tin->flags & ~TIN_VISIBLE);
  edCreateVertexTool(5, -5);
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_TRUE(ui.messageTexts().empty());
}

}  // namespace
