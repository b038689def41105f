// "Create Vertices": a plan-view click adds a TIN vertex, making the TIN when there is none,
// refusing a place already taken and taking its z from the triangle it falls in or from the
// interpolation of the TIN's vertices outside it; "Create Scatter Points" adds a point to the active set.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/prefs/Preferences.h"
#include "core/view/ViewRecord.h"
#include "edit/tools/ScatterPointTool.h"
#include "edit/tools/TinVertexTool.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/dialogs/Questions.h"
#include "HeadSteps.h"
#include "TinSelectionFixture.h"
#include "support/PlanView.h"
#include "support/RealAnswers.h"

namespace {

// Sends screen clicks to edCreateVertexTool and edCreateScatterPointTool and checks the points,
// triangles, data sets and messages that result. The fixture sets a plan view of one pixel per
// unit in which screen y runs opposite to world y, so a click at (5, -5) lands on world (5, 5).
// The tools work on global state: the active TIN or scatter set, the view mode and the TIN
// preferences. Tests therefore set these before clicking, and the fixture restores the view and
// preferences afterwards. Many expected elevations come from the plane z = x + 2y through the
// triangle that triangleTin builds.
class VertexCreationTest : public TinSelectionTest {
 protected:
  void SetUp() override {
    TinSelectionTest::SetUp();
    usePlanViewOnePixelPerUnit();
    // Back to default preferences, so a test starts from known values and changes just the ones it
    // is about.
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
    // The vertex tool does nothing on a TIN without this flag, as the hidden-TIN test shows.
    tin->flags |= TIN_VISIBLE;
    const std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {20, 0, 20}, {0, 20, 40}});
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    tnSetActiveTin(tin);
    return tin;
  }
  // Walks the linked list and gives 0 for a TIN that has vertices but no triangles yet.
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
  // World (20, 0) is the place of the second vertex. The refusal must leave both the vertex and
  // triangle counts as they were.
  edCreateVertexTool(20, 0);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"error: vertex already exists at that location."});
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(triangleCount(*tin), 1);
}

TEST_F(VertexCreationTest, InsideATriangleTheVertexTakesItsPlaneAndSplitsIt) {
  tinrec* tin = triangleTin();
  // World (5, 5) is inside the triangle, since 5 + 5 is less than the 20 at its sloping edge.
  edCreateVertexTool(5, -5);
  ASSERT_EQ(tin->vertices.count, 4);
  EXPECT_DOUBLE_EQ(tin->vertices.tail->z, 5 + 2 * 5);  // z = x + 2y over the triangle
  // The new vertex is joined to the three corners, so one triangle gives way to three.
  EXPECT_EQ(triangleCount(*tin), 3);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(VertexCreationTest, OutsideViewsAndHiddenTinsMakeNothing) {
  tinrec* tin = triangleTin();
  // The two conditions are tried one at a time: first a front view with the TIN visible, then a
  // plan view with it hidden.
  maGetView().mode = kViewFront;
  edCreateVertexTool(5, -5);
  maGetView().mode = kViewPlan;
  tin->flags = static_cast<unsigned char>(tin->flags & ~TIN_VISIBLE);
  edCreateVertexTool(5, -5);
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(VertexCreationTest, ConfirmZOffersTheTrianglesZAndCancelAddsNothing) {
  tinrec* tin = triangleTin();
  // Far from the plane's 15 at the clicked point, so the value shown in the question reveals which
  // source was used.
  prefsrec().tins.defaultZ = 99;
  prefsrec().tins.confirmZ = true;
  RealAnswers z;
  // No answer has been set yet, which counts as Cancel: the question is asked but nothing is
  // added.
  edCreateVertexTool(5, -5);
  EXPECT_EQ(z.asked, std::vector<std::string>{"Confirm Z Value|Z Value:"});
  EXPECT_EQ(z.shown, 15.0) << "the plane's z, not the default";
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(triangleCount(*tin), 1);
  // The same place can be clicked again because the cancelled click left no vertex there. The
  // typed 3 then wins over the offered 15.
  z.answer = 3;
  edCreateVertexTool(5, -5);
  ASSERT_EQ(tin->vertices.count, 4);
  EXPECT_DOUBLE_EQ(tin->vertices.tail->z, 3);
  EXPECT_EQ(triangleCount(*tin), 3);
}

TEST_F(VertexCreationTest, OutsideTheTinTheBoundaryOptionDecidesWhetherTheVertexIsJoined) {
  struct Case {
    bool adjust;
    int triangles;
  };
  // World (20, 20) lies beyond the edge from (20, 0) to (0, 20). With the boundary adjusted, the
  // vertex is joined to that edge and makes a second triangle; otherwise it stays loose.
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.adjust);
    tnResetTinModule();
    tinrec* tin = triangleTin();
    prefsrec().tins.adjustBoundary = c.adjust;
    // With extrapolation off the new vertex takes defaultZ, 4, where the plane would have given
    // 60.
    prefsrec().tins.extrapolateZOnExterior = false;
    prefsrec().tins.defaultZ = 4;
    edCreateVertexTool(20, -20);
    ASSERT_EQ(tin->vertices.count, 4);
    EXPECT_DOUBLE_EQ(tin->vertices.tail->z, 4);
    EXPECT_EQ(triangleCount(*tin), c.triangles);
    EXPECT_TRUE(ui.messageTexts().empty());
  }
}

