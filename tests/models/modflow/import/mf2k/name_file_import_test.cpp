// The name file's steps, the entry's routing by extension and first token, and what a present
// simulation or grid does to an import.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "platform/UserInterface.h"
#include "support/ProgressPercents.h"
#include "Mf2kImportFixture.h"

using NameFileImport = Mf2kImportFixture;

TEST_F(NameFileImport, TheSmallSetImportsWhole) {
  EXPECT_EQ(importSet(), "");
  ASSERT_NE(mfSimulation(), nullptr);
  EXPECT_TRUE(mfSimulation()->mapLinkPending) << "saving offers Map -> MODFLOW";
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  EXPECT_EQ(ni * 100 + nj * 10 + nk, 333);
  EXPECT_TRUE(mfSimulation()->listOutputFile) << "a lower-case LIST line counts";
  EXPECT_TRUE(mfSimulation()->usesLpf);
  ASSERT_NE(mfPackages().pcg2, nullptr);
  EXPECT_EQ(mfPackages().pcg2->mxiter, 20);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 1) << "ITMUNI 4 is days";
  // Imported again into the same simulation, without the LIST line and with a comment marked in
  // its second column.
  const EMfSimulation* before = mfSimulation().get();
  files["m.mfn"] = " #LIST 6 m.lst\nDIS 11 m.dis\nBAS6 14 m.ba6\nLPF 15 m.lpf\nPCG 16 m.pcg\nOC 17 m.oc\n";
  files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n"
                   "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\n";
  EXPECT_EQ(importSet(), "");
  EXPECT_EQ(mfSimulation().get(), before) << "a name file imports into the present simulation";
  EXPECT_FALSE(mfSimulation()->listOutputFile);
}

// The solver files are read in the columns of the older formats unless the BAS6 file says FREE, as
// MODFLOW-2000 reads them: fixed fields may run into each other.
TEST_F(NameFileImport, SolverFilesTakeTheBasicFilesFormat) {
  const std::string fixedBasic = "#Model A\n\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n-999.0\nCONSTANT 5.0\n"
                                 "CONSTANT 5.0\nCONSTANT 5.0\n";
  const struct {
    bool free;
    const char* type;
    std::string text;
    double hclose;
  } cases[] = {
      {true, "PCG", "20 30 1\n0.002 0.001 1.0 2 1 0 1.0\n", 0.002},
      {false, "PCG", "        20        30         1\n0.00200000.00100000       1.0         2         1         0"
                     "       1.0\n", 0.002},
      {true, "SOR", "50\n1.5 0.003 3\n", 0.003},
      {false, "SOR", "        50\n      1.50.00300000         3\n", 0.003},
  };
  for (const auto& c : cases) {
    reset();
    if (!c.free) files["m.ba6"] = fixedBasic;
    const std::string solver = std::string(c.type) == "PCG" ? "m.pcg" : "m.sor";
    files["m.mfn"] = "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\n" +
                     std::string(c.type) + " 16 " + solver + "\nOC 17 m.oc\n";
    files[solver] = c.text;
    EXPECT_EQ(importSet(), "") << c.type << (c.free ? " free" : " fixed");
    if (std::string(c.type) == "PCG") {
      ASSERT_NE(mfPackages().pcg2, nullptr);
      EXPECT_EQ(mfPackages().pcg2->iter1, 30);
      EXPECT_DOUBLE_EQ(mfPackages().pcg2->hclose, c.hclose);
      EXPECT_DOUBLE_EQ(mfPackages().pcg2->rclose, 0.001);
    } else {
      ASSERT_NE(mfPackages().ssor, nullptr);
      EXPECT_DOUBLE_EQ(mfPackages().ssor->accl, 1.5);
      EXPECT_DOUBLE_EQ(mfPackages().ssor->hclose, c.hclose);
      EXPECT_EQ(mfPackages().ssor->iprsor, 3);
    }
  }
}

