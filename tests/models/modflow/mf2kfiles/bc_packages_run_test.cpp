// The run model with its fixed heads of columns 1 and 10 in the specified-head file, a well, a
// river row whose conductance is a parameter and a second steady period that reuses the first, with
// a drain, a general head and barriers besides: the files written here run in the real MODFLOW-2000
// to its normal end, and read back into an empty simulation they give the same cells, values, map
// identifiers and parameters.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include <cstdlib>
#include <sstream>

#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/BcfFile.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/mf2kfiles/ChdFile.h"
#include "models/modflow/mf2kfiles/DrnFile.h"
#include "models/modflow/mf2kfiles/EstimationFiles.h"
#include "models/modflow/mf2kfiles/GhbFile.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/mf2kfiles/StrFile.h"
#include "support/Simulators.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/mf2kfiles/WelFile.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

constexpr int kBcPackagesRunRows = 10, kBcPackagesRunColumns = 10, kBcPackagesRunLayers = 2, kPeriods = 2;
constexpr int kBcPackagesRunRiver = 0, kDrain = 1, kGhb = 2, kBcPackagesRunWell = 3, kStreamKind = 4,
              kBcPackagesRunSpecHead = 5;

// Every list kind's conditions as the store holds them, for comparing two stores.
struct storedlist {
  std::vector<int> ids, ifaces;
  std::vector<std::string> mapIds, names;
  std::vector<double> factors;
  std::vector<BcCellSeries> values;

  bool operator==(const storedlist&) const = default;
};

storedlist stored(int type) {
  storedlist s;
  const EMfModelData& d = *mfModelData();
  d.GetBcCellIds(type, &s.ids);
  d.GetBcIfaces(type, &s.ifaces);
  d.GetBcMapIds(type, &s.mapIds);
  d.GetBcFactors(type, &s.factors);
  if (type == kBcPackagesRunWell) d.GetBcNames(type, &s.names);
  if (type == kBcPackagesRunRiver) d.GetRiverValues(&s.values);
  if (type == kDrain) d.GetDrainValues(&s.values);
  if (type == kGhb) d.GetGhbValues(&s.values);
  if (type == kBcPackagesRunWell) d.GetWellValues(&s.values);
  if (type == kBcPackagesRunSpecHead) d.GetChdValues(&s.values);
  return s;
}

