// A flow and transport model made the way a user makes one, then run by the real simulators: Map ->
// MODFLOW gives a 10 x 10 layer specified heads down both sides, MODFLOW-2000 runs the written set
// with its transport link file, Map -> MT3D gives a constant-concentration cell near the upstream
// side, and MT3DMS 5.3 runs the written transport files. The tracer reaches the observation point
// downstream, in the saved concentrations and in the transport observation output.
#include <cstdlib>
#include <memory>
#include <set>

#include "MapToMt3dFixture.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnFile.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/observations/results/ObservationComments.h"
#include "models/observations/results/ObservationResultTable.h"
#include "models/observations/results/TransportObservationResults.h"
#include "support/Simulators.h"

namespace {

// Serves both as the length of the stress period and as the time looked up in the observation
// output, so the two cannot drift apart.
constexpr double kPeriodLength = 200.0;

class MapToMt3dRunTest : public MapToMt3dFixture {
 protected:
  // Runs the command inside the test's folder, since the simulators take and leave their files by
  // relative names. The exit status is not looked at: callers search the returned text, output and
  // errors together, for the simulator's closing words. Each run overwrites console.txt.
  std::string console(const std::string& command) const {
    std::system(("cd '" + folder.string() + "' && " + command + " > console.txt 2>&1").c_str());
    return read("console.txt");
  }
};

TEST_F(MapToMt3dRunTest, AMappedSourceReachesTheObservationPointInMt3dms) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  // The simulators are separate programs, so a machine without them skips the test instead of
  // failing it.
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  if (mt3dms.empty()) GTEST_SKIP() << "MT3DMS is not here: set ZELT_MT3DMS or run ../shared/sim/build mt3dms";
  transportSimulation(10, 10, 1, {"tracer"});
  mfSimulation()->name = base();
  mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  mfModelData()->SetPeriodLength(0, kPeriodLength);
  mfModelData()->SetNumTimeSteps(0, 1);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfSetCellHorizontalConductivity(*mfCellRecord(cell), 10.0);
    // The starting head lies midway between the 10 and 9 specified on the two sides.
    mfCellRecord(cell)->startingHead = 9.5;
    mtCellRecord(cell)->al = 5.0;
  }
  for (mfbcflayerrec& layer : mfBcfRecord()->layers) layer.laytyp = 0;

  coveragerec* c = transportCoverage({"Specified Head", "Specified Conc."}, {"tracer"}, {}, "MT3DMS", {"tracer"});
  atts(c).m_useForMt3d = true;
  // The arcs at x = 5 and x = 95 run down the first and last columns. Both ends of an arc have the
  // same head, so the head is constant along it and water moves from the left side to the right.
  for (const auto& [x, head] : {std::pair{5.0, 10.0}, {95.0, 9.0}})
    arcOf(c, x, 0.0, x, 100.0, "spec. head", {{"Node1 Head-Stage", head}, {"Node2 Head-Stage", head}});
  feature(c, 15.0, 55.0, 5.0, "spec. conc.", {{"tracer conc.", 100.0}});  // row 5, column 2
  point(c, 55.0, 55.0, 5.0);                                                  // row 5, column 6
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(c)}));
  // Two columns of ten rows give 20 specified-head cells.
  EXPECT_EQ(entries(kChd).size(), 20u);
  ASSERT_TRUE(mfExportCurrentSimulation()) << ::testing::PrintToString(texts());
  // The flow run must come before the transport run, which reads the link file it leaves. The name
  // file is given on standard input.
  const std::string flow = console("echo site.mfn | '" + mf2k + "'");
  ASSERT_NE(flow.find("Normal termination"), std::string::npos) << flow << read("site.out");

  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  // Just the concentration feature becomes a point source; the specified-head arcs of the same
  // coverage add none.
  ASSERT_EQ(sources().size(), 1u);
  EXPECT_EQ(sources()[0].typeCode, kPointSourceSpecifiedConc);
  mtsimulationrec& sim = mtSimulation();
  // Switching a package on sets a flag and nothing more, so the advection, dispersion, solver and
  // observation settings are made one by one below before the files are written.
  for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::gcg, mtpkg::tob}) sim.packages[package] = true;
  sim.advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*sim.advection);
  sim.advection->scheme = 0;  // TVD
  ASSERT_TRUE(mtInitializeDispersion());
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  sim.transportObservation = std::make_unique<mttransportobsrec>();
  sim.transportObservation->concAtObsPoints = 1;
  sim.transportObservation->massFluxAtSourceSinks = 0;
  ASSERT_TRUE(mtWriteModel(4, -1, 0, (folder / "model").string().c_str())) << ::testing::PrintToString(texts());
  for (const char* file : {"model.btn", "model.adv", "model.dsp", "model.ssm", "model.gcg", "model.tob", "model.mtn"})
    EXPECT_TRUE(exists(file)) << file;

  // The shell's printf sends the name file and then two empty lines, so the program's input does
  // not end right after the name.
  const std::string run = console("printf 'model.mtn\\n\\n\\n' | '" + mt3dms + "'");
  ASSERT_NE(run.find("Program completed."), std::string::npos) << run << read("model.mtn");
  std::vector<mtucnrecord> records;
  ASSERT_TRUE(mtReadUcnFile((folder / "MT3D001.UCN").string(), records));
  ASSERT_FALSE(records.empty());
  const mtucnrecord& last = records.back();
  ASSERT_EQ(last.values.size(), 100u);
  // Values lie row by row from 0, so row 5, column 6 is 4 x 10 + 5 = 45. The check asks for
  // arrival, not for a particular concentration.
  EXPECT_GT(last.values[4 * 10 + 5], 0.0f) << "row 5, column 6";

  std::map<std::string, std::string> names;
  std::unique_ptr<FILE, int (*)(FILE*)> tob(std::fopen((folder / "model.tob").string().c_str(), "r"), &std::fclose);
  ASSERT_TRUE(tob);
  obReadObsComments(tob.get(), names);
  ASSERT_EQ(names.size(), 1u) << read("model.tob");
  // The first reader has moved through the file, so it goes back to the start before the species
  // are read from the same stream.
  std::rewind(tob.get());
  std::map<std::string, int> species;
  obReadTobSpecies(tob.get(), species);
  const std::string name = names.begin()->first;
  EObsResultTable table;
  // The results are matched by the names and species taken from the observation file, at the
  // single time 200 written as text.
  ASSERT_TRUE(obReadPstFile((folder / "model.pst").string(), names, species, {obTimeText(kPeriodLength)}, 1, -9999999.0, table));
  ASSERT_EQ(table.size(), 1u) << name;
  const auto& [key, times] = *table.begin();
  // The table is keyed by what the observation file's comment gives for the name, not by the short
  // name the simulator prints.
  EXPECT_EQ(key, names.begin()->second);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GT(times.begin()->second.at(0), 0.0) << name;
}

}  // namespace
