// The Map -> 2D Mesh set-up: which polygons take part, the refusal when none can be meshed, what the
// dialog is given and what its OK stores, and the old 2D mesh cleared only then.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/edit/MapTo2DMeshSetup.h"
#include "map/features/CoverageBuilder.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Polygons after the universal one with these meshing types and selected marks.
std::vector<fpolyrec*> polygons(coveragerec* coverage, std::initializer_list<std::pair<int, bool>> made) {
  std::vector<fpolyrec*> out;
  for (auto [type, selected] : made) {
    fpolyrec* p = nullptr;
    feNewFeaturePoly(coverage, &p);
    p->props.meshType = type;
    p->selected = selected;
    out.push_back(p);
  }
  return out;
}

// The marks come back in the order the polygons were made, as numbers, so a whole case compares
// with one list such as {1, 0}.
std::vector<int> marks(const std::vector<fpolyrec*>& ps) {
  std::vector<int> out;
  for (const fpolyrec* p : ps) out.push_back(p->selected);
  return out;
}

class MapTo2DMeshSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { feSetActiveCoverage(b.coverage, false); }
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    feSetMapTo2DMeshDialog(nullptr);
  }

  RecordingUserInterface ui;
  CoverageBuilder b;
};

TEST_F(MapTo2DMeshSetupTest, SelectionQuestionAndMarks) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, bool>> made;
    int answer;  // queued for the question; 0 when none is asked
    bool result;
    std::vector<int> marks;
    // meshable counts the polygons of a type other than 0 whether selected or not: the Yes case
    // leaves only the type 4 polygon marked and still expects 2. dataSetNeeded looks at selected
    // ones: 1 for a marked type 4 or 5, 0 for type 3.
    int dataSetNeeded, meshable;
  } cases[] = {
      {"nothing selected: every polygon", {{3, false}, {0, false}}, 0, true, {1, 1}, 0, 1},
      {"selected, none meshable: no question", {{0, true}, {0, false}}, 0, true, {1, 1}, 0, 0},
      {"Yes keeps the marks", {{4, true}, {3, false}}, IDYES, true, {1, 0}, 1, 2},
      {"No selects all, the data set still from the earlier selection", {{3, true}, {5, false}}, IDNO, true,
       {1, 1}, 0, 2},
      {"Cancel", {{5, true}, {3, false}}, IDCANCEL, false, {1, 0}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new coverage for each case, since polygons left from an earlier one would change the
    // counts.
    CoverageBuilder own;
    ui.messages.clear();
    const std::vector<fpolyrec*> ps = polygons(own.coverage, c.made);
    if (c.answer) ui.queueAnswer(c.answer);
    // Starting at -1 shows that both results are written on every path, Cancel included.
    int needed = -1, meshable = -1;
    EXPECT_EQ(feSelectPolygonsToMesh(own.coverage, &needed, &meshable), c.result);
    EXPECT_EQ(marks(ps), c.marks);
    EXPECT_EQ(needed, c.dataSetNeeded);
    EXPECT_EQ(meshable, c.meshable);
    ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) { EXPECT_EQ(ui.messages[0].text, "Mesh only selected polygons?"); }
  }
}

TEST_F(MapTo2DMeshSetupTest, NoneMeshableWarnsAndKeepsTheMesh) {
  const std::vector<fpolyrec*> ps = polygons(b.coverage, {{0, true}, {0, false}});
  bool asked = false;
  // Would accept if it were called, so a missing refusal shows up in the result as well as in
  // asked.
  feSetMapTo2DMeshDialog([&](MapTo2DMeshChoices&) { return asked = true; });
  int deleted = -1;
  EXPECT_FALSE(feMapTo2DMeshSetup(&deleted));
  EXPECT_EQ(deleted, 0);
  EXPECT_FALSE(asked);
  EXPECT_EQ(marks(ps), (std::vector<int>{1, 1})) << "every polygon became selected";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Unable to generate mesh. The polygons are the wrong type or they are set to \"None\" as the meshing "
            "type.");
}

TEST_F(MapTo2DMeshSetupTest, OkStoresTheSettingsAndClearsTheMeshCancelKeepsIt) {
  fpolyrec* polygon = polygons(b.coverage, {{3, false}}).front();
  meshrec& mesh = me2DMesh();
  // A reference into the shared settings, so the checks below read what the set-up stored; the
  // copy after it is the value to compare with and put back.
  double& angle = mdGet2DMeshSettings().minInteriorQuadAngle;
  const double angleBefore = angle;
  // Cancel goes first because its checks need the merge flag and angle still untouched; after an
  // OK they would be 1 and 40.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    polygon->selected = 0;  // the first run selected it, which would bring the question
    noNewNode(&mesh.nodes, true, false);
    MapTo2DMeshChoices shown;
    feSetMapTo2DMeshDialog([&](MapTo2DMeshChoices& choices) {
      // Copied before the edits, so the checks see what the dialog was offered. The edits are made
      // on Cancel too, which proves that they are then dropped.
      shown = choices;
      choices.merge = 1;
      choices.minInteriorAngle = 40.0;
      return ok;
    });
    // What a model keeps beside the 2D nodes (the SEEP2D flux edges) hears of the nodes that go.
    const noderec* node = mesh.nodes.first.get();
    std::set<const noderec*> told;
    meSet2DMeshNodeRemovalFollower(
        [&told](const std::set<const noderec*>& nodes) { told.insert(nodes.begin(), nodes.end()); });
    int deleted = -1;
    EXPECT_EQ(feMapTo2DMeshSetup(&deleted), ok);
    // The follower holds a reference to told, which ends with this pass.
    meSet2DMeshNodeRemovalFollower({});
    // Only the address is looked up, as the node itself may no longer exist after OK.
    EXPECT_EQ(told.count(node), ok ? 1u : 0u);
    EXPECT_EQ(deleted, ok ? 1 : 0);
    EXPECT_EQ(shown.minInteriorAngle, angleBefore);
    EXPECT_TRUE(shown.dataSetNames.empty()) << "no 2D scatter sets";
    EXPECT_EQ(shown.selectedIndex, 0);
    EXPECT_EQ(feGetMergeAfterMeshing(), ok ? 1 : 0);
    EXPECT_EQ(angle, ok ? 40.0 : angleBefore);
    EXPECT_EQ(mesh.nodes.numNodes, ok ? 0 : 1);
  }
  mesh.FreeNodesAndElements();
  angle = angleBefore;
}

}  // namespace

namespace {

TEST(MapTo2DMeshDone, ElevationDataSetUnlessMadeInBatch) {
  for (unsigned char batch : {1, 0}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    // A new mesh for each pass, so the data set count starts afresh.
    meshrec mesh(3);
    noderec* node = noNewNode(&mesh.nodes, true, false);
    node->id = 1, node->z = 7.0;
    mgBatchGeneration = batch;
    feMapTo2DMeshDone(mesh);
    EXPECT_EQ(mesh.nodes.scalarDataSets.count(), batch ? 0 : 1);
  }
  mgBatchGeneration = 0;
}

}  // namespace