class BcPackagesRun : public Mf2kBcFixture {
 protected:
  // The conditions of the model in the store, the packages switched on and the name file written.
  void buildModel() {
    simulation(kBcPackagesRunColumns, kBcPackagesRunRows, kBcPackagesRunLayers, kPeriods);
    mfSimulation()->usesLpf = false;
    mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 10.0}};
    std::vector<int> ids;
    BcCellSeries start, end;
    std::vector<std::string> mapIds;
    for (int k = 1; k <= kBcPackagesRunLayers; ++k)
      for (int r = 1; r <= kBcPackagesRunRows; ++r)
        for (int c : {1, kBcPackagesRunColumns}) {
          ids.push_back(cell(k, r, c));
          start.push_back(std::vector<double>(kPeriods, c == 1 ? 10.0 : 5.0));
          mapIds.push_back(c == 1 ? "{west} ARC 1 0.0 0.0" : "");
        }
    const size_t n = ids.size();
    ASSERT_TRUE(mfModelData()->AddBcCells(kBcPackagesRunSpecHead, ids, mapIds, std::vector<std::string>(n),
                                          std::vector<double>(n, 1.0), std::vector<int>(n, 0), &start, &start));
    const BcCellSeries q = {{-100.0, -100.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kBcPackagesRunWell, {cell(1, 5, 5)}, {""}, {"pump"}, {1.0}, {0}, &q));
    std::vector<int> reach;
    for (int c = 2; c < kBcPackagesRunColumns; ++c) reach.push_back(cell(1, 3, c));
    const size_t m = reach.size();
    const BcCellSeries stage(m, {8.0, 8.0}), cond(m, {-1.0, -1.0}), bottom(m, {6.0, 6.0});
    ASSERT_TRUE(mfModelData()->AddBcCells(kBcPackagesRunRiver, reach, std::vector<std::string>(m, "{river} ARC 7 0.0 0.0"),
                                          std::vector<std::string>(m), std::vector<double>(m, 0.5),
                                          std::vector<int>(m, 6), &stage, &cond, &bottom));
    for (int type : {kBcPackagesRunRiver, kBcPackagesRunWell, kBcPackagesRunSpecHead}) mfModelData()->SetBcUseLast(1, type, true);
    // Beyond the run model: a drain and a general head whose second period differs, and barriers, one
    // of them the parameter's.
    const BcCellSeries drainCond = {{5.0, 4.0}}, drainElevation = {{1.0, 1.5}}, head = {{9.0, 9.5}}, ghbCond = {{2.0, 2.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kDrain, {cell(2, 8, 4)}, {"{d} POINT 4 5.0 5.0"}, {""}, {1.0}, {0},
                                          &drainCond, &drainElevation));
    ASSERT_TRUE(mfModelData()->AddBcCells(kGhb, {cell(1, 9, 8)}, {""}, {""}, {1.0}, {0}, &head, &ghbCond));
    ASSERT_TRUE(mfInitializeBarrier());
    mfAddNewBarrier(mfCellAt(1, 6, 5), mfCellAt(1, 6, 6), -2.0, nullptr);
    mfAddNewBarrier(mfCellAt(2, 2, 2), mfCellAt(2, 3, 2), 0.01, nullptr);
    mfSimulation()->parameters.emplace_back("HFB_2", kParamHFB, -2, 0.001);
    mfbasicrec& basic = *mfPackages().basic;
    const mfiunitslots& slot = mfIunitSlots();
    basic.iunit[slot.riv1] = basic.iunit[slot.wel1] = basic.iunit[slot.chd1] = 1;
    basic.iunit[slot.drn1] = basic.iunit[slot.ghb1] = 1;
    basic.iunit[slot.hfb1] = 18;
    basic.iunit[slot.slvr] = 3;
    ASSERT_TRUE(mfInitializeOutput());
    mfPackages().output->transportLinkFile = 0;
  }

  // The river, well, specified-head, drain, general-head and barrier files of the store.
  void writeListPackages() {
    ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
    ASSERT_TRUE(WriteWelFile(*mfSimulation(), base()));
    ASSERT_TRUE(mfWriteChdFile(base()));
    ASSERT_TRUE(WriteDrnFile(*mfSimulation(), base()));
    ASSERT_TRUE(WriteGhbFile(*mfSimulation(), base()));
    ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
  }
  // The simulator's own files besides the package files of the store.
  void writeOtherFiles() {
    ASSERT_TRUE(mfWriteNameFile(*mfSimulation(), base(), -1, false));
    write("model.dis", "2 10 10 2 4 2\n0 0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                       "CONSTANT -20.0\n1.0 1 1.0 SS\n1.0 1 1.0 SS\n");
    write("model.zon", "0\n");
    write("model.mlt", "0\n");
    write("model.oc", "HEAD SAVE UNIT 30\nPERIOD 2 STEP 1\n    SAVE HEAD\n    PRINT BUDGET\n");
    ASSERT_TRUE(WriteGMGFile(mfgmgsettings{}, path("model.gmg")));
    const mfarraytarget target{base()};
    mfbcfrec bcf;
    ASSERT_TRUE(mfInitializeBCFLayer(bcf.layers, kBcPackagesRunLayers));
    bcf.layers[0].arrays[kBcfHydraulicConductivity].value = 1.0;
    bcf.layers[0].arrays[kBcfVerticalLeakance].value = 0.1;
    bcf.layers[1].arrays[kBcfTransmissivity].value = 10.0;
    mfbcfexport flow;
    flow.rows = kBcPackagesRunRows;
    flow.columns = kBcPackagesRunColumns;
    flow.target = target;
    ASSERT_TRUE(mfExportBCF(base(), bcf, flow));
    const mfIntLayer ibound(kBcPackagesRunRows, std::vector<int>(kBcPackagesRunColumns, 1));
    const mfRealLayer heads(kBcPackagesRunRows, std::vector<double>(kBcPackagesRunColumns, 7.5));
    std::FILE* bas = std::fopen(path("model.ba6").c_str(), "w");
    ASSERT_NE(bas, nullptr);
    std::fprintf(bas, "# basic package\nFREE\n");
    for (int k = 1; k <= kBcPackagesRunLayers; ++k) mfWrite2DIntArray(bas, ibound, 1, false, "", true, 0, target);
    std::fprintf(bas, "-999.0\n");
    for (int k = 1; k <= kBcPackagesRunLayers; ++k) mfWrite2DRealArray(bas, heads, 1.0, false, "", true, 0, target);
    std::fclose(bas);
  }

  // Runs MODFLOW-2000 on the name file; the listing's budget lines of the wells and the river.
  std::vector<std::string> wellAndRiverBudget(const std::string& mf2k) {
    const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
    EXPECT_NE(std::system(command.c_str()), -1);
    EXPECT_NE(read("console.txt").find("Normal termination of MODFLOW-2000"), std::string::npos)
        << read("console.txt") << read("model.glo");
    std::vector<std::string> lines;
    std::istringstream listing(read("model.out"));
    for (std::string line; std::getline(listing, line);)
      if (line.find("WELLS =") != std::string::npos || line.find("RIVER LEAKAGE =") != std::string::npos)
        lines.push_back(line);
    return lines;
  }
};

