// The transport simulation's life cycle: New Simulation with its questions, the basic record and
// the cell records it builds, deletion (and what emptying the project leaves), and the per-layer data
// as the grid gains a layer.
#include <gtest/gtest.h>

#include <memory>

#include "TransportFixture.h"
#include "core/project/DeleteAllData.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridRenumber.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

// Drives the transport simulation through creation, replacement, deletion and grid edits, and
// checks the records left behind. Creation starts from a MODFLOW simulation on the grid and asks
// through the recorded user interface, whose answers a test queues beforehand and whose texts it
// compares with these constants. Cell records are kept apart from the grid and found by cell id,
// so the tests that split, merge or renumber the grid check that records and cells still match.
// Layer data sits in vectors that must grow in step with the grid.
constexpr const char* kReorient = "Current orientation does not match mt3d format.  Reorient grid?";
constexpr const char* kDatasetsGo = "Reorienting grid will delete all data sets.";
constexpr const char* kReplace = "This will delete all current MT3D data ";

class TransportSimulationTest : public TransportFixture {};

TEST_F(TransportSimulationTest, NewSimulationInTransportOrientationBuildsTheEmptySimulationWithoutAsking) {
  // The arguments are columns, rows and layers, while cells are addressed by row, column and
  // layer: this grid has 2 rows and 3 columns, and its last cell is (2, 3, 2).
  newSimulation(3, 2, 2);
  mfBcfRecord()->layers[1].layerType = 3;  // convertible is not type 1
  mfCellRecord(geGet3DCell(1, 1, 1))->ibound = -1;
  mfCellRecord(geGet3DCell(2, 3, 2))->ibound = 0;
  mtSpecies() = speciesOf({{"a", true}, {"b", false}});
  // A package flag left on from before, to show that a new simulation starts with all of them off.
  mtSimulation().packages[mtpkg::ssm] = true;

  mtNewSimulation();
  EXPECT_TRUE(texts().empty());
  const mtsimulationrec& sim = mtSimulation();
  ASSERT_TRUE(sim.exists && sim.basic && sim.outputControl);
  const mtbasicrec& b = *sim.basic;
  EXPECT_EQ(b.title, "KVX MT3D Simulation");
  EXPECT_EQ(b.btnFile, "filename.btn");
  EXPECT_EQ(b.hffFile, "filename.hff");
  EXPECT_EQ(b.cinact, -999.0);
  EXPECT_TRUE(b.isNew && b.htopEqualsTop);
  EXPECT_FALSE(b.subtitle.empty());
  EXPECT_EQ((std::vector<int>{b.nrow, b.ncol, b.nlay}), (std::vector<int>{2, 3, 2}));
  for (bool on : sim.packages) EXPECT_FALSE(on);
  ASSERT_EQ(b.layers.size(), 2u);
  EXPECT_EQ(b.layers[0].laycon, 1);
  EXPECT_EQ(b.layers[1].laycon, 0);
  // The starting concentrations have an entry for both species. The sorbed ones further down have
  // one, since "b" is not mobile.
  EXPECT_EQ(b.layers[1].sconc.size(), 2u);
  EXPECT_EQ(b.layers[1].prsity.kind, kArrayConstant);
  EXPECT_EQ(sim.outputControl->listFile, "filename.out");
  EXPECT_EQ(testProjectModifiedFlags(PM_TRANSPORT), 2);

  EXPECT_EQ(transport(1, 1, 1).icbund, 1) << "a fixed head is active for transport";
  EXPECT_EQ(transport(2, 3, 2).icbund, 0);
  EXPECT_EQ(transport(1, 2, 1).icbund, 1);
  EXPECT_EQ(transport(1, 2, 1).prsity, 0.3);
  EXPECT_EQ(transport(1, 2, 1).sconc().size(), 2u);
  EXPECT_EQ(transport(1, 2, 1).srconc().size(), 1u) << "one per mobile species";

  const mtbasicrec* fresh = sim.basic.get();
  // The record is still marked new, so the second call returns without a question and leaves the
  // same basic record in place.
  mtNewSimulation();
  EXPECT_TRUE(texts().empty()) << "a fresh simulation stays without a question";
  EXPECT_EQ(sim.basic.get(), fresh);
}

TEST_F(TransportSimulationTest, AnEditedSimulationIsReplacedOnlyAfterOk) {
  newSimulation(2, 2, 1);
  mtNewSimulation();
  // Clearing the mark is what makes the simulation count as edited, and so makes the next call ask
  // before replacing it.
  mtSimulation().basic->isNew = false;
  mtSimulation().basic->title = "edited";

  // No answer is queued, and the interface then acts as if Cancel was pressed.
  mtNewSimulation();  // Cancel
  EXPECT_EQ(texts(), (std::vector<std::string>{kReplace}));
  EXPECT_EQ(mtSimulation().basic->title, "edited");

  ui.queueAnswer(IDOK);
  mtNewSimulation();
  EXPECT_EQ(mtSimulation().basic->title, "KVX MT3D Simulation");
  EXPECT_TRUE(mtSimulation().basic->isNew);
}

