// The enabling and check marks of the GIS map's commands: greyed before ArcObjects is started and
// before any data, enabled once the map holds data.
#include <gtest/gtest.h>

#include "GisMapData.h"
#include "app/gis/MapCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "gis/map/AddData.h"
#include "gis/map/FeatureSelection.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapQueries.h"
#include "gis/map/MapWindows.h"
#include "gis/map/Selection.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The commands that need the map: Delete Layer(s), Properties, Map Properties, Zoom To Layer, Set
// Layer Transparency, Select By Attributes, Selectable and Visible Layers, and the Identify and
// Select Features tools, and Select By Location.
const std::vector<int> kMapCommands = {40350, 40375, 40377, 38561, 38559, 40309, 40349, 40348, 40331, 40332, 40307};
// Options and the selection methods need only the started state.
const std::vector<int> kStartedCommands = {40311, 40312, 40313, 40314, 40315, 37864};

// Each test starts from the map's own handlers and rules alone. The tests add data through hooks
// of aoGetMapWindows that stand in for the windows a user would answer, so no dialog opens. The
// base fixture supplies the data files and the recorded messages.
class MapCommandsTest : public GisMapFixture {
 protected:
  void SetUp() override {
    GisMapFixture::SetUp();
    // Returning from the base SetUp doesn't end this one, so a skip or a fatal failure there has
    // to be passed on by hand.
    if (IsSkipped() || HasFatalFailure()) return;
    // The resets come before the install, since resetting afterwards would wipe the map's handlers
    // and rules as well.
    cmResetCommandHandlers();
    cmResetCommandRules();
    giInstallMapCommands();
  }
  // GoogleTest runs this even after a skipped or failed SetUp. The tool goes back to 0 because the
  // Properties test leaves a GIS tool current, and the handlers and rules are emptied so that none
  // carries over into another test.
  void TearDown() override {
    tnSetCurrentTool(0);
    GisMapFixture::TearDown();
    cmResetCommandHandlers();
    cmResetCommandRules();
  }
  // A command for which no rule answers counts as disabled here, so only an expectation of true
  // shows that a rule exists.
  static bool enabled(int id) { return cmUpdateCommand(id).enabled.value_or(false); }

};

TEST_F(MapCommandsTest, MapCommandsWaitForTheStartedStateAndData) {
  for (int id : kMapCommands) EXPECT_FALSE(enabled(id)) << id;
  for (int id : kStartedCommands) EXPECT_FALSE(enabled(id)) << id;
  // The fallback is the opposite of the expected value, so a missing check mark answer fails the
  // test too. The same check after starting falls back to false.
  EXPECT_FALSE(cmUpdateCommand(CMD_GIS_ENABLE_ARCOBJECTS).checked.value_or(true));

  aoStarted(true);
  for (int id : kStartedCommands) EXPECT_TRUE(enabled(id)) << id;
  for (int id : kMapCommands) EXPECT_FALSE(enabled(id)) << "no data yet: " << id;
  EXPECT_TRUE(cmUpdateCommand(CMD_GIS_ENABLE_ARCOBJECTS).checked.value_or(false));

  // Plays the file browser: the path is what the user chose, and true means the choice was
  // accepted.
  aoGetMapWindows().browseData = [this](std::vector<std::string>& paths) {
    paths.push_back(files.file("cities.gpkg"));
    return true;
  };
  ASSERT_EQ(aoAddData(), S_OK);
  // With data but no selected item in the tree, zoom and transparency must still be grey while the
  // rest of the list is enabled, so both outcomes are checked in one pass.
  for (int id : kMapCommands)
    EXPECT_EQ(enabled(id), id != CMD_GIS_ZOOM_TO_LAYER && id != CMD_GIS_LAYER_TRANSPARENCY)
        << "zoom and transparency want one selected item: " << id;
  // Data alone isn't enough for this command; it also needs selected features.
  EXPECT_FALSE(enabled(CMD_GIS_CLEAR_SELECTED_FEATURES)) << "nothing selected";

  // Methods count from 0 in the order of their commands, so 2 is the third, Remove From Selection.
  // The loop relies on the ids being consecutive and expects exactly that one to be checked.
  aoSetSelectionMethod(2);
  for (int id = CMD_GIS_CREATE_NEW_SELECTION; id <= CMD_GIS_SELECT_FROM_SELECTION; ++id)
    EXPECT_EQ(cmUpdateCommand(id).checked.value_or(false), id == CMD_GIS_REMOVE_FROM_SELECTION) << id;
}

