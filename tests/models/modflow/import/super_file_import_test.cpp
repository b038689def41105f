// MODFLOW-88/96 super files, name files and basic package files imported into the 3D grid and the
// simulation; the files are small fixtures of a 3-row, 4-column, 2-layer model.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tools/InactiveValues.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solvers/ConvergenceOptions.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/import/BasicPackageImport.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/ModpathData.h"
#include "ImportFixture.h"

namespace {

std::string iunitLine(int fields) {
  std::string line;
  for (int i = 0; i < fields; ++i) line += i == 0 ? " 11" : i == 12 ? "  1" : "  0";
  return line + "\n";
}

// A fixed-format basic package of 3 rows, 4 columns and 2 layers.
std::string basicFile(int steps = 1, int iunitFields = 26, const char* noFlow = "-999.0", const char* iboundUnit = "1") {
  return "heading one\nheading two\n         2         3         4         1         4\n" + iunitLine(iunitFields) +
         "         0         1\n"
         "         0         1\n" +
         std::string(10 - std::string(iboundUnit).size(), ' ') + iboundUnit +
         "         1            (4I3)\n  1  1  1 -1\n  1  0  1  1\n  1  1  1  1\n" +
         std::string(noFlow) +
         "\n"
         "         0     100.0\n"
         "INTERNAL 1.0 (FREE) 1\n90 91 92 93 94 95 96 97 98 99 100 101\n"
         "       1.0" +
         std::to_string(100 + steps).substr(1).insert(0, 8, ' ') + "       1.0\n";
}

// The basic package above with one of its 26 IUNIT fields (3 characters each, from 1) set to the text.
std::string basicFileWithIunit(int field, const char* value) {
  std::string basic = basicFile();
  std::string line = iunitLine(26);
  line.replace(static_cast<std::size_t>(3 * (field - 1)), 3, value);
  return basic.replace(basic.find(iunitLine(26)), line.size(), line);
}

// The basic package above with a second stress period, the first's copy.
std::string basicFileOfTwoPeriods() {
  std::string basic = basicFile();
  basic.replace(basic.find("         1         4\n"), 21, "         2         4\n");
  return basic + "       1.0       1       1.0\n";
}

// A steady fixed-format BCF file of the same model: layer 1 unconfined, layer 2 confined, columns 10
// wide and rows 20.
const char* const kBcfFile =
    "         1         0\n 1 0\n         0       1.0\n         0      10.0\n         0      20.0\n"
    "         0       5.0\n         0     -10.0\n         0     0.001\n         0      50.0\n";

}  // namespace

class SuperFileImport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    mfiNoFlowValues().clear();
    fnResetInactiveValues();
  }
  void TearDown() override {
    mfiNoFlowValues().clear();
    fnResetInactiveValues();
    ImportFixture::TearDown();
  }
  static bool gridIs(int rows, int columns, int layers) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    return ni == rows && nj == columns && nk == layers;
  }
  // Opens directly, with OK to its question, a basic package whose IUNIT field (from 1) names the
  // package file written beside it with the contents.
  void openBasicNaming(int field, const char* unit, const char* name, const std::string& contents) {
    write("model.bas", basicFileWithIunit(field, unit));
    write("model.bcf", kBcfFile);
    write(name, contents);
    ui.queueAnswer(IDOK);
    mfiImportBasicPackageFile("model.bas", folder.string() + "/");
  }
};