TEST_F(BcPackagesRun, TheWrittenPackagesRunAndReadBackTheSame) {
  buildModel();
  ASSERT_NO_FATAL_FAILURE(writeListPackages());
  writeOtherFiles();
  const std::string names = read("model.mfn");
  for (const char* line : {"RIV           8 model.riv", "WEL           9 model.wel", "CHD          13 model.chd",
                           "HFB6          7 model.hfb", "DRN          10 model.drn", "GHB          11 model.ghb"})
    EXPECT_NE(names.find(line), std::string::npos) << line << "\n" << names;

  const std::string mf2k = testModflow2000Path();
  if (!mf2k.empty()) {
    const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()) == -1, false);
    const std::string console = read("console.txt");
    EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
    // The listing shows the river parameter and the well's rate at work.
    const std::string listing = read("model.out");
    EXPECT_NE(listing.find("RIV_1"), std::string::npos);
    EXPECT_NE(listing.find("-100.0"), std::string::npos);
  }

  const storedlist river = stored(kBcPackagesRunRiver), drain = stored(kDrain), ghb = stored(kGhb), well = stored(kBcPackagesRunWell),
                   heads = stored(kBcPackagesRunSpecHead);
  const mfnamefile files = [this] {
    mfnamefile t;
    EXPECT_TRUE(mfReadNameFile(path("model.mfn"), t));
    return t;
  }();
  emptyAgain(kBcPackagesRunColumns, kBcPackagesRunRows, kBcPackagesRunLayers, kPeriods);
  ASSERT_TRUE(ReadRivFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadWelFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadChdFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadDrnFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadGhbFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadHfbFile(files, *mfSimulation()));
  EXPECT_TRUE(stored(kBcPackagesRunRiver) == river);
  EXPECT_TRUE(stored(kDrain) == drain);
  EXPECT_TRUE(stored(kGhb) == ghb);
  ASSERT_EQ(mfBarrierData()->numBarriers, 2);
  EXPECT_EQ(mfHFBLayerEntry(1)->first->hydraulicCharacteristic, -2.0);
  EXPECT_EQ(mfHFBLayerEntry(2)->first->hydraulicCharacteristic, 0.01);
  EXPECT_TRUE(stored(kBcPackagesRunWell) == well);
  EXPECT_TRUE(stored(kBcPackagesRunSpecHead) == heads);
  // The river and well files have parameters, so their reused period came back listed in full.
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kBcPackagesRunSpecHead));
  ASSERT_EQ(mfSimulation()->parameters.size(), 2u);
  EXPECT_EQ(mfSimulation()->parameters.back().name, "HFB_2");
  EXPECT_EQ(mfSimulation()->parameters.back().key, -2);
  const EMf2kParam& p = mfSimulation()->parameters.front();
  EXPECT_EQ(p.name, "RIV_1");
  EXPECT_EQ(p.key, -1);
  EXPECT_EQ(p.type, kParamRIV);
  EXPECT_EQ(p.startValue, 10.0);
  if (mf2k.empty()) GTEST_SKIP() << "the round trip is checked; MODFLOW-2000 is not here to run the files: set ZELT_MF2K";
}