// The map's layers are saved with the project: the menu commands that add or delete layers ask for a
// save, and those that change nothing leave the project as it was.
TEST_F(MapCommandsTest, AddingOrDeletingMapLayersMarksTheProjectChanged) {
  aoStarted(true);
  // Captured by reference in the hook below, so each case can switch between accepting and
  // cancelling without installing a new hook.
  bool accept = false;
  aoGetMapWindows().browseData = [&](std::vector<std::string>& paths) {
    if (accept) paths.push_back(files.file("cities.gpkg"));
    return accept;
  };
  bool deleteOne = false;
  // The hook does the work of the dialog itself: it deletes the first layer and returns true, or
  // touches nothing and returns false for a cancel.
  aoGetMapWindows().layerList = [&](aoLayerListVariant) {
    if (deleteOne) aoDeleteLayer(*aoLayerRefsUnderRoot().front());
    return deleteOne;
  };
  // The cases run in order on one map and lean on each other: the first cancel leaves it empty,
  // the two additions fill it, and the deletion needs a layer to be there. Moving a row changes
  // what it tests.
  const struct Case {
    const char* what;
    void (*command)();
    bool act;
    bool changed;
  } cases[] = {{"Add Data cancelled", giAddData, false, false},
               {"Add Data of a file", giAddData, true, true},
               {"Add Data to a map that has layers", giAddData, true, true},
               {"Delete Layer(s) cancelled", giDeleteLayers, false, false},
               {"Delete Layer(s) of one layer", giDeleteLayers, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One value serves both hooks, as a command asks only one of them.
    accept = deleteOne = c.act;
    // There may be no map object before the first data is added; that counts as 0 layers.
    const int before = aoGetGisMap() ? aoGetGisMap()->GetLayerCount() : 0;
    // Cleared just before the command, so that a flag found afterwards was set by this command and
    // not by an earlier case.
    setProjectModifiedFlags(PM_ALL, 0);
    c.command();
    const int after = aoGetGisMap() ? aoGetGisMap()->GetLayerCount() : 0;
    // The layer count and the modified flag are held to the same column, so a save is asked for
    // exactly when the number of layers changed.
    EXPECT_EQ(after != before, c.changed);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.changed);
  }
}

// The features are selected through the map but cleared through the editor's general Unselect All,
// which shows that the map's selection takes part in it. The checks before and after cover both
// the selection itself and the enabling of the GIS clear command.
TEST_F(MapCommandsTest, UnselectAllClearsTheMapsFeatures) {
  aoStarted(true);
  aoGetMapWindows().browseData = [this](std::vector<std::string>& paths) {
    paths.push_back(files.file("cities.gpkg"));
    return true;
  };
  ASSERT_EQ(aoAddData(), S_OK);
  ASSERT_EQ(aoSelectAllFeatures(), S_OK);
  ASSERT_TRUE(aoHasSelectedFeatures());
  EXPECT_TRUE(enabled(CMD_GIS_CLEAR_SELECTED_FEATURES));
  EXPECT_TRUE(seAnythingSelected()) << "Unselect All is offered for the map's features alone";

  seUnselectAll(true);
  EXPECT_FALSE(aoHasSelectedFeatures());
  EXPECT_FALSE(enabled(CMD_GIS_CLEAR_SELECTED_FEATURES));
  EXPECT_FALSE(seAnythingSelected());
}

