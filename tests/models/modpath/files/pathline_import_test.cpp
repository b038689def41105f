// MODPATH's results read back: pathline files (ASCII compact and full, binary), endpoint files in
// both byte orders with and without record markers, the zone codes, and the chain of runs that
// brings them in.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>

#include "core/prefs/ModelExecutables.h"
#include "data/DataSetOwner.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridDataSetOwners.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/capture/CaptureZoneAnalysis.h"
#include "models/modpath/files/EndpointCells.h"
#include "models/modpath/files/ModpathFilesFixture.h"
#include "models/modpath/files/PathlineImport.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/files/RunChain.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "support/Simulators.h"

namespace {

// Small result files are written by hand into the test's folder, the MODPATH readers take them in,
// and the particles, cell pairs and messages that come out are compared. This fixture serves the
// direct reads. RunChain further down swaps the executable for a shell script, collects the ends
// of runs in a queue and feeds them to mpOnModpathFinished, so that a whole chain plays on the
// test's thread. Both work on the shared particles of mpModflowParticles() and on the recorded ui
// messages, which must be cleared between the cases of a loop.
class PathlineImport : public ModpathFiles {
 protected:
  // Two particles in one set.
  void SetUp() override {
    ModpathFiles::SetUp();
    model(false);
    // The files below number particles from 1, so their ids 1 and 2 are the indices 0 and 1 of
    // this set.
    particlesIn(5, 5, 1, 2);
  }
  // Looked up afresh at each call, so that no reference is kept across an import that may rebuild
  // the path.
  const EParticle& particle(int i) { return mpModflowParticles().GetSet(0).particles[i]; }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    // Binary mode keeps zero bytes and line ends as given. The temporary stream closes at the end
    // of the statement, so the bytes are on disk before a reader opens the path, and a second
    // write under the same name replaces the first.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(PathlineImport, AsciiRecordsGoToTheirParticles) {
  // The compact form gives the cell as one number, the full form as column, row and layer. The
  // grid call takes the row first, so "7 3 2" in the full text is geGet3DCellId(3, 7, 2).
  const int cell255 = geGet3DCellId(5, 5, 2, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  const int cell237 = geGet3DCellId(3, 7, 2, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  struct Case {
    const char* name;
    std::string text;
    int points0, points1, endCell0;
  };
  // Particle 3 and particle 0 name none of the two; particle 1's second run of records extends its path.
  const Case cases[] = {
      {"compact", "@ [ MODPATH 4 (compact) ]\n1 1 2 0.5 3 0 7 1\n2 1 2 0.5 3 0 8 1\n@ comment\n3 9 9 0 9 0 9 1\n"
                  "0 9 9 0 9 0 9 1\n1 4 5 0.5 6 10 " + std::to_string(cell255) + " 1\n",
       2, 1, cell255},
      {"full", "@ [ MODPATH 4 ]\n1 1 2 0.5 3 0 5 5 2 1\n1 4 5 0.5 6 10 7 3 2 1\n", 2, 0, cell237},
  };
  // Both cases run on the same two particles. Particle 1 has one point after the compact file and
  // must have none after the full one, so points left from the first case would fail the count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // Takes the "current" mark away, so that finding it set after the import shows that this
    // import set it.
    mpModflowParticles().InvalidatePathlines(0);
    ASSERT_TRUE(mpiImportPathlineFile(write("p.pth", c.text), 0));
    EXPECT_TRUE(mpModflowParticles().ArePathlinesCurrent(0));
    // Stops the case on a wrong count, because the last point is fetched below by the index
    // points0 - 1.
    ASSERT_EQ(particle(0).numPoints, c.points0);
    EXPECT_EQ(particle(1).numPoints, c.points1);
    EXPECT_EQ(particle(0).endCell, c.endCell0);
    // Both texts end particle 1 with "1 4 5 0.5 6 10": x is 4, y is 5, the 0.5 is passed over, z
    // is 6 and the time is 10.
    const mpPathPoint& last = particle(0).Path()[c.points0 - 1];
    EXPECT_DOUBLE_EQ(last.x, 4.0);
    EXPECT_DOUBLE_EQ(last.y, 5.0);
    EXPECT_DOUBLE_EQ(last.z, 6.0);
    EXPECT_DOUBLE_EQ(last.t, 10.0);
    // Records for ids without a particle, 0 and 3 here, are dropped without a message.
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(PathlineImport, AsciiLinesThatDoNotReadAreSkippedAndCounted) {
  // Two of the four records are bad: one has "x" where a number belongs, the other stops after
  // three fields. The good record after them is still read, and the "@" line is not counted among
  // the failures.
  const std::string path = write("p.pth", "@ compact\n1 1 2 0.5 3 0 7 1\n1 x 2 0.5 3 0 7 1\n2 1 2\n2 1 2 0.5 3 0 8 1\n");
  ASSERT_TRUE(mpiImportPathlineFile(path, 0));
  EXPECT_EQ(particle(0).numPoints, 1);
  EXPECT_EQ(particle(1).numPoints, 1);
  EXPECT_TRUE(errorShown("The MODPATH pathline file " + path + " has 2 line(s) that could not be read"));
}

// Builds one record of eight 4-byte words. The id is word 0 and the cell is word 6; the floats
// then overwrite words 1, 2, 4 and 5. Word 3, at offset 12, stays zero: it is the place where the
// text form has its 0.5.
std::string binaryRecord(std::int32_t id, float x, float y, float z, float t, std::int32_t cell) {
  const std::int32_t ints[8] = {id, 0, 0, 0, 0, 0, cell, 1};
  std::string bytes(reinterpret_cast<const char*>(ints), 32);
  // The bit patterns of the floats are copied, with no conversion to integers. The type of the
  // list comes from its first element, which is why that one spells out std::pair.
  for (const auto& [offset, v] : {std::pair{4, x}, {8, y}, {16, z}, {20, t}}) std::memcpy(&bytes[offset], &v, 4);
  return bytes;
}

TEST_F(PathlineImport, BinaryRecordsAndCutFiles) {
  // The header is 84 bytes: 11 characters of text, 69 blanks and four zero bytes. The zeros need
  // the counted constructor, since a literal would end at the first of them.
  const std::string header = "MODPATH 4.3" + std::string(69, ' ') + std::string(4, '\0');
  // Id 2 has records on both sides of one for id 5, which has no particle. Particle index 1 must
  // get both of its points, in order, and end in the cell of the later one, 42.
  const std::string records = binaryRecord(2, 1, 2, 3, 0, 17) + binaryRecord(5, 9, 9, 9, 9, 9) +
                              binaryRecord(2, 4, 5, 6, 10, 42);
  ASSERT_TRUE(mpiImportPathlineFile(write("b.pth", header + records), 0));
  ASSERT_EQ(particle(1).numPoints, 2);
  EXPECT_EQ(particle(1).endCell, 42);
  EXPECT_DOUBLE_EQ(particle(1).Path()[1].z, 6.0);
  EXPECT_EQ(particle(0).numPoints, 0);

  struct Case {
    const char* name;
    std::string bytes, error;
  };
  // An empty file and one with a wrong start fail at recognition. The cut header keeps 40 of its
  // 84 bytes, so it is recognised and fails in reading. The cut record leaves 40 bytes: one whole
  // record of 32 and 8 bytes of the next.
  const Case failures[] = {
      {"empty", "", "Error: MODPATH pathline file format not recognized."},
      {"cut header", header.substr(0, 40), "Error: Unable to read MODPATH pathline file."},
      {"cut record", header + records.substr(0, 40), "Error: Unable to read MODPATH pathline file."},
      {"not MODPATH's", "XYZ" + records, "Error: MODPATH pathline file format not recognized."},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.name);
    // A good import comes first in each round, so that there are pathlines to lose and a "current"
    // mark to take away. The messages are cleared after it, leaving those of the failing import.
    ASSERT_TRUE(mpiImportPathlineFile(write("b.pth", header + records), 0));
    ui.messages.clear();
    EXPECT_FALSE(mpiImportPathlineFile(write("b.pth", c.bytes), 0));
    EXPECT_TRUE(errorShown(c.error));
    EXPECT_EQ(particle(1).numPoints, 0);  // the set's pathlines are deleted
    EXPECT_FALSE(mpModflowParticles().ArePathlinesCurrent(0));
  }
}

TEST_F(PathlineImport, MissingFileLeavesThePathlines) {
  // The file has text in it although its name is the one used for binary files above: the content
  // decides the format.
  ASSERT_TRUE(mpiImportPathlineFile(write("b.pth", "@ compact\n1 1 2 0.5 3 0 7 1\n"), 0));
  // This entry point is given the response file's name and looks for the pathline file that goes
  // with it. When that cannot be opened, the earlier path stays, unlike after a file that opens
  // and then fails to read.
  mpImportPathlines((folder / "none.rsp").string(), 0);
  EXPECT_TRUE(errorShown("Could not open the MODPATH pathline file."));
  EXPECT_EQ(particle(0).numPoints, 1);
}

// Reverses the four bytes of a word: 84 is 0x00000054 and becomes 0x54000000. Applied twice it
// gives the value back.
std::uint32_t reversed(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// An endpoint file of two records (words 1, 2 and 10 numbered from 1).
std::string endpointFile(bool markers, bool swap) {
  std::string bytes;
  // Appends a word in the machine's own byte order, or in the opposite one when swap is set. The
  // header text is added directly, since characters have no byte order.
  const auto word = [&](std::uint32_t v) {
    if (swap) v = reversed(v);
    bytes.append(reinterpret_cast<const char*>(&v), 4);
  };
  // A record marker is the byte length of the record, written before and after it as Fortran's
  // unformatted files have it. The header is 80 characters and one word, hence 84.
  if (markers) word(84);
  bytes += "MODPATH 4.3 endpoints" + std::string(59, ' ');
  word(3);
  if (markers) word(84);
  for (std::uint32_t r : {1u, 2u}) {
    // Fourteen words of 4 bytes make 56.
    if (markers) word(56);
    // Record 1 holds 100, 200 and 10 in words 1, 2 and 10, record 2 holds 200, 400 and 20. The
    // values differ within a record, so a reader that takes the wrong word is found out.
    for (std::uint32_t w = 1; w <= 14; ++w) word(w == 1 ? 100 * r : w == 2 ? 200 * r : w == 10 ? 10 * r : 0);
    if (markers) word(56);
  }
  return bytes;
}

TEST_F(PathlineImport, EndpointCellsInEveryLayout) {
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  for (const auto& [markers, swap] : {std::pair{false, false}, {true, false}, {true, true}}) {
    SCOPED_TRACE(std::to_string(markers) + std::to_string(swap));
    write("e.ept", endpointFile(markers, swap));
    Pairs pairs;
    // The reader is handed the response file's name, though just e.ept exists, and finds the
    // endpoint file from it. With false it pairs word 10 with word 1, giving 10 and 100 for the
    // first record; with true it pairs word 10 with word 2, giving 10 and 200.
    ASSERT_TRUE(mpReadEndpointCells((folder / "e.rsp").string(), pairs, false));
    EXPECT_EQ(pairs, (Pairs{{10, 100}, {20, 200}}));
    pairs.clear();
    ASSERT_TRUE(mpReadEndpointCells((folder / "e.rsp").string(), pairs, true));
    EXPECT_EQ(pairs, (Pairs{{10, 200}, {20, 400}}));
  }
  const std::string whole = endpointFile(true, false);
  Pairs pairs;
  // Taking 8 bytes off removes the closing marker and the last word of the second record. The
  // first record is whole, yet no pair may come out of a read that fails.
  write("e.ept", whole.substr(0, whole.size() - 8));
  EXPECT_FALSE(mpReadEndpointCells((folder / "e.rsp").string(), pairs, false));
  EXPECT_TRUE(pairs.empty());
  // Fifty bytes end inside the header text.
  write("e.ept", whole.substr(0, 50));
  EXPECT_FALSE(mpReadEndpointCells((folder / "e.rsp").string(), pairs, false));
  EXPECT_FALSE(mpReadEndpointCells((folder / "none.rsp").string(), pairs, false));
}

TEST_F(ModpathFiles, ZoneCodesAreDistinctPositiveAbsoluteIbounds) {
  newSimulation(5, 1, 1);
  // The zero gives no code, -2 and 2 give the same one, and the repeated 3 counts once, which
  // leaves 2 and 3.
  const int ibound[] = {0, -2, 3, 2, 3};
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->ibound = ibound[c->id() - 1];
  // Starts with a value that belongs to no cell, to show that the call replaces what the vector
  // held.
  std::vector<std::int32_t> codes{7};
  mpGetZoneCodes(codes);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{2, 3}));
}

// The chain's runs with a MODPATH stand-in that writes a compact pathline file for each set.
class RunChain : public ModpathFiles {
 protected:
  void SetUp() override {
    ModpathFiles::SetUp();
    // The handler may be called from a thread other than the test's, so it just takes ownership of
    // the result and queues it under the lock. The chain's own work is left to runChain.
    mpSetRunFinishedHandler([this](std::unique_ptr<mpRunResult> r) {
      std::lock_guard lock(m);
      results.push_back(std::move(r));
      arrived.notify_all();
    });
  }
  // Installs a shell script as the MODPATH executable. Its first argument is the response file,
  // and with ".rsp" stripped that gives $base, the common start of the run's file names. The
  // stream is closed before the script is used, as a file still open for writing may be refused
  // for execution.
  void fake(const std::string& script) {
    const fs::path path = folder / "fakempath";
    std::ofstream(path) << "#!/bin/sh\nbase=${1%.rsp}\n" << script;
    fs::permissions(path, fs::perms::owner_all);
    SetModelExecutablePath(MODEL_MODPATH, path.string());
  }
  // Hands every run's end to the chain on this thread, as the main window does, until none runs
  // (a start that fails has ended before its start returns).
  std::vector<int> runChain() {
    std::vector<int> sets;
    // The queue is asked as well as the running state, because a failed start leaves a result
    // behind without a run in progress.
    while (mpIsRunning() || !noResultWaits()) {
      std::unique_ptr<mpRunResult> r;
      {
        // The lock ends with this block, before the result goes to the chain. Handling it can
        // start the next run, and a failing start calls the handler on this same thread, which
        // would then wait for a mutex it already holds.
        std::unique_lock lock(m);
        // After 30 seconds without a result the loop gives up, so a lost run shows as a wrong list
        // of sets and not as a test that hangs.
        if (!arrived.wait_for(lock, std::chrono::seconds(30), [&] { return !results.empty(); })) break;
        r = std::move(results.front());
        results.pop_front();
      }
      // Read before the next line moves the result away.
      sets.push_back(r->setIndex);
      mpOnModpathFinished(std::move(r));
    }
    return sets;
  }
  bool noResultWaits() {
    std::lock_guard lock(m);
    return results.empty();
  }
  std::mutex m;
  std::condition_variable arrived;
  std::deque<std::unique_ptr<mpRunResult>> results;
};

TEST_F(RunChain, VisibleOutOfDateSetsRunOneAfterTheOther) {
  model(false);
  mpGetParticleOptions()->filesLocation = 0;  // one base name per set
  for (int s = 0; s < 3; ++s) {
    mpModflowParticles().NewSet(false, true);
    particlesIn(5, 5, 1, 1);
  }
  // Set 1 counts as up to date although it has no path, so the chain must pass over it: the runs
  // are 0 and 2, and its particle still has no points afterwards.
  mpModflowParticles().SetPathlinesCurrent(1);
  mpModflowParticles().SetActiveSet(1, false);
  // The doubled backslashes leave \n for the shell's printf to turn into line ends. The word
  // "successfully" is printed by the scripts whose runs are to succeed and is missing from those
  // that are to fail.
  fake("printf '@ compact\\n1 1 2 0.5 3 0 7 1\\n1 4 5 0.5 6 10 9 1\\n' > \"$base.pth\"\necho successfully\n");
  mpRecomputePathlines();
  EXPECT_EQ(runChain(), (std::vector<int>{0, 2}));
  EParticles& p = mpModflowParticles();
  EXPECT_TRUE(p.AllPathlinesCurrent());
  EXPECT_EQ(p.GetSet(0).particles[0].numPoints, 2);
  EXPECT_EQ(p.GetSet(1).particles[0].numPoints, 0);
  EXPECT_EQ(p.GetSet(2).particles[0].endCell, 9);
  EXPECT_EQ(p.GetActiveSet(), 1);
}

// Under one specified file name the sets take turns in the same files: each run must be given the
// starting locations of its own set, and each set the pathlines of its own particles.
TEST_F(RunChain, EverySetIsTrackedFromItsOwnStartingLocationsWhateverTheFilesLocation) {
  const struct {
    int filesLocation;
    const char* name;
  } cases[] = {{0, "a folder of their own"}, {1, "one specified file"}};
  model(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mpGetParticleOptions()->filesLocation = c.filesLocation;
    mpGetParticleOptions()->specifiedFileName = (folder / "chosen.rsp").string();
    EParticles& p = mpModflowParticles();
    // Both rounds start without sets, so the two made here have the indices 0 and 1 each time.
    p.Clear();
    for (const int column : {3, 6}) {
      p.NewSet(false, true);
      particlesIn(5, column, 1, 2);
    }
    // The pathlines end in the cell whose number is the column of the run's first starting location.
    fake("read j rest < \"$base.loc\"\n"
         "printf '@ compact\\n1 1 2 0.5 3 0 %s 1\\n1 4 5 0.5 6 10 %s 1\\n' $j $j > \"$base.pth\"\n"
         "echo successfully\n");
    // The script reports the first column it reads: 3 for set 0 and 6 for set 1. With one shared
    // file name, writing the locations of both sets ahead of the runs would let the first run read
    // 6.
    mpRecomputePathlines();
    EXPECT_EQ(runChain(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(p.AllPathlinesCurrent());
    EXPECT_EQ(p.GetSet(0).particles[0].endCell, 3);
    EXPECT_EQ(p.GetSet(1).particles[0].endCell, 6);
    EXPECT_EQ(p.GetActiveSet(), 1);
  }
}

TEST_F(RunChain, FailedRunShowsTheListingOrWhyItDidNotStart) {
  model(false);
  particlesIn(5, 5, 1, 1);
  enum class Run { withListing, withoutListing, notStartable };
  // The round with a listing comes first, so a listing it leaves behind must not be shown as that
  // of the next round, which writes none.
  for (const Run run : {Run::withListing, Run::withoutListing, Run::notStartable}) {
    SCOPED_TRACE(static_cast<int>(run));
    ui.messages.clear();
    fake(run == Run::withListing ? "echo 'ERROR: no heads' > \"$base.sum\"\n" : "\n");
    // A program the system may not execute: the start itself fails.
    if (run == Run::notStartable)
      fs::permissions(folder / "fakempath", fs::perms::owner_read | fs::perms::owner_write);
    mpRecomputePathlines();
    // A start that fails also delivers a result with its set's index, so the chain ends in the
    // same way in the three cases.
    EXPECT_EQ(runChain(), (std::vector<int>{0}));
    EXPECT_FALSE(mpModflowParticles().ArePathlinesCurrent(0));
    EXPECT_FALSE(mpIsRunning());
    if (run == Run::withListing) {
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.back().caption, "MODPATH Errors");
      EXPECT_TRUE(has(ui.messages.back().text, "MODPATH had problems generating pathlines.  The output file is shown below."));
      EXPECT_TRUE(has(ui.messages.back().text, "ERROR: no heads"));
    } else if (run == Run::withoutListing) {
      EXPECT_TRUE(errorShown("MODPATH had errors.  Could not open the error file."));
    } else {
      // One message in total: a program that did not start has no listing to look for.
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_TRUE(has(ui.messages.back().text, "Unable to start \"" + (folder / "fakempath").string() + "\""))
          << ui.messages.back().text;
    }
  }
}

// With a transport solution current there are no heads to track through: nothing runs, and the
// status bar says why as a highlighted prompt.
TEST_F(RunChain, ATransportSolutionStopsTheRunsWithAPrompt) {
  model(false);
  particlesIn(5, 5, 1, 1);
  // The script would succeed, so a set that stays out of date was held back before the program was
  // reached.
  fake("echo successfully\n");
  ETreeItem* transport = fnNewSolution(ptGetModuleRoot(MK_GRID3D), MK_GRID3D, (folder / "site.ucn").string(),
                                       SOLUTION_MT3DMS);
  ASSERT_TRUE(transport);
  // One time step with a value for each cell of the grid, enough to give the transport solution a
  // data set.
  EDataSetList::ScalarSteps steps;
  steps.name = "conc";
  steps.nc = static_cast<int>(ge3DGrid().cells.size());
  steps.values = {std::vector<float>(ge3DGrid().cells.size(), 1.0f)};
  steps.minima = {1.0f};
  steps.maxima = {1.0f};
  EDataSetNodePool pool;
  ASSERT_TRUE(fnNewFunctionToScalarList(&ge3DGrid().scalarData, OBJECT_GRID3D, steps, transport, pool.Make(false),
                                        nullptr));
  // Drops what making the solution may have written, so that the count below covers the recompute
  // alone.
  ui.statusTexts.clear();
  mpRecomputePathlines();
  EXPECT_FALSE(mpIsRunning());
  EXPECT_FALSE(mpModflowParticles().ArePathlinesCurrent(0));
  ASSERT_EQ(ui.statusTexts.size(), 1u);
  EXPECT_EQ(ui.statusTexts[0].text, "Pathlines not computed because current solution is not a MODFLOW solution.");
  EXPECT_EQ(ui.statusTexts[0].kind, 1);
  fnDeleteFunctionList(ge3DGrid().scalarData);
}

// Heads fixed in the first and the last column, a well between them: tracked back from the well,
// every particle came in through one of the fixed columns.
TEST_F(RunChain, RealModpathTracksBackFromAWell) {
  const std::string mf2k = testModflow2000Path(), mpath = testSimulatorPath("ZELT_MODPATH", "modpath-4");
  if (mf2k.empty() || mpath.empty()) GTEST_SKIP() << "MODFLOW-2000 or MODPATH 4 is not installed (ZELT_MF2K, ZELT_MODPATH)";
  model(false);
  const int well = geGet3DCellId(5, 5, 1, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  const BcCellSeries rate = {{-2.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {well}, {""}, {"well"}, {1.0}, {0}, &rate));
  // Switches the well package on in the basic package's unit list; the cell added above needs it
  // to take part in the flow run.
  mfPackages().basic->iunit[mfIunitSlots().wel1] = 1;
  // A fatal failure inside the helper leaves just the helper. The wrapper ends this test too,
  // before MODPATH is given heads that were not computed.
  ASSERT_NO_FATAL_FAILURE(runModflow(mf2k));
  particlesIn(5, 5, 1, 20);
  mpModflowParticles().SetDirection(1, -1);
  SetModelExecutablePath(MODEL_MODPATH, mpath);
  mpRecomputePathlines();
  EXPECT_EQ(runChain(), (std::vector<int>{0}));
  ASSERT_TRUE(mpModflowParticles().ArePathlinesCurrent(0)) << read(folder / "mp.sum");
  for (const EParticle& p : mpModflowParticles().GetSet(0).particles) {
    ASSERT_GT(p.numPoints, 1);
    // Cell numbers start at 1 and the cells vector at 0, so an end cell below 1 would index before
    // its beginning.
    ASSERT_GE(p.endCell, 1);
    const int column = ge3DGrid().cells[p.endCell - 1]->j();
    EXPECT_TRUE(column == 1 || column == 10) << column;
  }
}

// Two stochastic solutions: MODPATH runs once through each one's heads, and in both runs the particle
// of cell 5 ends in the well's cell.
TEST_F(RunChain, CaptureZoneAnalysisRunsOncePerSolution) {
  model(false);
  mpInstallCaptureZoneAnalysis();
  fnResetDataSetOwners();
  geInstallGridDataSetOwners();
  const int wellCell = geGet3DCellId(5, 9, 1, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  const BcCellSeries rates = {{-1.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {wellCell}, {""}, {"pump"}, {1.0}, {0}, &rates));
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  // Two solutions in the folder named in the request below, which is what makes two runs.
  for (const char* run : {"run001.hed", "run002.hed"}) ASSERT_TRUE(fnNewSolution(root, MK_GRID3D, (folder / run).string(), 1));
  std::string ept;
  const auto word = [&ept](std::uint32_t v) { ept.append(reinterpret_cast<const char*>(&v), 4); };
  ept = "MODPATH 4.3 endpoints" + std::string(59, ' ');
  word(3);
  // The same layout as endpointFile without markers, with one record: word 10 is cell 5 and word 2
  // the well's cell.
  for (std::uint32_t w = 1; w <= 14; ++w) word(w == 2 ? wellCell : w == 10 ? 5 : 0);
  std::ofstream(folder / "prepared.ept", std::ios::binary) << ept;
  // grep logs the head file named in the run's own files, without file names (-h) and with the
  // matched text alone (-o). Copying the prepared endpoint file then stands for the tracking.
  fake("grep -ho 'run00[0-9].hed' \"$base\".* >> '" + (folder / "heads.log").string() + "'\ncp '" +
       (folder / "prepared.ept").string() + "' \"$base.ept\"\necho successfully\n");
  // A set that exists beforehand has index 0, so the analysis works in set 1. That is why the
  // chain reports 1 twice, and why one set, index 0, is left and active at the end.
  mpModflowParticles().NewSet(false, true);

  CaptureZoneRequest request;
  request.folder = root;
  request.waterTable = false;
  request.duration = 25.0;
  fnCaptureZoneAnalysis(request);
  ASSERT_TRUE(fnCaptureZoneRunning());
  EXPECT_EQ(mpModflowParticles().GetTrackingTimeMode(-1), 1.0) << "the runs stop at the chosen duration";
  EXPECT_EQ(mpModflowParticles().GetDuration(-1), 25.0);
  EXPECT_EQ(runChain(), (std::vector<int>{1, 1}));
  EXPECT_FALSE(fnCaptureZoneRunning());
  // One line for each run and in the order of the solutions, so each run was given its own heads.
  EXPECT_EQ(read(folder / "heads.log"), "run001.hed\nrun002.hed\n");
  EXPECT_EQ(mpModflowParticles().GetNumSets(), 1) << "the analysis set is gone";
  EXPECT_EQ(mpModflowParticles().GetActiveSet(), 0);

  std::vector<std::string> names;
  std::vector<float> probability;
  for (functionrec* d = fnGetDataSetOwner(OBJECT_GRID3D)->GetScalarDataSetList().head(); d; d = d->next.get()) {
    names.push_back(d->GetName());
    std::vector<unsigned char> flags;
    if (d->GetName() == "pump") d->GetScalarValues(0, probability, flags);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"pump", "pump_anypoint", "pump_maxprob2d"}));
  ASSERT_EQ(probability.size(), ge3DGrid().cells.size());
  // Index 4 is cell 5, captured in two runs of two, hence 1. Index 5 is cell 6, for which no
  // endpoint was written, hence 0.
  EXPECT_FLOAT_EQ(probability[4], 1.0f) << "captured in both runs";
  EXPECT_FLOAT_EQ(probability[5], 0.0f);
  // The data sets, their owners and the run-end observer are shared state that would stay for the
  // tests that follow, so they are taken back here.
  fnDeleteFunctionList(ge3DGrid().scalarData);
  fnResetDataSetOwners();
  mpSetRunEndObserver({});
}

}  // namespace
