// New Simulation: the records it makes on a grid in MODFLOW's numbering, and its questions.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "base/Messages.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "models/modflow/griddata/BarrierData.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "plots/factory/PlotTypeEntries.h"

namespace {

// Creates and deletes MODFLOW simulations on small 3D grids and checks the records made, the
// questions asked and what survives a refusal. The grid, the simulation and the package records
// are shared state, reached through functions such as ge3DGrid(), mfSimulation() and mfPackages().
// A test therefore builds the grid first, makes the simulation with mfNewSimulation() or the
// fixture's newSimulation(), and reads the records back through the same functions. Questions go
// to the recording ui, where answers must be queued before the call that asks.
class SimulationNewTest : public ModflowFixture {
 protected:
  static void addDataSets(int n) {
    gridrec& g = ge3DGrid();
    for (int d = 0; d < n; ++d) {
      EDataSetList::ScalarSteps steps;
      steps.name = "data " + std::to_string(d);
      steps.values = {std::vector<float>(static_cast<size_t>(g.NumCells()), 1.0f)};
      steps.minima = {1.0f};
      steps.maxima = {1.0f};
      // A failed ASSERT in a helper leaves only the helper, not the test that called it.
      ASSERT_TRUE(fnNewFunctionToScalarList(&g.scalarData, OBJECT_GRID3D, steps, nullptr, nullptr, nullptr));
    }
  }
};

TEST_F(SimulationNewTest, ANewSimulationOnAModflowGridAsksNothingAndStartsFromTheDefaults) {
  build3D(10, 10, 3);
  // Cells that an earlier model left inactive are active again in the new one.
  const std::vector<unsigned char> inactive(static_cast<size_t>(ge3DGrid().NumCells()), 0);
  // Zeros in the mask switch cells off; the check on cell 1 makes sure there is something for New
  // Simulation to undo.
  ge3DGrid().BuildActiveCells(&inactive);
  ASSERT_FALSE(ge3DGrid().IsCellActive(1));
  ASSERT_TRUE(mfNewSimulation());
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(mfSimulation());
  EXPECT_EQ(mfSimulation()->steadyState, 1);
  EXPECT_TRUE(mfModflowPresent());

  const mfbcfrec& bcf = *mfBcfRecord();
  ASSERT_EQ(bcf.layers.size(), 3u);
  const int types[] = {1, 0, 0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(bcf.layers[k].layerType, types[k]) << "layer " << k + 1;
    EXPECT_EQ(bcf.layers[k].anisotropy, 1.0);
    EXPECT_EQ(bcf.layers[k].averaging, 0);
  }
  EXPECT_EQ(bcf.dryCellHead, -888.0f);

  const mfpackages& p = mfPackages();
  ASSERT_TRUE(p.basic);
  EXPECT_EQ(p.basic->noFlowHead, -999.0f);
  EXPECT_EQ(p.basic->ibound.size(), 3u);
  std::vector<int> iunit(p.basic->iunit, p.basic->iunit + kIunitSize), expected(kIunitSize, 0);
  expected[0] = 1, expected[12] = 10, expected[13] = 1;
  EXPECT_EQ(iunit, expected);
  // Recharge and evapotranspiration have no record yet, while the river and output ones exist at
  // once, with file names made of a base name and an extension.
  EXPECT_FALSE(p.recharge);
  EXPECT_FALSE(p.evapotranspiration);
  ASSERT_TRUE(p.river);
  EXPECT_EQ(p.river->fileName, "filename.riv");
  ASSERT_TRUE(p.output);
  EXPECT_EQ(p.output->headFileName, "filename.hed");

  ASSERT_EQ(mfNumHFBLayerEntries(), 3);
  EXPECT_EQ(mfBarrierData()->numBarriers, 0);
  // Layers count from 1 here, but from 0 in bcf.layers; a null first goes with a layer that has no
  // barriers.
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(mfHFBLayerEntry(k)->first);

  ASSERT_TRUE(mfModelData());
  EXPECT_EQ(mfModelData()->GetNumStressPeriods(), 1);
  EXPECT_EQ(mfModelData()->GetPeriodLength(0), 1.0);
  EXPECT_EQ(mfModelData()->GetNumTimeSteps(0), 10);
  for (const gridcellrec* c : ge3DGrid().cells) {
    ASSERT_TRUE(mfCellRecord(c));
    EXPECT_EQ(mfCellRecord(c)->ibound, 1);
    EXPECT_TRUE(ge3DGrid().IsCellActive(static_cast<int>(c->id())));
  }
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
}

// A new model is valid before anything is edited: the cells span the grid's own layers, start at the
// top of layer 1, and hold the flow properties the layer arrays show.
TEST_F(SimulationNewTest, TheCellsTakeTheGridsLayersAndTheConstantsTheDialogsShow) {
  gridcreaterec p;
  p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 2;
  p.lengthX = 1000.0, p.lengthY = 1000.0, p.lengthZ = 100.0;
  // A bottom at -40 and a height of 100 put the top at 60; two equal layers of 50 then meet at 10.
  // The k axis of -3 points down, which makes the upper one layer 1.
  p.originZ = -40.0;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_TRUE(mfNewSimulation());
  const struct Case {
    int layer;
    double top, bottom;
  } cases[] = {{1, 60.0, 10.0}, {2, 10.0, -40.0}};
  for (const Case& c : cases)
    for (const gridcellrec* cell : ge3DGrid().cells) {
      if (cell->k() != c.layer) continue;
      const mfcellrec& m = *mfCellRecord(cell);
      EXPECT_EQ(m.top, c.top) << "layer " << c.layer;
      EXPECT_EQ(m.bottom, c.bottom) << "layer " << c.layer;
      // Cells of layer 2 start at 60 as well, the top of layer 1 and not their own top of 10.
      EXPECT_EQ(m.startingHead, 60.0);
      for (int kind : {kArrayHorizontalK, kArrayVerticalK, kArraySpecificStorage, kArraySpecificYield})
        EXPECT_EQ(mfCellArrayValue(m, kind), mfGetLayerArrayRec(kind, 0, c.layer - 1)->value) << kind;
    }
  // The output control starts by saving the computed flows of every source/sink object.
  EXPECT_EQ(mfSimulation()->computeObsFlow, 1);
}

TEST_F(SimulationNewTest, ASecondInitialiserCallLeavesTheRecordAsItWas) {
  newSimulation(4, 4, 2);
  mfpackages& p = mfPackages();
  // Marks to be recognised later: an initialiser that filled an existing record again would wipe
  // them.
  p.river->fileUnit = 77;
  p.ssor->mxiter = 7;
  p.output->headUnit = 99;
  mfBcfRecord()->layers[1].layerType = 3;
  const mfrivrec* river = p.river.get();
  struct Case {
    const char* name;
    bool (*initialise)();
  } cases[] = {{"river", mfInitializeRiver}, {"SSOR", mfInitializeSSOP}, {"output", mfInitializeOutput},
               {"BCF", mfInitializeBCF},     {"barrier", mfInitializeBarrier}};
  for (const Case& c : cases) EXPECT_TRUE(c.initialise()) << c.name;
  EXPECT_EQ(p.river.get(), river);
  EXPECT_EQ(p.river->fileUnit, 77);
  EXPECT_EQ(p.ssor->mxiter, 7);
  EXPECT_EQ(p.output->headUnit, 99);
  EXPECT_EQ(mfBcfRecord()->layers[1].layerType, 3);
  // Called apart from the table because it takes the record as an argument and so does not fit the
  // pointer type.
  EXPECT_TRUE(mfInitializeBasic(p.basic));
}

TEST_F(SimulationNewTest, AnInitialiserOutOfMemoryReportsItsOwnNameAndLeavesNoRecord) {
  newSimulation(4, 4, 2);
  // Without this the initialiser would find its record, return true and have nothing to allocate.
  mfDeleteSSOR();
  failAllocationAfter(1);
  EXPECT_FALSE(mfInitializeSSOP());
  // Allocation has to work again before the checks below, which build strings of their own.
  failAllocationAfter(0);
  EXPECT_FALSE(mfPackages().ssor);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, utOutOfMemoryText("mfInitializeSSOP"));
}

