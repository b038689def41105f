// The MODFLOW subtree: its package and array nodes follow the simulation, and array nodes turn their
// arrays into datasets of the 3D grid.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ModflowTreeFixture.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "data/DataSet.h"
#include "data/RefTime.h"
#include "data/tools/TimeStepList.h"
#include "data/tools/items/DataSetItemCommands.h"
#include "data/tools/items/DataSetItems.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/tree/KeyValueMap.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

using Names = std::vector<std::string>;

// Builds on the tree fixture for tests that change the simulation, the grid or the materials and
// then compare node names or dataset values. Records changed directly need a call to
// ptBuildModflowItems before the nodes are compared.
class SubtreeTest : public ModflowTreeFixture {
 protected:
  // A null dataset is reported as a failure and gives an empty vector, so a test that indexes the
  // result checks the pointer or the size first.
  static std::vector<float> values(functionrec* dataset, int step = 0) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset && dataset->GetScalarValues(step, v, active));
    return v;
  }
};

TEST_F(SubtreeTest, ANewLpfSimulationShowsTheGlobalArraysAndOnlyTheArraysItsLayersAndStateUse) {
  newSimulation(3, 3, 1);
  ASSERT_TRUE(modflowNode());
  EXPECT_EQ(modflowNode()->GetName(), "MODFLOW");
  EXPECT_EQ(childNames(modflowNode()), (Names{"Zone Budget IDs", "Global", "LPF"}));
  EXPECT_EQ(childNames(package("Global")), (Names{"Top", "Bottom", "Starting Heads", "Ibound"}));
  // With a single layer there is nothing between layers, so no VK/VANI node is expected.
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "HANI"}));

  // The transient state brings SY and SS, and wetting brings WET/DRY. Both are switched back
  // afterwards because a rebuild must remove nodes as well as add them.
  mfSimulation()->steadyState = 0;
  mfBcfRecord()->wettingAllowed = true;
  ptBuildModflowItems();
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "HANI", "SY", "SS", "WET/DRY"}));
  mfSimulation()->steadyState = 1;
  mfBcfRecord()->wettingAllowed = false;
  ptBuildModflowItems();
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "HANI"}));

  // With LPF off and HUF not chosen, BCF is the flow package that is shown.
  mfSimulation()->usesLpf = false;
  ptBuildModflowItems();
  EXPECT_FALSE(package("LPF"));
  EXPECT_EQ(childNames(package("BCF")), (Names{"Transmissivity", "HK"}));

  mfDeleteSimulation(false);
  EXPECT_FALSE(modflowNode());
}

// Under HUF the wetting switch is the HUF data's own, the one the HUF dialog sets.
TEST_F(SubtreeTest, TheHufWetDryArrayFollowsTheHufDatasWettingSwitch) {
  newSimulation(2, 2, 1);
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_TRUE(huf);
  // The two switches are set against each other in the first two rows, so following the flow
  // package's switch in place of the HUF data's would fail in both.
  const struct {
    int hufWetting;
    bool flowWetting;
    Names arrays;
  } cases[] = {
      {1, false, {"WET/DRY"}},
      {0, true, {}},
      {0, false, {}},
  };
  for (const auto& c : cases) {
    huf->wettingAllowed = c.hufWetting;
    mfBcfRecord()->wettingAllowed = c.flowWetting;
    ptBuildModflowItems();
    ASSERT_TRUE(package("HUF"));
    EXPECT_EQ(childNames(package("HUF")), c.arrays) << c.hufWetting << " " << c.flowWetting;
  }
}

TEST_F(SubtreeTest, ASecondLayerInsertsTheInterLayerArrayRightAfterHk) {
  newSimulation(2, 2, 1);
  // Transient, so that SY and SS are present and the place of the new node among its neighbours
  // can be checked.
  mfSimulation()->steadyState = 0;
  ptBuildModflowItems();
  gridcellrec* picked = geGet3DCell(1, 1, 1);
  // Splits the picked cell's layer at its middle, which takes the grid from one layer to two.
  ASSERT_TRUE(geiInsertGridInterface(false, 2, *picked, geiSliceMiddle(false, 2, *picked)));
  ptBuildModflowItems();
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "VK/VANI", "HANI", "SY", "SS"}));
  mfSimulation()->usesLpf = false;
  ptBuildModflowItems();
  // BCF shows Leakance between layers where LPF shows VK/VANI; the two storage arrays come from
  // the transient state set above.
  EXPECT_EQ(childNames(package("BCF")),
            (Names{"Transmissivity", "HK", "Leakance", "Primary Storage Coefficient", "Secondary Storage Coefficient"}));
}