TEST_F(VertexCreationTest, TheThirdVertexClickedMakesTheFirstTriangleWhenTheBoundaryIsAdjusted) {
  for (const bool adjust : {false, true}) {
    SCOPED_TRACE(adjust);
    // Drops the TIN of the previous pass, so the first click makes a new one and the count ends at
    // 3, not 6.
    tnResetTinModule();
    prefsrec().tins.adjustBoundary = adjust;
    edCreateVertexTool(0, 0);
    edCreateVertexTool(20, 0);
    edCreateVertexTool(0, -20);
    const tinrec* tin = tnGetActiveTin();
    ASSERT_NE(tin, nullptr);
    ASSERT_EQ(tin->vertices.count, 3);
    EXPECT_EQ(triangleCount(*tin), adjust ? 1 : 0);
  }
}

TEST_F(VertexCreationTest, OutsideTheTinTheZIsExtrapolatedFromItsVertices) {
  // Two triangles over the plane z = x + 2y.
  tinrec* tin = tnNewTin(false, nullptr, "t");
  tin->flags |= TIN_VISIBLE;
  const std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {20, 0, 20}, {0, 20, 40}, {20, 20, 60}});
  addTriangle(tin->triangles, v[0], v[1], v[2]);
  addTriangle(tin->triangles, v[1], v[3], v[2]);
  tnSetActiveTin(tin);
  // Would show up as the vertex's z if the tool fell back to the default instead of extrapolating.
  prefsrec().tins.defaultZ = 99;
  // World (30, 10) is outside the 20 by 20 square, and the plane gives 30 + 20 = 50 there.
  edCreateVertexTool(30, -10);
  ASSERT_EQ(tin->vertices.count, 5);
  EXPECT_NEAR(tin->vertices.tail->z, 30 + 2 * 10, 1e-6);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(VertexCreationTest, FurtherDataSetsGoOnlyAfterTheQuestionIsAnsweredOk) {
  tinrec* tin = triangleTin();
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  vrBuildFuncFromScalars(tin->vertices, "extra", 0, tin->treeItem);
  ASSERT_EQ(tin->vertices.scalars.count(), 2);
  // Cancel goes first because it must keep both data sets, leaving the question to be asked again
  // for OK.
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ui.messages.clear();
    // Queued before the click, since the tool asks its question during the call.
    ui.queueAnswer(answer);
    edCreateVertexTool(5, -5);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Inserting new vertex will delete all data sets.");
    EXPECT_EQ(tin->vertices.count, answer == IDOK ? 4 : 3);
  }
  ASSERT_EQ(tin->vertices.scalars.count(), 1) << "only the elevations are built again";
  // The rebuilt elevations cover the three old vertices and the new one.
  EXPECT_EQ(tin->vertices.scalars.head()->GetNumValues(), 4);
}

// "Create Scatter Points" gives a set its "data" dataset only when it has none; a dataset it has
// takes a value for the new point.
TEST_F(VertexCreationTest, ScatterPointsGiveTheSetADataDataSetOnlyWhenItHasNone) {
  enum Start { kNoSet, kSetWithoutDataSets, kSetWithADataSet };
  struct Case {
    int kind;
    Start start;
    std::vector<std::string> names;
  };
  // Each starting state is run for both kinds. A set that already has "head" must end with that
  // name alone, with no "data" beside it.
  const Case cases[] = {
      {SCATTER_KIND_2D, kNoSet, {"data"}},
      {SCATTER_KIND_3D, kNoSet, {"data"}},
      {SCATTER_KIND_2D, kSetWithoutDataSets, {"data"}},
      {SCATTER_KIND_3D, kSetWithoutDataSets, {"data"}},
      {SCATTER_KIND_2D, kSetWithADataSet, {"head"}},
      {SCATTER_KIND_3D, kSetWithADataSet, {"head"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " start " << c.start);
    scResetScatterModule();
    scatterlisttype& list = scGetScatterList(c.kind);
    int before = 0;
    if (c.start != kNoSet) {
      scatterrec* set = c.kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
      set->visible = 1;
      for (const Point3d& p : {Point3d{0, 0, 1}, Point3d{4, 0, 2}}) {
        vertexrec* v = nullptr;
        vrAddVertex(set->points, v, true);
        v->x = p.x, v->y = p.y, v->z = p.z;
      }
      vrNumberVertices(set->points);
      // Stays 0 when there is no set, so before + 1 below means 1 point for a new set and 3 for an
      // existing one.
      before = 2;
      if (c.start == kSetWithADataSet) {
        // These steps hold values for two points, matching the two just added.
        scNewScatterDataSet(*set, twoPointHeadSteps());
      }
      scSetActiveScatterSet(list, set);
    }
    edCreateScatterPointTool(c.kind, 10, -10);
    EXPECT_TRUE(ui.takeMessageTexts().empty());
    scatterrec* set = scGetActiveScatterSet(list);
    ASSERT_NE(set, nullptr);
    // Still one set: the point joined the active set where there was one, and a set was made just
    // for the kNoSet cases.
    EXPECT_EQ(scGetScatterSets(list).size(), 1u);
    ASSERT_EQ(set->points.count, before + 1);
    std::vector<std::string> names;
    for (const functionrec* f = set->points.scalars.head(); f; f = f->next.get()) {
      names.push_back(f->GetName());
      // A data set must have a value for every point, old ones included: a "data" set added to a
      // two-point set holds 3 values, not 1.
      EXPECT_EQ(f->GetNumValues(), before + 1) << f->GetName();
    }
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