TEST_F(TransportSimulationTest, AnotherOrientationAsksToReorientAndWarnsForTwoDatasets) {
  struct Case {
    int datasets;
    std::vector<int> answers;
    std::vector<std::string> asked;
    bool created;
  };
  // With one dataset there is a single question. With two, a Yes leads to the warning that
  // datasets go, and only OK there creates the simulation.
  for (const Case& c : {Case{1, {IDNO}, {kReorient}, false}, Case{1, {IDYES}, {kReorient}, true},
                        Case{2, {IDYES, IDCANCEL}, {kReorient, kDatasetsGo}, false},
                        Case{2, {IDYES, IDOK}, {kReorient, kDatasetsGo}, true}}) {
    SCOPED_TRACE(testing::Message() << c.datasets << " datasets, answers " << c.answers.size());
    newSimulation(3, 2, 1);
    // Turns the axes so that the grid no longer has the transport orientation, which is what
    // triggers the question.
    geRenumber3DGrid(1, 2, 3, -2, 1, -3);
    // The renumbered grid has its elevation dataset.
    gridrec& grid = ge3DGrid();
    // The elevation dataset already counts as one, so the first two cases append nothing and the
    // other two append one.
    while (grid.scalarData.count() + grid.vectorData.count() < c.datasets)
      grid.scalarData.Append(std::make_unique<functionrec>());
    ASSERT_EQ(grid.scalarData.count() + grid.vectorData.count(), c.datasets);
    // Drops texts recorded while the grid was set up, so that the comparison sees just the
    // questions of mtNewSimulation.
    ui.messages.clear();
    for (int answer : c.answers) ui.queueAnswer(answer);

    mtNewSimulation();
    EXPECT_EQ(texts(), c.asked);
    EXPECT_EQ(mtSimulation().exists, c.created);
    // The grid is turned only when the simulation is really created. Yes followed by Cancel must
    // leave the orientation as it was.
    EXPECT_EQ(mtIsGridInTransportOrientation(), c.created);
    // The next pass builds a new grid, so the transport model, the flow model and the grid are all
    // removed first.
    mtDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(TransportSimulationTest, CellDataTakesIboundWhereModflowHasItElseTheCellsActivity) {
  newSimulation(2, 1, 1);
  mfCellRecord(geGet3DCell(1, 1, 1))->ibound = 0;
  mfCellRecord(geGet3DCell(1, 2, 1))->top = 12.5;
  ASSERT_EQ(mtInitializeCellData(50), 1) << "a count past the grid stops at its last cell";
  EXPECT_EQ(transport(1, 1, 1).icbund, 0);
  EXPECT_EQ(transport(1, 2, 1).htop, 12.5);

  // Without the hooks the ibound of 0 and the top of 12.5 are out of reach. The second run must
  // overwrite the first results with the cell's own activity and a top of 0.0.
  fdiSetGridModelHooks(GridModel::Modflow, {});  // no MODFLOW simulation
  ASSERT_EQ(mtInitializeCellData(2), 1);
  EXPECT_EQ(transport(1, 1, 1).icbund, 1) << "the grid cell is active";
  EXPECT_EQ(transport(1, 2, 1).htop, 0.0);
}

TEST_F(TransportSimulationTest, ASplitRowTakesTheTransportValuesOfThePickedCells) {
  newSimulation(2, 2, 1);
  mtNewSimulation();
  transport(1, 1, 1).prsity = 0.2;
  transport(1, 1, 1).icbund = -1;
  gridcellrec* picked = geGet3DCell(1, 1, 1);
  // Row 1 is cut in the middle: its halves become rows 1 and 2, and the old row 2 becomes row 3.
  // The new row must copy the changed 0.2 and -1, not the defaults.
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitI, *picked, geiSliceMiddle(false, kSplitI, *picked)));
  EXPECT_EQ(transport(2, 1, 1).prsity, 0.2);
  EXPECT_EQ(transport(2, 1, 1).icbund, -1);
  EXPECT_EQ(transport(3, 1, 1).prsity, 0.3) << "the old second row moved on";
}