TEST_F(SubtreeTest, SelectingAnArrayBuildsItsDatasetAndMakesItTheGridsActiveOne) {
  newSimulation(2, 2, 1);
  // Written before the node is first selected: the dataset is built from the cells at that moment
  // and must pick up the -1.
  mfCellRecord(geGet3DCell(1, 1, 1))->ibound = -1;
  ETreeItemArray* ibound = array("Global", "Ibound");
  ASSERT_TRUE(ibound);
  ibound->MakeActive();
  functionrec* dataset = ibound->GetDataSet();
  ASSERT_TRUE(dataset);
  EXPECT_EQ(ge3DGrid().scalarData.GetActive(false), dataset);
  EXPECT_EQ(dataset->GetName(), "Ibound");
  // Cell ids count from 1 and dataset values from 0.
  const int first = geGet3DCell(1, 1, 1)->id() - 1;
  EXPECT_EQ(values(dataset)[first], -1.0f);
  ibound->MakeActive();
  EXPECT_EQ(ibound->GetDataSet(), dataset) << "a current active dataset is not rebuilt";
}

TEST_F(SubtreeTest, InvalidatingEveryArrayRebuildsOnlyTheActiveOne) {
  newSimulation(2, 2, 1);
  ETreeItemArray* top = array("Global", "Top");
  ETreeItemArray* ibound = array("Global", "Ibound");
  // Both nodes are activated in turn, so each has a dataset, and Ibound, the last, is the grid's
  // active one.
  top->MakeActive();
  ibound->MakeActive();
  functionrec* topData = top->GetDataSet();
  ASSERT_TRUE(topData);
  // Changes the cells without telling the tree, so zeros in the dataset prove that it was rebuilt
  // by the call below.
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->ibound = 0;

  // The call marks the nodes and rebuilds the active one before it returns; Top keeps its old
  // dataset and is only marked.
  ptInvalidateModflowArrays(-1);
  EXPECT_TRUE(top->IsOutOfDate());
  EXPECT_EQ(top->GetDataSet(), topData) << "an inactive node waits until it is selected";
  EXPECT_FALSE(ibound->IsOutOfDate());
  EXPECT_EQ(values(ibound->GetDataSet()), std::vector<float>(4, 0.0f));
  EXPECT_EQ(ge3DGrid().scalarData.GetActive(false), ibound->GetDataSet()) << "the rebuilt dataset stays active";
}

TEST_F(SubtreeTest, ARechargeArrayOverThreePeriodsGivesAStepPerPeriod) {
  newSimulation(2, 2, 1);
  mfModelData()->SetNumStressPeriods(3);
  for (int p = 0; p < 3; ++p) mfModelData()->SetPeriodLength(p, 10.0);
  ASSERT_TRUE(mfInitializeRecharge());
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // Periods count from 0, so this fills the second one. The array's 2 times the multiplier 3 gives
  // the 6 expected at step 1.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(1, 4, std::vector<std::vector<double>>(ni, std::vector<double>(nj, 2.0)), 3.0));
  ptBuildModflowItems();
  ETreeItemArray* rate = array("RCH", "RCH Rate");
  ASSERT_TRUE(rate);
  rate->BuildDataset();
  functionrec* dataset = rate->GetDataSet();
  ASSERT_TRUE(dataset);
  EXPECT_EQ(dataset->GetNumTimesteps(), 3);
  // A step's time is the end of its period: three periods of 10 put step 2 at 30.
  EXPECT_EQ(dataset->GetTime(2), 30.0);
  EXPECT_EQ(values(dataset, 1), std::vector<float>(4, 6.0f));
}