TEST_F(NameFileImport, EachMissingOrBrokenStepGivesItsMessage) {
  const struct {
    const char* file;
    std::string text;
    const char* message;
  } cases[] = {
      {"m.mfn", "DIS 11 m.dis\nBAS6 14 m.ba6\nPCG 16 m.pcg\nOC 17 m.oc\n", "Error reading flow package file."},
      {"m.mfn", "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\nOC 17 m.oc\n",
       "Error reading solver package file."},
      {"m.mfn", "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\nPCG 16 m.pcg\n",
       "Error reading output control file."},
      {"m.mfn", "DIS 11 m.dis\nLPF 15 m.lpf\nPCG 16 m.pcg\nOC 17 m.oc\n", "Could not find/open the Basic6 file."},
      {"m.mfn", "DIS 11 missing.dis\n", "Could not find/open the Discretization file."},
      {"m.dis", "3 3 3 1 4 2\n0 0 1\n", "KVX doesn't support quasi-3D confined beds."},
      {"m.dis", "3 3 3 1 4 2\n0 0 1\n", "Error reading discrete file."},
      {"m.mlt", "1\nM2 FUNCTION\nM3 * M3\n", "Error reading mult. file."},
      {"m.zon", "2\nZ1\nCONSTANT 1\n", "Error reading zone file."},
      {"m.ba6", "#h\n#h\nXSECTION\nCONSTANT 1\n", "Error reading Ba6 file."},
      {"m.lpf", "0 -888.0 1\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\nP HK 1.0 1\n1 NONE NOSUCH 4\n",
       "Error reading flow package file."},
      {"m.mfn", "DIS 11 m.dis\nBAS6 14 m.ba6\nRCH 18 m.rch\n", "Error reading flow package file."},
  };
  // A transport simulation (on the grid the set's counts match) stands on the flow model: a failed
  // import takes it along.
  bool transport = false;
  fdiSetGridModelHooks(GridModel::Transport, {[&] { return transport; }, [&] { transport = false; }});
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(fdiBuildUnit3DGrid(3, 3, 3));
    transport = true;
    files[c.file] = c.text;
    EXPECT_NE(importSet().find(c.message), std::string::npos) << c.file << ": " << c.text << "\n" << messages();
    EXPECT_EQ(mfSimulation(), nullptr) << "a failed name file takes the simulation with it";
    EXPECT_EQ(mfModelData(), nullptr) << c.file << ": the stress periods and conditions read so far go too";
    EXPECT_FALSE(transport) << c.file;
  }
  fdiSetGridModelHooks(GridModel::Transport, {});
}

// A name file that opens but holds a line without its unit names that line, once; it is not told
// that it could not be opened.
TEST_F(NameFileImport, ALineWithoutItsUnitIsTheOneMessage) {
  files["m.mfn"] = "DIS 11 m.dis\nBAS6 m.ba6\n";
  const std::string shown = importSet();
  EXPECT_NE(shown.find("Error reading the name file " + path("m.mfn") + " on line 2."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Could not open name file."), std::string::npos) << shown;
  EXPECT_EQ(ui.messages.size(), 1u) << shown;
  EXPECT_EQ(mfSimulation(), nullptr);
}

TEST_F(NameFileImport, AnObservationProcessFileNeedsItsOutputNameAndScaleLine) {
  files["m.mfn"] += "OBS 30 m.obs\n";
  files["m.obs"] = "# written for the heads\nm 3\n";
  EXPECT_EQ(importSet(), "");
  EXPECT_NE(mfSimulation(), nullptr);
  reset();
  files["m.mfn"] += "OBS 30 m.obs\n";
  files["m.obs"] = "m\n";
  EXPECT_NE(importSet().find("Error reading observation file."), std::string::npos) << messages();
  EXPECT_EQ(mfSimulation(), nullptr);
}

// An "MNW" entry switches the multi-node well package on without its file being read; without one
// the package stays off.
TEST_F(NameFileImport, AnMnwEntrySwitchesTheMultiNodeWellsOn) {
  for (const bool entry : {true, false}) {
    reset();
    if (entry) files["m.mfn"] += "MNW 31 m.mnw\n";
    EXPECT_EQ(importSet(), "") << entry;
    ASSERT_NE(mfPackages().basic, nullptr);
    EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().mnw1], entry ? 1 : 0);
  }
}

