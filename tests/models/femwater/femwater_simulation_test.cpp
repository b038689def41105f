// The FEMWATER simulation's life on the 3D mesh: the super file's folder and name, New and Delete
// Simulation with their questions, and the program defaults with the settings store.
#include <gtest/gtest.h>

#include <vector>

#include "FemwaterFixture.h"
#include "core/project/DeleteAllData.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "models/femwater/FemwaterDefaults.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/modpath/particles/Particle.h"
#include "models/times/SimulatorTimes.h"
#include "plots/series/XYSeries.h"
#include "platform/UserInterface.h"

namespace {

using FemwaterSimulationTest = FemwaterFixture;

TEST_F(FemwaterSimulationTest, TheSuperFileNameTakesTheFolderAndReplacesTheLastExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"C:\\runs\\site.fws", "C:\\runs\\", "site.fws"}, {"C:\\runs\\site.old", "C:\\runs\\", "site.fws"},
      {"/runs/site.fws", "/runs/", "site.fws"},         {"/runs/site.old", "/runs/", "site.fws"},
      {"site", "", "site.fws"},                         {"", "", ""},
  };
  for (const Case& c : cases) {
    fwSetSuperFileName(c.path);
    EXPECT_EQ(fwGetModelFolder(), c.folder) << c.path;
    EXPECT_EQ(fwGetSuperFileName(), c.name) << c.path;
  }
}

TEST_F(FemwaterSimulationTest, AMeshOfSubdomainsRefusesANewSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  mesh->subdomains = std::make_unique<ESubDomainManager>(false);
  fwRecord().maxSimulationTime = 55.0;
  EXPECT_FALSE(fwNewSimulation());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "FEMWATER can not be used with a 3D mesh that has subdomains. Aborting.");
  EXPECT_FALSE(fwSimulationExists());
  EXPECT_EQ(fwRecord().maxSimulationTime, 55.0);
  EXPECT_EQ(testProjectModifiedFlags(PM_FEMWATER), 0);
  mesh->subdomains.reset();
}

TEST_F(FemwaterSimulationTest, ANewSimulationOverAnOldOneAnsweredNoStartsAfresh) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  EXPECT_TRUE(ui.messages.empty()) << "the first simulation asks nothing";
  // The old simulation: conditions on the mesh, a well, a particle set, changed values and names.
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  mesh->boundaryNodes->headBc = fwNewConstantBc(0, 1.0);
  mesh->boundaryFaces->flowBc = fwNewConstantBc(FW_FLUX, 2.0);
  fwwellrec* well = nullptr;
  fwNewWell(well);
  well->node = mesh->boundaryNodes->node;
  well->flow = fwNewConstantBc(0, 3.0);
  const int curve = xyNewSeries("fg_fwBcList", {0.0, 1.0}, {2.0, 3.0}, "rate");
  mpFemwaterParticles().AddParticle(EParticle(1, 1, 1, 1, -1, -1, 0), -1);
  femwaterrec& r = fwRecord();
  r.maxNonlinearFlowIter = 7;
  r.coupledConcTolerance = 0.5;
  r.runOptions.solverOption = 2;
  r.runOptions.massLumping = false;
  r.referenceTime = {2001, 5, 6, 7, 8, 9.0, true};
  r.output.variableTimeSteps = 1;
  r.variableTimeStepSeries = xyNewSeries("no list", {5.0, 10.0}, {1.0, 2.0}, "steps");
  const int steps = r.variableTimeStepSeries;
  fwSetSuperFileName("/runs/old.fws");
  ui.queueAnswer(IDNO);
  ASSERT_TRUE(fwNewSimulation());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "This command will delete all current FEMWATER data.  Do you want to save the changes you made to the "
            "current FEMWATER simulation first?");
  EXPECT_FALSE(std::filesystem::exists("/runs/old.fws"));
  EXPECT_TRUE(fwSimulationExists());
  EXPECT_EQ(mesh->boundaryNodes->headBc, nullptr);
  EXPECT_EQ(mesh->boundaryFaces->flowBc, nullptr);
  EXPECT_EQ(mesh->fwWells, nullptr);
  EXPECT_FALSE(xySeriesExists(curve));
  EXPECT_FALSE(xySeriesExists(steps));
  EXPECT_EQ(r.variableTimeStepSeries, -1);
  EXPECT_EQ(r.output.variableTimeSteps, 0);
  EXPECT_EQ(mpFemwaterParticles().GetNumSets(), 0);
  EXPECT_EQ(mpFemwaterParticles().GetActiveSet(), -1);
  EXPECT_EQ(r.maxNonlinearFlowIter, 40);
  EXPECT_EQ(r.coupledConcTolerance, 0.05);
  EXPECT_EQ(r.runOptions.solverOption, 2) << "the run options are kept";
  EXPECT_FALSE(r.runOptions.massLumping);
  EXPECT_EQ(r.simulationType, 0);
  EXPECT_EQ(r.steadyTransient, 0);
  EXPECT_EQ(r.referenceTime.year, 1900);
  EXPECT_EQ(r.referenceTime.month, 1);
  EXPECT_EQ(r.referenceTime.day, 1);
  EXPECT_EQ(r.referenceTime.hour, 0);
  EXPECT_FALSE(r.referenceTime.used);
  EXPECT_EQ(fwGetSuperFileName(), "");
  EXPECT_EQ(fwGetModelFolder(), "");
  EXPECT_EQ(testProjectModifiedFlags(PM_FEMWATER), 2);
  bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
}