// The time-step window's choice on a recharge array that went out of date while the grid showed
// another dataset: the node, made active again, builds its dataset anew, and the grid shows the
// chosen period of the new one.
TEST_F(SubtreeTest, APeriodChosenForARechargeArrayIsShownWhenItsDatasetIsBuiltAnew) {
  newSimulation(2, 2, 1);
  mfModelData()->SetNumStressPeriods(3);
  for (int p = 0; p < 3; ++p) mfModelData()->SetPeriodLength(p, 10.0);
  ASSERT_TRUE(mfInitializeRecharge());
  // Only the last period is given the value 5 here, so the values show which period is on display.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(2, 4, std::vector<std::vector<double>>(2, std::vector<double>(2, 5.0)), 1.0));
  ptBuildModflowItems();
  ETreeItemArray* rate = array("RCH", "RCH Rate");
  ETreeItemArray* top = array("Global", "Top");
  ASSERT_TRUE(rate && top);
  rate->MakeActive();
  ASSERT_TRUE(rate->GetDataSet());
  ASSERT_EQ(rate->GetDataSet()->GetNumTimesteps(), 3);
  top->MakeActive();  // the grid shows another dataset
  // Top is active at this point, so the recharge node is only marked and keeps its old dataset
  // until it is selected again.
  ptInvalidateModflowArrays(-1);
  ASSERT_TRUE(rate->IsOutOfDate());

  // Applying the step makes the node active, and that builds a new dataset. The step must end up
  // on the new one; the old one is no longer what the grid shows.
  ASSERT_TRUE(ptApplyTimeStep(rate, 2));
  functionrec* shown = ge3DGrid().scalarData.GetActive(false);
  ASSERT_EQ(shown, rate->GetDataSet());
  EXPECT_EQ(shown->GetCurrentTimestep(), 2);
  EXPECT_EQ(values(shown, shown->GetCurrentTimestep()), std::vector<float>(4, 5.0f));
}

// Only the array's own value is taken for a parameter key: a value that the period's multiplier
// turns into a key's number stays the multiplied value.
TEST_F(SubtreeTest, ARechargeKeyIsTheArraysValueNotTheMultipliedOne) {
  newSimulation(2, 2, 1);
  ASSERT_TRUE(mfInitializeRecharge());
  // The key is the negative number -3 and stands for the value 99.
  mfSimulation()->parameters.emplace_back("RCH_3", kParamRecharge, -3, 99.0);
  const struct {
    const char* what;
    double value;
    float shown;
  } cases[] = {
      {"a key", -3.0, 99.0f},
      {"a value that becomes a key's number when multiplied", -1.5, -3.0f},
  };
  for (const auto& c : cases) {
    // The multiplier is 2 in both cases. The key -3 gives 99, neither looked up as -6 nor doubled
    // to 198; -1.5 becomes -3 after the lookup and stays -3.
    ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, std::vector<std::vector<double>>(2, std::vector<double>(2, c.value)), 2.0));
    ptBuildModflowItems();
    ETreeItemArray* rate = array("RCH", "RCH Rate");
    ASSERT_TRUE(rate);
    // On the second pass the node may still hold the dataset of the first, so it is marked to have
    // it built from the new array.
    rate->SetOutOfDate(true);
    rate->BuildDataset();
    ASSERT_TRUE(rate->GetDataSet()) << c.what;
    EXPECT_EQ(values(rate->GetDataSet(), 0), std::vector<float>(4, c.shown)) << c.what;
  }
}

TEST_F(SubtreeTest, ARechargeArraysDatasetCarriesTheSimulationsReferenceDateWhenItIsUsed) {
  newSimulation(2, 2, 1);
  ASSERT_TRUE(mfInitializeRecharge());
  ptBuildModflowItems();
  // Both hold the same date and differ only in the last flag, so the flag alone has to decide
  // whether the dataset gets a reference time.
  const reftimerec dated{2020, 3, 1, 12, 0, 0.0, true}, undated{2020, 3, 1, 12, 0, 0.0, false};
  for (const auto& [reference, expected] : {std::pair{undated, DATASET_NONE},
                                            std::pair{dated, fnDateFromRefTime(dated).days}}) {
    mfReferenceTime() = reference;
    ETreeItemArray* rate = array("RCH", "RCH Rate");
    ASSERT_TRUE(rate);
    rate->SetOutOfDate(true);
    rate->BuildDataset();
    ASSERT_TRUE(rate->GetDataSet());
    EXPECT_EQ(rate->GetDataSet()->GetRefTime(), expected) << reference.used;
  }
  // The reference time is shared state and would otherwise be left set for later tests.
  mfResetReferenceTime();
}

