// The MODPATH input set: file names, the response, name, main data, starting-locations and time data
// files as written and imported, and runs of MODPATH itself.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "core/prefs/ModelExecutables.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/ModpathFilesFixture.h"
#include "models/modpath/files/ModpathRun.h"
#include "models/modpath/files/NameFile.h"
#include "models/modpath/files/NameFileImport.h"
#include "models/modpath/files/ParticleFile.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/files/ResponseImport.h"
#include "models/modpath/files/StartingLocations.h"
#include "models/modpath/files/TimeDataFile.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "models/mt3d/TransportCellStore.h"
#include "support/Simulators.h"

namespace {

// The third argument chooses between the bare name (0) and the full path (1). An empty base name
// falls back on mpBaseFileName, and an unknown kind, here 99, gives the base without an extension.
TEST_F(ModpathFiles, FileNamesByKindAndSet) {
  mpBaseFileName() = "/work/runs/modpath2.rsp";
  std::string name;
  EXPECT_EQ(mpGetFileName(name, kMpNameFile, 0, "/work/runs/modpath2.rsp"), "modpath2.nam");
  EXPECT_EQ(mpGetFileName(name, kMpNameFile, 1, "/work/runs/modpath2.rsp"), "/work/runs/modpath2.nam");
  EXPECT_EQ(mpGetFileName(name, kMpEndpoints, 1, ""), "/work/runs/modpath2.ept");
  EXPECT_EQ(mpGetFileName(name, 99, 0, ""), "modpath2");
  newSimulation(2, 2, 1);
  ASSERT_EQ(mpNewSimulation(), 1);
  // With files location 0 the number passed goes into the name, 3 giving modpath3.rsp. With
  // location 1 the specified file is used as it stands, whatever the number.
  mpGetParticleOptions()->filesLocation = 0;
  EXPECT_EQ(fs::path(mpGetBaseFileName(name, 3)).filename(), "modpath3.rsp");
  mpGetParticleOptions()->filesLocation = 1;
  mpGetParticleOptions()->specifiedFileName = "/x/mine.rsp";
  EXPECT_EQ(mpGetBaseFileName(name, 3), "/x/mine.rsp");
}

// MODPATH tracks through the heads and flows of the solution the 3D grid shows, when that is a
// MODFLOW solution.
TEST_F(ModpathFiles, HeadsAndFlowsAreThoseOfTheCurrentModflowSolution) {
  newSimulation(2, 2, 1);
  std::string superFile, name;
  // The discretization file belongs to the MODFLOW simulation, so its path without the extension
  // is the base from which the simulation's own heads and flows are expected.
  mpGetFileName(superFile, kMpDiscretization, 1, "");
  ETreeItemSolution* modflow = fnNewSolution(nullptr, MK_GRID3D, "/runs/other.hed", SOLUTION_MODFLOW);
  ETreeItemSolution* transport = fnNewSolution(nullptr, MK_GRID3D, "/runs/other.ucn", SOLUTION_MT3DMS);
  ASSERT_TRUE(modflow && transport);
  EDataSetNodePool nodes;
  // Both datasets go into the scalar list of the same grid and differ only in their solution
  // folder, so the folder's model is what decides the file names. The four values match the 2 x 2
  // x 1 cells.
  auto datasetIn = [&](ETreeItem* folder) {
    EDataSetList::ScalarSteps steps;
    steps.name = "values";
    steps.nc = 4;
    steps.values = {{1, 2, 3, 4}};
    steps.times = {0.0};
    steps.minima = {1};
    steps.maxima = {4};
    return fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, folder, nodes.Make(false), nullptr);
  };
  functionrec* head = datasetIn(modflow);
  functionrec* concentration = datasetIn(transport);
  ASSERT_TRUE(head && concentration);
  // Drops the four characters of the extension, dot included.
  const std::string superBase = superFile.substr(0, superFile.size() - 4);
  struct Case {
    const char* shown;
    functionrec* active;
    std::string heads, flows;
  } const cases[] = {
      {"a head of the MODFLOW solution", head, "/runs/other.hed", "/runs/other.ccf"},
      {"a concentration", concentration, superBase + ".hed", superBase + ".ccf"},
      {"no dataset", nullptr, superBase + ".hed", superBase + ".ccf"},
  };
  // Only the active dataset changes between the cases. A head of the MODFLOW solution leads to
  // that solution's files, with the flows under the same stem as the heads; a transport dataset or
  // none falls back on the simulation's files.
  for (const Case& c : cases) {
    ge3DGrid().scalarData.SetActive(c.active);
    EXPECT_EQ(mpGetFileName(name, kMpHeads, 1, ""), c.heads) << c.shown;
    EXPECT_EQ(mpGetFileName(name, kMpCellFlows, 1, ""), c.flows) << c.shown;
  }
  ge3DGrid().scalarData.SetActive(head);
  // The MODFLOW head is made active first, so this shows that an explicitly set heads file wins
  // over the solution's. It is cleared at the end because the setting is global and the fixture's
  // TearDown does not reset it.
  mpSetSolutionHeadsFile("/risk/run7.hed");
  EXPECT_EQ(mpGetFileName(name, kMpHeads, 1, ""), "/risk/run7.hed") << "the capture-zone run's own heads";
  mpSetSolutionHeadsFile("");
}

// Checks which questions the response file answers for steady and transient models and for the
// output modes. MODPATH reads the answers in sequence, so a row too many or too few would shift
// those after it.
TEST_F(ModpathFiles, ResponseRowsFollowTheSimulationAndModes) {
  struct Case {
    bool transient;
    int mode;
    unsigned char atTimes;
    // Labels are searched as text, so 2.1.3 is given with its line end; without it, 2.1.31 or
    // 2.1.34 would match as well.
    std::vector<const char*> present, absent;
  } cases[] = {
      {false, 1, 0, {"LABEL = 2.1.41", "LABEL = 2.1.43"}, {"LABEL = 2.1.2A", "LABEL = 2.1.3\n", "LABEL = 2.1.7"}},
      {true, 1, 1, {"LABEL = 2.1.2A", "LABEL = 2.1.42", "LABEL = 2.1.3\n", "LABEL = 2.1.7", "LABEL = 2.1.34"},
       {"LABEL = 2.1.41"}},
      {false, 0, 1, {"LABEL = 2.1.6\n1\n"}, {"LABEL = 2.1.43", "LABEL = 2.1.7", "LABEL = 2.1.34", "LABEL = 2.1.8"}},
  };
  for (const Case& c : cases) {
    model(c.transient);
    particlesIn(5, 5, 1, 2);
    mpGetOutputOptions()->mode = c.mode;
    mpGetOutputOptions()->atTimes = c.atTimes;
    ASSERT_EQ(mpWriteModpathFiles(), 1);
    const std::string text = read(rsp());
    for (const char* p : c.present) EXPECT_TRUE(has(text, p)) << p << "\n" << text;
    for (const char* p : c.absent) EXPECT_FALSE(has(text, p)) << p << "\n" << text;
    EXPECT_TRUE(has(text, "@RESPONSE: HELP LABEL = 4.2.1\nmp.nam\n"));
    const std::string names = read(folder / "mp.nam");
    // The cbf line is expected only for a transient model, whereas the dis line, which names the
    // MODFLOW simulation's file, appears in both.
    EXPECT_EQ(has(names, "cbf 70 mp.cbf\n"), c.transient) << names;
    EXPECT_TRUE(has(names, "dis 19 site.dis\n")) << names;
    EXPECT_EQ(has(read(folder / "mp.mdf"), "\n0.0\n1 1 1 "), c.transient);
    // Everything is taken down before the next case builds its own grid and simulation. An emptied
    // particle container also matters because particlesIn adds to an existing set instead of
    // starting a new one.
    mpModflowParticles().Clear();
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// The name file's optional lines follow the output mode and the time option; the time data file
// comes with its line, and an old starting-locations file is named but left as it is.
TEST_F(ModpathFiles, NameFileLinesFollowTheModeAndTheTimesAndKeepAnOldLocationsFile) {
  // The time line is not tied to one setting. Mode 0 has none even with atTimes set, mode 1 needs
  // both atTimes and time option 1, and mode 2 has it although atTimes is 0.
  struct Case {
    int mode;
    unsigned char atTimes;
    int timeOption;
    bool pathline, timeSeries, time;
  } cases[] = {
      {0, 1, 1, false, false, false}, {1, 0, 1, true, false, false}, {1, 1, 1, true, false, true},
      {1, 1, 0, true, false, false},  {2, 0, 1, false, true, true},
  };
  model(false);
  particlesIn(5, 5, 1, 2);
  mpGetOutputOptions()->timePoints = {1.0, 2.0};
  mpGetOutputOptions()->numTimePoints = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", at times " << int(c.atTimes) << ", time option "
                                    << c.timeOption);
    mpGetOutputOptions()->mode = c.mode;
    mpGetOutputOptions()->atTimes = c.atTimes;
    mpGetOutputOptions()->timeOption = c.timeOption;
    // Removed before each write, so that a time data file found afterwards can only come from this
    // case and not from the one before.
    fs::remove(folder / "mp.tim");
    ASSERT_EQ(mpWriteModpathFiles(), 1);
    const std::string names = read(folder / "mp.nam");
    EXPECT_EQ(has(names, "\npathline "), c.pathline) << names;
    EXPECT_EQ(has(names, "\ntime-series "), c.timeSeries) << names;
    // The blank after the keyword keeps this from matching the time-series line.
    EXPECT_EQ(has(names, "\ntime "), c.time) << names;
    EXPECT_EQ(fs::exists(folder / "mp.tim"), c.time);
    EXPECT_TRUE(has(names, "\nendpoint ")) << names;
  }
  mpGetParticleOptions()->oldLocationsFile = 1;
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // writer runs. Reading it back unchanged shows that the writer only named the file.
  std::ofstream(folder / "mp.loc") << "kept\n";
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  EXPECT_TRUE(has(read(folder / "mp.nam"), "\nlocations ")) << read(folder / "mp.nam");
  EXPECT_EQ(read(folder / "mp.loc"), "kept\n");
}