// The river parameter on the whole reach in period 1 and on half of it in period 2, whose other half
// has Parval x its factor as its own conductance: MODFLOW-2000 runs the file, whose period 2
// instance is filled up to NLST, and books the flows of the parameter on the whole reach throughout.
TEST_F(BcPackagesRun, ARiverParameterOnFewerReachesInALaterPeriodRunsWithTheSameFlows) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  buildModel();
  ASSERT_NO_FATAL_FAILURE(writeListPackages());
  writeOtherFiles();
  const std::vector<std::string> whole = wellAndRiverBudget(mf2k);
  ASSERT_FALSE(whole.empty()) << read("model.out");

  std::vector<int> reach;
  BcCellSeries cond;
  for (int c = 2; c < kBcPackagesRunColumns; ++c) {
    reach.push_back(cell(1, 3, c));
    cond.push_back({-1.0, c < 6 ? -1.0 : 10.0 * 0.5});
  }
  const size_t m = reach.size();
  const BcCellSeries stage(m, {8.0, 8.0}), bottom(m, {6.0, 6.0});
  ASSERT_TRUE(mfModelData()->RemoveBcCells(kBcPackagesRunRiver, reach));
  ASSERT_TRUE(mfModelData()->AddBcCells(kBcPackagesRunRiver, reach, std::vector<std::string>(m, "{river} ARC 7 0.0 0.0"),
                                        std::vector<std::string>(m), std::vector<double>(m, 0.5),
                                        std::vector<int>(m, 6), &stage, &cond, &bottom));
  mfModelData()->SetBcUseLast(1, kBcPackagesRunRiver, false);
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  EXPECT_NE(read("model.riv").find("RIV_1 RIV 10.0 8 INSTANCES 2\n"), std::string::npos) << read("model.riv");
  EXPECT_EQ(wellAndRiverBudget(mf2k), whole) << read("model.riv");
}

// Two stream segments of four reaches each across row 7, the second fed by the first, in the file the
// system writes: MODFLOW-2000 runs it to its normal end and books the streams' leakage.
TEST_F(BcPackagesRun, TheWrittenStreamFileRuns) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  buildModel();
  std::vector<int> reaches, segments;
  for (int c = 2; c < kBcPackagesRunColumns; ++c) {
    reaches.push_back(cell(1, 7, c));
    segments.push_back(c < 6 ? 1 : 2);
  }
  const size_t n = reaches.size();
  std::vector<BcCellSeries> values = {BcCellSeries(n, {8.0, 8.0}), BcCellSeries(n, {1.0, 1.0}),
                                      BcCellSeries(n, {6.0, 6.0}), BcCellSeries(n, {7.0, 7.0}),
                                      BcCellSeries(n, {2.0, 2.0}), BcCellSeries(n, {0.001, 0.001}),
                                      BcCellSeries(n, {0.03, 0.03})};
  ASSERT_TRUE(mfModelData()->AddStreamCells(reaches, std::vector<std::string>(n), std::vector<std::string>(n),
                                            std::vector<double>(n, 1.0), std::vector<int>(n, 6), segments, values));
  ASSERT_TRUE(mfModelData()->SetStreamSegments({1, 2}, {{50.0, 50.0}, {0.0, 0.0}}, {{}, {1}}, {0, 0}));
  mfModelData()->SetBcUseLast(1, kStreamKind, true);
  ASSERT_TRUE(mfInitializeStream());
  mfPackages().basic->iunit[mfIunitSlots().str1] = 1;
  ASSERT_NO_FATAL_FAILURE(writeListPackages());
  ASSERT_TRUE(mfWriteStrFile(base()));
  writeOtherFiles();
  ASSERT_NE(read("model.mfn").find(" model.str"), std::string::npos) << read("model.mfn");
  const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()) == -1, false);
  EXPECT_NE(read("console.txt").find("Normal termination of MODFLOW-2000"), std::string::npos)
      << read("console.txt") << read("model.str") << read("model.out");
  EXPECT_NE(read("model.out").find("STREAM LEAKAGE"), std::string::npos) << read("model.out");
}

