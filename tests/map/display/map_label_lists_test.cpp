// The ids and names of the active coverage's features, drawn through the scene's map step: each
// kind while its own switch is on, the whole list while "ID" or "Feature Labels" is on and the
// coverage is active and visible; a point cluster is named once at its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../conmod/SimulatorCoverage.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/MapLabelLists.h"
#include "wingui/draw/DrawState.h"

namespace {

class MapLabelListsTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    feExchangeMapDisplayOptions(2);
    dpSetDrawingCallbacks(&recordingCallbacks());
    feInstallMapLabelLists();  // once for the program; the second time changes nothing
    MakeCoverage("NONE");
    feSetActiveCoverage(coverage, false);
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  void Set(int kind, int id, const std::string& column, const std::string& value) {
    EAttTable& table = *atts->GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, ATT_STRING, ATT_EDIT_NONE, 0}));
    if (atts->FindRow(kind, id) < 0) atts->AddFeatureRow(id, kind);
    table.SetStringValueByName(atts->FindRow(kind, id), column, value);
  }
  // The texts an ordinary pass of the map step draws, each as "text x y".
  static std::vector<std::string> texts() {
    recordedCalls().clear();
    dpRunSceneSteps(dpSceneStep::Map, dpSceneStep::Map, 0, false);
    std::vector<std::string> found;
    for (const std::string& call : recordedCalls())
      if (call.rfind("text ", 0) == 0) found.push_back(call.substr(5, call.rfind(' ') - 5));
    return found;
  }
};

TEST_F(MapLabelListsTest, IdsOfTheActiveCoverageFollowTheirSwitches) {
  farcrec* arc = Arc(Node(0, 0), Node(2, 0));
  arc->labelPoint = {1, 0, 0};
  fpointrec* point = Point(5, 5);
  MapDisplayOptions& o = feMapDisplayOptions();
  o.pointIds.SetOn(1);
  o.arcIds.SetOn(1);
  const std::string arcId = std::to_string(arc->id) + " 1 0";
  const std::string pointId = std::to_string(point->info->id) + " 5 5";
  const std::string startId = std::to_string(arc->startNode->info->id) + " 0 0";
  const std::string endId = std::to_string(arc->endNode->info->id) + " 2 0";
  EXPECT_TRUE(texts().empty()) << "\"ID\" off";
  o.ids.SetOn(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{arcId, pointId, startId, endId}));
  o.pointIds.SetOn(0);
  EXPECT_EQ(texts(), (std::vector<std::string>{arcId}));
  coverage->visible = 0;
  EXPECT_TRUE(texts().empty()) << "the coverage hidden";
  coverage->visible = 1;
  feSetActiveCoverage(nullptr, false);
  EXPECT_TRUE(texts().empty()) << "no active coverage";
}

// A point's id stands 4 px above it and its name 6 px below, at the output's scale; the texts'
// offsets run down the screen.
TEST_F(MapLabelListsTest, PointIdsStandAboveTheirPointsAndNamesBelow) {
  fpointrec* point = Point(5, 5);
  Set(FK_POINT, point->info->id, "Name", "well");
  MapDisplayOptions& o = feMapDisplayOptions();
  o.ids.SetOn(1);
  o.pointIds.SetOn(1);
  o.featureLabels.SetOn(1);
  o.pointLabels.SetOn(1);
  dpSetDrawingCallbacks(&offsetRecordingCallbacks());
  const std::string id = std::to_string(point->info->id);
  for (const auto& [scale, idDy, nameDy] : {std::tuple{1.0, "-4", "6"}, std::tuple{2.0, "-8", "12"}}) {
    drState().outputScaleY = scale;
    texts();
    std::vector<std::string> drawn;
    std::copy_if(recordedCalls().begin(), recordedCalls().end(), std::back_inserter(drawn),
                 [](const std::string& call) { return call.rfind("text ", 0) == 0; });
    EXPECT_EQ(drawn, (std::vector<std::string>{"text " + id + " 0 " + idDy, std::string("text well 0 ") + nameDy}))
        << scale;
  }
  drResetDrawState();
}

TEST_F(MapLabelListsTest, PointsAreNamedOneByOneOrOncePerCluster) {
  fpointrec* a = Point(0, 0);
  fpointrec* b = Point(4, 2);
  fpointrec* c = Point(9, 9);
  farcrec* arc = Arc(Node(0, 5), Node(2, 5));
  arc->labelPoint = {1, 5, 0};
  Set(FK_POINT, a->info->id, "Name", "well a");
  Set(FK_POINT, c->info->id, "Name", "well c");
  Set(FK_ARC, arc->id, "Name", "river");
  MapDisplayOptions& o = feMapDisplayOptions();
  o.featureLabels.SetOn(1);
  EXPECT_TRUE(texts().empty()) << "no kind switched on";
  o.pointLabels.SetOn(1);
  o.arcLabels.SetOn(1);
  // Newest first; a point takes a name of its own when it is made.
  EXPECT_EQ(texts(), (std::vector<std::string>{"well c 9 9", "point_2 4 2", "well a 0 0", "river 1 5"}));
  o.arcLabels.SetOn(0);
  Set(FK_POINT, a->info->id, "Cluster Name", "east");
  Set(FK_POINT, b->info->id, "Cluster Name", "east");
  Set(FK_POINT, c->info->id, "Cluster Name", "north");
  EXPECT_EQ(texts(), (std::vector<std::string>{"east 2 1", "north 9 9"}));
}

}  // namespace
