#pragma once
// The MODPATH file tests' fixture: a small MODFLOW simulation with MODPATH data whose files go to a
// folder of the test's own, and the particles placed in its cells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/ModpathRun.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"

namespace fs = std::filesystem;

class ModpathFiles : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    mpInstallModpath();
    folder = fs::temp_directory_path() /
             ("mpfiles_" + std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // Starts set `index` and waits, up to the limit, for the run to hand over its end (in runResult).
  ::testing::AssertionResult runModpathAndWait(int index, std::chrono::seconds limit) {
    runResult.reset();
    mpSetRunFinishedHandler([this](std::unique_ptr<mpRunResult> r) {
      std::lock_guard lock(runMutex);
      runResult = std::move(r);
      runEnded.notify_all();
    });
    if (mpRunModpath(index) != 1) return ::testing::AssertionFailure() << "set " << index << " did not start";
    std::unique_lock lock(runMutex);
    if (!runEnded.wait_for(lock, limit, [this] { return runResult != nullptr; }))
      return ::testing::AssertionFailure() << "set " << index << " did not end in time";
    return ::testing::AssertionSuccess();
  }
  void TearDown() override {
    mpSetRunFinishedHandler({});
    mpSetRunning(false);
    mpDeleteSimulation();
    mpBaseFileName().clear();
    if (!HasFailure()) fs::remove_all(folder);
    ModflowFixture::TearDown();
  }
  // A simulation of 10 x 10 x 2 cells, heads fixed at 10 in the first column and 5 in the last, and
  // MODPATH data whose files go under folder/name.rsp.
  void model(bool transient, const std::string& name = "mp") {
    newSimulation(10, 10, 2);
    mfSimulation()->name = (folder / "site").string();
    mfSimulation()->steadyState = transient ? 0 : 1;
    for (gridcellrec* c : ge3DGrid().cells) {
      mfcellrec& r = *mfCellRecord(c);
      r.top = c->k() == 1 ? 10.0 : 0.0;
      r.bottom = c->k() == 1 ? 0.0 : -10.0;
      mfSetCellHorizontalConductivity(r, 1.0);
      r.ibound = c->j() == 1 || c->j() == 10 ? -1 : 1;
      r.startingHead = c->j() == 1 ? 10.0 : c->j() == 10 ? 5.0 : 7.5;
    }
    ASSERT_EQ(mpNewSimulation(), 1);
    mpGetParticleOptions()->filesLocation = 1;
    mpGetParticleOptions()->specifiedFileName = (folder / (name + ".rsp")).string();
    ui.messages.clear();
  }
  // n particles at fractions of cell (row, column, layer) into the active set.
  // Two transient stress periods of length 10 with two time steps each.
  static void twoTransientPeriods() {
    mfSetNumStressPeriods(2);
    for (int i = 0; i < 2; ++i) {
      mfstressperiodrec r;
      r.length = 10.0, r.numTimeSteps = 2, r.steadyState = 0;
      mfSetStressPeriod(i, kCallerModflow, r);
    }
  }
  static void particlesIn(int row, int column, int layer, int n) {
    EParticles& p = mpModflowParticles();
    if (p.GetNumSets() == 0) p.NewSet(false, true);
    const int cell = geGet3DCellId(row, column, layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
    for (int i = 0; i < n; ++i)
      p.AddParticle(EParticle((i + 0.5) / n, 1.0 / 3.0, 0.123456789012345, cell, -1, -1, kParticleModflow), -1);
  }
  // Writes the simulation and runs the real MODFLOW-2000 on it, without cell-by-cell flows.
  void runModflow(const std::string& mf2k) {
    mfBcfRecord()->cellByCellOption = 0;
    ASSERT_TRUE(mfExportCurrentSimulation());
    const std::string command = "cd '" + folder.string() + "' && echo site.mfn | '" + mf2k + "' > mf2k.out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(has(read(folder / "mf2k.out"), "Normal termination of MODFLOW-2000")) << read(folder / "mf2k.out");
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  std::string rsp() const { return (folder / "mp.rsp").string(); }
  bool errorShown(const std::string& text) const {
    for (const MessageBoxRequest& m : ui.messages)
      if (has(m.text, text)) return true;
    return false;
  }

  fs::path folder;
  std::mutex runMutex;
  std::condition_variable runEnded;
  std::unique_ptr<mpRunResult> runResult;
};
