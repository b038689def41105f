// The basic-transport package file: what the writer puts on its fixed lines, a written file read
// back into the cells and records, and the reader's refusals of files that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TransportFilesFixture.h"
#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tools/InactiveValues.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/files/BasicTransportFile.h"

namespace {

// A basic file of a 2 x 2 x 1 grid, one species, one stress period; the parts are its lines.
struct BasicText {
  // Layers, rows, columns, stress periods, species and mobile species, in fields of ten
  // characters. A line with just the first four makes the reader take the file for an old one.
  std::string counts = "         1         2         2         1         1         1";
  std::string cinact = " -999.0000";
  // A negative number is a print interval, so no print times follow; a positive one is the count
  // of the times to read.
  std::string nprs = "        -1";
  // Goes into the text without a line end of its own, so a value set here must bring one.
  std::string times;
  // The period's length, its number of time steps and their multiplier.
  std::string period = " 1.0000000         1 1.0000000";
  std::string transportStep = " 0.0000000      1000 1.0000000 0.0000000";

  std::string text() const {
    const std::string constant = "         0 ";
    return "heading one\nheading two\n" + counts + "\n   d   m  mg\n T T F F T F F F F\n 0\n" + constant +
           "10.000000\n" + constant + "10.000000\n" + constant + "5.0000000\n" + constant + "10.000000\n" + constant +
           "0.3000000\n         0         1\n" + constant + "0.0000000\n" + cinact + "\n" +
           "         1         1         1         1         T\n" + nprs + "\n" + times + "         0\n         T\n" +
           period + "\n" + transportStep + "\n";
  }
};

class BasicFileTest : public TransportFilesFixture {
 protected:
  // Reads the text as the basic file of the current grid.
  int import(const BasicText& text) {
    write("in.btn", text.text());
    // Without the old simulation, whatever a test finds afterwards was put there by the reader.
    mtDeleteSimulation();
    return mtImportBasic(path("in.btn"));
  }
  std::vector<std::string> exported() {
    // A failed export is recorded but does not end the test, so callers check the number of lines
    // before they index them.
    EXPECT_EQ(mtExportBasic(path("out.btn")), 1);
    return lines(path("out.btn"));
  }
};

TEST_F(BasicFileTest, WrittenLinesFollowTheUnitsLayersAndOutputControl) {
  // 45 layers are more than one LAYCON line holds: 40 values of two characters fill 80, and the
  // other five make the line of 10.
  transportSimulation(3, 2, 45);
  gnSetTimeUnits(3);  // min
  mtSimulation().packages[mtpkg::dsp] = true;
  mtoutputrec& out = *mtSimulation().outputControl;
  out.printOption = 0;
  // Twelve times of ten characters each split into eight on a line of 80 and four on a line of 40.
  for (int n = 1; n <= 12; ++n) out.printTimes.push_back(n);
  const std::vector<std::string> all = exported();
  ASSERT_GT(all.size(), 8u);
  EXPECT_EQ(all[2], "        45         2         3         1         0         0");
  EXPECT_EQ(all[3].substr(0, 4), " min");
  EXPECT_EQ(all[4], " F T F F F F F F F F");
  EXPECT_EQ(all[5].size(), 80u) << "LAYCON: 40 values of the first line";
  EXPECT_EQ(all[6].size(), 10u);
  std::size_t nprs = 0;
  while (nprs < all.size() && all[nprs] != "        12") ++nprs;
  // The search stops at the end of the file when the count is missing, so this guards the two
  // lines read after it.
  ASSERT_LT(nprs + 2, all.size());
  EXPECT_EQ(all[nprs + 1].size(), 80u) << "eight print times on the first line";
  EXPECT_EQ(all[nprs + 2].size(), 40u);
}

TEST_F(BasicFileTest, LayconFollowsTheFlowPackagesLayerTypes) {
  const struct {
    bool lpf;
    int bcfType, lpfType;
    const char* laycon;
  } cases[] = {{false, 1, 0, " 1"}, {false, 0, 1, " 0"}, {true, 1, 0, " 0"}, {true, 0, 1, " 3"}};
  for (const auto& c : cases) {
    transportSimulation(2, 2, 1);
    mfSimulation()->usesLpf = c.lpf;
    mfBcfRecord()->layers[0].layerType = c.bcfType;
    mfBcfRecord()->layers[0].laytyp = c.lpfType;
    const std::vector<std::string> all = exported();
    ASSERT_GT(all.size(), 5u);
    EXPECT_EQ(all[5], c.laycon) << (c.lpf ? "LPF " : "BCF ") << c.bcfType << " " << c.lpfType;
    // Each case needs a new simulation, so the fixture is taken down and set up again by hand
    // within the one test.
    TearDown();
    SetUp();
  }
}

TEST_F(BasicFileTest, AWrittenFileReadsBackIntoTheCellsAndRecords) {
  transportSimulation(3, 2, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  // The species was added after the cells were made, so their starting concentrations must be
  // resized before entry 0 is written.
  mtResetStartingConcentrations();
  transport(2, 3, 1).sconc()[0] = 100.0;
  transport(1, 1, 1).icbund = -1;
  mtoutputrec& out = *mtSimulation().outputControl;
  out.printOption = 2;
  out.printInterval = 5;
  mtSimulation().basic->cinact = -7.5;
  const std::vector<std::string> all = exported();
  // Print option 2 with interval 5 is written as a negative nprs.
  EXPECT_NE(std::find(all.begin(), all.end(), "        -5"), all.end());

  mtDeleteSimulation();
  EXPECT_EQ(mtImportBasic(path("out.btn")), 1) << ::testing::PrintToString(texts());
  const mtsimulationrec& sim = mtSimulation();
  ASSERT_TRUE(sim.basic && sim.outputControl);
  EXPECT_EQ(sim.outputControl->printOption, 2);
  EXPECT_EQ(sim.outputControl->printInterval, 5);
  EXPECT_EQ(sim.basic->cinact, -7.5);
  EXPECT_EQ(transport(2, 3, 1).sconc()[0], 100.0);
  EXPECT_EQ(transport(2, 2, 1).sconc()[0], 0.0);
  EXPECT_EQ(transport(1, 1, 1).icbund, -1);
  EXPECT_EQ(ge3DGrid().edgesX.back(), 30.0);
}

TEST_F(BasicFileTest, MaterialPorosityAndDispersivityComeFromTheCellsMaterialOrWithHufFromItsUnits) {
  transportSimulation(2, 1, 1);
  for (const auto& [id, porosity, dispersivity] : {std::tuple{7, 0.2, 3.0}, std::tuple{8, 0.4, 5.0}}) {
    materialrec* m = mlAddMaterial(id);
    ASSERT_TRUE(m && m->modflow);
    m->modflow->porosity = porosity;
    m->modflow->longDispersivity = dispersivity;
  }
  gridcellrec* cells[] = {geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1)};
  for (gridcellrec* cell : cells) {
    cell->material = 7;
    // The cells reach from 0 to 10, the same span as the HUF unit below with its top at 10 and
    // thickness of 10, so the unit fills them completely.
    mfCellRecord(cell)->top = 10.0;
    mfCellRecord(cell)->bottom = 0.0;
  }
  // Returns porosity and dispersivity cell by cell, so four values. The HK call comes last to show
  // that it leaves both alone.
  const auto assigned = [&] {
    mtAssignMaterialPropertyToCells("POR");
    mtAssignMaterialPropertyToCells("LONGDISP");
    mtAssignMaterialPropertyToCells("HK");  // no transport value
    std::vector<double> values;
    for (gridcellrec* cell : cells) values.insert(values.end(), {mtCellRecord(cell)->prsity, mtCellRecord(cell)->al});
    return values;
  };
  EXPECT_EQ(assigned(), (std::vector<double>{0.2, 3.0, 0.2, 3.0}));

  // One unit of material 8 fills both cells whatever material the cells carry.
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_TRUE(huf);
  mfhufunitrec unit;
  // The cells keep material 7, so 0.4 and 5.0 can only come from the unit.
  unit.materialId = 8;
  // Surfaces held column by column: two columns of one row.
  unit.arrays[kHufTop] = {2, 1, {10.0, 10.0}};
  unit.arrays[kHufThickness] = {2, 1, {10.0, 10.0}};
  huf->units.push_back(unit);
  EXPECT_EQ(assigned(), (std::vector<double>{0.4, 5.0, 0.4, 5.0}));
  mlClearMaterials();
}

TEST_F(BasicFileTest, OldFilesAndInactiveValues) {
  transportSimulation(2, 2, 1);
  fnResetInactiveValues();
  BasicText text;
  text.counts = "         1         2         2         1";
  // Answers the prompt about the old file; the answer must be queued before the import runs.
  ui.queueAnswer(IDOK);
  ASSERT_EQ(import(text), 1) << ::testing::PrintToString(texts());
  EXPECT_NE(std::find(texts().begin(), texts().end(), std::string("Reading an old MT3D file.")), texts().end());
  ASSERT_EQ(mtSpecies().size(), 1u);
  EXPECT_EQ(mtSpecies()[0].name, "default");
  BasicText close;
  close.cinact = " -999.00001";
  ASSERT_EQ(import(close), 1);
  // A cinact that differs from -999 only in the fifth decimal must not add a second inactive
  // value.
  EXPECT_EQ(fnInactiveValues().values, std::vector<double>{-999.0});
  fnResetInactiveValues();
}

TEST_F(BasicFileTest, FilesThatDoNotFitAreRefusedWithNothingBuilt) {
  // Each case spoils one line of an otherwise readable text. A result of 0 is a failed read, and 2
  // is a file whose size differs from the current grid.
  struct Case {
    const char* name;
    void (*change)(BasicText&);
    int result;
    const char* message;
  } cases[] = {
      {"no layers", [](BasicText& t) { t.counts = "         0         2         2         1         1         1"; }, 0,
       "Error reading in.btn at line 3. Failed reading nlay."},
      {"more mobile than species", [](BasicText& t) { t.counts = "         1         2         2         1         1         2"; },
       0, "Error reading in.btn at line 3. Failed reading mcomp."},
      {"print times past the end", [](BasicText& t) { t.nprs = "    999999"; }, 0,
       "Error reading in.btn at line 16. Failed reading nprs."},
      {"no geometric steps", [](BasicText& t) { t.period = " 1.0000000         1 0.0000000"; }, 0,
       "Non geometric progression of time steps not supported"},
      {"other rows", [](BasicText& t) { t.counts = "         1         3         2         1         1         1"; }, 2,
       "The number of rows, columns, and layers in the basic package file does not match those of the current "
       "grid.  Can not read current MT3D basic package file."},
  };
  // One grid serves all cases, which works only because a refused file leaves nothing behind for
  // the next.
  transportSimulation(2, 2, 1);
  for (const Case& c : cases) {
    BasicText text;
    c.change(text);
    ui.messages.clear();
    EXPECT_EQ(import(text), c.result) << c.name;
    EXPECT_FALSE(mtSimulation().basic) << c.name;
    EXPECT_FALSE(mtCellRecord(geGet3DCell(1, 1, 1))) << c.name;
    ASSERT_FALSE(texts().empty()) << c.name;
    // Other messages may come first, so only the last one is compared.
    EXPECT_EQ(texts().back(), c.message) << c.name;
  }
}

}  // namespace