// Deleting some of the 3D mesh's nodes leaves no condition, well or particle naming a node that went;
// the simulation itself stays.
TEST_F(FemwaterSimulationTest, DeletingMeshNodesDropsWhatNamesNodesButKeepsTheSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  mesh->boundaryNodes->headBc = fwNewConstantBc(0, 1.0);
  mesh->boundaryFaces->flowBc = fwNewConstantBc(FW_FLUX, 2.0);
  noderec* apex = mesh->nodes.first.get();
  fwwellrec* well = nullptr;
  fwNewWell(well);
  well->node = apex;
  mpFemwaterParticles().AddParticle(EParticle(1, 1, 1, 1, -1, -1, 0), -1);
  apex->flags |= NODE_SELECTED;

  meDelete3DNodes();
  EXPECT_EQ(mesh->nodes.numNodes, 3);
  EXPECT_EQ(mesh->fwWells, nullptr);
  EXPECT_EQ(mesh->boundaryNodes, nullptr) << "its lists named the nodes and elements that went";
  EXPECT_EQ(mesh->boundaryFaces, nullptr);
  EXPECT_EQ(mpFemwaterParticles().GetNumSets(), 0);
  EXPECT_TRUE(fwSimulationExists());
}

TEST_F(FemwaterSimulationTest, CancelAtEitherQuestionKeepsTheSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  fwRecord().maxNonlinearFlowIter = 7;
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(fwNewSimulation());
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(fwDeleteSimulation());
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Do you want to save the changes you made to the current FEMWATER simulation?");
  EXPECT_TRUE(fwSimulationExists());
  EXPECT_EQ(fwRecord().maxNonlinearFlowIter, 7);
}

TEST_F(FemwaterSimulationTest, ASaveThatCannotBeWrittenKeepsTheSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  const struct {
    const char* command;
    bool (*run)();
  } cases[] = {{"New Simulation", fwNewSimulation}, {"Delete Simulation", fwDeleteSimulation}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(fwSimulationExists() || fwNewSimulation());
    fwSetSuperFileName("/no/such/folder/site.fws");
    fwRecord().maxNonlinearFlowIter = 7;
    setProjectModifiedFlags(PM_FEMWATER, 1);
    ui.queueAnswer(IDYES);
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(fwSimulationExists());
    EXPECT_EQ(fwRecord().maxNonlinearFlowIter, 7) << "the unsaved settings stay";
  }
}

TEST_F(FemwaterSimulationTest, DeleteWithoutUnsavedChangesAsksNothing) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  fwSetSuperFileName("/runs/site.fws");
  setProjectModifiedFlags(PM_FEMWATER, 0);
  EXPECT_TRUE(fwDeleteSimulation());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(fwSimulationExists());
  EXPECT_EQ(fwGetSuperFileName(), "");
  EXPECT_NE(testProjectModifiedFlags(PM_FEMWATER), 0) << "the deletion is a change to save";
}

TEST_F(FemwaterSimulationTest, DeletingTheMeshOrTheProjectDeletesTheSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  EXPECT_TRUE(fwIsMenuItemEnabled(FW_CMD_DELETE_SIMULATION));
  daDelete3DMeshData();
  EXPECT_FALSE(fwSimulationExists());
  EXPECT_FALSE(fwIsMenuItemEnabled(FW_CMD_NEW_SIMULATION));

  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  fwSetSuperFileName("/runs/site.fws");
  daDeleteAllData(0);
  EXPECT_FALSE(fwSimulationExists());
  EXPECT_EQ(fwGetSuperFileName(), "");
}

TEST_F(FemwaterSimulationTest, TheTimeQueriesAnswerForTheSimulation) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  EDate date;
  EXPECT_FALSE(femwaterExists());
  ASSERT_TRUE(fwNewSimulation());
  EXPECT_TRUE(femwaterExists());
  EXPECT_FALSE(femwaterGetReferenceTime(date)) << "the reference time of a new simulation is not used";
  fwRecord().referenceTime = {2000, 1, 2, 12, 0, 0.0, true};
  ASSERT_TRUE(femwaterGetReferenceTime(date));
  EXPECT_EQ(date.days, fnDateFromRefTime(fwRecord().referenceTime).days);
}