TEST_F(SuperFileImport, FirstCardsAndPackageCards) {
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  write("model.riv", "         1         0\n         1\n         1         2         3       5.0       1.0       4.0\n");
  write("not.mfs", "BAS1 1 model.bas\n");
  EXPECT_FALSE(mfiImportSuperFile(path("not.mfs")));
  EXPECT_EQ(messages(), "This file is not a MODFLOW super file.\n");
  EXPECT_FALSE(mfSimulation());

  ui.messages.clear();
  write("model.mfs", "LIST 6 model.lst\nbas1 1 model.bas\nBCF1 11 model.bcf\nriv1 14 .\\MODEL.RIV\nRIV1 14 model.riv\n"
                     "LAYER 1\n2.5 0\n");
  const DataSetItemServices installed = fnGetDataSetItemServices();
  std::vector<int> refreshed;
  fnAddActiveRefresh([&](bool, int moduleKind) {
    refreshed.push_back(moduleKind);
    return true;
  });
  const bool imported = mfiImportSuperFile(path("model.mfs"));
  fnSetDataSetItemServices(installed);
  ASSERT_TRUE(imported) << messages();
  EXPECT_TRUE(gridIs(3, 4, 2));
  EXPECT_EQ(refreshed, std::vector<int>{MK_GRID3D}) << "the 3D grid's active dataset follows the import";
  EXPECT_TRUE(mfSimulation()->mapLinkPending) << "saving offers Map -> MODFLOW";
  // The IUNIT line selects PCG2 (SLVR 1), which the super file does not name.
  EXPECT_EQ(messages(),
            "Warning: Multiple RIV1 packages encountered in super file. (Ignored)\nWarning: PCG2 package indicated in "
            "BASIC IUNIT array but no filename defined in super file. (Default PCG2 parameters used)\n");
  EXPECT_TRUE(mfPackages().pcg2);
  ASSERT_TRUE(mfPackages().river);
  EXPECT_FALSE(mfPackages().river->newRecord);
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 1);
  const mfbasicrec& basic = *mfPackages().basic;
  EXPECT_EQ(basic.iunit[mfIunitSlots().riv1], 14);
  EXPECT_EQ(basic.iunit[mfIunitSlots().bas1], 1);
  EXPECT_EQ(basic.title1, "heading one");
  EXPECT_EQ(basic.listFileName, "model.out");  // the first card only identifies the file
  EXPECT_EQ(ge3DGrid().edgesZ, (std::vector<double>{0.0, 2.5, 3.5}));
  EXPECT_DOUBLE_EQ(ge3DGrid().lengthZ, 3.5);
  EXPECT_EQ(ge3DGrid().edgesX, (std::vector<double>{0.0, 10.0, 20.0, 30.0, 40.0}));
  EXPECT_DOUBLE_EQ(ge3DGrid().lengthY, 60.0);
  ASSERT_TRUE(mfBcfRecord());
  EXPECT_FALSE(mfBcfRecord()->newRecord);
  EXPECT_EQ(mfBcfRecord()->layers[0].layerType, 1);
  EXPECT_EQ(mfBcfRecord()->layers[1].layerType, 0);
  EXPECT_FALSE(mfSimulation()->UsesLPF());
  // The layers went to the cells: ids run along the row, then down the rows, then the layers.
  std::vector<int32_t> ibound;
  std::vector<double> heads;
  mfGetCellIboundVector(ibound);
  mfGetCellRealValues(kArrayStartingHeads, heads);
  ASSERT_EQ(ibound.size(), 24u);
  ASSERT_EQ(heads.size(), 24u);
  EXPECT_EQ(ibound[0], 1);
  EXPECT_EQ(ibound[15], -1);
  EXPECT_EQ(ibound[17], 0);
  EXPECT_DOUBLE_EQ(heads[0], 100.0);
  EXPECT_DOUBLE_EQ(heads[17], 95.0);
  EXPECT_EQ(mfGetNumStressPeriods(), 1);
  EXPECT_EQ(mfSimulation()->steadyState, 1);

  ui.messages.clear();
  write("layers.mfs", "MODSUP\nLAYER 0 0\n");
  EXPECT_FALSE(mfiImportSuperFile(path("layers.mfs")));  // no basic package: nothing is kept
  EXPECT_FALSE(mfSimulation());
}

TEST_F(SuperFileImport, PackagesBeforeTheirPrerequisitesWarn) {
  write("model.bas", basicFile());
  write("model.mfs", "MODSUP\nWEL1 12 model.wel\nBAS1 1 model.bas\nRIV1 14 model.riv\nBCF1 11 model.bcf\n"
                     "LAYER 0 0\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs")));
  EXPECT_NE(messages().find("Warning: WEL1 package must follow BASIC and BCF package in the super file, (WEL1 not read)"),
            std::string::npos);
  EXPECT_NE(messages().find("Warning: RIV1 package must follow BASIC and BCF package in the super file, (RIV1 not read)"),
            std::string::npos);
  EXPECT_FALSE(mfPackages().river);
  EXPECT_EQ(ge3DGrid().edgesZ, (std::vector<double>{0.0, 1.0, 2.0}));

  ui.messages.clear();
  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  write("bcf.mfs", "MODSUP\nBCF3 11 model.bcf\nBAS1 1 model.bas\n");
  EXPECT_FALSE(mfiImportSuperFile(path("bcf.mfs")));
  EXPECT_EQ(messages(), "Warning: BCF3 package must follow BASIC package in the super file, (BCF3 not read)\n");
}

// The basic package is read once: a later basic card, in the super file or after its name file,
// is passed over without a word, so neither the grid nor what the other cards read is touched.
TEST_F(SuperFileImport, ALaterBasicCardIsPassedOver) {
  write("model.bas", basicFile());
  std::string other = basicFile();
  other.replace(0, 11, "other basic");
  write("other.bas", other);
  write("model.bcf", kBcfFile);
  write("model.riv", "         1         0\n         1\n         1         2         3       5.0       1.0       4.0\n");
  write("model.nam", "BAS1 1 other.bas\n");
  write("model.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nRIV1 14 model.riv\nBAS1 1 other.bas\n"
                     "NAME 2 model.nam\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  EXPECT_EQ(mfPackages().basic->title1, "heading one");
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 1);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().riv1], 14);
  EXPECT_EQ(messages().find("basic"), std::string::npos) << messages();
}