// The records are kept by cell id: every edit that gives cells new ids must move them along. Each
// cell's material travels with the cell, so a record tagged with it shows where it ended.
TEST_F(TransportSimulationTest, TheCellRecordsFollowTheirCellsThroughInsertsMergesAndRenumbering) {
  struct Case {
    const char* name;
    bool (*edit)();
    int cells;  // of the 2 x 3 x 2 grid (ni x nj x nk) after the edit
  } cases[] = {
      {"a row inserted",
       [] {
         gridcellrec* picked = geGet3DCell(2, 1, 1);
         return geiInsertGridInterface(false, kSplitI, *picked, geiSliceMiddle(false, kSplitI, *picked));
       },
       3 * 3 * 2},
      {"two rows merged", [] { return geiMergeGridSlices(false, kSplitI, 1, 2); }, 1 * 3 * 2},
      {"two columns merged", [] { return geiMergeGridSlices(false, kSplitJ, 1, 2); }, 2 * 2 * 2},
      {"two layers merged", [] { return geiMergeGridSlices(false, kSplitK, 1, 2); }, 2 * 3 * 1},
      {"renumbered",
       [] {
         geRenumber3DGrid(1, 2, 3, -2, 1, -3);
         return true;
       },
       2 * 3 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(3, 2, 2);
    mtNewSimulation();
    for (gridcellrec* cell : ge3DGrid().cells) {
      // The tag differs from cell to cell. With id 3 both the material and the porosity become 13,
      // and they must still agree whatever id the cell has after the edit.
      cell->material = static_cast<int>(cell->id()) + 10;
      mtCellRecord(cell)->prsity = cell->material;
    }
    ASSERT_TRUE(c.edit());
    ASSERT_EQ(ge3DGrid().NumCells(), c.cells);
    for (const gridcellrec* cell : ge3DGrid().cells) {
      // A cell made by the insert needs a record too, so this is asserted for the whole grid
      // before the record is read.
      ASSERT_TRUE(mtCellRecord(cell)) << cell->id();
      EXPECT_EQ(mtCellRecord(cell)->prsity, cell->material) << cell->id();
    }
    mtDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }

  // Freeing the grid's cells takes their records along, whatever else survives.
  newSimulation(2, 1, 1);
  // Makes cell records without creating a simulation, so that nothing but freeing the cells can
  // remove them.
  ASSERT_EQ(mtInitializeCellData(2), 1);
  fdiResetGrid(false);
  // A grid of the same size uses the same ids again, so a record left in the store would show up
  // on a new cell.
  build3D(2, 1, 1);
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_FALSE(mtCellRecord(cell));
}

TEST_F(TransportSimulationTest, DeletingKeepsFlavourAndSpeciesAndIsSafeTwice) {
  newSimulation(2, 2, 1);
  mtNewSimulation();
  mtsimulationrec& sim = mtSimulation();
  sim.flavour = kSeam3d;
  mtSpecies() = speciesOf({{"O2", true}});
  sim.reductiveDechlorination = std::make_unique<reductrec>();
  sim.napl = std::make_unique<naplrec>();
  sim.cometabolism = std::make_unique<cometrec>();
  ASSERT_TRUE(mtInitializeDispersion());

  mtDeleteSimulation();
  // The second call finds nothing left to delete and must change nothing.
  mtDeleteSimulation();
  EXPECT_FALSE(sim.exists);
  EXPECT_FALSE(sim.basic || sim.outputControl || sim.dispersion || sim.reductiveDechlorination || sim.napl ||
               sim.cometabolism);
  EXPECT_FALSE(mtCellRecord(geGet3DCell(1, 1, 1)));
  EXPECT_EQ(sim.flavour, kSeam3d);
  EXPECT_EQ(mtSpecies().size(), 1u);
  EXPECT_TRUE(mfModelData()) << "MODFLOW still holds the stress periods";

  // Emptying the project (File > New, opening another project) leaves no species for the next one.
  daDeleteAllData(0);
  // Deleting the simulation kept the species, whereas emptying the project removes them.
  EXPECT_TRUE(mtSpecies().empty());
}

TEST_F(TransportSimulationTest, ANewProjectEmptiesTheSpeciesTheParametersAndTheSeam3dDefinition) {
  // Starts from an empty list of deletions and installs the transport model again. No simulation
  // is created here, so the definitions must go even when there is none to delete.
  daResetDeletions();
  mtInstallTransportModel();
  mtSpecies() = speciesOf({{"O2", true}, {"Aerobes", false}});
  mtReactionParameters().push_back(EMtReactionParameter{});
  ASSERT_TRUE(mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies()));

  daDeleteAllData(0);
  EXPECT_TRUE(mtSpecies().empty());
  EXPECT_TRUE(mtReactionParameters().empty());
  EXPECT_FALSE(mtSeam3DDefineSpecies().has_value());
  daResetDeletions();
}

