// The Feature Objects menu's conversion and arc commands in the running program are enabled as the data
// allow, step by step from an empty coverage: the grids need a coverage with something in it or a grid
// frame, the scatter points such a coverage, the model conversions their simulation too (in the explorer
// a coverage or its conceptual model selected), the cell activation a 3D grid and any coverage with
// something in it, active or not, and the arc edits a selected arc.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/MapSelections.h"
#include "geom/grid/GridFrameItem.h"
#include "models/modflow/maptomf/ui/MapToModflowProgramFixture.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

constexpr int kMapTo2DGrid = 37397, kMapTo3DGrid = 37399, kMapToModflow = 37401, kMapToMt3d = 37403,
              kRedistributeVertices = 37406, kReverseArcDirection = 37407, kMapTo2DScatter = 37405,
              kActivateCells = 37387;
constexpr std::array kMenuIds{kMapTo2DGrid,          kMapTo3DGrid,         kMapToModflow,   kMapToMt3d,
                              kRedistributeVertices, kReverseArcDirection, kMapTo2DScatter, kActivateCells};

class FeatureObjectsEnablingProgramTest : public MapToModflowProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    seClearSelectedFeatures(true);
    mtDeleteSimulation();
    mtSpecies().clear();
    MapToModflowProgramFixture::TearDown();
  }
  std::vector<bool> menuEnabling() {
    tnSetCurrentModule(MK_MAP);
    app->frame()->actions().updateCommands();
    std::vector<bool> enabled;
    for (int id : kMenuIds) enabled.push_back(command(id)->isEnabled());
    return enabled;
  }
  static const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, int id) {
    for (const MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Command && e.id == id) return &e;
      if (const MenuEntry* found = findEntry(e.children, id)) return found;
    }
    return nullptr;
  }
  // Map To > MODFLOW/MODPATH, MT3DMS and 2D Scatter Points of the item's menu, with the item selected.
  std::vector<bool> explorerEnabling(ETreeItem* item) {
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(item),
                                                        Qt::NoModifier);
    const ContextMenu menu = ptPrepareContextMenu(item, 0, 0);
    std::vector<bool> enabled;
    for (int id : {kMapToModflow, kMapToMt3d, kMapTo2DScatter}) {
      const MenuEntry* entry = findEntry(menu.entries, id);
      enabled.push_back(entry && entry->enabled);
    }
    return enabled;
  }
};

TEST_F(FeatureObjectsEnablingProgramTest, CommandsFollowTheDataStepByStep) {
  start({"zelt"});
  coveragerec* c = mappedCoverage({"Specified Head"});
  ETreeItem* model = ptGetParentItem(c->treeItem);
  farcrec* arc = nullptr;
  struct Step {
    const char* state;
    std::function<void()> make;
    std::vector<bool> menu;      // 2D Grid, 3D Grid, MODFLOW, MT3D, Redistribute, Reverse, 2D Scatter, Activate
    std::vector<bool> explorer;  // MODFLOW, MT3D, 2D Scatter: the coverage selected, then its conceptual model
  };
  const std::vector<Step> steps{
      {"an empty active coverage", [] {}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"a MODFLOW simulation",
       [] {
         ASSERT_NO_FATAL_FAILURE(buildTestGrid({10, 10, 1, 100.0, 100.0, 10.0}));
         ASSERT_TRUE(mfNewSimulation());
       },
       {0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0}},
      {"a grid frame", [] { ASSERT_NE(gdCreateGridFrame(), nullptr); }, {1, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"an arc in the coverage",
       [&] { arc = typedArc(c, {10, 10, 0}, {90, 10, 0}, "spec. head"); },
       {1, 1, 1, 0, 0, 0, 1, 1},
       {1, 0, 1, 1, 0, 0}},
      {"a transport simulation",
       [] {
         mtSpecies() = {{"tracer", 1}};
         mtNewSimulation();
         ASSERT_TRUE(mtSimulation().exists);
       },
       {1, 1, 1, 1, 0, 0, 1, 1},
       {1, 1, 1, 1, 1, 0}},
      {"the arc selected",
       [&] { seToggleFeatureArc(arc->id, false); },
       {1, 1, 1, 1, 1, 1, 1, 1},
       {1, 1, 1, 1, 1, 0}},
      // The activation reads every boundary coverage, not the active one alone.
      {"an empty coverage made active",
       [] { mappedCoverage({"Specified Head"}); },
       {1, 1, 0, 0, 0, 0, 0, 1},
       {1, 1, 1, 1, 1, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.state);
    ASSERT_NO_FATAL_FAILURE(step.make());
    EXPECT_EQ(menuEnabling(), step.menu);
    std::vector<bool> explorer = explorerEnabling(c->treeItem);
    for (bool enabled : explorerEnabling(model)) explorer.push_back(enabled);
    EXPECT_EQ(explorer, step.explorer);
  }
}

// The main menu's Map -> TIN, 2D Mesh and 2D Scatter Points convert the active coverage, so they follow
// it even while the explorer shows another coverage selected.
TEST_F(FeatureObjectsEnablingProgramTest, MainMenuConversionsFollowTheActiveCoverageNotTheExplorerSelection) {
  start({"zelt"});
  coveragerec* full = mappedCoverage({"Specified Head"});
  typedArc(full, {10, 10, 0}, {90, 10, 0}, "spec. head");
  coveragerec* empty = mappedCoverage({"Specified Head"});
  constexpr int kMapToTin = 37773, kMapTo2DMesh = 37398;
  struct Case {
    const char* state;
    coveragerec* active;
    coveragerec* selected;
    bool enabled;
  };
  for (const Case& k : {Case{"the empty one active, the full one selected", empty, full, false},
                        Case{"the full one active, the empty one selected", full, empty, true}}) {
    SCOPED_TRACE(k.state);
    feSetActiveCoverage(k.active, false);
    // As a Ctrl+click leaves it: selected in the explorer, not made active.
    ptTree().SetSelection({k.selected->treeItem});
    tnSetCurrentModule(MK_MAP);
    app->frame()->actions().updateCommands();
    for (int id : {kMapToTin, kMapTo2DMesh, kMapTo2DScatter}) EXPECT_EQ(command(id)->isEnabled(), k.enabled) << id;
  }
}

}  // namespace
