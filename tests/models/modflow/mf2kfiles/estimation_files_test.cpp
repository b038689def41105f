// The PES and SEN files and their place in the package set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Mf2kBcFixture.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/ZoneMultFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/SimulationPackages.h"

namespace {

class EstimationFilesTest : public Mf2kBcFixture {
 protected:
  // The package file writers and the observation tests are global hooks that outlive the
  // simulation. They are reset here so that a test that replaces them cannot change which files a
  // later one exports.
  void TearDown() override {
    mfResetPackageFileWriters();
    mfSetObservationTests({});
    Mf2kBcFixture::TearDown();
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(EstimationFilesTest, ThePesFileOfTheDefaults) {
  simulation(1, 1, 1, 1);
  ASSERT_TRUE(mfSimulation()->WritePesFile(path("model.pes")));
  // The whole text is compared, so the number format counts too: 2.0 and 0.0 keep their decimal.
  // The line starts with the iteration limit, 500, and the largest change, 2.0.
  EXPECT_EQ(read("model.pes"), "500 2.0 0.01 0.0\n0 0 0 0 0 0.0 0.001 1.5 1\n2 1 0\n0.8 0.0 1\n0 0 0\n");
}

TEST_F(EstimationFilesTest, TheSenFileOfTheDefaultsSavesTheSensitivityArrays) {
  simulation(1, 1, 1, 1);
  ASSERT_TRUE(mfSimulation()->WriteSenFile(path("model.snn"), false));
  // The third number is 150 while scratch sensitivities are on, as they are by default, and 0 when
  // they are off. The first line is padded to 19 characters, which is why the tests below compare
  // the first 20 with the line end.
  EXPECT_EQ(read("model.snn"), "0 0 150 0          \n0 60 0 0\n");
}

TEST_F(EstimationFilesTest, AnHkParameterOnPartOfTheCellsListsItsCatchAll) {
  simulation(2, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  EMf2kParam hk("HK_7", kParamHK, -7, 3.0);
  hk.analyze = true;
  s.parameters.push_back(hk);
  // A cell refers to a parameter by holding its negative key in place of a value. The first cell
  // belongs to HK_7, while the second has the plain value 5.0, so the catch-all HK_999 is needed
  // for it.
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 1)), -7.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 2, 1)), 5.0);
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
  const std::string sen = read("model.snn");
  EXPECT_EQ(sen.substr(0, 20), "2 0 150 2          \n") << sen;
  s.parameters.front().min = 0.5;
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
  // After the name come the analyse flag, the log flag, the value, the lower and upper bounds and
  // a scale. The catch-all is never analysed, so its flag is 0, yet it counts as one of the two
  // parameters on the first line.
  EXPECT_TRUE(has(read("model.snn"), "\nHK_7 1 0 3.0 0.5 100.0 1.0\nHK_999 0 0 1.0 0.0 100.0 1.0\n")) << sen;

  // Every cell keyed: no catch-all; a realisation's file analyses nothing.
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 2, 1)), -7.0);
  // The second argument marks the file as a realisation's, which shows as -1 in the second number.
  // The count drops to 1 because HK_999 is gone.
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), true));
  const std::string all = read("model.snn");
  EXPECT_EQ(all.substr(0, 20), "1 -1 150 1         \n") << all;
  EXPECT_FALSE(has(all, "HK_999")) << all;
}

// The LPF file defines no parameter whose key lies in no active cell; MODFLOW-2000 stops at a SEN
// line for a name it was not given, so those parameters get none.
TEST_F(EstimationFilesTest, ParametersTheFlowPackageLeavesOutGetNoSensitivityLine) {
  simulation(3, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  for (auto [name, key] : {std::pair{"HK_7", -7}, {"HK_8", -8}, {"HK_9", -9}})
    s.parameters.emplace_back(name, kParamHK, key, 3.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 1)), -7.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 2, 1)), -8.0);
  mfCellRecord(geGet3DCell(1, 2, 1))->ibound = 0;  // HK_8 only in an inactive cell, HK_9 nowhere
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
  const std::string sen = read("model.snn");
  // Of the three parameters only HK_7 has an active cell. The third cell holds no key, so the
  // catch-all joins it, and the count is 2 and not 4.
  EXPECT_EQ(sen.substr(0, 20), "2 0 150 2          \n") << sen;
  EXPECT_TRUE(has(sen, "\nHK_7 0 0 3.0 ")) << sen;
  EXPECT_TRUE(has(sen, "\nHK_999 0 0 1.0 0.0 100.0 1.0\n")) << sen;
  EXPECT_FALSE(has(sen, "\nHK_8 ") || has(sen, "\nHK_9 ")) << sen;
}