TEST_F(SimulationNewTest, RechargeSwitchedOnLaterNamesItsFileAfterTheBasicFile) {
  newSimulation(4, 4, 2);
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 1;
  // New Simulation makes no recharge record, so this call is the one that creates it, on a
  // simulation that already exists.
  ASSERT_TRUE(mfInitializeRecharge());
  EXPECT_EQ(mfPackages().recharge->fileName, "filename.rch");
  EXPECT_EQ(mfPackages().recharge->option, 3);
}

TEST_F(SimulationNewTest, TheQuestionsOfNewSimulationAndWhatTheAnswersDo) {
  constexpr const char* kMeshCentred =
      "You can not initialize MODFLOW with a mesh centered grid. Create a cell centered grid to be able to "
      "initialize MODFLOW.";
  constexpr const char* kOrientation = "Current orientation does not match MODFLOW format.  Reorient grid?";
  constexpr const char* kTrueLayer =
      "The True Layer option is not supported with the current grid IJK orientation.  Reorient grid?";
  constexpr const char* kDataSets = "Reorienting grid will delete all data sets.";
  constexpr const char* kNoTrueLayers = "Grid orientation not supported with true layer.";
  // answers are queued in the order of the questions, asked lists the texts expected, and the last
  // three fields are the grid's axes afterwards. A refusal leaves the axes as they were. One data
  // set brings no warning about deletion, two do; the text about true layers not being supported
  // is a notice that follows the question, with no answer queued for it.
  struct Case {
    const char* name;
    int iAxis, jAxis, kAxis;
    bool meshCentred;
    int dataSets;
    std::vector<int> answers;
    std::vector<const char*> asked;
    bool created;
    int newI, newJ, newK;
  } cases[] = {
      {"mesh-centred grid", -2, 1, -3, true, 0, {}, {kMeshCentred}, false, -2, 1, -3},
      {"MODFLOW numbering", -2, 1, -3, false, 0, {}, {}, true, -2, 1, -3},
      {"same handedness, yes", 1, 2, -3, false, 1, {IDYES}, {kTrueLayer}, true, -2, 1, -3},
      {"same handedness, no", 1, 2, -3, false, 0, {IDNO}, {kTrueLayer}, false, 1, 2, -3},
      // Negating k gives MODFLOW's handedness but not its numbering, which true layers do not take.
      {"other handedness, yes", 1, 2, 3, false, 0, {IDYES}, {kOrientation, kNoTrueLayers}, true, 1, 2, -3},
      {"other handedness, no", 1, 2, 3, false, 0, {IDNO}, {kOrientation}, false, 1, 2, 3},
      {"two data sets, cancel", 1, 2, -3, false, 2, {IDYES, IDCANCEL}, {kTrueLayer, kDataSets}, false, 1, 2, -3},
      {"two data sets, OK", 1, 2, -3, false, 2, {IDYES, IDOK}, {kTrueLayer, kDataSets}, true, -2, 1, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build3D(10, 10, 3, c.iAxis, c.jAxis, c.kAxis);
    ge3DGrid().gridType = c.meshCentred ? 2 : kCellCentred;
    addDataSets(c.dataSets);
    ui.messages.clear();
    for (int a : c.answers) ui.queueAnswer(a);
    EXPECT_EQ(mfNewSimulation(), c.created);
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, std::vector<std::string>(c.asked.begin(), c.asked.end()));
    EXPECT_EQ(mfSimulation() != nullptr, c.created);
    const gridrec& g = ge3DGrid();
    EXPECT_EQ((std::vector<int>{g.iAxis, g.jAxis, g.kAxis}), (std::vector<int>{c.newI, c.newJ, c.newK}));
    // Clears up for the next case: a simulation left over would bring up the delete question
    // first, and the grid is shared.
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(SimulationNewTest, CancellingTheDeleteQuestionKeepsTheOldSimulation) {
  newSimulation(4, 4, 2);
  const EMfSimulation* old = mfSimulation().get();
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(mfNewSimulation());
  EXPECT_TRUE(asked("This will delete all current MODFLOW data "));
  EXPECT_EQ(mfSimulation().get(), old);
  EXPECT_TRUE(mfPackages().basic);
}

// Guards the order of New Simulation: the new object is made before the old simulation goes, so
// running out of memory there loses nothing.
TEST_F(SimulationNewTest, NoMemoryForTheNewSimulationKeepsTheOldOneAndSaysSo) {
  newSimulation(4, 4, 2);
  const EMfSimulation* old = mfSimulation().get();
  class FailAfterAnswer : public RecordingUserInterface {
   public:
    // The base call comes first because recording the request allocates; only then is the failure
    // armed, so it strikes the work that follows the answer. The out-of-memory message passes
    // through here too and arms it again, which is why the test turns it off straight after the
    // call.
    int messageBox(const MessageBoxRequest& request) override {
      const int answer = RecordingUserInterface::messageBox(request);
      failAllocationAfter(1);
      return answer;
    }
  } failing;
  failing.queueAnswer(IDOK);
  EXPECT_FALSE(mfNewSimulation());
  failAllocationAfter(0);
  EXPECT_EQ(mfSimulation().get(), old);
  EXPECT_TRUE(mfPackages().basic);
  ASSERT_EQ(failing.messages.size(), 2u);
  EXPECT_EQ(failing.messages[1].text, utOutOfMemoryText("mfNewSimulation"));
}

TEST_F(SimulationNewTest, ATransportModelKeepsItsStressPeriodsThroughNewAndDelete) {
  build3D(4, 4, 2);
  // The first function returning true says that a transport model is present; the stress periods
  // then serve both models and have to outlive this simulation.
  fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, [] {}});
  mfSetNumStressPeriods(2);
  mfModelData()->SetPeriodLength(1, 5.0);
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mfModelData()->GetNumStressPeriods(), 2);
  EXPECT_EQ(mfModelData()->GetPeriodLength(1), 5.0);
  // Taken over from the existing periods; a simulation that makes its own starts with 10 steps.
  EXPECT_EQ(mfModelData()->GetNumTimeSteps(0), 1);
  mfDeleteSimulation(true);
  EXPECT_TRUE(mfModelData());
}