// Properties... under each GIS tool: offered once ArcObjects is on; the selected features' tables
// when there are any, else the layer chosen from the map's list, or the word that data is wanted.
TEST_F(MapCommandsTest, PropertiesUnderTheGisToolsOpenTheSelectionsTablesOrAChosenLayer) {
  // Both hooks below write here, so one list shows which window was asked for and with which
  // layer.
  std::vector<std::string> opened;
  // Returning false means no layer was picked, so the run ends with the question and no table
  // follows it.
  aoGetMapWindows().chooseLayer = [&](const std::vector<std::string>& names, int&) {
    opened.push_back("choose " + names.front());
    return false;
  };
  aoGetMapWindows().openAttributeTable = [&](std::shared_ptr<aoLayer> layer, aoLayerRef*) -> aoTableWindow* {
    opened.push_back("table " + layer->GetName());
    return nullptr;
  };
  aoGetMapWindows().browseData = [this](std::vector<std::string>& paths) {
    paths.push_back(files.file("cities.gpkg"));
    return true;
  };
  // The states build on each other: Data is also started, and Selected also has data.
  enum class State { Off, StartedNoData, Data, Selected };
  struct Case {
    State state;
    bool offered;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {State::Off, false, {}, {}},
      {State::StartedNoData, true, {}, {"No map has been initialized!  Add data first!"}},
      {State::Data, true, {"choose cities"}, {}},
      {State::Selected, true, {"table cities"}, {}},
  };
  // Three tools with four states each make twelve runs, and the expected outcome depends on the
  // state alone.
  for (int tool : {kToolGisIdentify, kToolGisSelectFeatures, kToolGisSelectElements})
    for (const Case& c : cases) {
      // Each run builds its state from nothing, or the selection of the last state would reach the
      // next tool's Off case. The hooks are installed once, before the loop, so they have to
      // survive this reset.
      aoResetGisModule();
      ptResetTree();
      if (c.state != State::Off) aoStarted(true);
      if (c.state == State::Data || c.state == State::Selected) {
        ASSERT_EQ(aoAddData(), S_OK);
      }
      if (c.state == State::Selected) {
        ASSERT_EQ(aoSelectAllFeatures(), S_OK);
      }
      tnSetCurrentTool(tool);
      // The records are emptied after the state is built, so that only what Properties itself
      // opens or says is compared.
      opened.clear();
      ui.messages.clear();
      EXPECT_EQ(seHasSelectionProperties(), c.offered) << tool << " " << int(c.state);
      // The result tells whether the command was offered, not whether a table opened: started
      // without data it is true, though only the message appears.
      EXPECT_EQ(gnEditSelectionAttributes(false), c.offered) << tool << " " << int(c.state);
      EXPECT_EQ(opened, c.opened) << tool << " " << int(c.state);
      std::vector<std::string> texts;
      for (const auto& m : ui.messages) texts.push_back(m.text);
      EXPECT_EQ(texts, c.messages) << tool << " " << int(c.state);
    }
}

TEST_F(MapCommandsTest, TheMapCountsInTheDataExtentsInPlanViewOnly) {
  aoStarted(true);
  aoGetMapWindows().browseData = [this](std::vector<std::string>& paths) {
    paths.push_back(files.file("cities.gpkg"));
    return true;
  };
  ASSERT_EQ(aoAddData(), S_OK);
  struct Case {
    int view, options;
    bool counted;
  };
  // The last two rows differ only in the options: the oblique view leaves the map out with 0 and
  // counts it in with kExtentsEveryObject.
  for (const Case& c : {Case{kViewPlan, 0, true}, Case{kViewFront, 0, false}, Case{kViewOblique, 0, false},
                        Case{kViewOblique, kExtentsEveryObject, true}}) {
    maSetStandardView(c.view);
    bool empty = false;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    EXPECT_EQ(!empty, c.counted) << c.view << " " << c.options;
    // Extents that weren't asked for are passed as null; the width in x is enough to tell the
    // cities' 4 from an empty result's 0.
    double minX = 0, maxX = 0;
    GetDataExtents(&minX, nullptr, nullptr, &maxX, nullptr, nullptr);
    EXPECT_EQ(maxX - minX, c.counted ? 4.0 : 0.0) << "the cities run from x 0 to 4; nothing found is all zeros";
  }
  // The view mode outlives the test, so plan view is put back for those that follow.
  maSetStandardView(kViewPlan);
}

}  // namespace