// Storage parameters scale nothing in a steady simulation, whose LPF file neither defines them nor
// writes their arrays, and specific yield nothing in a confined layer: the SEN file names them (and
// their catch-all) only where the LPF file defines them.
TEST_F(EstimationFilesTest, StorageParametersAreListedOnlyWhereTheFlowPackageTakesThem) {
  struct Case {
    int type;
    bool transient;
    int laytyp;
    bool listed;
  };
  // Primary storage needs only a transient run. Specific yield needs a convertible layer (laytyp
  // 1) as well, so the fourth case is transient and still lists nothing.
  const Case cases[] = {{kParamSS, false, 0, false}, {kParamSS, true, 0, true},   {kParamSY, false, 1, false},
                        {kParamSY, true, 0, false},  {kParamSY, true, 1, true}};
  for (const Case& c : cases) {
    if (mfSimulation()) dropSimulation();
    simulation(2, 1, 1, 1);
    EMfSimulation& s = *mfSimulation();
    s.runMethod = kRunSensitivity;
    s.steadyState = c.transient ? 0 : 1;
    // Steadiness is held twice, for the simulation as a whole and for the single stress period.
    // Both are set so that they agree.
    mfModelData()->SetSteadyState(0, !c.transient);
    mfBcfRecord()->layers[0].laytyp = c.laytyp;
    const std::string word = c.type == kParamSS ? "SS" : "SY";
    s.parameters.emplace_back(word + "_3", c.type, -3, 0.1);
    // The two setters have the same signature, so one variable can stand for the array that fits
    // the parameter. The second cell gets a plain 0.2, which calls for a catch-all wherever the
    // parameter is listed.
    const auto set = c.type == kParamSS ? mfSetCellPrimaryStorage : mfSetCellSecondaryStorage;
    set(*mfCellRecord(geGet3DCell(1, 1, 1)), -3.0);
    set(*mfCellRecord(geGet3DCell(1, 2, 1)), 0.2);
    ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
    const std::string sen = read("model.snn");
    EXPECT_EQ(has(sen, "\n" + word + "_3 "), c.listed) << sen;
    EXPECT_EQ(has(sen, "\n" + word + "_999 "), c.listed) << sen;
    // The count is 2 for the parameter with its catch-all, or 0 when both are left out. It has to
    // match the lines that follow, or MODFLOW would read past them.
    EXPECT_EQ(sen.substr(0, 2), c.listed ? "2 " : "0 ") << sen;
  }
}

TEST_F(EstimationFilesTest, AFailedPesFileIsNamedAndTheLaterEstimationFilesAreNotWritten) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.SetRunMode(kRunEstimation);
  s.parameters.push_back(EMf2kParam("HK_7", kParamHK, -7, 3.0));
  // The estimation is written only beside observations.
  mfSetObservationTests({[](int) { return true; }, [](const std::vector<std::string>&) { return false; }});
  std::filesystem::create_directories(base() + ".pes");  // a folder where the file should go
  // The export stops at the file it cannot open. SEN and the parameter file come after PES, so
  // their absence shows that the order is kept and that no partial set is left looking complete.
  EXPECT_FALSE(mfExportCurrentSimulation());
  EXPECT_FALSE(std::filesystem::exists(base() + ".snn"));
  EXPECT_FALSE(std::filesystem::exists(base() + ".param"));
  bool named = false;
  for (const MessageBoxRequest& m : ui.messages) named = named || has(m.text, base() + ".pes (not written: nor the");
  EXPECT_TRUE(named);

  // With the folder gone the same simulation exports in full, so a failed attempt leaves nothing
  // behind in memory that blocks the next one.
  std::filesystem::remove_all(base() + ".pes");
  ui.messages.clear();
  EXPECT_TRUE(mfExportCurrentSimulation());
  EXPECT_TRUE(std::filesystem::exists(base() + ".pes"));
  EXPECT_TRUE(std::filesystem::exists(base() + ".snn"));
  EXPECT_TRUE(std::filesystem::exists(base() + ".param"));
}