// The SEN file's ISENS is one flag where the simulation keeps two: a parameter the simulation listed
// before the import (as a saved project's parameter file gives them) keeps its analyze and solve
// flags, while one that the package files of the import made takes ISENS for both.
TEST_F(NameFileImport, SensitivityLinesSetTheFlagsOnlyOfParametersTheImportMade) {
  files["m.mfn"] += "SEN 18 m.snn\n";
  files["m.snn"] = "1 0 0 1\n0 0 0 0\nHK_4 1 0 3.0 1.0 100.0 1.0\n";
  ASSERT_EQ(importSet(), "");
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_TRUE(mfSimulation()->parameters.front().analyze && mfSimulation()->parameters.front().solve)
      << "made by the LPF file: ISENS 1";

  const struct {
    bool analyze, solve;
    int isens;
  } listed[] = {{true, false, 0}, {false, true, 1}, {false, false, 1}, {true, true, 0}};
  for (const auto& c : listed) {
    EMf2kParam& hk = mfSimulation()->parameters.front();
    hk.analyze = c.analyze;
    hk.solve = c.solve;
    files["m.snn"] = "1 0 0 1\n0 0 0 0\nHK_4 " + std::to_string(c.isens) + " 1 6.0 1.0 100.0 1.0\n";
    ASSERT_EQ(importSet(), "") << c.analyze << c.solve;
    ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
    const EMf2kParam& back = mfSimulation()->parameters.front();
    EXPECT_EQ(back.analyze, c.analyze) << c.analyze << c.solve;
    EXPECT_EQ(back.solve, c.solve) << c.analyze << c.solve;
    EXPECT_TRUE(back.logTransform) << "the line's other items are still taken";
    EXPECT_EQ(back.startValue, 6.0);
  }
}

TEST_F(NameFileImport, AnLpfEntryThatFailsIsNotFollowedByBcf6) {
  files["m.mfn"] = "DIS 11 m.dis\nBAS6 14 m.ba6\nLPF 15 m.lpf\nBCF6 18 m.bcf\nPCG 16 m.pcg\nOC 17 m.oc\n";
  files["m.lpf"] = "0 -888.0 0\n";
  EXPECT_NE(importSet().find("Error reading flow package file."), std::string::npos);
  reset();
  files["m.mfn"] = "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\nBCF6 18 m.bcf\n"
                   "PCG 16 m.pcg\nOC 17 m.oc\n";
  EXPECT_EQ(importSet(), "") << "with LPF present the BCF6 entry is not read";
}

// A numeric output-control file of a MODFLOW-2000 name file is the record's file, and a broken one
// is named in its message, whatever the simulation's own output-control file was called.
TEST_F(NameFileImport, ANumericOutputControlFileIsNamedAsItIsCalled) {
  const std::string first = "         0         0        30         0\n";
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {first + "         0         1         0         0\n         0         0         1         0\n", ""},
      {first + "         0         x\n", "Error reading run.oc at line 2. Failed reading ihddfl."},
  };
  for (const auto& c : cases) {
    reset();
    files["m.mfn"] = "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\nPCG 16 m.pcg\n"
                     "OC 17 run.oc\n";
    files["run.oc"] = c.text;
    const std::string shown = importSet();
    if (*c.message == '\0') {
      EXPECT_EQ(shown, "");
      ASSERT_NE(mfPackages().output, nullptr);
      EXPECT_EQ(mfPackages().output->fileName, "run.oc");
      EXPECT_EQ(mfPackages().output->headUnit, 30);
    } else {
      EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    }
  }
}

