// The transport observation (TOB) file: its lines by the two switches, the super-file cards and
// name-file entry that go with it, the switches read back, and a file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "data/attributes/AttTable.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportPackages.h"
#include "models/mt3d/files/TransportObservationFile.h"
#include "models/mt3d/files/TransportSuperFile.h"

namespace {

class TransportObservationFileTest : public TransportFilesFixture {
 protected:
  // The grid's tree items go with the grid, before the tree.
  void TearDown() override {
    TransportFilesFixture::TearDown();
    ptResetTree();
  }
  // Exports with the two switches to model.tob and returns its lines. The export is checked with
  // EXPECT, so after a failure the caller still gets whatever lines there are. A transport
  // simulation has to exist first.
  std::vector<std::string> written(unsigned char conc, unsigned char flux) {
    mttransportobsrec options;
    options.concAtObsPoints = conc, options.massFluxAtSourceSinks = flux;
    EXPECT_TRUE(mtExportTransportObs(options, path("model.tob")));
    return lines(path("model.tob"));
  }
  static bool has(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  }
};

TEST_F(TransportObservationFileTest, TheSwitchesDecideTheBlocks) {
  transportSimulation(2, 2, 1);
  using Lines = std::vector<std::string>;
  // With both switches off the file ends after the line of units, and the units are all 0.
  EXPECT_EQ(written(0, 0), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 0 0 0"}));
  // Each switch brings its own unit, 33 for concentrations and 35 for fluxes, while 36 appears
  // with either. A switched-on block keeps its header line even when it has nothing to list, and
  // then the header starts with the count 0.
  EXPECT_EQ(written(1, 0), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 33 0 36", "0 1.0 1 0 0"}))
      << "no observation coverage";
  EXPECT_EQ(written(0, 1), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 0 35 36", "0 1 0"}))
      << "no flow-observation group";
}

TEST_F(TransportObservationFileTest, TheSuperFileNamesThePackageAndItsSwitchesReadBack) {
  transportSimulation(2, 2, 1);
  // The package flag and the options record are set separately. The two switches get different
  // values so that a mix-up between them in writing or reading would show.
  mtSimulation().packages[mtpkg::tob] = true;
  mtSimulation().transportObservation = std::make_unique<mttransportobsrec>();
  mtSimulation().transportObservation->concAtObsPoints = 0;
  mtSimulation().transportObservation->massFluxAtSourceSinks = 1;
  const std::string base = path("model");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, base.c_str()));
  const std::vector<std::string> super = lines(base + ".mts");
  EXPECT_TRUE(has(super, "TOB \"model.tob\""));
  EXPECT_TRUE(has(super, "TOBCF"));
  EXPECT_FALSE(has(super, "TOBCO"));
  EXPECT_TRUE(has(lines(path("model.mtn")), "TOB 12 model.tob"));
  // The four lines are those of a flux-only file without groups: the heading, the zeros, the units
  // and the empty flux header.
  EXPECT_EQ(lines(path("model.tob")).size(), 4u) << "the file is written with the super file";
  ui.messages.clear();
  // The simulation is deleted before reading, so the switches checked below can come from the
  // super file and not from the record set above.
  mtDeleteSimulation();
  ASSERT_EQ(mtReadSuperFile(base + ".mts"), 1) << ::testing::PrintToString(texts());
  ASSERT_TRUE(mtSimulation().transportObservation);
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0) << "no TOBCO card";
  EXPECT_EQ(mtSimulation().transportObservation->massFluxAtSourceSinks, 1);
}

TEST_F(TransportObservationFileTest, AScreenOverThreeLayersWeighsEachOfThem) {
  fcInstallAttributeLayer();
  transportSimulation(1, 1, 5);
  // Five layers, each 10 thick, go down from 50: layer 2 spans 40 to 30, layer 3 spans 30 to 20
  // and layer 4 spans 20 to 10.
  for (int k = 1; k <= 5; ++k) {
    mfcellrec& cell = *mfCellRecord(geGet3DCell(1, 1, k));
    cell.top = 50.0 - 10.0 * (k - 1), cell.bottom = cell.top - 10.0;
  }
  // The simulation's list decides the species number in the file: benzene is second here although
  // it is first in the conceptual model. The species "unknown" is in the model and the coverage
  // but not in this list, so it has no number to be written with.
  mtSpecies() = speciesOf({{"tracer", true}, {"benzene", true}});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "MODFLOW";
  model->GetModel()->m_transport3d = 1;
  model->GetModel()->SetSpecies(speciesOf({{"benzene", true}, {"unknown", true}}));
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.SetObsTypes({"benzene", "unknown"});
  atts.m_obsOption = 2;
  // The tables are rebuilt after the observed types and the option are set, and before the point
  // is added and its screen columns are filled in by name.
  atts.RebuildTables();
  fpointrec* point = nullptr;
  Point3d at{5.0, 5.0, 25.0};
  feNewFeaturePoint(coverage, &point, 'p', &at);
  EAttTable& table = *atts.GetTable(FK_POINT);
  const int row = table.FindRowById(point->info->id);
  table.SetStringValueByName(row, "Type", "obs. pt");
  // The screen from 35 to 15 covers 5 of layer 2, all 10 of layer 3 and 5 of layer 4, and misses
  // layers 1 and 5.
  table.SetDoubleValueByName(row, "Top scr.", 35.0);
  table.SetDoubleValueByName(row, "Bot. scr.", 15.0);

  const std::vector<std::string> all = written(1, 0);
  // The coverage and its attributes are released before the first ASSERT, which would leave the
  // test early and skip the cleanup.
  CoverageBuilder::FreeCoverageList();
  fcDeleteAllCoverageAtts();
  ASSERT_EQ(all.size(), 7u) << ::testing::PrintToString(all) << " the unknown species is left out";
  EXPECT_EQ(all[1].substr(0, 12), "#KVXCOMMENT ");
  EXPECT_EQ(all[4], "1 1.0 1 0 0");
  // After the name come the layer count with a minus sign, row 1, column 1 and species 2. The
  // minus goes with the extra line below that lists the layers.
  EXPECT_EQ(all[5].substr(0, 15), "conc0 -3 1 1 2 ") << "three layers, the second species";
  EXPECT_EQ(all[6].substr(0, 2), "2 ");
  // The line holds pairs of layer and weight. The weights must add up to 1, within a tolerance
  // because they are read back from rounded text.
  std::istringstream pairs(all[6]);
  std::vector<int> layers;
  double sum = 0.0;
  int layer = 0;
  double share = 0.0;
  while (pairs >> layer >> share) layers.push_back(layer), sum += share;
  EXPECT_EQ(layers, (std::vector<int>{2, 3, 4}));
  EXPECT_NEAR(sum, 1.0, 1e-5);
}

// A coverage whose point table has no series column for the species (its tables were not rebuilt
// since the species became an observation) observes nothing.
TEST_F(TransportObservationFileTest, OnlyAPointTableWithTheSpeciesSeriesObservesIt) {
  fcInstallAttributeLayer();
  for (const bool rebuilt : {true, false}) {
    SCOPED_TRACE(rebuilt);
    transportSimulation(1, 1, 1);
    mtSpecies() = speciesOf({{"tracer", true}});
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_transport3d = 1;
    model->GetModel()->SetSpecies(speciesOf({{"tracer", true}}));
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    // The tables are first built for heads alone, so they have no tracer column. Changing the
    // types afterwards does not add one by itself; the rebuild in the first pass does.
    atts.SetObsTypes({"Head"});
    atts.RebuildTables();
    atts.SetObsTypes({"tracer"});
    if (rebuilt) atts.RebuildTables();
    fpointrec* point = nullptr;
    Point3d at{5.0, 5.0, 5.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts.GetTable(FK_POINT);
    table.SetStringValueByName(table.FindRowById(point->info->id), "Type", "obs. pt");
    const std::vector<std::string> all = written(1, 0);
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    // The header's first number is the count of observations, so this line is present when the
    // point counts and missing when it does not.
    EXPECT_EQ(has(all, "1 1.0 1 0 0"), rebuilt) << ::testing::PrintToString(all);
    // The second pass needs a fresh fixture, so the test runs the teardown and setup itself. The
    // setup after the last pass leaves a fixture for the framework's own teardown.
    TearDown();
    SetUp();
  }
}

TEST_F(TransportObservationFileTest, TwoSpeciesAndThreeFluxGroupsGiveSixBlocks) {
  transportSimulation(3, 1, 1);
  mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  // The keys share the name g but differ in the arc number, and each arc becomes a group of its
  // own. The three cells get one key each.
  const std::vector<std::string> keys = {"g ARC 1 0.0 0.0", "g ARC 2 0.0 0.0", "g ARC 3 0.0 0.0"};
  const BcCellSeries values(3, std::vector<double>(1, 1.0));
  ASSERT_TRUE(mfModelData()->AddBcCells(1, {1, 2, 3}, keys, std::vector<std::string>(3), std::vector<double>(3, 1.0),
                                        std::vector<int>(3, 0), &values, &values));
  const std::vector<std::string> all = written(0, 1);
  std::vector<std::string> names;
  for (const std::string& line : all)
    if (line.rfind("no_drnf", 0) == 0) names.push_back(line);
  // The blocks run species by species with the groups inside: numbers 0 to 2 are species 1 and 3
  // to 5 are species 2. The number in the name goes on counting across species, so each name is
  // unique.
  EXPECT_EQ(names, (std::vector<std::string>{"no_drnf0 1 -1 -1 0", "no_drnf1 1 -1 -1 0", "no_drnf2 1 -1 -1 0",
                                             "no_drnf3 2 -1 -1 0", "no_drnf4 2 -1 -1 0", "no_drnf5 2 -1 -1 0"}));
  EXPECT_TRUE(has(all, "6 1 0")) << ::testing::PrintToString(all);
  EXPECT_EQ(std::count(all.begin(), all.end(), "1 1 3"), 6) << "one drain cell per block";
}

TEST_F(TransportObservationFileTest, AFileThatCannotBeOpenedIsReported) {
  transportSimulation(2, 2, 1);
  // The folder "missing" does not exist, and opening a file for writing does not create folders,
  // so the open fails.
  const std::string file = path("missing/model.tob");
  EXPECT_FALSE(mtExportTransportObs(mttransportobsrec{}, file));
  // Comparing the whole list also rules out a second message for the same failure.
  EXPECT_EQ(texts(), std::vector<std::string>{"Error opening file: " + file});
}

}  // namespace