// Two parameters that key every cell list two lines and no catch-all; the PEST files come only with
// the estimation flag.
TEST_F(EstimationFilesTest, SensitivityLinesAndThePestFilesOfTheRunMode) {
  simulation(2, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.estimation.scratchSensitivities = false;
  // The keys -7 and -8 cover both cells, so no cell is left for a catch-all and the count equals
  // the number of parameters.
  s.parameters = {EMf2kParam("HK_7", kParamHK, -7, 3.0), EMf2kParam("HK_8", kParamHK, -8, 4.0)};
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 1)), -7.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 2, 1)), -8.0);
  ASSERT_TRUE(s.inverseModel);  // the PEST engine
  const struct {
    int mode;
    bool pest;
  } cases[] = {{kRunSensitivity, false}, {kRunEstimation, true}};
  for (const auto& c : cases) {
    // The folder is shared by both modes. Old files are removed first, so that a file found
    // afterwards was written by this mode's export.
    for (const char* extension : {".m2p", ".rpf", ".alt"}) std::filesystem::remove(base() + extension);
    s.SetRunMode(c.mode);
    ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    const std::string sen = read("model.snn");
    EXPECT_EQ(sen.substr(0, sen.find('\n') + 1), "2 0 0 2            \n") << sen;
    EXPECT_FALSE(has(sen, "HK_999")) << sen;
    for (const char* extension : {".m2p", ".alt"})
      EXPECT_EQ(std::filesystem::exists(base() + extension), c.pest) << extension << " " << c.mode;
  }
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the reading tests a suite name of their own.
class EstimationReadersTest : public EstimationFilesTest {};

TEST_F(EstimationReadersTest, PesAndSenRoundTrip) {
  simulation(2, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.estimation.maxIterations = 40;
  s.estimation.maxChange = 0.5;
  s.estimation.suppressScreen = true;
  s.estimation.printInterval = 1;
  s.estimation.scratchSensitivities = false;
  s.sensitivityArrayUnit = 60;
  s.runMethod = kRunEstimation;
  EMf2kParam hk("HK_7", kParamHK, -7, 3.0);
  hk.logTransform = true;
  hk.solve = true;
  hk.min = 0.5;
  s.parameters.push_back(hk);
  // Only the first of two cells is keyed, so the SEN file written below also holds HK_999, the
  // line the import has to leave out.
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 1)), -7.0);
  ASSERT_TRUE(s.WritePesFile(path("model.pes")));
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));

  emptyAgain(2, 1, 1, 1);
  EMfSimulation& t = *mfSimulation();
  mfnamefile names = table("PES", "model.pes");
  // Both importers receive the same name table and pick the entry of their own type, so the two
  // one-entry tables are joined first.
  names.entries.push_back(table("SEN", "model.snn").entries[0]);
  ASSERT_TRUE(t.ImportPes(names));
  ASSERT_TRUE(t.ImportSen(names));
  EXPECT_EQ(t.estimation.maxIterations, 40);
  EXPECT_EQ(t.estimation.maxChange, 0.5);
  EXPECT_TRUE(t.estimation.suppressScreen);
  EXPECT_EQ(t.estimation.printInterval, 1);
  EXPECT_FALSE(t.estimation.scratchSensitivities);
  EXPECT_EQ(t.sensitivityArrayUnit, 60);
  // One flag belongs to each of the two files; both are set only after both imports have
  // succeeded.
  EXPECT_TRUE(t.runFlags[0] && t.runFlags[1]);
  ASSERT_EQ(t.parameters.size(), 1u) << "HK_999 is no parameter";
  const EMf2kParam& p = t.parameters.front();
  EXPECT_EQ(p.name, "HK_7");
  // The SEN line carries no key. It is worked out from the number in the name, so HK_7 gives -7,
  // the value the keyed cells hold.
  EXPECT_EQ(p.key, -7);
  EXPECT_TRUE(p.logTransform);
  EXPECT_TRUE(p.analyze && p.solve);
  EXPECT_EQ(p.min, 0.5);
  EXPECT_EQ(p.startValue, 3.0);
}

