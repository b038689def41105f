// The WASH123D simulation record: its defaults and option tables, New and Delete with the question
// and the project's modified flag, the state tests, the name, the reference time and the menu rules.
#include <gtest/gtest.h>

#include <new>

#include "AllocationFailures.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The dialog answers queued for the question that wsNewSimulation asks before it replaces a
// record.
constexpr int kWashSimulationOk = 1, kWashSimulationCancel = 2;

// The simulation record is global and would outlive a test, so TearDown drops it; the next test
// then starts with no record and with a fresh project state.
class WashSimulationTest : public ::testing::Test {
 protected:
  void SetUp() override { daResetProjectState(); }
  void TearDown() override {
    wsSimulation.reset();
    daResetProjectState();
  }
  RecordingUserInterface ui;
};

TEST_F(WashSimulationTest, ANewSimulationHoldsTheDefaultsAndFillsTheTables) {
  // Only a dot after the last separator starts an extension: ".wss" goes, while the dot in the
  // folder "site.v1" stays.
  ASSERT_TRUE(wsNewSimulation("/data/run/site.v1/model.wss"));
  EXPECT_TRUE(ui.messages.empty()) << "nothing to replace, nothing asked";
  ASSERT_TRUE(wsSimulationExists());
  const EWsSimulation& s = *wsSimulation;
  EXPECT_EQ(s.name, "/data/run/site.v1/model");
  EXPECT_TRUE(s.model3DFlow);
  EXPECT_FALSE(s.model3DTransport || s.model2DFlow || s.model1DFlow || s.transient);
  EXPECT_TRUE(s.weak3D2DCoupling && s.weak2D1DCoupling && s.conveyanceByDivisions);
  EXPECT_EQ(s.conveyanceDivisions, 10);
  EXPECT_TRUE(s.chemicals.empty() && s.timeControl.periods.empty());
  EXPECT_EQ(s.solv1DFlow.solver, "Direct Band");
  EXPECT_EQ(s.solv2DFlow.waveDirections, "Use velocity direction");
  EXPECT_EQ(s.iter3DFlow.minRelConductivity, 0.001);
  EXPECT_EQ(testProjectModifiedFlags(1), 2);

  // A text has a code only within its own table: codes repeat between tables, and a text that is a
  // key in one may be missing from another. An unknown text yields 0 rather than an error.
  const struct {
    const EWsOptionTable& table;
    const char* text;
    double code;
  } codes[] = {
      {wsTimeWeightCodes, "Crank-Nicolson", 0.5},
      {wsTimeWeightCodes, "Backward difference", 1.0},
      {wsFlow3DSolutionCodes, "Use pre-defined flow solution", -10},
      {wsFlow2DModelCodes, "Use pre-defined flow solution", -10},
      {wsFlow1DModelCodes, "Not solved - Use init. condition", -10},
      {wsWaveDirectionCodes, "Use velocity direction", -1},
      {wsWaveDirectionCodes, "User-specified", 1},
      {wsQuadraturePairCodes, "Gaussian/Nodal", 21},
      {wsSolverCodes, "Incomplete Cholesky PCG ERDC", 4},
      {wsSolver3DCodes, "Incomplete Cholesky PCG-2", 4},
      {wsQuadratureCodes, "Gaussian", 2},
      {wsSolver3DCodes, "Direct Band", 0},  // not a key: no code
  };
  for (const auto& c : codes) EXPECT_EQ(wsOptionValue(c.table, c.text), c.code) << c.text;
  // The texts come ordered by code, so the one with -10 leads the list, ahead of the solved
  // models.
  EXPECT_EQ(wsOptionTextsByCode(wsFlow1DModelCodes).front(), "Not solved - Use init. condition");
  EXPECT_EQ(wsOptionTextsByCode(wsFlow2DModelCodes).back(), "Diffusion wave model (FEM)");
}