TEST_F(SubtreeTest, AnLpfArrayUnderHufTakesItsValuesFromTheCellsUnits) {
  newSimulation(2, 2, 1);
  materialrec* unit = mlGetMaterialById(3);
  mlNewModflowMatRec(unit->modflow);
  unit->modflow->horizK = 12.0;
  // Gives each cell material 3, so under HUF the whole array must read that material's
  // conductivity of 12.
  mfStoreIntArrayInCells(kArrayMaterialIds, mfNewIntArray3D(3), false);
  for (const bool huf : {false, true}) {
    // LPF stays switched on, which keeps its HK node in the tree for both passes.
    mfSimulation()->usesHuf = huf;
    ETreeItemArray* hk = array("LPF", "HK");
    ASSERT_TRUE(hk);
    hk->SetOutOfDate(true);
    hk->BuildDataset();
    const std::vector<float> v = values(hk->GetDataSet());
    // Checks both directions: the values must equal 12 with HUF and must not without it.
    EXPECT_EQ(v == std::vector<float>(4, 12.0f), huf) << huf;
  }
  mfSimulation()->usesHuf = false;
}

TEST_F(SubtreeTest, TheGridReadsTheModelsArraysAndItsStartingHeadsDataset) {
  newSimulation(2, 2, 1);
  gridcellrec* cell = geGet3DCell(1, 2, 1);
  mfCellRecord(cell)->top = 12.5;
  double value = 0.0;
  datasourcerec top;
  // This code reads the cell's top; code 9 further down is answered with false, not with a value.
  top.arrayCode = 2;
  ASSERT_TRUE(fdiGetGridModelArrayValue(GridModel::Modflow, static_cast<int>(cell->id()), top, value));
  EXPECT_EQ(value, 12.5);
  datasourcerec unnamed;
  unnamed.arrayCode = 9;
  EXPECT_FALSE(fdiGetGridModelArrayValue(GridModel::Modflow, static_cast<int>(cell->id()), unnamed, value));

  // There is no starting heads dataset until its node has been activated once; from then on the
  // grid finds the node's own.
  EXPECT_FALSE(mfGetStartingHeadsDataSet());
  ETreeItemArray* heads = array("Global", "Starting Heads");
  heads->MakeActive();
  ASSERT_TRUE(heads->GetDataSet());
  EXPECT_EQ(mfGetStartingHeadsDataSet(), heads->GetDataSet());
}

// The recharge and ET arrays hold one value per row and column, but a cell has one only where its
// package acts: ET on the top layer, recharge by its option on the top layer, on the layer its layer
// array names or on the uppermost active cell of the column.
TEST_F(SubtreeTest, ArealArraysHaveValuesOnlyInTheCellsTheirPackageActsOn) {
  using Cells = std::vector<std::array<int, 3>>;  // (i, j, k)
  // Each row switches the packages, picks a recharge option and lists the cells that must answer
  // with a value. An empty list means that the package is off and no cell may answer, even though
  // the arrays are still filled.
  const struct Case {
    const char* name;
    int arrayCode;
    bool rechargeOn, etOn;
    int rechargeOption;
    Cells valued;
  } cases[] = {
      {"ET surface", 5, false, true, 1, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}}},
      {"ET package off", 5, false, false, 1, {}},
      {"recharge on the top layer", 8, true, false, 1, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}}},
      {"recharge on the named layers", 8, true, false, 2, {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 2}}},
      {"recharge on the uppermost active cells", 8, true, false, 3, {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}}},
      {"recharge package off", 8, false, true, 1, {}},
  };
  newSimulation(2, 2, 3);
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  const std::vector<std::vector<double>> everywhere(2, std::vector<double>(2, 2.0));
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, everywhere, 1.0));
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 0, everywhere, 1.0));
  // Layer numbers by row and column: column (1, 2) names layer 2 and column (2, 1) layer 3, which
  // gives the cells (1, 2, 2) and (2, 1, 3) under option 2.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 5, {{1.0, 2.0}, {3.0, 2.0}}, 1.0));
  // Matters for option 3, where column (1, 1) must fall through to layer 2. Under options 1 and 2
  // the inactive cell is still expected to have a value.
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(1, 1, 1)->id()), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A nonzero unit number switches a package on and 0 switches it off; the arrays are left
    // alone.
    mfPackages().basic->iunit[mfIunitSlots().rch1] = c.rechargeOn ? 19 : 0;
    mfPackages().basic->iunit[mfIunitSlots().evt1] = c.etOn ? 20 : 0;
    mfPackages().recharge->option = c.rechargeOption;
    const datasourcerec source{kSourceModflow, c.arrayCode, 1, 0};
    Cells valued;
    // The vectors are compared in order, so the loops must run i, j, k just as the expected lists
    // are written.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 3; ++k) {
          double value = 0.0;
          // A false answer means that the cell has no value from this array, which is what the
          // test looks for, so it is skipped and not reported.
          if (!fdiGetGridModelArrayValue(GridModel::Modflow, static_cast<int>(geGet3DCell(i, j, k)->id()), source,
                                         value))
            continue;
          EXPECT_EQ(value, 2.0);
          valued.push_back({i, j, k});
        }
    EXPECT_EQ(valued, c.valued);
  }
}