TEST_F(TransportSimulationTest, AnInsertedLayerGetsANewLayersDataAndOnlyANewTopLayerType1) {
  newSimulation(2, 2, 2);
  mtNewSimulation();
  ASSERT_TRUE(mtInitializeDispersion());
  // A reference to the vector itself, so it follows the inserts below. A reference to one of its
  // elements could be left dangling when the vector grows.
  std::vector<mtlayerrec>& layers = mtSimulation().basic->layers;
  layers[1].laycon = 1;
  layers[1].prsity.value = 0.5;
  mtSimulation().dispersion->layers[0].trpt = 0.1;
  // One species' diffusion arrays as a MultiDiffusion file gives them, each layer's its own value.
  std::vector<std::vector<arrayrec>>& diffusion = mtSimulation().dispersion->diffusionArrays;
  diffusion.assign(1, std::vector<arrayrec>(2));
  diffusion[0][0].value = 1.0;
  diffusion[0][1].value = 2.0;

  mtInsertGridLayer(1);
  ASSERT_EQ(layers.size(), 3u);
  // The second layer was set to type 1 above, but once a new layer lies on top, both old layers
  // turn to 0.
  EXPECT_EQ((std::vector<int>{layers[0].laycon, layers[1].laycon, layers[2].laycon}), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(layers[2].prsity.value, 0.5) << "layers below move down with their data";
  const std::vector<dispersionlayerrec>& d = mtSimulation().dispersion->layers;
  ASSERT_EQ(d.size(), 3u);
  // The new top layer has a trpt of 1.0, and the 0.1 set on the old first layer has moved to index
  // 1.
  EXPECT_EQ(d[0].trpt, 1.0);
  EXPECT_EQ(d[1].trpt, 0.1);
  ASSERT_EQ(diffusion[0].size(), 3u);
  // Unlike trpt, the diffusion array of a new layer is a copy of the one it pushes down: {1, 2}
  // becomes {1, 1, 2}.
  EXPECT_EQ((std::vector<double>{diffusion[0][0].value, diffusion[0][1].value, diffusion[0][2].value}),
            (std::vector<double>{1.0, 1.0, 2.0}));

  // Layer numbers start at 1, so the new layer lands at index 2, and the 0.5 found there before
  // moves to index 3.
  mtInsertGridLayer(3);
  EXPECT_EQ(layers[2].laycon, 0);
  EXPECT_EQ(layers[2].prsity.value, 1.0);
  EXPECT_EQ(layers[3].prsity.value, 0.5);
}

TEST_F(TransportSimulationTest, AnInsertedLayerGivesEveryBiodegradationLayerListAnEntryCopiedFromTheLayerItPushedDown) {
  newSimulation(2, 2, 2);
  mtNewSimulation();
  auto& bio = mtSimulation().biodegradation;
  bio = std::make_unique<biodegradationrec>();
  // Each layer's arrays carry the layer's number as their value.
  const auto layerArray = [](double value) {
    arrayrec a;
    a.value = value;
    return a;
  };
  for (double k : {1.0, 2.0}) {
    bio->vspmaxArrays.push_back({layerArray(k), layerArray(k)});
    bio->startConcArrays.push_back({layerArray(k)});
    bio->methanotrophRateArrays.push_back(layerArray(k));
  }
  // Takes one value per layer from the three lists. The checked at() makes the test fail if an
  // inserted layer came without its items.
  const auto values = [&bio] {
    std::vector<std::vector<double>> lists(3);
    for (const std::vector<arrayrec>& layer : bio->vspmaxArrays) lists[0].push_back(layer.at(1).value);
    for (const std::vector<arrayrec>& layer : bio->startConcArrays) lists[1].push_back(layer.at(0).value);
    for (const arrayrec& layer : bio->methanotrophRateArrays) lists[2].push_back(layer.value);
    return lists;
  };

  // The inserts build on one another, starting from {1, 2}. The last one adds layer 5 to four
  // layers, where nothing is pushed down, so the layer above is copied.
  const struct {
    int newLayer;
    std::vector<double> expected;
  } cases[] = {
      {2, {1.0, 2.0, 2.0}},       // between the two: the second layer's arrays move down, a copy stays
      {1, {1.0, 1.0, 2.0, 2.0}},  // on top: a copy of the first layer's
      {5, {1.0, 1.0, 2.0, 2.0, 2.0}},  // at the bottom: a copy of the last layer's
  };
  for (const auto& c : cases) {
    mtInsertGridLayer(c.newLayer);
    for (const std::vector<double>& list : values()) EXPECT_EQ(list, c.expected) << "new layer " << c.newLayer;
  }
}

}  // namespace