TEST_F(WashSimulationTest, ReplacingAsksAndCancelKeepsTheRecordYetMarksTheProject) {
  ASSERT_TRUE(wsNewSimulation(""));
  EWsSimulation* first = wsSimulation.get();
  first->model2DFlow = true;
  // Cleared by hand because making the first record has already marked the project; the 2 expected
  // below must come from the cancelled call.
  setProjectModifiedFlags(1, 0);
  ui.queueAnswer(kWashSimulationCancel);
  // Cancel also returns true, so the result does not tell whether the record was replaced. The
  // unchanged pointer and the switch set above do.
  EXPECT_TRUE(wsNewSimulation(""));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This will delete all current WASH123D data");
  EXPECT_EQ(wsSimulation.get(), first);
  EXPECT_TRUE(wsSimulation->model2DFlow);
  EXPECT_EQ(testProjectModifiedFlags(1), 2);

  ui.queueAnswer(kWashSimulationOk);
  EXPECT_TRUE(wsNewSimulation(""));
  // Checked by a switch going back to its default, not by address, since a new record may land
  // where the freed one was.
  EXPECT_FALSE(wsSimulation->model2DFlow) << "OK replaces the record with a new one";
}

TEST_F(WashSimulationTest, RunningOutOfMemoryKeepsTheOldSimulation) {
  ASSERT_TRUE(wsNewSimulation(""));
  wsSimulation->model1DFlow = true;
  bool refused = false;
  // Each round lets the failure strike one allocation later, until a call is refused. A refusal
  // may show as false or as bad_alloc, and either way the old record must still be there,
  // untouched.
  for (long n = 1; n < 200 && !refused; ++n) {
    // Queued before the failure is armed, so that the queue's own allocation is not the one that
    // fails.
    ui.queueAnswer(kWashSimulationOk);
    // Read again in each round, because a call that succeeds replaces the record.
    EWsSimulation* before = wsSimulation.get();
    failAllocationAfter(n);
    bool made = true;
    try {
      made = wsNewSimulation("");
    } catch (const std::bad_alloc&) {
      made = false;
    }
    // Disarmed before the checks, which may allocate memory themselves.
    failAllocationAfter(0);
    if (!made) {
      refused = true;
      EXPECT_EQ(wsSimulation.get(), before);
      EXPECT_TRUE(wsSimulationExists() && wsSimulation->model1DFlow);
    }
  }
  EXPECT_TRUE(refused);
}

TEST_F(WashSimulationTest, StateTestsAnswerFromTheSwitchesAndToleratingNoRecord) {
  EXPECT_FALSE(wsSimulationExists() || wsIs3DFlowOn() || wsUseDates());
  EXPECT_EQ(wsGetReferenceTime(), 0.0);
  wsSetSimulationName("/a/b.c");  // nothing to name
  setProjectModifiedFlags(1, 0);
  EXPECT_TRUE(wsDeleteSimulation());
  EXPECT_EQ(testProjectModifiedFlags(1), 2) << "deleting nothing still marks the project";

  // Built directly instead of through wsNewSimulation, so the record is there but not initialised.
  // The switch tests still answer from it, while wsSimulationExists and the menu treat it as
  // absent.
  wsSimulation = std::make_unique<EWsSimulation>();
  wsSimulation->model3DTransport = true;
  EXPECT_FALSE(wsSimulationExists()) << "not initialised";
  EXPECT_TRUE(wsIs3DTransportOn() && wsIs3DFlowOn());
  // Transport alone does not enable the item; the same switch does enable it on an initialised
  // record in TheMenuFollowsTheSimulation.
  EXPECT_FALSE(wsIsMenuItemEnabled(WS_CMD_CHEMICALS));
  // Counted in days, 2.0 for 1 January 1900 puts zero at 30 December 1899. Without a record the
  // answer was 0.0, so the two cases differ.
  EXPECT_EQ(wsGetReferenceTime(), 2.0) << "1 January 1900";
  wsSimulation->timeControl.useDates = true;
  EXPECT_TRUE(wsUseDates());

  const struct {
    const char* path;
    const char* name;
  } names[] = {
      {"C:\\run.d\\model", "C:\\run.d\\model"}, {"/run.d/model.wss", "/run.d/model"}, {"/run/model", "/run/model"}};
  // Both kinds of slash end a folder name: the dot in "run.d" survives in the backslash path as
  // well as in the other one, and a name without an extension stays whole.
  for (const auto& n : names) {
    wsSetSimulationName(n.path);
    EXPECT_EQ(wsSimulation->name, n.name) << n.path;
  }
}