TEST_F(SubtreeTest, DeletingTheModflowNodeDeletesTheSimulationAndTheArraysDatasets) {
  newSimulation(2, 2, 1);
  array("Global", "Top")->MakeActive();
  ptFindDescendantOfKind(modflowNode(), TI_FUNCMF, true)->MakeActive();  // the zone-budget ids' copy
  ASSERT_EQ(ge3DGrid().scalarData.count(), 2);
  ETreeItem* modflow = modflowNode();
  setProjectModifiedFlags(PM_ALL, 0);  // nothing unsaved: no question
  ptDeleteItemAndObject(modflow, false);
  // Deleting the tree node must reach the simulation itself and also both datasets counted above.
  EXPECT_FALSE(mfSimulation());
  EXPECT_FALSE(modflowNode());
  EXPECT_EQ(ge3DGrid().scalarData.count(), 0);
}

// The answer decides what remains: No deletes, Cancel keeps all, and Yes also keeps all here
// because the save fails. The count of questions guards against the node and the simulation each
// asking.
TEST_F(SubtreeTest, DeletingTheModflowNodeWithUnsavedChangesKeepsAllOnCancelAndAsksOnce) {
  struct Case {
    int answer;
    bool simulationLeft;
  } cases[] = {{IDCANCEL, true}, {IDNO, false}, {IDYES, true}};  // no saver here: the save fails
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    newSimulation(2, 2, 1);
    array("Global", "Top")->MakeActive();
    // An unsaved MODFLOW change is what makes the deletion ask; the answer is queued before the
    // call that needs it.
    setProjectModifiedFlags(PM_MODFLOW, 1);
    ui.queueAnswer(c.answer);
    ETreeItem* modflow = modflowNode();
    ptDeleteItemAndObject(modflow, false);
    int questions = 0;
    for (const MessageBoxRequest& m : ui.messages) questions += m.text == "Do you want to save your changes?";
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(mfSimulation() != nullptr, c.simulationLeft);
    EXPECT_EQ(modflowNode() != nullptr, c.simulationLeft) << "the node goes with the simulation, and only then";
    if (c.simulationLeft) {
      EXPECT_EQ(childNames(modflowNode()), (Names{"Zone Budget IDs", "Global", "LPF"}));
      // Nodes are looked up again instead of being kept from before the deletion, since the check
      // is on what the tree shows now.
      ASSERT_TRUE(array("Global", "Top"));
      EXPECT_EQ(array("Global", "Top")->GetDataSet(), ge3DGrid().scalarData.GetActive(false));
    }
    // Two of the three cases leave their simulation, and the next pass starts with a new one.
    mfDeleteSimulation(false);
  }
}

TEST_F(SubtreeTest, KeyValueMapsStayEmptyWithoutParameters) {
  newSimulation(2, 2, 1);
  // -1 means that no parameter type belongs to the array, as for starting heads.
  EXPECT_EQ(mfArrayParameterType(kArrayStartingHeads), -1);
  EXPECT_EQ(mfArrayParameterType(kArrayRechargeRate), 8);
  // Starts with an entry for key 3, so an empty map afterwards shows that the call clears what it
  // is given.
  KeyValueMap map{{3, {}}};
  ptBuildKeyValueMap(*array("LPF", "HK"), map);
  EXPECT_TRUE(map.empty());
}