// The basic and BCF packages a NAME card's name file reads count for the cards after it.
TEST_F(SuperFileImport, CardsAfterANameFileFollowItsBasicAndBcfPackages) {
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  write("model.riv", "         1         0\n         1\n         1         2         3       5.0       1.0       4.0\n");
  write("model.nam", "BAS1 1 model.bas\nBCF1 11 model.bcf\n");
  write("model.mfs", "MODSUP\nNAME 2 model.nam\nRIV1 14 model.riv\nLAYER 0 0\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  EXPECT_EQ(messages().find("must follow"), std::string::npos) << messages();
  ASSERT_TRUE(mfPackages().river) << messages();
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 1);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().riv1], 14);
}

// After a NAME card the simulation is a MODFLOW-2000 one: an output-control card of the super file
// may name a file in the word form, and a numeric file is still read.
TEST_F(SuperFileImport, OutputControlAfterANameFileMayBeInWords) {
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  write("model.nam", "BAS1 1 model.bas\nBCF1 11 model.bcf\n");
  const struct {
    const char* oc;
    int headFormat, headUnit;
  } cases[] = {
      {"HEAD PRINT FORMAT 10\nHEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n", 10, 1},
      {"         7         0        30         0\n         0         1         0         0\n"
       "         1         0         1         0\n",
       7, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oc);
    ui.messages.clear();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    write("model.oc", c.oc);
    write("model.mfs", "MODSUP\nNAME 2 model.nam\nOC 22 model.oc\n");
    ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
    ASSERT_TRUE(mfPackages().output) << messages();
    EXPECT_EQ(mfPackages().output->headFormat, c.headFormat) << messages();
    EXPECT_EQ(mfPackages().output->headUnit, c.headUnit) << messages();
  }
}