// The same model under sensitivity analysis: the SEN file lists the river parameter and the name
// file names it; MODFLOW-2000 runs the sensitivity process on them to its normal end. A river
// parameter no river holds is defined nowhere, so the SEN file leaves it out too.
TEST_F(BcPackagesRun, TheSensitivityFilesRun) {
  buildModel();
  mfSimulation()->parameters.push_back({"RIV_3", kParamRIV, -3, 5.0});
  mfSimulation()->runMethod = kRunSensitivity;
  mfSimulation()->SetRunMode(kRunSensitivity);
  EMf2kParam::FindByName(mfSimulation()->parameters, "RIV_1")->analyze = true;
  EMf2kParam::FindByName(mfSimulation()->parameters, "RIV_3")->analyze = true;
  ASSERT_NO_FATAL_FAILURE(writeListPackages());
  writeOtherFiles();
  std::string failed;
  ASSERT_TRUE(mfExportEstimationFiles(*mfSimulation(), base(), failed)) << failed;
  EXPECT_NE(read("model.mfn").find("SEN          56 model.snn"), std::string::npos) << read("model.mfn");
  EXPECT_NE(read("model.snn").find("\nRIV_1 1 0 "), std::string::npos) << read("model.snn");
  EXPECT_EQ(read("model.snn").find("RIV_3"), std::string::npos) << read("model.snn");
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "the files are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()) == -1, false);
  const std::string console = read("console.txt");
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.glo");
}

// Foreign well and river files whose parameter lines carry a factor of 2 (Qfact, Condfact): the
// model imported from them and written again gives MODFLOW-2000 the wells' and the river's flows of
// the files themselves.
TEST_F(BcPackagesRun, ForeignParameterFactorsGiveTheFilesOwnBudget) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here to run the files: set ZELT_MF2K";
  buildModel();
  ASSERT_TRUE(mfWriteChdFile(base()));
  ASSERT_TRUE(WriteDrnFile(*mfSimulation(), base()));
  ASSERT_TRUE(WriteGhbFile(*mfSimulation(), base()));
  ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
  writeOtherFiles();
  std::string river = "PARAMETER 1 8\n8 40\nRIV_1 RIV 10.0 8\n";
  for (int c = 2; c < kBcPackagesRunColumns; ++c) river += "1 3 " + std::to_string(c) + " 8.0 2.0 6.0\n";
  write("model.riv", river + "0 1\nRIV_1\n0 1\nRIV_1\n");
  write("model.wel", "PARAMETER 1 1\n1 40\nQ_1 Q -50.0 1\n1 5 5 2.0\n0 1\nQ_1\n0 1\nQ_1\n");
  const std::vector<std::string> original = wellAndRiverBudget(mf2k);
  ASSERT_FALSE(original.empty()) << read("model.out");
  // The well pumps Parval x Qfact.
  EXPECT_NE(original[2].find("WELLS =         100.0000"), std::string::npos) << original[2];

  mfnamefile files;
  ASSERT_TRUE(mfReadNameFile(path("model.mfn"), files));
  emptyAgain(kBcPackagesRunColumns, kBcPackagesRunRows, kBcPackagesRunLayers, kPeriods);
  ASSERT_TRUE(ReadRivFile(files, *mfSimulation()));
  ASSERT_TRUE(ReadWelFile(files, *mfSimulation()));
  files = mfnamefile();
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  ASSERT_TRUE(WriteWelFile(*mfSimulation(), base()));
  EXPECT_EQ(wellAndRiverBudget(mf2k), original) << read("model.riv") << read("model.wel");
}

}  // namespace