TEST_F(SubtreeTest, AnArrayShowsItsParametersValuesInPlaceOfTheirKeysUnlessKeyValuesAreShown) {
  newSimulation(2, 2, 1);
  gridcellrec* keyed = geGet3DCell(1, 1, 1);
  gridcellrec* plain = geGet3DCell(1, 2, 1);
  mfSetCellArrayValue(*mfCellRecord(keyed), kArrayHorizontalK, -3.0);
  mfSetCellArrayValue(*mfCellRecord(plain), kArrayHorizontalK, 7.0);
  // The two parameters share the key -3 and differ in type. HK must take 12.5; a 99 would mean
  // that the type was ignored.
  mfSimulation()->parameters.emplace_back("HK_3", kParamHK, -3, 12.5);
  mfSimulation()->parameters.emplace_back("RCH_3", kParamRecharge, -3, 99.0);

  const struct {
    const char* what;
    unsigned char displayKeyValues;
    float keyedCell;
  } cases[] = {
      {"final values", 0, 12.5f},
      {"key values", 1, -3.0f},
  };
  for (const auto& c : cases) {
    // The switch is global, so the node has to be marked out of date to see it, and it is set back
    // to 0 after the loop.
    gdModflowDisp.displayKeyValues = c.displayKeyValues;
    ETreeItemArray* hk = array("LPF", "HK");
    hk->SetOutOfDate(true);
    hk->BuildDataset();
    const std::vector<float> v = values(hk->GetDataSet());
    // Guards the two lookups by cell id that follow.
    ASSERT_EQ(v.size(), 4u) << c.what;
    EXPECT_EQ(v[keyed->id() - 1], c.keyedCell) << c.what;
    EXPECT_EQ(v[plain->id() - 1], 7.0f) << c.what << ": a value that is no key stays";
  }
  gdModflowDisp.displayKeyValues = 0;

  KeyValueMap map;
  ptBuildKeyValueMap(*array("LPF", "HK"), map);
  ASSERT_EQ(map.count(-3), 1u) << "only the parameters of the array's type";
  EXPECT_EQ(map.size(), 1u);
  ASSERT_FALSE(map[-3].empty());
  // An entry holds a value for each cell of the grid, four here, and not only for the cell that
  // carries the key.
  EXPECT_EQ(map[-3].front(), std::vector<float>(4, 12.5f));
}

}  // namespace

namespace {

TEST_F(SubtreeTest, TheModflowCheckBoxActsOnlyOnAChange) {
  newSimulation(2, 2, 1);
  auto* modflow = static_cast<ETreeItemModflow*>(modflowNode());
  ASSERT_TRUE(modflow);
  // Flags and redraw requests left by making the simulation are cleared, so what is seen below
  // comes from SetVisible alone.
  setProjectModifiedFlags(PM_ALL, 0);
  drResetRedrawRequests();
  modflow->SetVisible(1, true);
  EXPECT_FALSE(testProjectModifiedFlags(PM_ALL)) << "shown already";
  EXPECT_TRUE(drDeferredRedraws().empty());
  // A real change does three things: it hides the display, marks the project modified and defers
  // exactly one redraw, for entry 0.
  modflow->SetVisible(0, true);
  EXPECT_FALSE(gdModflowDisp.modflowVisible);
  EXPECT_TRUE(testProjectModifiedFlags(PM_ALL));
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});

  // A click on the box reaches the node through the tree, which asks for no redraw of its own.
  gdModflowDisp.modflowVisible = true;
  drResetRedrawRequests();
  ptSetItemCheck(modflow, 0);
  EXPECT_FALSE(gdModflowDisp.modflowVisible);
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0}) << "the picture follows the box";
  gdModflowDisp.modflowVisible = true;
  drResetRedrawRequests();
}

