/*
 * Checks how scatter datasets are paired with MODFLOW layer arrays and how interpolation writes
 * them to a 3D grid. The pairing tests need no grid: names propose pairs, which are then mapped,
 * unmapped and collected as dataset positions with matching arrays. The run tests feed such pairs
 * to the interpolation and read tops and bottoms from the cell records and starting heads from a
 * vector that replaces the model's storage. Menu tests check when the command is offered and under
 * which text. Hooks, grid and scatter sets are global, so what a test installs has to be taken out
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/scatter/InterpolateToModflowLayers.h"
#include "app/scatter/InterpolationTargetExtents.h"
#include "app/scatter/ModflowLayerPairs.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/DataSet.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/particles/Particles.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Names = std::vector<std::string>;

TEST(ModflowLayerPairs, NamesProposeTheirArrays) {
  // A number above the layer count gives no proposal ("bot 7" of 3), nor does "bot" without one.
  // "top of bot 2" goes to the top, and "bottom13" is expected at layer 1 even with 13 layers.
  // Layer 0 for "Start Head" stands for the single array that covers the whole grid.
  const std::vector<std::tuple<std::string, int, int, int>> cases = {
      // name, layers, kind, layer
      {"Top", 3, kTopElevation, 1},        {"BOT 2", 3, kBottomElevation, 2}, {"bottom13", 13, kBottomElevation, 1},
      {"bot", 3, kLayerArrayNone, -1},     {"Start Head", 3, kStartingHeads, 0}, {"heads", 3, kLayerArrayNone, -1},
      {"top of bot 2", 3, kTopElevation, 1}, {"bot 7", 3, kLayerArrayNone, -1}};
  for (const auto& [name, layers, kind, layer] : cases) {
    const layermaprec proposal = scProposeLayerArray(name, layers);
    EXPECT_EQ(proposal.arrayKind, kind) << name;
    EXPECT_EQ(proposal.layer, layer) << name;
  }
}

TEST(ModflowLayerPairs, ProposedPairsOpenMadeAndMapUnmapKeepThePairsStraight) {
  ModflowLayerPairs pairs(Names{"Top", "Bot 1", "Bot 2", "Start Head"}, 3);
  // Pairs are listed by array, not by dataset: tops, then bottoms from the deepest layer upwards,
  // then heads.
  EXPECT_EQ(pairs.PairTexts(), (Names{"Top => Top Elevations Layer 1", "Bot 2 => Bottom Elevations Layer 2",
                                      "Bot 1 => Bottom Elevations Layer 1", "Start Head => Starting Heads"}));
  EXPECT_EQ(pairs.UnpairedArrayNames(), Names{"Bottom Elevations Layer 3"});
  EXPECT_TRUE(pairs.HeadChoiceEnabled());

  // Unmapping a pair in the middle of the mapping list leaves every other pair on its own dataset.
  ASSERT_TRUE(pairs.Unmap(0));
  ASSERT_TRUE(pairs.Map(1, 1));  // Bot 1 also to the second unpaired array, the bottom of layer 3
  EXPECT_EQ(pairs.UnpairedArrayNames(), (Names{"Top Elevations Layer 1"}));
  std::vector<int> positions;
  std::vector<layermaprec> arrays;
  pairs.CollectPairs(positions, arrays);
  // The positions follow the array order: bottom 3 from Bot 1, bottom 2 from Bot 2, bottom 1 from
  // Bot 1, and heads from Start Head. One dataset may therefore serve two arrays.
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 1, 3}));
  EXPECT_FALSE(pairs.HeadChoiceEnabled());
  // Four datasets and four pairs have indices 0 to 3, so 4 is just past the end and both calls
  // refuse it.
  EXPECT_FALSE(pairs.Map(4, 0));
  EXPECT_FALSE(pairs.Unmap(4));
}

TEST(ModflowLayerPairs, PerLayerHeadsReplaceTheSingleArrayAndDropOnlyTheHeadPairs) {
  ModflowLayerPairs pairs(Names{"Top", "Start Head"}, 2);
  // The single heads array disappears together with its pair, and one unpaired heads array per
  // layer takes its place.
  pairs.SetPerLayerHeads(true);
  EXPECT_EQ(pairs.PairTexts(), Names{"Top => Top Elevations Layer 1"});
  EXPECT_EQ(pairs.UnpairedArrayNames(), (Names{"Bottom Elevations Layer 2", "Bottom Elevations Layer 1",
                                               "Starting Heads Layer 1", "Starting Heads Layer 2"}));
  // Unpaired array 3 is the heads of layer 2; this gives the switch back a per-layer pair to drop.
  ASSERT_TRUE(pairs.Map(1, 3));
  pairs.SetPerLayerHeads(false);
  EXPECT_EQ(pairs.PairTexts(), Names{"Top => Top Elevations Layer 1"});
  EXPECT_EQ(pairs.UnpairedArrayNames().back(), "Starting Heads");
}

// A 2 by 1 by 2 grid whose first column is active (IBOUND 1 over -1) and second inactive, a set of
// constant datasets of four points around it, and the MODFLOW arrays held here.
class ModflowLayersRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    fdiResetGridModelHooks();
    fdiExchange3DGridDefaults(2);
    gridcreaterec p;
    p.is2D = 0, p.numCellsX = 2, p.numCellsY = 1, p.numCellsZ = 2;
    p.lengthX = 20.0, p.lengthY = 10.0, p.lengthZ = 20.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    // The dimensions are read back because the two columns may lie along either i or j; the cell
    // helper picks the direction that has two.
    geGet3DGridDimensions(&ni, &nj, &nk);
    ASSERT_EQ(ni * nj, 2);
    ASSERT_EQ(nk, 2);
    for (gridcellrec* c : ge3DGrid().cells) {
      // The tests read layer tops and bottoms from these records, so they must exist before a run.
      mfNewCellRecord(c);
    }
    // Four cells are two columns of two layers, indexed by cell id - 1. Column 0 has an active
    // cell over a constant-head cell, and column 1 stays 0, inactive.
    ibound.assign(4, 0);
    ibound[static_cast<std::size_t>(cell(1, 0)->id() - 1)] = 1;
    ibound[static_cast<std::size_t>(cell(2, 0)->id() - 1)] = -1;
    heads.assign(4, 0.0);
    ModflowArrayAccess access;
    // The comma expression copies the array out and then returns true for success.
    access.getIbound = [this](std::vector<int>& out) { return out = ibound, true; };
    // The array id is ignored, so the one heads vector answers for whatever array is asked for.
    access.getArray = [this](int, std::vector<double>& out) { return out = heads, true; };
    access.setArray = [this](int, const std::vector<double>& in) { heads = in; };
    access.layerGeometryFlag = [] { return 1; };
    mfSetArrayAccess(access);

    set = scCreateScatterSet(scGet2DScatterList(), false);
    for (const Point3d& at : {Point3d{-50, -50, 0}, Point3d{80, -40, 0}, Point3d{0, 90, 0}, Point3d{70, 60, 0}}) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = at.x, v->y = at.y, v->id = set->points.count;
    }
    // The names are ones the pairing recognises, so a run needs no manual mapping.
    for (const auto& [name, value] : {std::pair{"Top", 100.0f}, std::pair{"Bot 1", 50.0f}, std::pair{"Start Head", 80.0f}}) {
      EDataSetList::ScalarSteps steps;
      // Four equal values interpolate to that same value wherever a cell lies, so the expected
      // results need no weights.
      steps.name = name, steps.times = {0.0}, steps.values = {{value, value, value, value}};
      steps.minima = {value}, steps.maxima = {value};
      ASSERT_NE(scNewScatterDataSet(*set, steps), nullptr);
    }
  }
  void TearDown() override {
    // The accessors capture this fixture and must not outlive it.
    mfSetArrayAccess({});
    daDelete3DGridData(0);
    fdiResetGridModelHooks();
    scResetScatterModule();
    ptResetTree();
  }
  // The cell of layer k in the first (column 0) or second column.
  gridcellrec* cell(int k, int column) const { return geGet3DCell(ni == 2 ? 1 + column : 1, nj == 2 ? 1 + column : 1, k); }
  double head(int k, int column) const { return heads[static_cast<std::size_t>(cell(k, column)->id() - 1)]; }
  // Pairs the set's datasets by name and interpolates them. An empty positions list uses the
  // proposed datasets; otherwise positions replaces them while the arrays stay as proposed, so it
  // needs one entry per proposed pair, which is three here.
  bool run(const std::vector<int>& positions, int applyToAllCells) {
    Names names;
    for (const functionrec* d = set->points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
    ModflowLayerPairs pairs(names, nk);
    std::vector<int> all;
    std::vector<layermaprec> arrays;
    pairs.CollectPairs(all, arrays);
    return sciInterpolateToModflowLayers(positions.empty() ? all : positions, arrays, applyToAllCells, set);
  }

  int ni = 0, nj = 0, nk = 0;
  std::vector<int> ibound;
  std::vector<double> heads;
  scatterrec* set = nullptr;
  RecordingUserInterface ui;
};

TEST_F(ModflowLayersRunTest, ValuesLandOnActiveColumnsAndStartingHeadsFollowTheChoice) {
  ASSERT_TRUE(run({}, 0));
  EXPECT_NEAR(mfCellRecord(cell(1, 0))->top, 100.0, 1e-4);
  EXPECT_NEAR(mfCellRecord(cell(1, 0))->bottom, 50.0, 1e-4);
  EXPECT_NEAR(head(1, 0), 80.0, 1e-4);
  EXPECT_EQ(head(2, 0), 0.0) << "a constant-head cell keeps its head";
  EXPECT_EQ(mfCellRecord(cell(1, 1))->top, 0.0) << "a column without active cells gets nothing";
  EXPECT_EQ(head(1, 1), 0.0);

  // With the choice set to all cells the constant-head cell takes 80 as well, but the inactive
  // column is still left alone.
  ASSERT_TRUE(run({}, 1));
  EXPECT_NEAR(head(2, 0), 80.0, 1e-4);
  EXPECT_EQ(head(2, 1), 0.0);
}

// Natural neighbours estimate inside a window around the data and the object interpolated to: the
// grid's columns far from the data still get the data's value, with no complaint.
TEST_F(ModflowLayersRunTest, NaturalNeighboursReachColumnsFarFromTheData) {
  // The points now span x 950 to 1080, far from a grid that is 20 long.
  for (vertexrec* v = set->points.head; v; v = v->next) v->x += 1000.0;
  inInstallNaturalNeighborScheme();
  sciInstallInterpolationTargetExtents();
  const EInterpOptions saved = gInterpOptions2D();
  gInterpOptions2D().method = IN_NATURAL_NEIGHBOR;
  const bool ran = run({}, 0);
  // Options and extents source are put back before the first ASSERT, because a failing ASSERT
  // leaves the test at once and would carry them into later tests.
  gInterpOptions2D() = saved;
  nbSetTargetExtentsSource({});
  ASSERT_TRUE(ran);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_NEAR(mfCellRecord(cell(1, 0))->top, 100.0, 1e-3);
  EXPECT_NEAR(head(1, 0), 80.0, 1e-3);
}

TEST_F(ModflowLayersRunTest, TheHeadAndElevationArrayItemsAreMarkedOutOfDate) {
  std::vector<int> invalidated;
  ptSetModflowArrayInvalidation([&](int arrayId) { invalidated.push_back(arrayId); });
  ASSERT_TRUE(run({}, 0));
  // The comparison covers order and repeats too: one notice for each array, heads first.
  EXPECT_EQ(invalidated, (std::vector<int>{11, 15, 18})) << "starting heads, bottom and top elevations";
}

TEST_F(ModflowLayersRunTest, ParticleSetsAreRedrawnInTheNewLayers) {
  EParticles& particles = mpModflowParticles();
  particles.NewSet(false, true);
  particles.AddParticle(EParticle{}, 0);
  // Adding the particle may already have marked the set, so the flag is cleared to show what the
  // run itself does.
  particles.GetSet(0).dirty = 0;
  const bool ran = run({}, 0);
  // The flag is copied out and the global particles are cleared before anything can end the test
  // early.
  const unsigned dirty = particles.GetSet(0).dirty;
  particles.Clear();
  ASSERT_TRUE(ran);
  EXPECT_EQ(dirty, kSetDirtyAll);
}

TEST_F(ModflowLayersRunTest, ARunThatStopsPartWayWritesNothing) {
  // The last pair names a dataset the set does not have.
  EXPECT_FALSE(run({0, 1, 7}, 1));
  for (const gridcellrec* c : ge3DGrid().cells) {
    EXPECT_EQ(mfCellRecord(c)->top, 0.0);
    EXPECT_EQ(mfCellRecord(c)->bottom, 0.0);
  }
  EXPECT_EQ(heads, std::vector<double>(4, 0.0));
}

// The dialog lists the active set's datasets, so the run interpolates that set's datasets, also while
// another set is still marked with the set tool (that set's first datasets would otherwise be written).
TEST_F(ModflowLayersRunTest, TheCommandInterpolatesTheSetWhoseDatasetsTheDialogListed) {
  scatterrec* marked = scCreateScatterSet(scGet2DScatterList(), false);
  for (const Point3d& at : {Point3d{-50, -50, 0}, Point3d{80, -40, 0}, Point3d{0, 90, 0}, Point3d{70, 60, 0}}) {
    vertexrec* v = nullptr;
    vrAddVertex(marked->points, v, true);
    v->x = at.x, v->y = at.y, v->id = marked->points.count;
  }
  // The values 7, 6 and 5 differ from the other set's 100, 50 and 80, so the results tell which
  // set was used.
  for (const auto& [name, value] : {std::pair{"Top", 7.0f}, std::pair{"Bot 1", 6.0f}, std::pair{"Start Head", 5.0f}}) {
    EDataSetList::ScalarSteps steps;
    steps.name = name, steps.times = {0.0}, steps.values = {{value, value, value, value}};
    steps.minima = {value}, steps.maxima = {value};
    ASSERT_NE(scNewScatterDataSet(*marked, steps), nullptr);
  }
  // The marked set is selected while the other one is active, which puts the two ways of choosing
  // a set in conflict.
  marked->selected = 1;
  scSetActiveScatterSet(scGet2DScatterList(), set);
  Names listed;
  // Stands in for the dialog: it notes the dataset names offered and returns true to accept the
  // proposed pairs.
  scSetModflowLayersDialog([&](ModflowLayerPairs& pairs) {
    for (const layermaprec& d : pairs.DataSets()) listed.push_back(d.name);
    return true;
  });
  const bool ran = scInterpolateToModflowLayers(false, nullptr);
  // The lambda refers to a local vector, so it is removed before the checks can leave the test.
  scSetModflowLayersDialog({});
  ASSERT_TRUE(ran);
  EXPECT_EQ(listed, (Names{"Top", "Bot 1", "Start Head"}));
  EXPECT_NEAR(mfCellRecord(cell(1, 0))->top, 100.0, 1e-4);
  EXPECT_NEAR(mfCellRecord(cell(1, 0))->bottom, 50.0, 1e-4);
  EXPECT_NEAR(head(1, 0), 80.0, 1e-4);
}

// Interpolate -> MODFLOW Layers waits for a MODFLOW model, the grid's cells and datasets of the
// active set.
TEST_F(ModflowLayersRunTest, TheMenuItemWaitsForTheModelAndDataSetsOfTheActiveSet) {
  constexpr int kInterpolateToModflowLayers = 37176;
  scInstallModflowLayersCommand();
  // A command without an answer counts as disabled here.
  const auto enabled = [] { return cmUpdateCommand(kInterpolateToModflowLayers).enabled.value_or(false); };
  scSetActiveScatterSet(scGet2DScatterList(), set);
  EXPECT_TRUE(enabled()) << "the set with three datasets";
  scatterrec* bare = scCreateScatterSet(scGet2DScatterList(), false);
  scSetActiveScatterSet(scGet2DScatterList(), bare);
  EXPECT_FALSE(enabled()) << "an active set without datasets";
  scSetActiveScatterSet(scGet2DScatterList(), set);
  // Empty accessors are how the code sees that there is no MODFLOW model.
  mfSetArrayAccess({});
  EXPECT_FALSE(enabled()) << "no MODFLOW model";
  cmResetCommandHandlers();
  cmResetCommandRules();
}

// The explorer's item is the same command: greyed by the same rule as the module menu's.
TEST_F(ModflowLayersRunTest, TheExplorersItemIsGreyedByTheSameRule) {
  constexpr int kInterpolateToModflowLayers = 37176;
  scInstallModflowLayersCommand();
  scSetActiveScatterSet(scGet2DScatterList(), set);
  ETreeItemScat2D node(set);
  // Prepares the menu afresh on each call, so the enabled state reflects the model at that moment,
  // and looks for the item one level down in the submenus.
  const auto explorerEnabled = [&node] {
    const ContextMenu menu = ptPrepareContextMenu(&node, 0, 0);
    for (const MenuEntry& e : menu.entries)
      for (const MenuEntry& c : e.children)
        if (c.id == kInterpolateToModflowLayers) return c.enabled;
    // Without this failure a missing item would pass for a greyed one in the last check.
    ADD_FAILURE() << "no MODFLOW Layers item";
    return false;
  };
  EXPECT_TRUE(explorerEnabled()) << "a MODFLOW model on the grid";
  mfSetArrayAccess({});
  // The default is true, so a command without an answer fails this check instead of passing as
  // greyed.
  EXPECT_FALSE(cmUpdateCommand(kInterpolateToModflowLayers).enabled.value_or(true));
  EXPECT_FALSE(explorerEnabled()) << "no MODFLOW model";
  cmResetCommandHandlers();
  cmResetCommandRules();
}

// The item reads "Interpolate -> MODF&LOW Layers" in the main menu and "MODF&LOW Layers" under the
// explorer's Interpolate To.
TEST_F(ModflowLayersRunTest, TheItemsTextFollowsTheMenuItIsIn) {
  constexpr int kInterpolateToModflowLayers = 37176;
  scInstallModflowLayersCommand();
  // The ampersand marks the access key and is part of the text compared.
  EXPECT_EQ(cmUpdateCommand(kInterpolateToModflowLayers).text, "Interpolate -> MODF&LOW Layers");
  ETreeItemScat2D node(set);
  const ContextMenu menu = ptPrepareContextMenu(&node, 0, 0);
  const auto interpolateTo = std::find_if(menu.entries.begin(), menu.entries.end(),
                                          [](const MenuEntry& e) { return e.text == "Interpolate To"; });
  ASSERT_NE(interpolateTo, menu.entries.end());
  // The search goes by command id, so the text check below applies to the same command as the main
  // menu's item.
  const auto item = std::find_if(interpolateTo->children.begin(), interpolateTo->children.end(),
                                 [&](const MenuEntry& e) { return e.id == kInterpolateToModflowLayers; });
  ASSERT_NE(item, interpolateTo->children.end());
  EXPECT_EQ(item->text, "MODF&LOW Layers");
  cmResetCommandHandlers();
  cmResetCommandRules();
}

}  // namespace