TEST_F(FemwaterSimulationTest, TheTimeQueriesTellTheRunsTransienceAndItsTimes) {
  GlobalMesh mesh(me3DMesh());
  struct Case {
    bool simulation;
    int steadyTransient;
    bool transient;
    std::vector<double> times;
  };
  const Case cases[] = {
      {false, 1, false, {}},
      {true, 0, false, {0.0}},
      {true, 1, true, {0.0, 5.0, 10.0}},
  };
  for (const Case& c : cases) {
    if (c.simulation && !fwSimulationExists()) {
      buildTetrahedron(mesh);
      ASSERT_TRUE(fwNewSimulation());
    }
    fwRecord().steadyTransient = c.steadyTransient;
    fwRecord().output.variableTimeSteps = 0;
    fwRecord().constantTimeStep = 5.0;
    fwRecord().maxSimulationTime = 12.0;
    std::vector<double> times{-1.0};
    femwaterGetOutputTimes(times);
    EXPECT_EQ(femwaterIsTransient(), c.transient) << c.simulation << c.steadyTransient;
    EXPECT_EQ(times, c.times) << c.simulation << c.steadyTransient;
  }
}

TEST_F(FemwaterSimulationTest, TheMenuFollowsTheMeshTheSimulationAndItsOptions) {
  GlobalMesh mesh(me3DMesh());
  for (int command : fwMenuCommands()) EXPECT_FALSE(fwIsMenuItemEnabled(command)) << command;
  buildTetrahedron(mesh);
  for (int command : fwMenuCommands())
    EXPECT_EQ(fwIsMenuItemEnabled(command), command == FW_CMD_NEW_SIMULATION) << command;
  ASSERT_TRUE(fwNewSimulation());
  for (int command : fwMenuCommands())
    EXPECT_EQ(fwIsMenuItemEnabled(command), command != FW_CMD_PARTICLE_TRACKING && command != FW_CMD_TIME_CONTROL)
        << command;
  fwRecord().simulationType = 1;
  fwRecord().steadyTransient = 1;
  EXPECT_TRUE(fwIsMenuItemEnabled(FW_CMD_PARTICLE_TRACKING));
  EXPECT_TRUE(fwIsMenuItemEnabled(FW_CMD_TIME_CONTROL));
}

TEST_F(FemwaterSimulationTest, AStoredDefaultIsAppliedByNewButNotByAReset) {
  const std::filesystem::path settings = folder / "settings.ini";
  std::ofstream(settings) << "[Time Control]\nMax. simulation time=100\n[Run Option Parameters]\nSolver option=9\n";
  ASSERT_TRUE(stReadSettingsFile(settings.string()));
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  ASSERT_TRUE(fwNewSimulation());
  EXPECT_EQ(fwRecord().maxSimulationTime, 100.0);
  EXPECT_EQ(fwRecord().runOptions.solverOption, 0) << "a choice out of range keeps its default";
  fwExchangeDefaults(2);
  EXPECT_EQ(fwRecord().maxSimulationTime, 12.0);
}

TEST_F(FemwaterSimulationTest, TwoLoadsFromAnEmptyStoreLeaveWhatOneLeaves) {
  auto written = [this](const char* name) {
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(stOpenTextExport(path.string()));
    fwExchangeDefaults(1);
    stCloseSettings();
    return text(path);
  };
  fwRecord().maxNonlinearFlowIter = 3;
  fwRecord().geometryTitles = {"a", "b", "c"};
  fwRecord().modelTitles = {"d", "e", "f"};
  fwExchangeDefaults(0);
  const std::string once = written("once.ini");
  fwExchangeDefaults(0);
  EXPECT_EQ(written("twice.ini"), once);
  EXPECT_NE(once.find("# iter. Non-linear Flow Equation=40"), std::string::npos) << once;
  EXPECT_EQ(fwRecord().geometryTitles[0], "") << "no mesh: the geometry titles go";
  EXPECT_EQ(fwRecord().modelTitles[2], "");
}

TEST_F(FemwaterSimulationTest, WrittenDefaultsReadBack) {
  const std::filesystem::path path = folder / "defaults.ini";
  femwaterrec& r = fwRecord();
  r.simulationType = 2, r.runOptions.relaxationMax = 2.5, r.output.printFlux = 1, r.output.printDiagnostics = false;
  r.coeffA[7] = 8.5, r.minPressureHead = -3.0, r.trackPattern = 0, r.waterCompressibility = 4e-10;
  ASSERT_TRUE(stOpenTextExport(path.string()));
  fwExchangeDefaults(1);
  stCloseSettings();
  r = femwaterrec{};
  ASSERT_TRUE(stReadSettingsFile(path.string()));
  fwExchangeDefaults(0);
  EXPECT_EQ(r.simulationType, 2);
  EXPECT_EQ(r.runOptions.relaxationMax, 2.5);
  EXPECT_EQ(r.output.printFlux, 1);
  EXPECT_FALSE(r.output.printDiagnostics);
  EXPECT_EQ(r.coeffA[7], 8.5);
  EXPECT_EQ(r.minPressureHead, -3.0);
  EXPECT_EQ(r.trackPattern, 0);
  EXPECT_EQ(r.waterCompressibility, 4e-10);
}

}  // namespace