TEST_F(SubtreeTest, AnAcceptedMaterialsEditMarksEveryArrayOutOfDate) {
  newSimulation(2, 2, 1);
  ETreeItemArray* top = array("Global", "Top");
  ETreeItemArray* hk = array("LPF", "HK");
  // Both nodes need a current dataset first, and hk must be activated last so that it is the
  // grid's active one when the materials change.
  top->MakeActive();
  hk->MakeActive();
  ASSERT_FALSE(top->IsOutOfDate());
  mlMarkMaterialDisplaysDirty(true);
  EXPECT_TRUE(top->IsOutOfDate());
  EXPECT_FALSE(hk->IsOutOfDate()) << "the active array is rebuilt at once";
  EXPECT_TRUE(hk->GetDataSet());
}

TEST_F(SubtreeTest, PropertiesOfAnLpfArrayUnderHufOpenTheCellSheetOfTheHufUnits) {
  newSimulation(2, 2, 1);
  ETreeItemArray* hk = array("LPF", "HK");
  ASSERT_TRUE(hk);
  // Layers count from 1, so a 0 left here would mean that the sheet was never opened.
  int sheetLayer = 0;
  // Two editors are installed: the first takes an array edit request and leaves sheetLayer alone,
  // the second is the cell sheet. A changed sheetLayer therefore tells which of them was opened.
  mfSetArrayEditors({[](ArrayEditRequest&) { return false; }, [&sheetLayer](mfintarray3d&, int layer) {
                       sheetLayer = layer;
                       return false;
                     }});
  mfSimulation()->usesHuf = true;
  hk->ShowProperties();
  mfSimulation()->usesHuf = false;
  // The editors refer to the local sheetLayer, so they are emptied before the test ends.
  mfSetArrayEditors({});
  EXPECT_EQ(sheetLayer, 1) << "the material-id sheet opened on the plan view's layer";
}

TEST_F(SubtreeTest, ViewValuesOfAnArrayBuildsItsDatasetAndShowsItReadOnlyOverTheGridsCells) {
  newSimulation(2, 3, 1);
  ETreeItemArray* top = array("Global", "Top");
  ASSERT_TRUE(top);
  ASSERT_FALSE(top->GetDataSet()) << "not yet selected";
  struct Shown {
    functionrec* dataset = nullptr;
    int numValues = 0, numCells = 0;
    bool editable = true;
  } shown;
  // The services are shared by later tests and the replacement captures locals, so the saved ones
  // are put back at the end.
  const DataSetItemServices saved = fnGetDataSetItemServices();
  DataSetItemServices services = saved;
  bool pressOk = false;
  services.editValues = [&](functionrec& d, int, int numValues, int numCells, bool editable) -> functionrec* {
    shown = {&d, numValues, numCells, editable};
    // Returning the dataset acts as OK and null as Cancel.
    return pressOk ? &d : nullptr;
  };
  fnSetDataSetItemServices(services);
  // The command takes no item and works on the tree's selection.
  ptTree().Select(top);
  for (const bool ok : {false, true}) {
    pressOk = ok;
    // Cleared on each pass, so the data flag checked below can come only from this one. It must be
    // set after OK and stay clear after Cancel.
    setProjectModifiedFlags(PM_ALL, 0);
    EXPECT_TRUE(fnRunDataSetItemCommand(CMD_DATASET_VIEW_VALUES));
    ASSERT_TRUE(top->GetDataSet());
    EXPECT_EQ(shown.dataset, top->GetDataSet());
    // 2 * 3 * 1 cells with one value each.
    EXPECT_EQ(shown.numValues, 6);
    EXPECT_EQ(shown.numCells, 6);
    EXPECT_FALSE(shown.editable) << "the array is edited in its package";
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, ok) << (ok ? "OK" : "Cancel");
  }
  ptTree().Select(nullptr);
  fnSetDataSetItemServices(saved);
}

}  // namespace