// Layer type codes take two characters each and at most 19 go on a line. With 19 layers the third
// line is full and the fourth already starts the next array; with 20 the last code wraps onto a
// line of its own.
TEST_F(ModpathFiles, LayerTypeLinesAndHeadUnit) {
  for (int layers : {19, 20}) {
    build3D(2, 2, layers);
    ASSERT_TRUE(mfNewSimulation());
    mfSimulation()->name = (folder / "site").string();
    ASSERT_EQ(mpNewSimulation(), 1);
    // A negative unit is stored on purpose: the name file must show it as 30, and writing also
    // leaves the positive value in the record.
    mfPackages().output->headUnit = -30;
    const std::string path = (folder / "x.nam").string();
    mpBaseFileName() = (folder / "x.rsp").string();
    // Writing the name file writes the main data file too, which is why x.mdf can be read below.
    // The base name has to be set first, since the main data file is named after it.
    ASSERT_EQ(mpWriteNameFile(path), 1);
    EXPECT_TRUE(has(read(path), "head(binary) 30 ")) << read(path);
    EXPECT_EQ(mfPackages().output->headUnit, 30);
    std::string mdf = read(folder / "x.mdf");
    std::istringstream lines(mdf);
    std::string line1, line2, line3, line4;
    std::getline(lines, line1), std::getline(lines, line2), std::getline(lines, line3), std::getline(lines, line4);
    EXPECT_EQ(line2, "COMPACT BINARY");
    EXPECT_EQ(line3.size(), 2u * 19) << line3;
    // A new simulation's LPF layers are convertible (LAYTYP 1), the 20th too.
    EXPECT_EQ(layers == 20 ? line4 : line4.substr(0, 8), layers == 20 ? " 1" : "CONSTANT");
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// A name with a blank goes between single quotes, as MODPATH reads it, and the import reads it whole.
TEST_F(ModpathFiles, NamesWithABlankAreQuotedAndReadBackWhole) {
  build3D(2, 2, 1);
  ASSERT_TRUE(mfNewSimulation());
  mfSimulation()->name = (folder / "site").string();
  ASSERT_EQ(mpNewSimulation(), 1);
  const std::string path = (folder / "my run.nam").string();
  mpBaseFileName() = (folder / "my run.rsp").string();
  ASSERT_EQ(mpWriteNameFile(path), 1);
  const std::string text = read(path);
  EXPECT_TRUE(has(text, " 'my run.mdf'\n")) << text;
  EXPECT_TRUE(has(text, " 'my run.sum'\n")) << text;
  // Only messages of the import should count, so those left from building and writing are dropped.
  // The import follows the quoted names to their files, and so fails if a name is cut at its
  // blank.
  ui.messages.clear();
  EXPECT_EQ(mpImportNameFile(path), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
  mpDeleteSimulation();
}

// Sets values that differ from the defaults, writes the files, deletes the MODPATH data and reads
// it back, so that the checks see what the files carried. The MODFLOW simulation stays, because
// the import needs its cells and stress periods.
TEST_F(ModpathFiles, TransientSetRoundTripsThroughItsResponseFile) {
  model(true);
  twoTransientPeriods();
  particlesIn(3, 4, 1, 8);
  particlesIn(6, 7, 2, 8);
  EParticles& p = mpModflowParticles();
  // The start time has to become a reference period, step and fraction in the file. With two
  // periods of 10 in two steps of 5, time 12.5 lies 2.5 into the first step of period 2, hence
  // period 2, step 1 and fraction 0.5 below.
  p.SetStartTime(12.5, -1);
  p.SetTrackingTimeMode(1, -1);
  p.SetDuration(250.0, -1);
  p.SetDirection(1, -1);
  mpOutputOptions& o = *mpGetOutputOptions();
  o.mode = 1, o.atTimes = 1, o.timeOption = 1;
  o.timePoints = {1.5, 2.25, 100.0};
  o.numTimePoints = 3;
  mpParticleOptions& po = *mpGetParticleOptions();
  // The tracking time written is the duration with this factor beside it; 250 with a factor of 2
  // comes back as a maximum of 500.
  po.weakSink = 2, po.weakSinkFraction = 0.25, po.stopInZone = 1, po.zone = 7, po.timeFactor = 2.0;
  mpGetGeneralOptions()->budgetTolerance = 0.5;
  // Only the second layer is changed, so a porosity read into the wrong layer would show.
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->k() == 2) mfCellRecord(c)->porosity = 0.17;
  // A copy, because the import fills the same particle container that p refers to. The particles
  // of both calls are in set 0, since particlesIn adds to the set it finds.
  const std::vector<EParticle> before(p.GetSet(0).particles.begin(), p.GetSet(0).particles.end());
  ASSERT_EQ(mpWriteModpathFiles(), 1);

  mpDeleteSimulation();
  ASSERT_EQ(mpiImportResponseFile(rsp()), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(modpathFilesWritten());
  const mpGeneralOptions& g = *mpGetGeneralOptions();
  EXPECT_EQ(g.refPeriod, 2);
  EXPECT_EQ(g.refStep, 1);
  EXPECT_DOUBLE_EQ(g.refFraction, 0.5);
  EXPECT_EQ(g.stopAtTime, 1);
  EXPECT_DOUBLE_EQ(g.maxTrackingTime, 500.0);  // the time times its factor
  EXPECT_EQ(g.backward, 1);
  EXPECT_DOUBLE_EQ(g.budgetTolerance, 0.5);
  const mpOutputOptions& io = *mpGetOutputOptions();
  EXPECT_EQ(io.mode, 1);
  EXPECT_EQ(io.atTimes, 1);
  EXPECT_EQ(io.timeOption, 1);
  EXPECT_EQ(io.timePoints, (std::vector<double>{1.5, 2.25, 100.0}));
  const mpParticleOptions& ip = *mpGetParticleOptions();
  EXPECT_EQ(ip.weakSink, 2);
  EXPECT_DOUBLE_EQ(ip.weakSinkFraction, 0.25);
  EXPECT_EQ(ip.stopInZone, 1);
  EXPECT_EQ(ip.zone, 7);
  EXPECT_DOUBLE_EQ(ip.timeFactor, 2.0);
  EXPECT_EQ(ip.oldLocationsFile, 0);
  EXPECT_DOUBLE_EQ(mfCellRecord(ge3DGrid().cells[150])->porosity, 0.17);
  ASSERT_GE(p.GetNumSets(), 1);
  const auto& after = p.GetSet(p.GetActiveSet()).particles;
  // Two groups of 8 particles. The size is asserted before the loop because the iterator into the
  // imported set is advanced once for each particle of the copy without a check for the end.
  ASSERT_EQ(after.size(), 16u);
  auto it = after.begin();
  for (const EParticle& b : before) {
    EXPECT_EQ(it->cell, b.cell);
    // Fifteen significant digits.
    EXPECT_NEAR(it->x, b.x, 1e-15);
    EXPECT_NEAR(it->y, b.y, 1e-15);
    EXPECT_NEAR(it->z, b.z, 1e-15);
    ++it;
  }
  EXPECT_DOUBLE_EQ(p.GetStartTime(false, 0.0, -1), 12.5);
  EXPECT_DOUBLE_EQ(p.GetDuration(-1), 500.0);
}

// A reference time given as a simulation time (2.1.31) releases the set at that time, as one given
// by stress period and step does.
TEST_F(ModpathFiles, AReferenceTimeOfSimulationTimeReleasesTheSetThere) {
  // Writes a normal response file and swaps the block that gives the reference time by period and
  // step for the other form, option 2 with a time and its factor. The product 6.25 x 2.0 = 12.5
  // must lead to the same period, step and fraction as before.
  model(true);
  twoTransientPeriods();
  particlesIn(3, 4, 1, 1);
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  std::string text = read(rsp());
  const std::string from = "@RESPONSE: HELP LABEL = 2.1.2A\n", to = "@RESPONSE: HELP LABEL = 2.1.32\n0.0\n";
  // Both markers must be present, because the positions found next are used for the replacement
  // without further checks.
  ASSERT_TRUE(has(text, from) && has(text, to)) << text;
  // The end lies after the second marker, so the 2.1.32 row and its answer are replaced together
  // with the rows before it.
  const size_t begin = text.find(from), end = text.find(to) + to.size();
  text.replace(begin, end - begin, from + "2\n@RESPONSE: HELP LABEL = 2.1.31\n6.25 2.0\n");
  std::ofstream(rsp()) << text;
  mpDeleteSimulation();
  ASSERT_EQ(mpiImportResponseFile(rsp()), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const mpGeneralOptions& g = *mpGetGeneralOptions();
  EXPECT_DOUBLE_EQ(g.refTime, 12.5);
  EXPECT_EQ(g.refPeriod, 2);
  EXPECT_EQ(g.refStep, 1);
  EXPECT_DOUBLE_EQ(g.refFraction, 0.5);
  EXPECT_DOUBLE_EQ(mpModflowParticles().GetStartTime(false, 0.0, -1), 12.5);
}

// Edits a correctly written response file in one or two places and imports it. A null error means
// that the import must succeed; otherwise it must fail with the message, name the line and leave
// the files marked as not written.
TEST_F(ModpathFiles, AnswersOutOfRangeFail) {
  const char* kStarts = "@RESPONSE: HELP LABEL = 2.1.9\n1\n";
  // Answer 2 to question 2.1.9 has the particles generated from subregions instead of read from a
  // locations file. The subregion's own answers then have to follow, which is why these cases also
  // replace the text at the zone question.
  const char* kSubregions = "@RESPONSE: HELP LABEL = 2.1.9\n2\nn\n";
  const char* kZones = "@RESPONSE: HELP LABEL = 2.1.54\nn\n";
  const struct {
    const char* from;
    const char* to;
    const char* error;
    // The second replacement is optional, so rows that need a single edit leave these null.
    const char* from2 = nullptr;
    const char* to2 = nullptr;
  } cases[] = {
      {"@RESPONSE: HELP LABEL = 4.2.1\nmp.nam\n", "@RESPONSE: HELP LABEL = 4.2.1\n\"mp.nam\"\n", nullptr},
      {kStarts, kSubregions, nullptr, kZones, "n\n1\n1 10 1 10 1 1\n1\n2 2 1\nn\n@RESPONSE: HELP LABEL = 2.1.54\nn\n"},
      // A minimum K of 0 takes only the uppermost active cell of each column, whatever the maximum.
      {kStarts, kSubregions, nullptr, kZones, "n\n1\n1 10 1 10 0 2\n1\n2 2 1\nn\n@RESPONSE: HELP LABEL = 2.1.54\nn\n"},
      {kStarts, kSubregions, "3-D particle array component: NZ is out of range (2.1.16)", kZones,
       "n\n1\n1 10 1 10 1 1\n1\n2 2 101\nn\n@RESPONSE: HELP LABEL = 2.1.54\nn\n"},
      {"@RESPONSE: HELP LABEL = 2.1.12\n7\n", "@RESPONSE: HELP LABEL = 2.1.12\n0\n", "Zone number is out of range (2.1.12)"},
      {"@RESPONSE: HELP LABEL = 2.1.12\n7\n", "@RESPONSE: HELP LABEL = 2.1.12\n1001\n", "Zone number is out of range (2.1.12)"},
      {"@RESPONSE: HELP LABEL = 2.1.12\n7\n", "@RESPONSE: HELP LABEL = 2.1.12\n1000\n", nullptr},
      {"@RESPONSE: HELP LABEL = 2.1.12\n7\n", "@RESPONSE: HELP LABEL = 2.1.12\n1\n", nullptr},
      {"@RESPONSE: HELP LABEL = 2.1.54\nn\n", "@RESPONSE: HELP LABEL = 2.1.54\ny\n2\n0 1 1\n3\nn\n",
       "Cell index component (J) out of range (2.1.26)"},
      {"@RESPONSE: HELP LABEL = 2.1.6\n2\n", "@RESPONSE: HELP LABEL = 2.1.6\n4\n", "Output mode is out of range (2.1.6)"},
  };
  model(false);
  particlesIn(5, 5, 1, 1);
  // The zone question 2.1.12 is expected in the written file with the answer 7, and the cases
  // replace just that text. They show both ends of the range: 1 and 1000 pass, 0 and 1001 do not.
  mpGetParticleOptions()->stopInZone = 1;
  mpGetParticleOptions()->zone = 7;
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  const std::string written = read(rsp());
  for (const auto& c : cases) {
    // Each case starts from the untouched text, so the edits do not add up.
    std::string text = written;
    ASSERT_TRUE(has(text, c.from)) << c.from;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    // Searched in the text as already edited by the first replacement, so the first one must leave
    // this passage in place.
    if (c.from2) text.replace(text.find(c.from2), std::string(c.from2).size(), c.to2);
    std::ofstream(rsp()) << text;
    ui.messages.clear();
    EXPECT_EQ(mpiImportResponseFile(rsp()), c.error ? 0 : 1) << c.to;
    if (c.error) {
      EXPECT_TRUE(errorShown(c.error)) << c.error;
      EXPECT_TRUE(errorShown("Error reading mp.rsp at line ")) << c.error;
      EXPECT_FALSE(modpathFilesWritten());
      EXPECT_TRUE(mpGetFileData());  // fresh defaults again
    } else if (c.from2) {
      // The region spans 10 x 10 cells of the first layer, but the first and last columns have
      // fixed heads and take no particles. That leaves 80 cells with 2 x 2 x 1 particles each, 320
      // in total.
      EXPECT_EQ(mpModflowParticles().GetNumParticles(), 80 * 4) << "2 x 2 x 1 in each active cell of layer 1";
    }
    // Empties the sets before the next case, whose particle count must not include these.
    mpModflowParticles().Clear();
  }
}

TEST_F(ModpathFiles, ResponseFilesEndingEarlyNameTheMissingAnswer) {
  const struct {
    const char* cutAfter;  // the file ends after this text, which replaces what was written there
    const char* error;
  } cases[] = {
      {"@RESPONSE: HELP LABEL = 2.1.54\ny\n1\n1\n5\n",
       "Premature end of file. Cannot read line containing option to specify more code changes (2.1.55)"},
      {"@RESPONSE: HELP LABEL = 2.1.54\nn\n",
       "Premature end of file. Cannot read line containing option for volumetric budget (3.1.4)"},
  };
  model(false);
  particlesIn(5, 5, 1, 1);
  mpGetParticleOptions()->stopInZone = 1;
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  const std::string written = read(rsp());
  const std::string zones = "@RESPONSE: HELP LABEL = 2.1.54\n";
  ASSERT_TRUE(has(written, zones));
  for (const auto& c : cases) {
    // Keeps what was written up to the zone question and puts the shortened ending in its place.
    // The first ending stops within the zone changes and the second right after them, so the
    // message must name a different answer in each case.
    std::ofstream(rsp()) << written.substr(0, written.find(zones)) + c.cutAfter;
    ui.messages.clear();
    EXPECT_EQ(mpiImportResponseFile(rsp()), 0) << c.error;
    // The message for a file that ends early gives no line number, unlike the one for an answer
    // out of range.
    EXPECT_TRUE(errorShown("Error reading mp.rsp. " + std::string(c.error))) << c.error;
  }
}

// Covers two reasons to refuse a main data file: an option that is not supported, and grid
// dimensions that differ from the model's. The second header gives 3 layers while the model has 2.
TEST_F(ModpathFiles, MainDataImportRefusals) {
  model(false);
  const std::string mdf = (folder / "m.mdf").string();
  std::ofstream(mdf) << "0 -999.0 -888.0 0 1 1\nCOMPACT BINARY XSECTION\n 0 0\n";
  EXPECT_EQ(mfImportMainDataFile(mdf), 0);
  EXPECT_TRUE(errorShown("XSECTION option is not supported by current verison of KVX."));
  ui.messages.clear();
  // Tells the import that the file begins with the grid's dimensions, as version 3 has it. This is
  // a global switch that the MODPATH fixture's TearDown leaves alone, so the test sets it back
  // itself.
  mpGridItemsInMainFile() = true;
  std::ofstream(mdf) << "10 10 3 0 1 0\n";
  EXPECT_EQ(mfImportMainDataFile(mdf), 0);
  EXPECT_TRUE(errorShown("The number of rows, columns, and layers in the main data file does not match"));
  mpGridItemsInMainFile() = false;
}

// A version-3 main data file with IGRID 0 carries each layer's elevations: they go into the MODFLOW
// cells, and its porosity goes there too and into the transport porosity when a transport model exists.
TEST_F(ModpathFiles, MainDataElevationsAndPorosityGoIntoTheCells) {
  for (const bool transport : {false, true}) {
    SCOPED_TRACE(transport ? "with transport" : "without transport");
    model(false);
    // The transport records are made in both runs. The run without transport therefore shows that
    // the model hook decides whether the porosity is passed on, not the mere presence of a record.
    for (gridcellrec* cell : ge3DGrid().cells) mtSetCellRecord(cell, std::make_unique<mtcellrec>());
    // Lets the test say whether a transport model exists, without building one. The hook is global
    // and is cleared again below before the next run.
    fdiSetGridModelHooks(GridModel::Transport, {[transport] { return transport; }, [] {}});
    // A first layer of type 1 has no top elevation in the file, so that line is left out and the
    // cells keep the top of 10 from model(). Writing it regardless would shift the arrays after it
    // by one.
    const bool firstTopRead = mfGetLayerType(1) != 1;
    const std::string mdf = (folder / "m.mdf").string();
    std::ofstream(mdf) << "10 10 2 0 0 0 0 -999.0 -888.0 0\nCOMPACT BINARY\n"
                       << mfGetLayerType(1) << " " << mfGetLayerType(2) << "\n"
                       << "CONSTANT 1.0\nCONSTANT 1.0\n" << (firstTopRead ? "CONSTANT 12.0\n" : "")
                       << "CONSTANT -2.0\nCONSTANT -3.0\nCONSTANT -20.0\n"
                       << "CONSTANT 1\nCONSTANT 1\nCONSTANT 0.25\nCONSTANT 0.35\n";
    mpGridItemsInMainFile() = true;
    EXPECT_EQ(mfImportMainDataFile(mdf), 1) << errorShown("");
    mpGridItemsInMainFile() = false;
    const gridcellrec* upper = geGet3DCell(4, 5, 1);
    const gridcellrec* lower = geGet3DCell(4, 5, 2);
    // The elevations are read from the top down: the bottom of layer 1 is -2, the top of layer 2
    // is -3 and its bottom is -20. The gap between the layers shows that top and bottom are stored
    // separately.
    EXPECT_EQ(mfCellRecord(upper)->top, firstTopRead ? 12.0 : 10.0);
    EXPECT_EQ(mfCellRecord(upper)->bottom, -2.0);
    EXPECT_EQ(mfCellRecord(lower)->top, -3.0);
    EXPECT_EQ(mfCellRecord(lower)->bottom, -20.0);
    EXPECT_DOUBLE_EQ(mfCellRecord(upper)->porosity, 0.25);
    EXPECT_DOUBLE_EQ(mfCellRecord(lower)->porosity, 0.35);
    // Without a transport model the record must still hold the value of a freshly made one.
    EXPECT_DOUBLE_EQ(mtCellRecord(lower)->prsity, transport ? 0.35 : mtcellrec{}.prsity);
    fdiSetGridModelHooks(GridModel::Transport, {});
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// Cell widths written a whole array to the line read on a grid of fewer columns than rows: a 1D
// array's format is not cut at the grid's columns.
TEST_F(ModpathFiles, MainDataCellWidthsOnOneLineReadWhateverTheGridsShape) {
  // Makes a grid of 3 columns and 12 rows, so that the array of row widths is longer than a grid
  // row.
  newSimulation(3, 12, 1);
  mfSimulation()->name = (folder / "site").string();
  ASSERT_EQ(mpNewSimulation(), 1);
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  ASSERT_NE(rows, columns);
  // Writes the values four characters wide to suit the format 12F4.0, all on one line. For 12 rows
  // that is 48 characters; if reading stopped after 3 values, the rest of the line would be lost
  // and the later arrays would go wrong.
  const auto widths = [](int count) {
    std::string text = "INTERNAL 1.0 (12F4.0) 0\n";
    for (int n = 0; n < count; ++n) text += " 10.";
    return text + "\n";
  };
  const std::string mdf = (folder / "m.mdf").string();
  std::ofstream(mdf) << columns << " " << rows << " 1 0 0 0 0 -999.0 -888.0 0\nCOMPACT BINARY\n"
                     << mfGetLayerType(1) << "\n"
                     << widths(columns) << widths(rows) << (mfGetLayerType(1) != 1 ? "CONSTANT 12.0\n" : "")
                     << "CONSTANT -2.0\nCONSTANT 1\nCONSTANT 0.25\n";
  mpGridItemsInMainFile() = true;
  EXPECT_EQ(mfImportMainDataFile(mdf), 1) << errorShown("");
  mpGridItemsInMainFile() = false;
  // The porosity is the last array in the file, so finding it in the far corner cell shows that
  // everything before it was read at the right place.
  EXPECT_DOUBLE_EQ(mfCellRecord(geGet3DCell(rows, columns, 1))->porosity, 0.25);
}

// A version-3 main data file's stress periods never change MODFLOW's; one whose length, steps and
// multiplier all differ is reported and the import goes on.
TEST_F(ModpathFiles, MainDataStressPeriodMismatchIsReported) {
  // Only the second period varies. The first row differs from the model in length, steps and
  // multiplier and is reported; the second differs in length alone and is not, and neither is an
  // empty line.
  const struct {
    const char* secondPeriod;
    bool reported;
  } cases[] = {{"5.0 3 1.2", true}, {"5.0 10 1.0", false}, {"", false}};
  for (const auto& c : cases) {
    model(true);
    mfSetNumStressPeriods(2);
    const std::string mdf = (folder / "m.mdf").string();
    std::ofstream(mdf) << "10 10 2 0 1 2 0 -999.0 -888.0 0\nCOMPACT BINARY\n 1 0\n"
                       << "CONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 1.0\nitem 6C\n"
                       << "CONSTANT 1\nCONSTANT 1\nCONSTANT 0.3\nCONSTANT 0.3\n"
                       << "0.0\n1.0 10 1.0\n" << c.secondPeriod << "\n";
    mpGridItemsInMainFile() = true;
    EXPECT_EQ(mfImportMainDataFile(mdf), 1) << c.secondPeriod;
    mpGridItemsInMainFile() = false;
    EXPECT_EQ(errorShown("at line 14. Stress period definition mismatch for stress period 1, ignoring MODPATH values."),
              c.reported)
        << c.secondPeriod;
    EXPECT_FALSE(errorShown("stress period 0,")) << c.secondPeriod;
    // The period's length is still the model's own, although the file said 5.0.
    EXPECT_EQ(mfModelData()->GetPeriodLength(1), 1.0) << c.secondPeriod;
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(ModpathFiles, StartingLocationsPlacedDiscardedOrRefused) {
  model(false);
  // Both layers of this column are switched off, so a particle that asks for the top active layer
  // there finds none.
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->i() == 2 && c->j() == 2) mfCellRecord(c)->ibound = 0;  // a column without an active cell
  const std::string loc = (folder / "x.loc").string();
  std::ofstream(loc) << "MODPATH Version 4.00\n\n"
                        "1 1 1 20.0 0.5 0.5 2 0 0 0.0\n"   // on an inner column edge: column 2, x 1
                        "1 1 0 0.5 0.5 0.5 0 0 2 0.0\n"    // K 0 with KCODE 2: the top active layer
                        "1 1 1 200.0 0.5 0.5 2 0 0 0.0\n"  // beyond the last edge
                        "1 1 1 0.5 0.5 0.5 5 0 0 0.0\n"    // an unknown XCODE
                        "2 2 0 0.5 0.5 0.5 0 0 0 0.0\n"    // a column without an active cell
                        "1 1 2 0.5 0.5 0.5 0 0 1 0.0\n";   // K with KCODE 1
  ASSERT_EQ(mpiImportStartingLocationsFile(loc), 1);
  const auto& particles = mpModflowParticles().GetSet(0).particles;
  // Of the six lines the first two are placed, and each of the other four is dropped with a
  // message of its own. The import as a whole still succeeds.
  ASSERT_EQ(particles.size(), 2u);
  int i = 0, j = 0, k = 0;
  geGet3DCellIJK(particles.front().cell, &i, &j, &k, -1, -1, -1);
  // The columns are 10 wide, so x = 20 is the edge between columns 2 and 3. It goes to the lower
  // column at its far side and not to column 3 at x 0.
  EXPECT_EQ(j, 2);
  EXPECT_DOUBLE_EQ(particles.front().x, 1.0);
  geGet3DCellIJK(particles.back().cell, &i, &j, &k, -1, -1, -1);
  EXPECT_EQ(k, 1);
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[0].text,
            "The X location of particle on line 5 lies outside grid domain, particle will be discarded.");
  std::ofstream(loc) << "1 1 1 0.5 x\n";
  // A line that cannot be read fails the whole import, and afterwards no set is left, not even the
  // one with the two particles placed before.
  EXPECT_EQ(mpiImportStartingLocationsFile(loc), 0);
  EXPECT_EQ(mpModflowParticles().GetNumSets(), 0);
}

// Cells of 10 x 10, row 1 at the high-y side: a written file reads back the same particles, and
// grid coordinates of the column, the row or the whole grid become fractions of the cell.
TEST_F(ModpathFiles, StartingLocationsReadBackAsWrittenAndFromGridCoordinates) {
  model(false);
  particlesIn(3, 4, 2, 2);
  const std::string loc = (folder / "w.loc").string();
  ASSERT_EQ(mpWriteStartingLocationsFile(loc), 1);
  // The indices are written as column, row and layer, the reverse of the row and column order that
  // particlesIn takes. Two particles spread over x lie at 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75, and
  // fractions are written with 15 digits.
  EXPECT_EQ(read(loc), "4 3 2 0.25 0.333333333333333 0.123456789012345 0 0 0 0.0\n"
                       "4 3 2 0.75 0.333333333333333 0.123456789012345 0 0 0 0.0\n");
  // Copied before the container is cleared, since the comparison needs the particles as they were.
  const std::vector<EParticle> written = mpModflowParticles().GetSet(0).particles;
  mpModflowParticles().Clear();
  ASSERT_EQ(mpiImportStartingLocationsFile(loc), 1);
  const std::vector<EParticle>& back = mpModflowParticles().GetSet(0).particles;
  ASSERT_EQ(back.size(), written.size());
  for (size_t n = 0; n < back.size(); ++n) {
    EXPECT_EQ(back[n].cell, written[n].cell);
    EXPECT_NEAR(back[n].x, written[n].x, 1e-14);
    EXPECT_NEAR(back[n].y, written[n].y, 1e-14);
    EXPECT_NEAR(back[n].z, written[n].z, 1e-14);
  }

  mpModflowParticles().Clear();
  // The codes after the coordinates say what they are measured in. In the first row x = 32.5 lies
  // in column 4, from 30 to 40, and gives 0.25; y = 77.5 lies in row 3, from 70 to 80, and gives
  // 0.75, since y rises towards row 1.
  struct Case {
    const char* line;
    int row, column;
    double x, y;
  } const cases[] = {
      {"4 3 1 32.5 77.5 0.5 1 1 0 0.0", 3, 4, 0.25, 0.75},  // inside column 4 and row 3
      {"1 1 1 0.5 72.5 0.5 0 2 0 0.0", 3, 1, 0.5, 0.25},    // row 3 found from anywhere in the grid
      {"1 6 1 99.0 0.5 0.5 2 0 0 0.0", 6, 10, 0.9, 0.5},    // inside the last column
  };
  for (const Case& c : cases) {
    std::ofstream(loc) << c.line << "\n";
    ASSERT_EQ(mpiImportStartingLocationsFile(loc), 1) << c.line;
    // Importing adds to the set that is there, so the newest particle is the last one.
    const EParticle& p = mpModflowParticles().GetSet(0).particles.back();
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(p.cell, &i, &j, &k, -1, -1, -1);
    EXPECT_EQ(i, c.row) << c.line;
    EXPECT_EQ(j, c.column) << c.line;
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.line;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.line;
  }
  ui.messages.clear();
  // With code 1 the coordinate must lie in the row named on the line. Row 3 runs from y = 70 to
  // 80, so 85 is refused although it is inside the grid.
  std::ofstream(loc) << "4 3 1 0.5 85.0 0.5 0 1 0 0.0\n";
  ASSERT_EQ(mpiImportStartingLocationsFile(loc), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The Y location of particle on line 1 lies outside row I=3, particle will be discarded.");
  // Still the three particles of the cases above; the discarded one added nothing.
  EXPECT_EQ(mpModflowParticles().GetSet(0).particles.size(), 3u);
}

// A disk that cannot take an input file: its writer says so and fails, so that MODPATH is not left a
// truncated file in silence. /dev/full opens and refuses every write.
TEST_F(ModpathFiles, InputFilesADiskCannotTakeAreReportedAndFail) {
  // The device exists only on some systems, so the test is skipped where it is missing.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  model(false);
  particlesIn(2, 2, 1, 1);
  mpBaseFileName() = (folder / "x.rsp").string();
  // The writers share one signature, so a table of function pointers can put them through the same
  // checks: a result of 0 and exactly one message. A second message would mean that a failure is
  // told twice.
  const struct {
    const char* name;
    int (*write)(const std::string&);
  } writers[] = {{"name file", mpWriteNameFile},
                 {"main data file", mpWriteMainDataFile},
                 {"starting locations file", mpWriteStartingLocationsFile},
                 {"time data file", mpWriteTimeDataFile},
                 {"response file", mpWriteResponseFile}};
  for (const auto& w : writers) {
    ui.messages.clear();
    EXPECT_EQ(w.write("/dev/full"), 0) << w.name;
    EXPECT_TRUE(errorShown("Error: the file /dev/full could not be written.")) << w.name;
    EXPECT_EQ(ui.messages.size(), 1u) << w.name;
  }
  // The particle file says nothing back, so the lost file is told.
  ui.messages.clear();
  mpWriteParticleFile("/dev/full");
  EXPECT_TRUE(errorShown("Error: the file /dev/full could not be written."));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ModpathFiles, TimeDataFile) {
  model(false);
  const std::string tim = (folder / "t.tim").string();
  // The first line holds the number of times and a factor that is applied to each: 1, 5 and 10
  // with factor 2 become 2, 10 and 20. In the second row the file promises 4 times but has 3, and
  // the count follows what was found.
  const struct {
    const char* text;
    std::vector<double> points;
  } good[] = {
      {"3 2.0\n1\n5\n10\n", {2, 10, 20}},
      {"4 1\n1\n2\n3\n", {1, 2, 3}},  // a file that ends early keeps what it holds
  };
  for (const auto& c : good) {
    std::ofstream(tim) << c.text;
    ASSERT_EQ(mpiImportTimeDataFile(tim), 1) << c.text;
    EXPECT_EQ(mpGetOutputOptions()->timePoints, c.points) << c.text;
    EXPECT_EQ(mpGetOutputOptions()->numTimePoints, static_cast<int>(c.points.size())) << c.text;
  }
  // A negative or unreadable count fails the import, and the number of time points drops to 0
  // instead of staying at that of the last good file.
  for (const char* bad : {"-1 1\n", "x 1\n1\n"}) {
    std::ofstream(tim) << bad;
    ui.messages.clear();
    EXPECT_EQ(mpiImportTimeDataFile(tim), 0);
    EXPECT_TRUE(errorShown("Failed reading Nvalues.")) << bad;
    EXPECT_EQ(mpGetOutputOptions()->numTimePoints, 0);
  }
  mpGetOutputOptions()->numTimePoints = 0;
  ASSERT_EQ(mpWriteTimeDataFile(tim), 1);
  // With no time points the file still gets its first line, a count of 0 and a factor of 1.
  EXPECT_EQ(read(tim), "0 1\n");
}

// Each keyword of a name file reaches its record, whatever its case; the unit comes before the name.
// The checks of a version-3 main data file against the MODFLOW model: a period count that differs
// refuses the file, a count of 0 makes a transient model steady, and a layer type code that differs
// is only warned of (MODFLOW's stays).
TEST_F(ModpathFiles, MainDataPeriodCountAndLayerTypeChecks) {
  // The number of periods is the sixth item of the header, and the model itself has 2. The steady
  // flag can be checked after each case because model(true) starts it at 0.
  const struct {
    int nper;
    bool otherLayer2Type;
    int result;
    const char* message;  // null: none shown
    bool steadyAfter;
  } cases[] = {
      {2, false, 1, nullptr, false},
      {3, false, 0, "The number of stress periods in the main data file does not match those of the current MODFLOW "
                    "model.", false},
      {0, false, 1, "Number of stress periods in MODPATH model is zero which indicates a steady state simulation. "
                    "Setting steady state parameter in MODFLOW BCF package.", true},
      {2, true, 1, "Layer type code (LAYCON) mismatch for layer 2, ignoring MODPATH value.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nper) + (c.otherLayer2Type ? " other layer type" : ""));
    model(true);
    mfSetNumStressPeriods(2);
    const int type1 = mfGetLayerType(1), type2 = mfGetLayerType(2);
    // Picks a code that surely differs from the model's, whatever that is: 0 if the layer's type
    // is not 0, otherwise 1.
    const int laycon2 = c.otherLayer2Type ? (type2 != 0 ? 0 : 1) : type2;
    const std::string mdf = (folder / "m.mdf").string();
    std::ofstream(mdf) << "10 10 2 0 1 " << c.nper << " 0 -999.0 -888.0 0\nCOMPACT BINARY\n"
                       << type1 << " " << laycon2 << "\n"
                       << "CONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 1.0\nitem 6C\n"
                       << "CONSTANT 1\nCONSTANT 1\nCONSTANT 0.3\nCONSTANT 0.3\n0.0\n\n\n";
    mpGridItemsInMainFile() = true;
    EXPECT_EQ(mfImportMainDataFile(mdf), c.result);
    mpGridItemsInMainFile() = false;
    if (c.message) {
      EXPECT_EQ(ui.messages.size(), 1u);
      EXPECT_TRUE(errorShown(c.message));
    } else {
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    }
    EXPECT_EQ(mfSimulation()->steadyState != 0, c.steadyAfter);
    EXPECT_EQ(mfGetLayerType(2), type2);
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(ModpathFiles, NameFileKeywordsReachTheirRecords) {
  // Needs a transient model with a time data file beside the name file, because the name file
  // refers to it without a folder.
  model(true);
  std::ofstream(folder / "run.tim") << "3 2.0\n1\n5\n10\n";
  const std::string nam = (folder / "x.nam").string();
  // Units may carry a minus sign, as for budget and head here, and are stored without it. The
  // stream line leads to a message but does not stop the import, and the list line leaves no
  // message.
  std::ofstream(nam) << "TIME 72 run.tim\nbudget -53 site.ccf\nHEAD(BINARY) -31 site.hed\nstr 44 site.str\n"
                        "list 97 x.lst\n";
  EXPECT_EQ(mpImportNameFile(nam), 1);
  EXPECT_EQ(mpGetOutputOptions()->timePoints, (std::vector<double>{2, 10, 20}));
  EXPECT_EQ(mfBcfRecord()->fileUnit, 53);
  EXPECT_EQ(mfPackages().output->headUnit, 31);
  EXPECT_EQ(mfPackages().output->headFileName, "site.hed");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Stream package not supported for MODPATH in KVX.");

  // The time line fails first and ends the import, so the budget line after it must not change the
  // unit.
  std::ofstream(nam) << "time 72 missing.tim\nbudget 60\n";
  ui.messages.clear();
  EXPECT_EQ(mpImportNameFile(nam), 0);
  EXPECT_TRUE(errorShown("Error reading the specified time data file.  Aborting prematurely."));
  EXPECT_EQ(mfBcfRecord()->fileUnit, 53);  // the lines after the failure are not read
}

// An array on another unit: a MODPATH unit is refused, a known unit reuses its file, and an unknown
// one asks for the file (headless, the dialog is cancelled).
TEST_F(ModpathFiles, ExternalArrayUnits) {
  model(false);
  const std::string known = (folder / "k.dat").string();
  std::ofstream(known) << "1\n";
  // The entry names a file for unit 40 but holds no open handle yet.
  mpExternalFiles().push_back({known, nullptr, 40});
  const struct {
    int unit, index;
    const char* message;
  } cases[] = {
      {10, -1, "Error: LOCAT value inconsistent with unit numbers."},
      {97, -1, "Error: LOCAT value inconsistent with unit numbers."},
      {40, 0, nullptr},
      {40, 0, nullptr},
      {41, -1, "Select the external file for unit number 41."},
  };
  // Unit 40 appears twice: the first lookup has to open the file, the second finds it in the table
  // again, and both return index 0. Failures return -1.
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_EQ(mpiGetExternalFile(c.unit), c.index) << c.unit;
    if (c.message) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.unit;
      EXPECT_EQ(ui.messages[0].text, c.message);
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.unit;
    }
  }
  // The cancelled request for unit 41 added no entry, and the known one now holds an open file.
  ASSERT_EQ(mpExternalFiles().size(), 1u);
  EXPECT_NE(mpExternalFiles()[0].file, nullptr);
}

// A fixed-format array record on the main data file's own unit holds its values on the lines that
// follow; one on another unit reads them from the file the table gives that unit.
TEST_F(ModpathFiles, MainDataArraysReadInlineOnTheirOwnUnitAndFromTheTableOnAnother) {
  // Unit 10 is the main data file's own, so the values follow the record in the text; unit 40 is
  // in the table, so they are left out there and read from k.dat. Both runs must end with the same
  // porosity.
  for (const int unit : {10, 40}) {
    SCOPED_TRACE(unit);
    model(false);
    ui.messages.clear();
    // One value for each of the 100 cells of a layer.
    std::string values;
    for (int n = 0; n < 100; ++n) values += " 0.25";
    values += "\n";
    const std::string external = (folder / "k.dat").string();
    std::ofstream(external) << values;
    mpExternalFiles().push_back({external, nullptr, 40});
    char record[64];
    // The record is in fixed columns: 10 characters for the unit, 10 for the multiplier, 20 for
    // the format and 10 for the last number. That makes 50 characters, which fit the buffer with
    // the line end and the terminator.
    std::snprintf(record, sizeof record, "%10d%10.1f%20s%10d\n", unit, 1.0, "(free)", 0);
    const std::string mdf = (folder / "m.mdf").string();
    std::ofstream(mdf) << "0 -999.0 -888.0 0\nCOMPACT BINARY\n" << mfGetLayerType(1) << " " << mfGetLayerType(2)
                       << "\nCONSTANT 1\nCONSTANT 1\n" << record << (unit == 10 ? values : "") << "CONSTANT 0.35\n";
    EXPECT_EQ(mfImportMainDataFile(mdf), 1);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    EXPECT_DOUBLE_EQ(mfCellRecord(geGet3DCell(4, 5, 1))->porosity, 0.25);
    // The second layer's array comes after the first one's values, so it is right only if exactly
    // those values were consumed.
    EXPECT_DOUBLE_EQ(mfCellRecord(geGet3DCell(4, 5, 2))->porosity, 0.35);
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// A starting-locations file of the old layout names the version on its first line.
TEST_F(ModpathFiles, StartingLocationFileTypes) {
  // Type 0 is the old layout and 1 the current one. An empty file counts as current, while a file
  // that cannot be opened gives 0 together with an error message.
  model(false);
  const std::string loc = (folder / "s.loc").string();
  for (const auto& [text, type] : std::vector<std::pair<std::string, int>>{
           {"@ MODPATH Version 3.0 locations\n1 1 1 0.5 0.5 0.5\n", 0},
           {"MODPATH Version 4.00\n", 1},
           {"", 1}}) {
    std::ofstream(loc) << text;
    EXPECT_EQ(mpiStartingLocationFileType(loc), type) << text;
  }
  ui.messages.clear();
  EXPECT_EQ(mpiStartingLocationFileType((folder / "none.loc").string()), 0);
  EXPECT_TRUE(errorShown("Error opening file: "));
}

// MODPATH gets the porosity the cells hold, whoever set it (cell properties, Map -> MODFLOW, the
// porosity sheet), and reading a main data file puts it back into them.
TEST_F(ModpathFiles, MainDataFileCarriesTheCellsPorosity) {
  struct Case {
    const char* name;
    std::function<double(const gridcellrec&)> porosity;
  };
  // The first case leaves the cells alone, so it also fixes the porosity of new cells at 0.3. The
  // last gives a value that changes with row, column and layer, so swapped indices would be
  // noticed.
  const Case cases[] = {
      {"new cells", [](const gridcellrec&) { return 0.3; }},
      {"uniform", [](const gridcellrec&) { return 0.25; }},
      {"per cell", [](const gridcellrec& c) { return 0.1 + 0.01 * c.i() + 0.001 * c.j() + 0.1 * c.k(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model(false);
    if (std::string(c.name) != "new cells")
      for (gridcellrec* cell : ge3DGrid().cells) mfCellRecord(cell)->porosity = c.porosity(*cell);
    const std::string mdf = (folder / "p.mdf").string();
    ASSERT_EQ(mpWriteMainDataFile(mdf), 1);
    // Overwrites the cells with a value that none of the cases uses, so that the expected porosity
    // can only come from the file.
    for (gridcellrec* cell : ge3DGrid().cells) mfCellRecord(cell)->porosity = 0.9;
    ASSERT_EQ(mfImportMainDataFile(mdf), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
    for (const gridcellrec* cell : ge3DGrid().cells)
      ASSERT_NEAR(mfCellRecord(cell)->porosity, c.porosity(*cell), 1e-9) << cell->i() << " " << cell->j() << " " << cell->k();
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// The porosity sheet shows and edits the cells' porosity.
TEST_F(ModpathFiles, PorositySheetEditsTheCells) {
  model(false);
  mfrealarray3d values;
  std::vector<double> constants;
  // The sheet holds one array for each layer, so index 1 is the second layer in both the values
  // and the constants.
  mfGetPackageArray3D(kArrayAquiferPorosity, values, constants, 0, 0);
  ASSERT_EQ(values.size(), 2u);
  for (const auto& line : values[1])
    for (double v : line) EXPECT_DOUBLE_EQ(v, 0.3);
  // Only the second layer is edited, and the first must keep 0.3 when the whole sheet is put back.
  for (auto& line : values[1])
    for (double& v : line) v = 0.33;
  mfSetPackageArray3D(kArrayAquiferPorosity, values, constants, 0, 0);
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_DOUBLE_EQ(mfCellRecord(cell)->porosity, cell->k() == 2 ? 0.33 : 0.3);
  // A multiplier given in the sheet reaches MODPATH with the cells' values.
  constants[1] = 2.0;
  for (auto& line : values[1])
    for (double& v : line) v = 0.2;
  mfSetPackageArray3D(kArrayAquiferPorosity, values, constants, 0, 0);
  const std::string mdf = (folder / "m.mdf").string();
  ASSERT_EQ(mpWriteMainDataFile(mdf), 1);
  for (gridcellrec* cell : ge3DGrid().cells) mfCellRecord(cell)->porosity = 0.9;
  ASSERT_EQ(mfImportMainDataFile(mdf), 1);
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_NEAR(mfCellRecord(cell)->porosity, cell->k() == 2 ? 0.4 : 0.3, 1e-9);
}

TEST_F(ModpathFiles, ParticleFileRoundTripAndRefusal) {
  model(false);
  particlesIn(4, 5, 2, 3);
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->k() == 1) mfCellRecord(c)->porosity = 0.21;
  const std::string ptk = (folder / "p.ptk").string();
  mpWriteParticleFile(ptk);
  // The particles and settings are dropped before reading, and the particle file has to restore
  // the MODPATH data by itself.
  mpDeleteSimulation();
  ASSERT_TRUE(mpReadParticleFile(ptk));
  EXPECT_EQ(mpModflowParticles().GetNumParticles(), 3);
  EXPECT_DOUBLE_EQ(mfCellRecord(ge3DGrid().cells[0])->porosity, 0.21);
  // FEMWATER sets alone leave the MODPATH settings as they are.
  mpGetParticleOptions()->zone = 42;
  std::ofstream(ptk) << "PARTTRACK\nBEGSET_FW\nNAME \"fw\"\nENDSET\n";
  ASSERT_TRUE(mpReadParticleFile(ptk));
  EXPECT_EQ(mpGetParticleOptions()->zone, 42);
  EXPECT_EQ(mpFemwaterParticles().GetNumSets(), 1);
  EXPECT_EQ(mpModflowParticles().GetNumParticles(), 3);
  mpFemwaterParticles().Clear();
  // A file without the PARTTRACK line at its start is refused, even if it goes on with a known
  // keyword.
  std::ofstream(ptk) << "BEGSET\n";
  EXPECT_FALSE(mpReadParticleFile(ptk));
  EXPECT_TRUE(errorShown("Unrecognized file " + ptk));
}

// Each layer's porosity comes back from the particle file, whether written into it or into binary
// side files.
TEST_F(ModpathFiles, ParticleFileKeepsEveryLayersPorosity) {
  // Runs the same check with the arrays written into the particle file and with binary files
  // beside it. The porosity depends on layer, row and column, for example 0.1 x 2 + 0.01 x 4 +
  // 0.001 x 5 = 0.245, so layers read in the wrong order would show.
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary arrays" : "arrays in the file");
    model(false);
    mfSimulation()->useBinary = binary;
    particlesIn(4, 5, 2, 1);
    const auto porosity = [](const gridcellrec& c) { return 0.1 * c.k() + 0.01 * c.i() + 0.001 * c.j(); };
    for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->porosity = porosity(*c);
    const std::string ptk = (folder / "layers.ptk").string();
    mpWriteParticleFile(ptk);
    for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->porosity = 0.9;
    ASSERT_TRUE(mpReadParticleFile(ptk));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    for (const gridcellrec* c : ge3DGrid().cells)
      ASSERT_NEAR(mfCellRecord(c)->porosity, porosity(*c), 1e-6) << c->i() << " " << c->j() << " " << c->k();
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// A MODPATH stand-in: the answers of its response file, then "successfully" split over two writes.
class FakeModpathRun : public ModpathFiles {};

TEST_F(FakeModpathRun, SuccessAndMissingExecutable) {
  model(false);
  particlesIn(5, 5, 1, 1);
  SetModelExecutablePath(MODEL_MODPATH, (folder / "missing").string());
  // The running flag is raised by hand, so that the check below shows the failed start lowering
  // it. The call still returns 1, because a set was found to run; the missing program is told by
  // the message.
  mpSetRunning(true);
  EXPECT_EQ(mpRunModpath(0), 1);
  EXPECT_TRUE(errorShown("Could not find the MODPATH model executable: " + (folder / "missing").string() +
                         ".  Check the location in Edit|Preferences."));
  EXPECT_FALSE(mpIsRunning());

  const fs::path fake = folder / "fakempath";
  // The script fails unless the response file, its first argument, has a line with the name file.
  // It pauses in the middle of the word, so the success text has to be recognised across two
  // separate reads of the output.
  std::ofstream(fake) << "#!/bin/sh\ngrep -q '^mp.nam$' \"$1\" || exit 1\nprintf 'run succ'\nsleep 0.2\n"
                         "printf 'essfully\\n'\n";
  fs::permissions(fake, fs::perms::owner_all);
  SetModelExecutablePath(MODEL_MODPATH, fake.string());
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  // The 30 seconds are only a limit; the wait ends as soon as the run hands over its result.
  ASSERT_TRUE(runModpathAndWait(0, std::chrono::seconds(30)));
  EXPECT_EQ(runResult->success, 1);
  EXPECT_EQ(runResult->setIndex, 0);
  EXPECT_EQ(runResult->baseFileName, rsp());
  EXPECT_EQ(mpRunModpath(1), 0);  // no further set
}

// A run takes the first set from the start that has particles, no current pathlines and is shown,
// and clears that set's listing and pathlines of an earlier run first.
TEST_F(FakeModpathRun, TheRunTakesTheNextSetThatNeedsOne) {
  // Makes five sets with a different state each: 0 has current pathlines, 1 is empty, 2 is hidden,
  // and 3 and 4 need a run.
  model(false);
  EParticles& p = mpModflowParticles();
  const int cell = geGet3DCellId(5, 5, 1, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  for (int set = 0; set < 5; ++set) {
    p.NewSet(false, false);
    if (set != 1) p.AddParticle(EParticle(0.5, 0.5, 0.5, cell, -1, -1, kParticleModflow), set);
  }
  p.SetPathlinesCurrent(0);
  std::next(p.sets.begin(), 2)->visible = false;
  const fs::path fake = folder / "fakempath";
  std::ofstream(fake) << "#!/bin/sh\necho 'run successfully'\n";
  fs::permissions(fake, fs::perms::owner_all);
  SetModelExecutablePath(MODEL_MODPATH, fake.string());
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  const fs::path listing = fs::path(rsp()).replace_extension(".sum"), pathlines = fs::path(rsp()).replace_extension(".pth");
  // Leaves files as from an earlier run. The script writes neither of them, so their absence
  // afterwards shows that starting the run removed them.
  std::ofstream(listing) << "earlier\n";
  std::ofstream(pathlines) << "earlier\n";
  ASSERT_TRUE(runModpathAndWait(0, std::chrono::seconds(30)));
  EXPECT_EQ(runResult->setIndex, 3) << "current, empty and hidden sets need no run";
  EXPECT_FALSE(fs::exists(listing));
  EXPECT_FALSE(fs::exists(pathlines));
  // The index is where the search starts, so beginning at 4 takes set 4 at once.
  ASSERT_TRUE(runModpathAndWait(4, std::chrono::seconds(30)));
  EXPECT_EQ(runResult->setIndex, 4);
  p.SetPathlinesCurrent(4);
  EXPECT_EQ(mpRunModpath(4), 0) << "none left from there";
}

TEST_F(ModpathFiles, RealModpathTracksOnRealModflowHeads) {
  // Needs both programs and is skipped when either is missing. It runs MODFLOW-2000 for the heads,
  // then tracks four particles through them with MODPATH 4.
  const std::string mf2k = testModflow2000Path(), mpath = testSimulatorPath("ZELT_MODPATH", "modpath-4");
  if (mf2k.empty() || mpath.empty()) GTEST_SKIP() << "MODFLOW-2000 or MODPATH 4 is not installed (ZELT_MF2K, ZELT_MODPATH)";
  model(false);
  // A failed assertion inside the helper would only return from the helper; the wrapper ends the
  // test as well, so that MODPATH is not started without heads.
  ASSERT_NO_FATAL_FAILURE(runModflow(mf2k));
  particlesIn(5, 3, 1, 4);
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  SetModelExecutablePath(MODEL_MODPATH, mpath);
  ASSERT_TRUE(runModpathAndWait(0, std::chrono::seconds(120)));
  EXPECT_EQ(runResult->success, 1) << read(folder / "mp.sum");
  // The text is MODPATH's own summary line, matched with its column spacing, and says that none of
  // the four particles was lost.
  EXPECT_TRUE(has(read(folder / "mp.sum"), "4 PARTICLES ACCOUNTED FOR OUT OF A TOTAL OF       4"));
  EXPECT_TRUE(fs::exists(folder / "mp.ept"));
  EXPECT_TRUE(fs::exists(folder / "mp.pth"));
}

}  // namespace