TEST_F(WashSimulationTest, TheMenuFollowsTheSimulation) {
  // Without a record there is nothing to edit or delete, so New is the one enabled command.
  for (int id : wsMenuCommands()) EXPECT_EQ(wsIsMenuItemEnabled(id), id == WS_CMD_NEW_SIMULATION) << id;
  ASSERT_TRUE(wsNewSimulation(""));
  // A new simulation is steady and has no transport, which is why these two items stay off until
  // the switches below are set.
  for (int id : wsMenuCommands())
    EXPECT_EQ(wsIsMenuItemEnabled(id), id != WS_CMD_CHEMICALS && id != WS_CMD_TIME_CONTROL) << id;
  wsSimulation->model3DTransport = true;
  wsSimulation->transient = true;
  EXPECT_TRUE(wsIsMenuItemEnabled(WS_CMD_CHEMICALS) && wsIsMenuItemEnabled(WS_CMD_TIME_CONTROL));
  wsDeleteSimulation();
  EXPECT_FALSE(wsIsMenuItemEnabled(WS_CMD_DELETE_SIMULATION));
}

TEST_F(WashSimulationTest, DeletingAllProjectDataDeletesTheSimulationAndThePumpSites) {
  wsInstallWash123d();
  ASSERT_TRUE(wsNewSimulation(""));
  EWsConveyancePipes& pipes = wsConveyancePipes();
  pipes.display2D.SetOn(1);
  pipes.AddSite("WELL1", WS_SITE_2D, {4});
  pipes.AddSite("WELL2", WS_SITE_2D, {9});
  pipes.LinkSitesByName();
  // One flag per linkage: the flags run parallel to the linkages, so deleting the project data has
  // to empty both.
  wsPipeHighlightFlags().assign(pipes.linkages.size(), false);
  daDeleteAllData(0);
  daResetDeletions();
  EXPECT_FALSE(wsSimulation);
  // The list does not become empty: WELL1 and WELL2 go, but the outside site remains as the single
  // entry, with its one name.
  ASSERT_EQ(pipes.sites.size(), 1u);
  EXPECT_EQ(pipes.sites[0].name, kWsOutsideSite);
  EXPECT_EQ(pipes.siteNames.size(), 1u);
  EXPECT_TRUE(pipes.linkages.empty() && wsPipeHighlightFlags().empty());
  EXPECT_TRUE(pipes.display2D.IsOn()) << "the display attributes are settings";
  // The pipes are reached by reference and outlive this test, and TearDown does not name them, so
  // the sites and the display setting changed above are put back here.
  pipes.ForgetSites();
  pipes.SetDisplayDefaults();
}

TEST_F(WashSimulationTest, ChemicalsTakeTheSmallestFreeId) {
  std::vector<EWsChemical> chemicals;
  for (int i = 0; i < 3; ++i) wsAddChemical(chemicals, {});
  // Three additions take the ids 1, 2 and 3. Erasing the middle one leaves 1 and 3, so the next
  // chemical fills the gap with 2 instead of taking 4, although it stands last in the list.
  chemicals.erase(chemicals.begin() + 1);
  wsAddChemical(chemicals, {});
  EXPECT_EQ(chemicals.back().id, 2);
  EXPECT_EQ(chemicals.back().name, "new species");
}

}  // namespace