TEST_F(SimulationNewTest, OrientationCheckComparesJCrossIWithK) {
  struct Case {
    // With 1, 2, 3 as x, y, z and the sign as direction: for (-2, 1, -3) j cross i is x cross -y =
    // -z, which is k; for (1, 2, 3) it is y cross x = -z, against a k of +z.
    int i, j, k;
    bool matches;
  } cases[] = {{-2, 1, -3, true}, {1, 2, -3, true}, {1, -2, 3, true}, {1, 2, 3, false}, {3, 1, 2, false}};
  for (const Case& c : cases)
    EXPECT_EQ(mfiCheckGridOrientation(c.i, c.j, c.k), c.matches) << c.i << " " << c.j << " " << c.k;
}

TEST_F(SimulationNewTest, DeleteTakesEveryRecordAndTheCellRecords) {
  newSimulation(4, 4, 2);
  mfDeleteSimulation(false);
  const mfpackages& p = mfPackages();
  EXPECT_FALSE(mfSimulation() || p.basic || p.river || p.ssor || p.output || mfBcfRecord() || mfBarrierData());
  EXPECT_FALSE(mfModelData());
  EXPECT_FALSE(mfModflowPresent());
  for (const gridcellrec* c : ge3DGrid().cells) EXPECT_FALSE(mfCellRecord(c));
}