TEST_F(EstimationReadersTest, BadFilesChangeNothing) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  // Each text breaks at a different point: a missing line, a word for a number, a count far beyond
  // the lines present, and a bad flag. In the third the HK_7 line itself is good, so a reader that
  // stored parameters as it went would leave one behind.
  const struct {
    const char* type;
    const char* text;
  } cases[] = {
      {"PES", "40 0.5 0.01 0.0\n0 0 1 0 0 0.0 0.001 1.5 1\n"},  // line 3 missing
      {"PES", "40 x 0.01 0.0\n0 0 1 0 0 0.0 0.001 1.5 1\n2 1 0\n"},
      {"SEN", "2000000000 0 0 2000000000\n0 60 0 0\nsc2v5 1 1 1.0 0.1 10.0 1.0\nHK_7 1 1 1.0 0.1 10.0 1.0\n"},
      {"SEN", "1 0 0 1\n0 60 0 0\nHK_7 1 one 1.0 0.1 10.0 1.0\n"},
  };
  for (const auto& c : cases) {
    write("bad", c.text);
    const mfnamefile names = table(c.type, "bad");
    EXPECT_FALSE(std::string(c.type) == "PES" ? s.ImportPes(names) : s.ImportSen(names)) << c.text;
    // These are the defaults of a new simulation. The PES texts begin with a valid 40 for the
    // iteration limit, so 500 here shows that values are applied only once the whole file has been
    // read.
    EXPECT_EQ(s.estimation.maxIterations, 500) << c.text;
    EXPECT_TRUE(s.estimation.scratchSensitivities) << c.text;
    EXPECT_EQ(s.sensitivityArrayUnit, 1) << c.text;  // the default
    EXPECT_TRUE(s.parameters.empty()) << c.text;
    EXPECT_FALSE(s.runFlags[0] || s.runFlags[1]) << c.text;
  }
  // A pilot-point line adds nothing; ISENALL 0 takes ISENS.
  write("good", "2 0 0 2\n0 0 0 0\nsc2v5 1 1 1.0 0.1 10.0 1.0\nHK_7 1 1 2.0 0.1 10.0 1.0\n");
  ASSERT_TRUE(s.ImportSen(table("SEN", "good")));
  ASSERT_EQ(s.parameters.size(), 1u);
  EXPECT_EQ(s.parameters.front().name, "HK_7");
  EXPECT_EQ(s.parameters.front().key, -7);
  EXPECT_TRUE(s.parameters.front().analyze && s.parameters.front().solve && s.parameters.front().logTransform);
}