// A package file whose later record lies outside the grid is dropped whole: the records read before
// it leave no boundary conditions behind.
TEST_F(SuperFileImport, APackageOutsideTheGridLeavesNoBoundaryConditions) {
  struct {
    const char* card;
    const char* text;
    int kind;
    const char* message;
  } cases[] = {
      {"WEL1 12 model.wel", "         2         0\n         2\n         1         1         1      -5.0\n"
                            "         1         4         1      -5.0\n",
       3, "The well package has data that does not correspond to the current simulation.\n"
          "Error reading the specified WEL1 package file .\n"},
      {"STR1 18 model.wel",
       "         2         1         0         0         0       1.0        50         0\n         2\n"
       "    1    1    1    1    1          10.0       5.0       1.0       4.0       4.5\n"
       "    1    4    1    1    2          10.0       5.0       1.0       4.0       4.5\n",
       4, "The stream package has data that does not correspond to the current simulation.\n"
          "Error reading the specified STR1 package file .\n"},
  };
  for (const auto& c : cases) {
    write("model.bas", basicFile());
    write("model.bcf", kBcfFile);
    write("model.wel", c.text);
    write("model.mfs", std::string("MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\n") + c.card + "\nLAYER 0 0\n");
    ui.messages.clear();
    ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
    EXPECT_EQ(messages().rfind(c.message, 0), 0u) << messages();
    EXPECT_EQ(mfModelData()->GetNumBcs(c.kind), 0) << c.card;
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(SuperFileImport, BasicPackageFieldsPeriodsAndNoFlowValues) {
  struct {
    int steps, iunitFields;
    int steady;
    bool oldFormat;
  } cases[] = {{1, 26, 1, false}, {10, 26, 0, false}, {1, 12, 1, true}};
  for (const auto& c : cases) {
    ui.messages.clear();
    write("model.bas", basicFile(c.steps, c.iunitFields));
    ASSERT_TRUE(mfiImportBasicPackage(path("model.bas"), mfPackages().basic, 1)) << messages();
    EXPECT_EQ(mfSimulation()->steadyState, c.steady);
    EXPECT_EQ(messages().find("Old format detected- IUNIT array in Basic package only has 12 fields (should not "
                              "affect file import).") != std::string::npos,
              c.oldFormat);
    EXPECT_EQ(mfPackages().basic->iunit[1], 11);
    EXPECT_EQ(mfPackages().basic->iunit[13], c.iunitFields > 12 ? 1 : 0);
  }
  write("model.bas", basicFile(1, 26, "-999.00005"));
  ASSERT_TRUE(mfiImportBasicPackage(path("model.bas"), mfPackages().basic, 1));
  EXPECT_EQ(mfiNoFlowValues(), std::vector<double>{-999.0});
  // An IBOUND layer on the BCF unit of the IUNIT line.
  ui.messages.clear();
  write("model.bas", basicFile(1, 26, "-999.0", "11"));
  EXPECT_FALSE(mfiImportBasicPackage(path("model.bas"), mfPackages().basic, 1));
  EXPECT_EQ(messages(), "Error: LOCAT value inconsistent with IUNIT array.\n");
}

// FREE on the options line: the record keeps the IUNIT entries it had, and a trailing "ss" (any case)
// marks its period steady while the simulation stays transient.
TEST_F(SuperFileImport, AFreeBasicFileKeepsTheIunitEntriesAndReadsSteadyPeriods) {
  write("model.bas", basicFile());
  ASSERT_TRUE(mfiImportBasicPackage(path("model.bas"), mfPackages().basic, 1)) << messages();
  mfPackages().basic->iunit[13] = 19;
  write("free.bas",
        "h1\nh2\n2 3 4 3 4\nFREE\n0 0\nCONSTANT 1\nCONSTANT 1\n-999\nCONSTANT 10.0\nCONSTANT 10.0\n"
        "1.0 1 1.0 ss\n2.0 5 1.2\n3.0 1 1.0 SS\n");
  ASSERT_TRUE(mfiImportBasicPackage(path("free.bas"), mfPackages().basic, 3)) << messages();
  EXPECT_EQ(mfPackages().basic->iunit[13], 19);
  EXPECT_EQ(mfPackages().basic->iunit[0], 3);
  ASSERT_EQ(mfGetNumStressPeriods(), 3);
  const bool steady[] = {true, false, true};
  for (int p = 0; p < 3; ++p) EXPECT_EQ(mfModelData()->Period(p)->steadyState, steady[p]) << p;
  EXPECT_EQ(mfModelData()->Period(1)->numTimeSteps, 5);
  EXPECT_DOUBLE_EQ(mfModelData()->Period(1)->multiplier, 1.2);
  EXPECT_EQ(mfSimulation()->steadyState, 0);
}

// A transport simulation that no longer matches the flow periods goes when the user agrees; No
// keeps it and ends the import.
TEST_F(SuperFileImport, AnotherPeriodCountAsksBeforeTheTransportSimulationGoes) {
  static bool transport;
  fdiSetGridModelHooks(GridModel::Transport, {[] { return transport; }, [] { transport = false; }});
  write("one.bas", basicFile());
  write("two.bas", basicFileOfTwoPeriods());
  const struct {
    int answer;
    bool imported, transportKept;
    int periods;
  } cases[] = {{IDYES, true, false, 2}, {IDNO, false, true, 1}};
  for (const auto& c : cases) {
    transport = false;
    ASSERT_TRUE(mfiImportBasicPackage(path("one.bas"), mfPackages().basic, 1));
    transport = true;
    ui.messages.clear();
    ui.queueAnswer(c.answer);
    EXPECT_EQ(mfiImportBasicPackage(path("two.bas"), mfPackages().basic, 1), c.imported) << messages();
    EXPECT_EQ(transport, c.transportKept);
    EXPECT_EQ(messages(),
              "The number of stress periods does not match those of the current MT3D data.  Delete existing MT3D "
              "data?\n");
    EXPECT_EQ(mfGetNumStressPeriods(), c.periods);
  }
  // One flow period never asks.
  transport = true;
  ui.messages.clear();
  ASSERT_TRUE(mfiImportBasicPackage(path("one.bas"), mfPackages().basic, 1));
  EXPECT_TRUE(transport);
  EXPECT_EQ(messages(), "");
  fdiSetGridModelHooks(GridModel::Transport, {});
}

// A super file opened again makes a new flow simulation, steady until its periods are read, beside
// the transport simulation that still holds the periods: the same period count asks nothing.
TEST_F(SuperFileImport, TheSamePeriodCountAsTheTransportSimulationKeepsItUnasked) {
  static bool transport;
  fdiSetGridModelHooks(GridModel::Transport, {[] { return transport; }, [] { transport = false; }});
  write("two.bas", basicFileOfTwoPeriods());
  transport = false;
  ASSERT_TRUE(mfiImportBasicPackage(path("two.bas"), mfPackages().basic, 1)) << messages();
  transport = true;
  mfSimulation()->steadyState = 1;
  ui.messages.clear();
  EXPECT_TRUE(mfiImportBasicPackage(path("two.bas"), mfPackages().basic, 1)) << messages();
  EXPECT_TRUE(transport);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(mfGetNumStressPeriods(), 2);
  fdiSetGridModelHooks(GridModel::Transport, {});
}

TEST_F(SuperFileImport, AnotherGridSizeAndNoChangesNothing) {
  build3D(5, 5, 1);
  write("model.bas", basicFile());
  write("model.mfs", "MODSUP\nBAS1 1 model.bas\n");
  EXPECT_FALSE(mfiCheckSuperFileGrid(path("model.mfs")));
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(mfiImportSuperFile(path("model.mfs")));
  EXPECT_TRUE(gridIs(5, 5, 1));
  EXPECT_NE(messages().find("Error reading the specified basic package file."), std::string::npos);
  ui.queueAnswer(IDYES);
  EXPECT_TRUE(mfiImportSuperFile(path("model.mfs")));
  EXPECT_TRUE(gridIs(3, 4, 2));
  EXPECT_TRUE(mfiCheckSuperFileGrid(path("model.mfs")));
}

TEST_F(SuperFileImport, ABasicFileOpenedDirectlyImportsByPrefix) {
  write("model.bas", basicFile());
  ui.queueAnswer(IDCANCEL);
  mfiImportBasicPackageFile("model.bas", folder.string() + "/");
  EXPECT_FALSE(mfSimulation());
  ui.messages.clear();
  ui.queueAnswer(IDOK);
  const DataSetItemServices installed = fnGetDataSetItemServices();
  std::vector<int> refreshed;
  fnAddActiveRefresh([&](bool, int moduleKind) {
    refreshed.push_back(moduleKind);
    return true;
  });
  mfiImportBasicPackageFile("model.bas", folder.string() + "/");
  fnSetDataSetItemServices(installed);
  ASSERT_TRUE(mfSimulation());
  EXPECT_EQ(refreshed, std::vector<int>{MK_GRID3D});
  EXPECT_TRUE(gridIs(3, 4, 2));
  EXPECT_EQ(mfPackages().basic->listFileName, "model.out");
  EXPECT_TRUE(mfPackages().pcg2);  // SLVR 1 in the IUNIT line
  EXPECT_TRUE(mfBcfRecord());
  // The MODPATH records come with the simulation, set to its one stress period.
  EXPECT_TRUE(mpModpathDataExists());
  ASSERT_NE(mpGetGeneralOptions(), nullptr);
  EXPECT_EQ(mpGetGeneralOptions()->endPeriod, 1);
  EXPECT_NE(mpGetFileData(), nullptr);
  // A basic file that does not read takes the simulation, and the MODPATH data with it.
  write("broken.bas", "heading one\nheading two\nnot a count\n");
  ui.queueAnswer(IDOK);
  mfiImportBasicPackageFile("broken.bas", folder.string() + "/");
  EXPECT_FALSE(mfSimulation());
  EXPECT_FALSE(mpModpathDataExists());
  mpDeleteSimulation();
}

// A basic package opened directly over a simulation the user keeps: No to the question about the grid
// of another size, or to the one about the transport simulation's periods, leaves the simulation, its
// packages and its MODPATH data as they were; the import still reports that it read nothing.
TEST_F(SuperFileImport, ABasicFileOpenedDirectlyLeavesAKeptSimulationAlone) {
  static bool transport;
  fdiSetGridModelHooks(GridModel::Transport, {[] { return transport; }, [] { transport = false; }});
  write("one.bas", basicFile());
  write("two.bas", basicFileOfTwoPeriods());
  write("one.bcf", kBcfFile);
  write("two.bcf", kBcfFile);
  const struct {
    const char* question;
    const char* file;
    bool transport;
    int rows, columns, layers;  // of the grid the simulation is on
  } cases[] = {
      {"The number of rows, columns, and layers in the basic package file does not match those of the current "
       "grid.  Delete existing grid?",
       "one.bas", false, 5, 5, 1},
      {"The number of stress periods does not match those of the current MT3D data.  Delete existing MT3D data?",
       "two.bas", true, 3, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    mfDeleteSimulation(true);
    mpDeleteSimulation();
    daDelete3DGridData(0);
    transport = false;
    if (c.transport) {
      ui.queueAnswer(IDOK);
      ASSERT_TRUE(mfiImportBasicPackageFile("one.bas", folder.string() + "/")) << messages();
    } else {
      newSimulation(c.rows, c.columns, c.layers);
      mpNewSimulation();
    }
    ASSERT_TRUE(gridIs(c.rows, c.columns, c.layers));
    ASSERT_TRUE(mfSimulation());
    ASSERT_TRUE(mpModpathDataExists());
    mfDeleteWell();
    ASSERT_TRUE(mfInitializeWell());
    const EMfSimulation* kept = mfSimulation().get();
    transport = c.transport;
    ui.messages.clear();
    ui.queueAnswer(IDOK);
    ui.queueAnswer(IDNO);
    EXPECT_FALSE(mfiImportBasicPackageFile(c.file, folder.string() + "/"));
    EXPECT_TRUE(asked(c.question)) << messages();
    EXPECT_NE(messages().find("Error reading the specified basic package file."), std::string::npos);
    EXPECT_EQ(mfSimulation().get(), kept);
    EXPECT_TRUE(mfPackages().well);
    EXPECT_TRUE(mpModpathDataExists());
    EXPECT_TRUE(gridIs(c.rows, c.columns, c.layers));
    EXPECT_EQ(transport, c.transport);
  }
  // Without a simulation before it, a declined import leaves none behind.
  mfDeleteSimulation(true);
  mpDeleteSimulation();
  daDelete3DGridData(0);
  transport = false;
  build3D(5, 5, 1);
  ui.queueAnswer(IDOK);
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(mfiImportBasicPackageFile("one.bas", folder.string() + "/"));
  EXPECT_FALSE(mfSimulation());
  EXPECT_TRUE(gridIs(5, 5, 1));
  fdiSetGridModelHooks(GridModel::Transport, {});
}

// Cards that come before the packages they need: an output control before the BCF card waits for
// it and is read then; a well card is not read, and its IUNIT entry gives a default well package.
TEST_F(SuperFileImport, CardsBeforeTheBcfCard) {
  write("model.bas", basicFileWithIunit(2, " 12"));  // the well package
  write("model.bcf", kBcfFile);
  write("model.oc", "         0         0        30         0\n         0         1         1         0\n"
                    "         0         0         1         0\n");
  write("model.wel", "         1         0\n         1\n         1         1         1      -5.0\n");
  write("model.mfs", "MODSUP\nBAS1 1 model.bas\nOC 22 model.oc\nWEL1 12 model.wel\nBCF1 11 model.bcf\n"
                     "HEAD 31 model.hed\nLAYER 0 0\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  ASSERT_TRUE(mfPackages().output) << messages();
  EXPECT_FALSE(mfPackages().output->newRecord);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().out1], 22);
  EXPECT_EQ(mfPackages().output->headFileName, "model.hed");
  EXPECT_EQ(mfPackages().output->headUnit, 31);
  EXPECT_EQ(messages(),
            "Warning: WEL1 package must follow BASIC and BCF package in the super file, (WEL1 not read)\n"
            "Warning: Well package indicated in BASIC IUNIT array but no well filename defined in super file. "
            "Default well parameters used.\n"
            "Warning: PCG2 package indicated in BASIC IUNIT array but no filename defined in super file. (Default "
            "PCG2 parameters used)\n");
  ASSERT_TRUE(mfPackages().well);
  EXPECT_EQ(mfModelData()->GetNumBcs(3), 0);
}

// The SLVR entry of a basic package opened directly picks the solver file by its extension.
TEST_F(SuperFileImport, ABasicFileOpenedDirectlyReadsTheSolverItNames) {
  openBasicNaming(13, "  2", "model.sso", "        30\n       1.2     0.005         3\n");  // the solver selector
  ASSERT_TRUE(mfSimulation());
  ASSERT_TRUE(mfPackages().ssor) << messages();
  EXPECT_FALSE(mfPackages().ssor->newRecord);
  EXPECT_EQ(mfPackages().ssor->mxiter, 30);
  EXPECT_FALSE(mfPackages().pcg2);
  EXPECT_EQ(messages().find("solver"), std::string::npos) << messages();
}

// A basic package opened directly finds the package files of its prefix when their names differ from
// it in case only, as files written on DOS or Windows often do.
TEST_F(SuperFileImport, ABasicFileOpenedDirectlyFindsItsPackagesWhateverTheirCase) {
  write("SITE.BAS", basicFileWithIunit(13, "  2"));  // SOR as the solver
  write("SITE.BCF", kBcfFile);
  write("Site.Sso", "        30\n       1.2     0.005         3\n");
  write("site.LYR", "LAYER\ntoptype\nlay 1\nCONSTANT 30.0\nlay 2\nCONSTANT 25.0\nbottype\nlay 1\nCONSTANT 12.0\n"
                    "kh_type\nlay 1\nCONSTANT 4.0\n");
  ui.queueAnswer(IDOK);
  mfiImportBasicPackageFile("SITE.BAS", folder.string() + "/");
  ASSERT_TRUE(mfSimulation());
  EXPECT_EQ(messages().find("Error reading"), std::string::npos) << messages();
  ASSERT_TRUE(mfBcfRecord());
  EXPECT_FALSE(mfBcfRecord()->newRecord);
  ASSERT_TRUE(mfPackages().ssor);
  EXPECT_EQ(mfPackages().ssor->mxiter, 30);
  mfrealarray3d tops = mfNewRealArray3D(-1.0);
  mfReadArrayValues(kArrayTop, 0, tops);
  EXPECT_DOUBLE_EQ(tops[0][0][0], 30.0);  // from the true-layer file
}

// A drain file that does not read, named by a basic package opened directly, is reported in that
// importer's own words; its IUNIT entry then gives a default drain package.
TEST_F(SuperFileImport, ABasicFileOpenedDirectlyReportsAFailedDrainFile) {
  openBasicNaming(3, " 13", "model.drn", "not a drain file\n");  // the drain package
  ASSERT_TRUE(mfSimulation());
  EXPECT_NE(messages().find("Error reading the specified DRN1 package fi le ."), std::string::npos) << messages();
  EXPECT_NE(messages().find("(Default drain parameters used)"), std::string::npos);
}

// The dry-cell head of a BCF file on its own unit joins the datasets' inactive values once; a first
// line without it gives 0.
TEST_F(SuperFileImport, DryHeadJoinsTheInactiveValues) {
  write("model.bas", basicFile());
  write("model.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\n");
  struct {
    const char* firstLine;
    std::vector<double> inactive;
  } cases[] = {{"         1         0    -888.0", {-888.0}},
               {"         1         0-888.00005", {-888.0}},
               {"         1         0", {-888.0, 0.0}}};
  for (const auto& c : cases) {
    write("model.bcf", c.firstLine + std::string(kBcfFile).substr(20));
    ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
    EXPECT_EQ(fnInactiveValues().values, c.inactive) << c.firstLine;
    EXPECT_TRUE(fnInactiveValues().use);
    mfDeleteSimulation(true);
  }
}

TEST_F(SuperFileImport, MaterialAndOptionCards) {
  const std::string units = gnFormatUnitsCard();
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  write("model.mfs",
        "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nLAYER 0 0\nDMAT 3\nMPSC 3 1 0.002\nMTE 3 1 55.0\n"
        "MWDF 4 0 -1.5\nMT3D 18 model.ftl\nREFTIME s 1 2001 3 4 5 6 7\nUNITS \"m\"\t\"s\"\nUSESHEAD 1\n"
        "USESARRAYS 0\nNODRY x\nNOCONVSTP 1\nHDRYBOT\n");
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  EXPECT_NE(messages().find("Error reading NODRY from modflow super file\n"), std::string::npos);
  EXPECT_NE(messages().find("Error reading HDRYBOT from modflow super file\n"), std::string::npos);
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_EQ(cell->material, 3);
  const materialrec* three = mlFindMaterialById(3);
  ASSERT_TRUE(three && three->modflow);
  EXPECT_DOUBLE_EQ(three->modflow->specificStorage, 0.002);
  EXPECT_EQ(three->modflow->flags[3], 1);
  EXPECT_DOUBLE_EQ(three->modflow->topElevation, 55.0);
  EXPECT_EQ(three->modflow->flags[8], 1);
  ASSERT_TRUE(mlFindMaterialById(4) && mlFindMaterialById(4)->modflow);
  EXPECT_DOUBLE_EQ(mlFindMaterialById(4)->modflow->wetDryFlag, -1.5);
  EXPECT_EQ(mfSimulation()->transportLinkUnit, -18);
  EXPECT_EQ(mfSimulation()->transportLinkFile, "model.ftl");
  EXPECT_EQ(mfReferenceTime().year, 2001);
  EXPECT_DOUBLE_EQ(mfReferenceTime().seconds, 7.0);
  EXPECT_EQ(gnFormatUnitsCard().rfind("UNITS \"m\"\t\"s\"\t", 0), 0u);
  EXPECT_TRUE(mfBcfRecord()->startingHeadsForLeakance);
  EXPECT_EQ(mfBcfRecord()->dataArraysOrMaterials, 1);
  EXPECT_FALSE(mfConvergence().preventCellDrying);
  EXPECT_DOUBLE_EQ(mfConvergence().minimumSaturatedThickness, 10.0);
  EXPECT_TRUE(mfConvergence().noStopOnNonConvergence);
  EXPECT_FALSE(mfConvergence().dryCellsToBottom);

  // One id a line for the cells in order; an early end keeps the rest.
  ui.messages.clear();
  write("mat.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nNODRY 2.5\nHDRYBOT 1\nMAT\n 7\n 8\n");
  ASSERT_TRUE(mfiImportSuperFile(path("mat.mfs"))) << messages();
  EXPECT_NE(messages().find("Premature end of file- all material ids not defined."), std::string::npos);
  EXPECT_EQ(ge3DGrid().cells[0]->material, 7);
  EXPECT_EQ(ge3DGrid().cells[1]->material, 8);
  EXPECT_EQ(ge3DGrid().cells[2]->material, 3);
  EXPECT_TRUE(mlFindMaterialById(7) && mlFindMaterialById(8));
  EXPECT_TRUE(mfConvergence().preventCellDrying);
  EXPECT_DOUBLE_EQ(mfConvergence().minimumSaturatedThickness, 2.5);
  EXPECT_TRUE(mfConvergence().dryCellsToBottom);
  mfConvergence() = {};
  gnReadUnitsCard(units.substr(5));
}

// The true-layer file of a LAY card: all its arrays and LPF on Yes, only its elevations on No; the
// tops below the first layer then come from the bottoms above.
TEST_F(SuperFileImport, TrueLayerCard) {
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  write("model.lyr", "LAYER\ntoptype\nlay 1\nCONSTANT 30.0\nlay 2\nCONSTANT 25.0\nbottype\nlay 1\nCONSTANT 12.0\n"
                     "kh_type\nlay 1\nCONSTANT 4.0\n");
  write("model.mfs", "MODSUP\nLAY model.lyr\nBAS1 1 model.bas\nBCF1 11 model.bcf\nLAYER 0 0\nLAY 1 model.lyr\n");
  const auto cellValue = [](int kind, int layer) {
    mfrealarray3d values = mfNewRealArray3D(-1.0);
    mfReadArrayValues(kind, 0, values);
    return values[static_cast<std::size_t>(layer - 1)][0][0];
  };
  for (const bool convert : {true, false}) {
    ui.messages.clear();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    ui.queueAnswer(IDOK);  // the warning before the question
    ui.queueAnswer(convert ? IDYES : IDNO);
    ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
    EXPECT_NE(messages().find("LAY card encountered before BAS1 card."), std::string::npos);
    EXPECT_EQ(mfSimulation()->UsesLPF(), convert);
    EXPECT_DOUBLE_EQ(cellValue(kArrayTop, 1), 30.0);
    EXPECT_DOUBLE_EQ(cellValue(kArrayTop, 2), 12.0);  // the file's 25.0 gives way to the bottom above
    EXPECT_EQ(cellValue(kArrayHorizontalK, 1) == 4.0, convert);
  }
}

TEST_F(SuperFileImport, MutatedAndTruncatedFilesNeverCrash) {
  const std::string basic = basicFile();
  const std::string super = "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nLAYER 1\n1 2\nIJK -y +x -z\nORIG 1 2 3\n"
                            "DMAT 2\nMPSC 2 1 0.1\nNODRY 1.5\nHDRYBOT 1\nREFTIME s 1 2000 1 2 3 4 5\nMT3D 9 m.ftl\n"
                            "LAY 1 model.lyr\nMAT\n1\n2\n";
  write("model.lyr", "LAYER\nbottype\nlay 1\nCONSTANT 5\n");
  std::mt19937 random(129);
  const std::string noise = "0123456789-+.*() \nEFIXabc";
  for (int round = 0; round < 120; ++round) {
    std::string b = basic, s = super;
    if (round % 2 == 0) {
      b.resize(random() % basic.size());
      s.resize(random() % super.size());
    } else {
      for (int m = 0; m < 4; ++m) {
        b[random() % b.size()] = noise[random() % noise.size()];
        s[random() % s.size()] = noise[random() % noise.size()];
      }
    }
    write("model.bas", b);
    write("model.mfs", s);
    for (int a = 0; a < 6; ++a) ui.queueAnswer(IDYES);
    mfiImportSuperFile(path("model.mfs"));
    ui.queueAnswer(IDYES);
    mfiImportBasicPackage(path("model.bas"), mfPackages().basic, 1);
  }
  mfConvergence() = {};
  SUCCEED();
}

// The IJK card after the basic package: the orientation the model was read under keeps every value in
// its layer; a card that names no three distinct axes leaves the grid's orientation alone.
TEST_F(SuperFileImport, AnIjkCardAfterTheBasicPackage) {
  write("model.bas", basicFile());
  write("model.bcf", kBcfFile);
  const struct {
    const char* card;
    int codes[3];
  } cases[] = {
      {"IJK -y +x -z", {-2, 1, -3}},  // the grid's own orientation
      {"IJK -Y +X -Z", {-2, 1, -3}},  // letters in either case
      {"IJK +x +y +z", {1, 2, 3}},
      {"IJK -y +y -z", {-2, 1, -3}},  // y twice
      {"IJK x y z", {-2, 1, -3}},     // no sign character: each reads as minus z
      {"IJK -y +x", {-2, 1, -3}},     // a token short
  };
  for (const auto& c : cases) {
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    ge3DGrid().iAxis = -2, ge3DGrid().jAxis = 1, ge3DGrid().kAxis = -3;
    write("model.mfs", std::string("MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nLAYER 0 1\n") + c.card + "\n");
    ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << c.card << messages();
    EXPECT_EQ(ge3DGrid().iAxis, c.codes[0]) << c.card;
    EXPECT_EQ(ge3DGrid().jAxis, c.codes[1]) << c.card;
    EXPECT_EQ(ge3DGrid().kAxis, c.codes[2]) << c.card;
    if (c.codes[0] != -2 || c.codes[1] != 1 || c.codes[2] != -3) continue;
    // Layer 2 of the basic package holds the inactive cells and the varying heads.
    std::vector<int32_t> ibound;
    std::vector<double> heads;
    mfGetCellIboundVector(ibound);
    mfGetCellRealValues(kArrayStartingHeads, heads);
    ASSERT_EQ(ibound.size(), 24u) << c.card;
    ASSERT_EQ(heads.size(), 24u) << c.card;
    EXPECT_EQ(ibound[15], -1) << c.card;
    EXPECT_EQ(ibound[17], 0) << c.card;
    EXPECT_DOUBLE_EQ(heads[0], 100.0) << c.card;
    EXPECT_DOUBLE_EQ(heads[17], 95.0) << c.card;
  }
}