TEST_F(SimulationNewTest, DeleteSimulationClosesTheFlowAndPathlineChecksAndRebuildsTheGridLists) {
  newSimulation(2, 2, 1);
  std::vector<int> closed;
  mfSetModelCheckerCloser([&closed](int model) { closed.push_back(model); });
  daResetProjectState();
  // Cleared first, so that the full set of bits seen afterwards comes from the deletion.
  ge3DGrid().displayDirty = 0;
  mfOnDeleteSimulation(true);
  // The closer refers to the local vector, so it must be taken out before that vector goes out of
  // scope.
  mfSetModelCheckerCloser(nullptr);
  EXPECT_FALSE(mfSimulation());
  EXPECT_EQ(closed, (std::vector<int>{1, 3})) << "the MODFLOW and the MODPATH checks, not the others";
  EXPECT_EQ(ge3DGrid().displayDirty, ~0u);
}

TEST_F(SimulationNewTest, AReplacedGridDeletesTheSimulationUnlessItIsKept) {
  EXPECT_FALSE(mfDeleteSimulationUnlessKept(false));
  newSimulation(2, 2, 1);
  // The result tells whether a simulation is still there: false with none to begin with, true when
  // it is kept, false once it is deleted.
  EXPECT_TRUE(mfDeleteSimulationUnlessKept(true));
  EXPECT_TRUE(mfSimulation());
  EXPECT_FALSE(mfDeleteSimulationUnlessKept(false));
  EXPECT_FALSE(mfSimulation() || mfModelData());
}

TEST_F(SimulationNewTest, TheFlowBudgetPlotIsOfferedOnceASimulationExists) {
  const auto flowBudgetReason = [] {
    // The list is built anew on each call, so the reason reflects the state of that moment; an
    // empty reason means the plot is offered.
    std::vector<EPlotTypeEntry> entries;
    plBuildPlotTypeEntries(entries);
    return entries[11].reason;
  };
  EXPECT_EQ(flowBudgetReason(), "MODFLOW not initialized.");
  newSimulation(2, 2, 1);
  EXPECT_EQ(flowBudgetReason(), "");
}

}  // namespace