// MODFLOW-2000 reads these files in free format: commas separate items as blanks do, and a name may
// stand in quotes. Each case is the same PES and SEN content in another such layout.
TEST_F(EstimationReadersTest, FreeFormatLayoutsReadAsBlankSeparatedOnes) {
  const struct {
    const char* layout;
    const char* pes;
    const char* sen;
  } cases[] = {
      {"blanks", "40 0.5 0.01 0.0\n0 0 1 0 0 0.0 0.001 1.5 1\n2 2 0\n",
       "1 0 0 1\n0 60 0 0\nHK_7 1 1 2.0 0.1 10.0 1.0\n"},
      {"commas", "40,0.5,0.01,0.0\n0,0,1,0,0,0.0,0.001,1.5,1\n2,2,0\n",
       "1,0,0,1\n0,60,0,0\nHK_7,1,1,2.0,0.1,10.0,1.0\n"},
      {"commas and blanks", "40, 0.5, 0.01, 0.0\n0, 0, 1, 0, 0, 0.0, 0.001, 1.5, 1\n2, 2, 0\n",
       "1, 0, 0, 1\n0, 60, 0, 0\nHK_7, 1, 1, 2.0, 0.1, 10.0, 1.0\n"},
      {"quoted name", "40 0.5 0.01 0.0\n0 0 1 0 0 0.0 0.001 1.5 1\n2 2 0\n",
       "1 0 0 1\n0 60 0 0\n\"HK_7\" 1 1 2.0 0.1 10.0 1.0\n"},
  };
  for (const auto& c : cases) {
    // A fresh simulation per layout, so that values read from one cannot make the next one pass.
    emptyAgain(1, 1, 1, 1);
    EMfSimulation& s = *mfSimulation();
    write("case.pes", c.pes);
    write("case.snn", c.sen);
    EXPECT_TRUE(s.ImportPes(table("PES", "case.pes"))) << c.layout;
    EXPECT_TRUE(s.ImportSen(table("SEN", "case.snn"))) << c.layout;
    EXPECT_EQ(s.estimation.maxIterations, 40) << c.layout;
    EXPECT_EQ(s.estimation.maxChange, 0.5) << c.layout;
    EXPECT_TRUE(s.estimation.suppressScreen) << c.layout;
    EXPECT_TRUE(s.estimation.changeOfLogValues) << c.layout;
    EXPECT_EQ(s.estimation.printInterval, 1) << c.layout;
    EXPECT_EQ(s.sensitivityArrayUnit, 60) << c.layout;
    EXPECT_EQ(s.parameters.size(), 1u) << c.layout;
    if (s.parameters.empty()) continue;  // the other layouts still run
    const EMf2kParam& p = s.parameters.front();
    EXPECT_EQ(p.name, "HK_7") << c.layout;
    EXPECT_EQ(p.key, -7) << c.layout;
    EXPECT_EQ(p.startValue, 2.0) << c.layout;
    EXPECT_EQ(p.min, 0.1) << c.layout;
    EXPECT_EQ(p.max, 10.0) << c.layout;
    EXPECT_TRUE(p.analyze && p.solve && p.logTransform) << c.layout;
  }
}

}  // namespace

namespace {

TEST_F(EstimationFilesTest, AnUnopenableZoneFileIsReportedAndFailsTheWriting) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.parameters.push_back(EMf2kParam("HK_7", kParamHK, -7, 3.0));
  // A folder with the file's name makes opening it fail, even for a user with full rights.
  std::filesystem::create_directories(base() + ".zon");
  EXPECT_FALSE(mfExportCurrentSimulation());
  bool named = false;
  for (const MessageBoxRequest& m : ui.messages) named = named || has(m.text, base() + ".zon");
  EXPECT_TRUE(named);
}

// Writes to /dev/full fail for lack of space, but buffered output meets that only when it is
// flushed or closed. The export can notice the loss only by checking the stream then, not by
// checking the opening alone.
TEST_F(EstimationFilesTest, AMultiplierFileThatLosesItsWritesIsReported) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.parameters.push_back(EMf2kParam("HK_7", kParamHK, -7, 3.0));
  // It opens, but nothing written to it is kept.
  std::filesystem::create_symlink("/dev/full", base() + ".mlt");
  EXPECT_FALSE(mfExportCurrentSimulation());
  bool named = false;
  for (const MessageBoxRequest& m : ui.messages) named = named || has(m.text, base() + ".mlt");
  EXPECT_TRUE(named);
}

}  // namespace