// A package's dialog opens on the layer an ortho view along the layers shows, in any other view on
// layer 1; the recharge and ET arrays open their own package's dialog, other ids nothing.
TEST_F(SubtreeTest, PropertiesOpenThePackagesDialogOnTheShownLayer) {
  newSimulation(2, 2, 3);
  // Saved because the editors below capture the local list; they are replaced again before it
  // goes.
  const ModflowItemEditors saved = mfModflowItemEditors();
  std::vector<std::string> opened;
  ModflowItemEditors editors;
  editors.lpf = [&opened](int layer) { opened.push_back("LPF " + std::to_string(layer)); };
  editors.recharge = [&opened](int id) { opened.push_back("RCH " + std::to_string(id)); };
  editors.et = [&opened](int id) { opened.push_back("ET " + std::to_string(id)); };
  mfSetModflowItemEditors(editors);
  ASSERT_TRUE(package("LPF"));

  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  // The slice is set once, to 3. The loop then changes only mode and direction, so the 1 in the
  // other views cannot come from the slice having moved.
  orSetCurrentSlice(3);
  // Layer 3 is expected only when ortho mode and the layer direction hold together; each of the
  // last two rows takes one of them away.
  const struct {
    int ortho, direction;
    std::string expected;
  } views[] = {
      {1, kOrthoLayer, "LPF 3"},
      {1, kOrthoRow, "LPF 1"},
      {0, kOrthoLayer, "LPF 1"},
  };
  for (const auto& v : views) {
    orSetOrthoMode(v.ortho);
    orSetViewDirection(v.direction);
    opened.clear();
    EXPECT_TRUE(package("LPF")->ShowProperties());
    EXPECT_EQ(opened, (Names{v.expected})) << v.ortho << " " << v.direction;
  }
  orSetOrthoMode(0);
  orSetViewDirection(kOrthoLayer);

  const struct {
    int id;
    Names expected;
  } arrays[] = {
      {-10, {"RCH -10"}}, {-11, {"ET -11"}}, {-8, {"ET -8"}}, {-6, {"ET -6"}}, {-7, {}},
  };
  for (const auto& a : arrays) {
    // The node is made outside the tree, as its id alone chooses the dialog. For -7 nothing opens,
    // yet ShowProperties still answers true.
    ETreeItemRCHaETArray node(a.id);
    opened.clear();
    EXPECT_TRUE(node.ShowProperties());
    EXPECT_EQ(opened, a.expected) << a.id;
  }
  mfSetModflowItemEditors(saved);
}

// "Packages..." changes the simulation at once, whatever the global options dialog around it answers
// later: the explorer shows the chosen packages right away, and a cancelled dialog changes nothing.
TEST_F(SubtreeTest, ThePackagesDialogsChoiceIsShownInTheTreeAtOnce) {
  newSimulation(3, 3, 1);
  ASSERT_TRUE(package("LPF"));
  // Edits the choices in place and returns true, which stands for an accepted dialog.
  mfSetPackagesDialog([](mfpackagechoices& c) {
    c.flowPackage = kFlowBcf;
    c.recharge = true;
    return true;
  });
  mfrunmoderadios radios;
  // No rebuild of the tree follows in the test: this call must bring the nodes in line by itself.
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(childNames(modflowNode()), (Names{"Zone Budget IDs", "Global", "BCF", "RCH"}));
  EXPECT_EQ(childNames(package("BCF")), (Names{"Transmissivity", "HK"}));
  EXPECT_EQ(childNames(package("RCH")), (Names{"RCH Rate"}));

  // Changes the choice and then cancels, so the LPF written here must be dropped and BCF must
  // stay.
  mfSetPackagesDialog([](mfpackagechoices& c) {
    c.flowPackage = kFlowLpf;
    return false;
  });
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(childNames(modflowNode()), (Names{"Zone Budget IDs", "Global", "BCF", "RCH"}));
  mfSetPackagesDialog({});
}

// The arrays between layers follow the grid's layer count as soon as a layer is inserted or merged
// away, not only at the next change of the simulation.
TEST_F(SubtreeTest, InsertingOrMergingALayerShowsOrRemovesTheInterLayerArrayAtOnce) {
  newSimulation(2, 2, 1);
  mfSimulation()->steadyState = 0;
  ptBuildModflowItems();
  gridcellrec* picked = geGet3DCell(1, 1, 1);
  // No ptBuildModflowItems call follows, so inserting the layer must itself update the nodes.
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitK, *picked, geiSliceMiddle(false, kSplitK, *picked)));
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "VK/VANI", "HANI", "SY", "SS"}));
  // Merges layers 1 and 2 back into one, and the VK/VANI node has to go with the second layer.
  ASSERT_TRUE(geiMergeGridSlices(false, kSplitK, 1, 2));
  EXPECT_EQ(childNames(package("LPF")), (Names{"HK", "HANI", "SY", "SS"}));
}
