// What the running program does to the selections when the user changes the tool or the module:
// the view tools keep them, a tool that works on them keeps them when coming from a view tool, any
// other change of tool and every change of module clears them; and which tools show the coverages'
// arc vertices.
#include "RunningProgramFixture.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "display/DisplaySwitches.h"
#include "edit/selection/GridSelections.h"
#include "map/display/MapDisplaySettings.h"
#include "support/Flat2DGrid.h"

namespace {

class SwitchSelectionProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
};

TEST_F(SwitchSelectionProgramTest, ToolAndModuleChangesKeepOrClearTheSelection) {
  start({"zelt"});
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
  tnSetCurrentModule(MK_GRID2D);
  tnSetCurrentTool(kToolSelect2DGridCells);
  struct Step {
    const char* what;
    int tool;  // -1: switch the module to the TINs instead
    bool kept;
  } steps[] = {
      {"to Pan", kToolPan, true},
      {"back to the cells' own tool", kToolSelect2DGridCells, true},
      {"to another select tool", kToolSelect2DGridNode, false},
      {"to another module", -1, false},
  };
  for (const Step& s : steps) {
    if (seCountSelected2DGridCells() == 0) {
      if (tnGetCurrentModule() != MK_GRID2D) tnSetCurrentModule(MK_GRID2D);
      tnSetCurrentTool(kToolSelect2DGridCells);
      ASSERT_TRUE(seToggle2DGridCell(1, false));
    }
    if (s.tool < 0)
      tnSetCurrentModule(MK_TIN);
    else
      tnSetCurrentTool(s.tool);
    EXPECT_EQ(seCountSelected2DGridCells() == 1, s.kept) << s.what;
  }
}

// The vertex tools show the arc vertices, and with the map's "Vertices" on every tool does.
TEST_F(SwitchSelectionProgramTest, TheMapVerticesOptionShowsArcVerticesWhateverTheTool) {
  start({"zelt"});
  constexpr int kSelectFeatureVertices = 0x8a01;
  EDispAtt& vertices = feMapDisplayOptions().vertices;
  const unsigned char was = vertices.IsOn();
  struct Case {
    unsigned char on;
    int tool;
    bool shows;
  } cases[] = {{0, kSelectFeatureVertices, true}, {0, kToolPan, false}, {1, kToolPan, true}};
  for (const Case& c : cases) {
    vertices.SetOn(c.on);
    EXPECT_EQ(dpToolShowsVertices(c.tool), c.shows) << "on " << int(c.on) << ", tool " << std::hex << c.tool;
  }
  vertices.SetOn(was);
}

}  // namespace
