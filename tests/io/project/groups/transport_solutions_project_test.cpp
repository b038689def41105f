// The solutions of the transport models come back with their project: a saved MT3DMS, RT3D, SEAM3D
// or ART3D solution folder is read again from its run's dataset super file, under its own name and
// with its datasets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "io/project/groups/Art3dModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "io/project/groups/TransportModelFiles.h"
#include "models/art3d/Art3dSolution.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/ZopaFile.h"

namespace {

// Checks that solutions read from transport runs survive a project save and reload, and that
// opening a transport super file asks the right questions. The fixture registers the solution
// readers, and the first test builds the 3D grid before reading, because the solution folders are
// looked up below the grid module's root. That test compares the sorted names from solutionNames
// before the save and after the reload. The second test needs no grid: it drives daReadFileByType
// through combinations of simulations in memory and compares the message boxes shown.
class TransportSolutionsProjectTest : public ProjectRoundTripTest {
 protected:
  TransportSolutionsProjectTest() : ProjectRoundTripTest("transport-solutions") {}
  void dropObjects() override {}
  void installObjects() override {
    daInstallSolutionsGroup();
    daInstallTransportModelFiles();
    daInstallArt3dModelFiles();
    geInstallGridDataSetOwners();
  }
  void TearDown() override {
    daDelete3DGridData(0);
    // The readers are registered for the whole process, so each of the four kinds gets an empty
    // one here; otherwise a later test would still find them.
    for (const char* kind : {"mt3dsol", "rt3dsol", "seam3dsol", "art3dsol"}) daSetSolutionKindReader(kind, {});
    ProjectRoundTripTest::TearDown();
  }
  // ASSERT_TRUE returns from this function only, so a caller has to wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop when the grid fails.
  static void buildGrid() {
    gridcreaterec p;
    p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 1;
    p.lengthX = 20.0, p.lengthY = 20.0, p.lengthZ = 10.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> folders;
    ptFindItemsOfKind(ptGetModuleRoot(kGridModule3D), TI_SOLUTION, folders);
    return folders;
  }
  // The solution folders under the 3D grid, each as its name and its first child's, sorted.
  static std::vector<std::string> solutionNames() {
    std::vector<std::string> names;
    for (const ETreeItem* f : solutionFolders()) {
      // A folder without children is listed with "nothing", so a solution that came back without
      // its datasets shows up as a difference instead of a null access.
      const ETreeItem* first = ptGetFirstChildItem(f);
      names.push_back(f->GetName() + " / " + (first ? first->GetName() : "nothing"));
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(TransportSolutionsProjectTest, EachTransportModelsSolutionIsReadAgainFromItsRun) {
  ASSERT_NO_FATAL_FAILURE(buildGrid());
  const struct {
    const char* run;
    int model;
  } runs[] = {{"mt", SOLUTION_MT3DMS}, {"rt", SOLUTION_RT3D}, {"seam", SOLUTION_SEAM3D}, {"art", SOLUTION_ART3D}};
  std::filesystem::create_directories(folder / "runs");
  for (const auto& r : runs) {
    const std::string base = (folder / "runs" / r.run).string();
    // Only the super file and a listing are written, not the data file named here. For run "mt"
    // the card is DATA "mt_conc.dat", and that file name is what the tree is expected to show
    // below "mt (MT3DMS)".
    std::ofstream(base + ".dss") << "DATA \"" << r.run << "_conc.dat\"\n";
    std::ofstream(base + ".out") << "listing\n";
    if (r.model == SOLUTION_ART3D)
      artReadSolution(base + ".art");
    else
      ASSERT_TRUE(mtReadTransportSolution(base + ".dss", ptGetModuleRoot(kGridModule3D), r.model));
  }
  ASSERT_EQ(solutionNames(), (std::vector<std::string>{"art (ART3D) / art_conc.dat", "mt (MT3DMS) / mt_conc.dat",
                                                     "rt (RT3D) / rt_conc.dat", "seam (SEAM3D) / seam_conc.dat"}));
  const std::vector<std::string> saved = solutionNames();
  const std::string project = path("p.kvj");
  ASSERT_TRUE(save(project));

  // The project's grid stays; its solutions go and come back from the project's list.
  for (ETreeItem* solution : solutionFolders()) ptDeleteItem(solution, false);
  // Without this check, folders left over from before the save could make the final comparison
  // pass.
  ASSERT_TRUE(solutionFolders().empty());
  bool askAgain = false;
  hid_t file = -1;
  ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
  daiReadHdf5Solutions(file, folder.string() + "/", askAgain);
  xfCloseFile(file);
  EXPECT_EQ(solutionNames(), saved);
  // The streamed front() is evaluated only when the expectation fails, that is, when there is a
  // message.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

TEST_F(TransportSolutionsProjectTest, AnMt3dmsSuperFileNeedsModflowAndAsksBeforeReplacingATransportSimulation) {
  const std::string file = path("t.mts");
  std::ofstream(file) << "not a super file\n";
  const std::string noModflow = "A MODFLOW simulation must be in memory in order to read in a MT3D simulation.";
  const std::string question = "This will delete all current MT3D/RT3D data.";
  const std::string notRead = "This file is not a MT3DMS, RT3D, or SEAM3D super file.";
  // Without MODFLOW the read stops before the question, even with a transport simulation present.
  // With both, Cancel ends at the question, while OK goes on to the file and its error. With no
  // transport simulation there is nothing to replace, so only the file error appears.
  struct Case {
    bool modflow, transport;
    std::vector<int> answers;
    std::vector<std::string> texts;
  } cases[] = {
      {false, true, {}, {noModflow}},
      {true, true, {IDCANCEL}, {question}},
      {true, true, {IDOK}, {question, notRead}},
      {true, false, {}, {notRead}},
  };
  for (const Case& c : cases) {
    if (c.modflow) mfSimulation() = std::make_unique<EMfSimulation>("flow");
    mtSetMt3dmsSimulationExists(c.transport);
    ui.messages.clear();
    for (int answer : c.answers) ui.queueAnswer(answer);
    EXPECT_FALSE(daReadFileByType(file, 29, "t.mts", folder.string() + "/", OPEN_NO_RECENT_FILE));
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts) << c.modflow << c.transport;
    // This holds after OK as well: in the third case the deletion is agreed to, yet the flag must
    // still be true.
    EXPECT_EQ(mtMt3dmsSimulationExists(), c.transport) << "a file that is not read leaves the simulation";
    mfSimulation().reset();
  }
  mtSetMt3dmsSimulationExists(false);
}

}  // namespace