TEST_F(NameFileImport, AnOlderNameFileGoesToTheOlderImporter) {
  for (const auto& [name, text] : mf96SmallSet()) write(name, text);
  mfImportModflowFile(path("model.nam"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  ASSERT_NE(mfPackages().basic, nullptr);
  EXPECT_EQ(mfPackages().basic->numLayers, 2) << "read as a MODFLOW-88/96 basic file";
  EXPECT_EQ(mfModelData()->GetNumBcs(3), 1) << "with its well";
  EXPECT_EQ(messages().find("Error reading"), std::string::npos) << messages();
}

// The LIST, GLOBAL and LMT6 lines of an older name file set the simulation's switches as those of
// a MODFLOW-2000 one do, so that the name file written later lists the same files.
TEST_F(NameFileImport, AnOlderNameFileSetsTheListingAndLinkSwitches) {
  const struct {
    const char* lines;
    bool list;
    int global, link;
  } cases[] = {
      {"", false, 0, 0},
      {"list 6 model.lst\nGLOBAL 5 model.glo\nLMT6 7 model.lmt\n", true, 1, 1},
  };
  for (const auto& c : cases) {
    reset();
    for (const auto& [name, text] : mf96SmallSet()) write(name, text);
    write("model.oc", "         0         0        30         0\n         0         1         0         0\n"
                      "         0         0         1         0\n");
    write("model.nam", std::string(c.lines) + "BAS 1 model.bas\nBCF 11 model.bcf\nWEL 2 model.wel\nOC 22 model.oc\n");
    mfImportModflowFile(path("model.nam"));
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    ASSERT_NE(mfPackages().output, nullptr);
    EXPECT_EQ(mfSimulation()->listOutputFile, c.list) << c.lines;
    EXPECT_EQ(mfPackages().output->globalOutput, c.global) << c.lines;
    EXPECT_EQ(mfPackages().output->transportLinkFile, c.link) << c.lines;
  }
}

TEST_F(NameFileImport, SuperFilesRouteByTheirFirstToken) {
  writeAll();
  write("a.MFS", "MF2KSUP\nNAME 99 m.mfn\nORIG 100.0 200.0 0.0\n");
  mfImportModflowFile(path("a.MFS"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  EXPECT_EQ(ge3DGrid().originX, 100.0);
  EXPECT_EQ(mfSimulation()->GetBasePath(), path("a"));
  ui.messages.clear();
  write("b.mfs", "MFSUP\nNAME 99 m.mfn\n");
  mfImportModflowFile(path("b.mfs"));
  EXPECT_EQ(messages(), "This is not a valid MODFLOW file.\n");
  EXPECT_NE(mfSimulation(), nullptr) << "a file that is no super file deletes nothing";
  ui.messages.clear();
  write("c.txt", "MF2KSUP\n");
  mfImportModflowFile(path("c.txt"));
  EXPECT_EQ(messages(), "This is not a valid MODFLOW file.\n");
  EXPECT_FALSE(mfImportLegacyFlag());
  ui.messages.clear();
  write("d.mfs", "MODSUP\n");
  mfImportModflowFile(path("d.mfs"));
  EXPECT_TRUE(mfImportLegacyFlag()) << "the older super file raises the legacy flag";
  mfSetImportLegacyFlag(false);
}

// The cards after the name file move the cells of a grid that was kept: its pictures are built again.
TEST_F(NameFileImport, ASuperFileOnAKeptGridRebuildsItsDisplay) {
  build3D(3, 3, 3);
  gridrec& grid = ge3DGrid();
  grid.boundaryListsCurrent = 1;  // drawn before the import
  grid.displayDirty = 0;
  writeAll();
  write("a.mfs", "MF2KSUP\nNAME 99 m.mfn\nORIG 100.0 200.0 0.0\nLAYER   0 5.0 (10G15.6)\n");
  mfImportModflowFile(path("a.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  EXPECT_EQ(grid.edgesZ.back() - grid.edgesZ.front(), 15.0);
  EXPECT_EQ(grid.boundaryListsCurrent, 0);
  EXPECT_EQ(grid.displayDirty, ~0u);
}

TEST_F(NameFileImport, ASuperFileThatMakesNoGridLeavesNoSimulation) {
  const std::string headerOnly = std::string(ZELT_TEST_DATA) + "/bad-inputs/superfile-header-only.mfs";
  for (const std::string& file : {headerOnly, path("header.mfs")}) {
    write("header.mfs", "MF2KSUP\nORIG 1.0 2.0 0.0\n");
    ui.messages.clear();
    mfImportModflowFile(file);
    EXPECT_EQ(messages(), "3D grid was not created.  Reading MODFLOW file was aborted\n") << file;
    EXPECT_EQ(mfSimulation(), nullptr) << file;
    EXPECT_FALSE(ge3DGrid().exists()) << file;
  }
}

TEST_F(NameFileImport, AGridOfOtherCountsIsReplacedOnlyOnOk) {
  build3D(3, 3, 2);
  ui.queueAnswer(IDCANCEL);
  EXPECT_NE(importSet().find("Error reading discrete file."), std::string::npos);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  EXPECT_EQ(nk, 2) << "Cancel keeps the grid";
  ui.queueAnswer(IDOK);
  EXPECT_NE(importSet().find("does not match those of the current grid"), std::string::npos);
  geGet3DGridDimensions(&ni, &nj, &nk);
  EXPECT_EQ(nk, 3);
  EXPECT_NE(mfSimulation(), nullptr) << messages();
}

// The MODFLOW-2000 super file's own wording of the packages its IUNIT names without a file: the lake
// warning reads "superfile" and the ET warning comes after a beep; each package gets its defaults.
TEST_F(NameFileImport, PackagesNamedOnlyInTheIunitTableGetDefaultsWithTheSuperFilesWarnings) {
  EXPECT_EQ(importSet(), "");
  const mfiunitslots& slot = mfIunitSlots();
  int* iunit = mfPackages().basic->iunit;
  const struct {
    const char* name;
    int slot;
    const char* warning;
    int beeps;
    std::function<bool()> made;
  } cases[] = {
      {"lake", slot.lak3,
       "Warning: lake package indicated in BASIC IUNIT array but no lake filename defined in superfile. (Default "
       "lake parameters used.",
       0, [] { return mfHasLakeData(); }},
      {"ET", slot.evt1,
       "Warning: ET package indicated in BASIC IUNIT array but no ET filename defined in super file. (Default ET "
       "parameters used)",
       1, [] { return mfPackages().evapotranspiration != nullptr; }},
  };
  for (const auto& c : cases) {
    mfDeleteLakeData();
    mfDeleteET();
    iunit[slot.lak3] = iunit[slot.evt1] = 0;
    iunit[c.slot] = 1;
    ui.messages.clear();
    ui.beeps = 0;
    mfiCheckPackageTable();
    EXPECT_EQ(messages(), std::string(c.warning) + "\n") << c.name;
    EXPECT_EQ(ui.beeps, c.beeps) << c.name;
    EXPECT_TRUE(c.made()) << c.name;
  }
}

namespace {

class HiddenProgressBar : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// One free-format array of 40 x 40 equal values, each written as given.
std::string freeArray(const std::string& header, const std::string& value) {
  std::string row;
  for (int j = 0; j < 40; ++j) row += value + " ";
  std::string text = header + "\n";
  for (int i = 0; i < 40; ++i) text += row + "\n";
  return text;
}

}  // namespace

// A long package file moves the display after each array or layer it reads, not only once it has
// been read: the basic, layer-property, multiplier and zone files of a 40 x 40 x 4 grid.
TEST_F(NameFileImport, ALongPackageFileShowsItsProgressArrayByArray) {
  HiddenProgressBar bar;
  utSetProgressWindow(&bar);
  std::string basic = "FREE\n", smallBasic = "FREE\n";
  for (int k = 0; k < 4; ++k) basic += freeArray("INTERNAL 1 (FREE) 0", "1"), smallBasic += "CONSTANT 1\n";
  basic += "-999.0\n", smallBasic += "-999.0\n";
  for (int k = 0; k < 4; ++k)
    basic += freeArray("INTERNAL 1.0 (FREE) 0", "5.000000000"), smallBasic += "CONSTANT 5.0\n";
  // CHANI 1 and a steady period: HK and VKA on each layer.
  std::string flow = "0 -888.0 0\n0 0 0 0\n0 0 0 0\n1 1 1 1\n1 1 1 1\n0 0 0 0\n";
  for (int k = 0; k < 8; ++k) flow += freeArray("INTERNAL 1.0 (FREE) 0", "2.000000000");
  std::string multipliers = "4\n", zones = "4\n";
  for (int n = 1; n <= 4; ++n) {
    multipliers += "M" + std::to_string(n) + "\n" + freeArray("INTERNAL 1.0 (FREE) 0", "3.000000000");
    zones += "Z" + std::to_string(n) + "\n" + freeArray("INTERNAL 1 (FREE) 0", "7");
  }
  const struct {
    const char* entry;
    std::string basic, other;
  } cases[] = {
      {"", basic, ""},
      {"LPF 15 m.x\n", smallBasic, flow},
      {"MULT 18 m.x\n", smallBasic, multipliers},
      {"ZONE 19 m.x\n", smallBasic, zones},
  };
  for (const auto& c : cases) {
    reset();
    files = {{"m.mfn", std::string("DIS 11 m.dis\nBAS6 14 m.ba6\n") + c.entry},
             {"m.dis", "# dis\n4 40 40 1 4 2\n0 0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                       "CONSTANT -10.0\nCONSTANT -20.0\nCONSTANT -30.0\n1.0 1 1.0 SS\n"},
             {"m.ba6", c.basic}};
    if (!c.other.empty()) files["m.x"] = c.other;
    ui.statusTexts.clear();
    importSet();
    const std::set<int> between = progressPercentsBetween(ui.statusTexts, 5, 95);
    EXPECT_GE(between.size(), 3u) << (*c.entry ? c.entry : "BAS6");
    utResetProgress();
  }
  utSetProgressWindow(nullptr);
}