namespace {

TEST_F(EstimationFilesTest, ClosingWritesTheArrayCountsOverTheFirstLines) {
  simulation(1, 1, 1, 1);
  mfparameterarrays arrays;
  ASSERT_TRUE(mfOpenZoneAndMultiplierFiles(arrays, base()));
  arrays.zoneCount = 3;
  arrays.multCount = 12;
  EXPECT_TRUE(CloseArrayFiles(arrays));
  // The counts are known only after the arrays have been written, so opening reserves a first line
  // and closing overwrites it. The number is padded to nine characters, 3 with eight blanks and 12
  // with seven, so that the line keeps its length and the text after it stays intact.
  EXPECT_EQ(read("model.zon"), "3        \n");
  EXPECT_EQ(read("model.mlt"), "12       \n");
  // Closing also clears the record, so the file pointers and counts cannot be taken for those of
  // open files.
  EXPECT_EQ(arrays.zoneFile, nullptr);
  EXPECT_EQ(arrays.multCount, 0);
}

TEST_F(EstimationFilesTest, BcfLayerRowsFollowTheLayerTypeTheFormulationAndWetting) {
  // Comparing the cases gives the bits: 0x4 primary storage, 0x8 transmissivity, 0x10
  // conductivity, 0x40 leakance, 0x80 secondary storage and 0x200 the wet/dry flag. Top and bottom
  // together are 0x120 and appear in all cases. For example 0x3F4 is 0x120 + 0x4 + 0x10 + 0x40 +
  // 0x80 + 0x200.
  const struct {
    int layer, type;
    bool transient, wetting;
    unsigned mask;
  } cases[] = {
      {1, 0, false, false, 0x168},  // confined: transmissivity, leakance above the bottom layer
      {1, 0, true, false, 0x16C},   // + primary storage
      {2, 0, false, false, 0x128},  // the bottom layer has no leakance
      {1, 1, false, false, 0x170},  // unconfined: conductivity and bottom
      {1, 1, true, true, 0x374},    // + primary storage and the wet/dry flag
      {1, 2, true, false, 0x1EC},   // limited convertible: both storages and the top
      {1, 3, false, false, 0x170},  // fully convertible, steady: no storage rows
      {1, 3, true, true, 0x3F4},    // transient: both storages; wetting adds the flag
      {1, 13, false, false, 0x170},  // the averaging digit does not change the type
      {1, 5, true, true, 0x160},    // an unknown type adds nothing to top, bottom and leakance
  };
  for (const auto& c : cases) {
    emptyAgain(1, 1, 2, 1);
    EMfSimulation& s = *mfSimulation();
    // With both flags off the mask follows the BCF rules, where layerType decides the rows.
    s.usesLpf = s.usesHuf = false;
    s.steadyState = c.transient ? 0 : 1;
    mfBcfRecord()->wettingAllowed = c.wetting;
    for (auto& layer : mfBcfRecord()->layers) layer.layerType = c.type;
    EXPECT_EQ(s.GetLayerPropertyMask(c.layer), c.mask)
        << "layer " << c.layer << " type " << c.type << (c.transient ? " transient" : " steady");
  }
}

TEST_F(EstimationFilesTest, OnlyLpfModelsOfSeveralLayersHaveAVerticalRow) {
  constexpr unsigned kVerticalK = 0x800, kVerticalAnisotropy = 0x8000;
  // A single layer has no layer below it to exchange water with, so LAYVKA makes no difference
  // there. With two layers, 0 asks for vertical conductivity and 1 for the anisotropy ratio, never
  // both.
  const struct {
    int layers, layvka;
    unsigned vertical;
  } cases[] = {{1, 0, 0}, {1, 1, 0}, {2, 0, kVerticalK}, {2, 1, kVerticalAnisotropy}};
  for (const auto& c : cases) {
    emptyAgain(1, 1, c.layers, 1);
    for (auto& layer : mfBcfRecord()->layers) layer.layvka = c.layvka;
    // Masking with the two vertical bits leaves the other rows of the layer out of the comparison.
    EXPECT_EQ(mfSimulation()->GetLayerPropertyMask(1) & (kVerticalK | kVerticalAnisotropy), c.vertical)
        << c.layers << " layers, LAYVKA " << c.layvka;
  }
}

}  // namespace
