// The MODFLOW display lists of the 3D grid: when they are rebuilt, which cells get symbols in the
// ortho slices, barriers, flooded, dry and lake cells, and the entries of the symbol legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/DispException.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/display/ModflowSymbolLegend.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Runs the display pass against a back end that records calls as text, then checks which lists
// were rebuilt and what went into them. A test builds a small simulation, sets options or the
// ortho slice, marks a list dirty and calls dpDisplayModflow; a clean list would be skipped and
// record nothing. listsBuilt() sorts the recorded calls by list and empties the record, so each
// look covers only the calls since the last. Display options, ortho mode and drawing callbacks are
// global, so TearDown puts them back.
class ModflowDrawingTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    mfLoadDisplayOptions(2);
    gdModflowDisp.gdSetGridDisplayDirty(true);
    dpSetDrawingCallbacks(&withText());
    // Whatever the setup recorded is dropped, so the first listsBuilt() sees the test's own calls
    // only.
    recordedCalls().clear();
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    gd3DGridDisp.trueLayerDisplay = true;
    orSetOrthoMode(0);
    gdModflowDisp = mfgriddisprec();
    ModflowFixture::TearDown();
  }
  static const dpDrawingCallbacks& withText() {
    // Static because dpSetDrawingCallbacks gets its address, which must stay valid after this
    // call.
    static dpDrawingCallbacks table = [] {
      dpDrawingCallbacks t = recordingCallbacks();
      t.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
        recordedCalls().push_back(std::string("text ") + text);
      };
      return t;
    }();
    return table;
  }
  // The calls recorded into each list begun since the last call, by list name.
  static std::map<std::string, std::vector<std::string>> listsBuilt() {
    std::map<std::string, std::vector<std::string>> lists;
    // Points into the map while further lists are inserted, which works because std::map never
    // moves its elements; null between lists.
    std::vector<std::string>* open = nullptr;
    for (const std::string& call : recordedCalls()) {
      // The name lies between the first and the last space: in "begin mf_Wells 1" the last space
      // is at 14, so 14 - 6 = 8 characters are taken. The lookup creates the entry, so a list with
      // nothing in it still counts as built.
      if (call.rfind("begin ", 0) == 0)
        open = &lists[call.substr(6, call.rfind(' ') - 6)];
      else if (call == "end")
        open = nullptr;
      else if (open)
        open->push_back(call);
    }
    recordedCalls().clear();
    return lists;
  }
  static std::size_t count(const std::vector<std::string>& calls, const char* prefix) {
    std::size_t n = 0;
    for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }
  static int id(int i, int j, int k) { return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder); }
  void addCells(int kind, const std::vector<int>& ids) {
    // Each cell gets the value 1.0 in every stress period, and the one series serves for all three
    // value arguments.
    BcCellSeries series(ids.size(), std::vector<double>(mfModelData()->GetNumStressPeriods(), 1.0));
    ASSERT_TRUE(mfModelData()->AddBcCells(kind, ids, {}, {}, {}, {}, &series, &series, &series));
  }
  static void packageOn(int slot, int on = 1) { mfPackages().basic->iunit[slot] = on; }
  // A dataset of one step in a MODFLOW solution folder of the grid, made active; dataCode says what
  // the solution reader took it for (heads 8).
  // A new folder unless one is given.
  functionrec* solutionDataSet(const std::vector<float>& values, int dataCode = kSolutionHeads,
                               ETreeItem* folder = nullptr) {
    ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
    if (!folder) folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.nc = static_cast<int>(values.size());
    steps.values = {values};
    steps.times = {0.0};
    // The results of min_element and max_element are dereferenced, so the values must not be
    // empty.
    steps.minima = {*std::min_element(values.begin(), values.end())};
    steps.maxima = {*std::max_element(values.begin(), values.end())};
    functionrec* d = fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, folder, nodes.Make(false), nullptr);
    // The code can be set only once the dataset exists; a failed creation comes back as null for
    // the caller's ASSERT_TRUE.
    if (d) d->dataCode = dataCode;
    return d;
  }
  // The points of the lines recorded into the list, as "x y z".
  static std::vector<std::string> linePoints(const std::vector<std::string>& calls) {
    std::vector<std::string> points;
    // Both prefixes are five characters long, so substr(5) leaves the coordinates either way.
    for (const std::string& call : calls)
      if (call.rfind("move ", 0) == 0 || call.rfind("draw ", 0) == 0) points.push_back(call.substr(5));
    return points;
  }
  std::vector<std::string> legend() {
    std::vector<EDispAtt*> attributes;
    std::vector<std::string> labels;
    mfGetSymbolLegendEntries(attributes, labels);
    return labels;
  }
  EDataSetNodePool nodes;
};

TEST_F(ModflowDrawingTest, ListsAreRebuiltOnlyWhenDirtyAndShownOrForced) {
  newSimulation(10, 10, 3);
  packageOn(mfIunitSlots().wel1);
  addCells(kBcWell, {id(1, 1, 1), id(5, 5, 2)});
  dpDisplayModflow(0);
  auto lists = listsBuilt();
  EXPECT_EQ(lists.size(), 13u) << "every list dirty at first";
  EXPECT_EQ(count(lists["mf_Wells"], "symbol "), 2u);

  dpDisplayModflow(0);
  EXPECT_TRUE(listsBuilt().empty()) << "nothing dirty, nothing walked";

  // Shown off: none rebuilt even when dirty, unless forced.
  gdModflowDisp.modflowVisible = false;
  // The first pass cleared the flags; they are set again so that only the hidden state can hold
  // the rebuild back.
  gdModflowDisp.gdSetGridDisplayDirty(true);
  dpDisplayModflow(0);
  EXPECT_TRUE(listsBuilt().empty());
  dpDisplayModflow(1);
  EXPECT_EQ(listsBuilt().size(), 13u);
  gdModflowDisp.modflowVisible = true;

  // An attribute off keeps its list and its dirty flag.
  gdModflowDisp.wells.SetOn(0);
  // The forced pass left the list clean, so it is made dirty again. The flag must survive the
  // pass, or the list would keep its old content when switched on again.
  gdModflowDisp.wells.SetDirty(1);
  dpDisplayModflow(0);
  EXPECT_FALSE(listsBuilt().count("mf_Wells"));
  EXPECT_TRUE(gdModflowDisp.wells.IsDirty());
}

// Changed HUF data rebuild the units' list at the next pass, once.
TEST_F(ModflowDrawingTest, TheUnitsListIsRebuiltOnceAfterTheHufDataChanged) {
  newSimulation(2, 2, 1);
  gdModflowDisp.hydrogeologicUnits.SetOn(1);
  mfDisplayHydrogeologicUnits(0);
  EXPECT_TRUE(listsBuilt().count("mf_HUF")) << "dirty at first";
  mfDisplayHydrogeologicUnits(0);
  EXPECT_TRUE(listsBuilt().empty());
  // mfHufChanged() gives a reference to a flag that the next pass takes as a reason to rebuild and
  // then clears; the list's own dirty flag is not touched here.
  mfHufChanged() = true;
  mfDisplayHydrogeologicUnits(0);
  EXPECT_TRUE(listsBuilt().count("mf_HUF"));
  EXPECT_FALSE(mfHufChanged());
  mfDisplayHydrogeologicUnits(0);
  EXPECT_TRUE(listsBuilt().empty());
}

TEST_F(ModflowDrawingTest, EscapeAfterABuilderStopsThePass) {
  newSimulation(2, 2, 1);
  ui.escapeHeld = true;
  // The key is tested after a builder has run, so the wells' list is already rebuilt when the
  // exception leaves the pass, and the lists after it stay dirty for the next one.
  EXPECT_THROW(dpDisplayModflow(0), DispException);
  ui.escapeHeld = false;
  auto lists = listsBuilt();
  EXPECT_EQ(lists.size(), 1u) << "only the first list was rebuilt";
  EXPECT_TRUE(lists.count("mf_Wells"));
  EXPECT_TRUE(gdModflowDisp.drains.IsDirty()) << "later lists keep their old content";
}

TEST_F(ModflowDrawingTest, SymbolsFollowTheOrthoSliceAndSkipIdsOutsideTheGrid) {
  newSimulation(10, 10, 3);
  packageOn(mfIunitSlots().wel1);
  addCells(kBcWell, {id(1, 1, 1), id(2, 2, 2), id(3, 3, 2)});
  // Directions 1, 2 and 3 cut by layer, row and column. Layer 2 holds the wells (2, 2, 2) and (3,
  // 3, 2), layer 3 none, row 1 only (1, 1, 1) and column 3 only (3, 3, 2).
  const struct {
    int mode, direction, slice;
    std::size_t symbols;
  } cases[] = {{0, 1, 1, 3}, {1, 1, 2, 2}, {1, 1, 3, 0}, {1, 2, 1, 1}, {1, 3, 3, 1}};
  for (const auto& c : cases) {
    orSetOrthoMode(c.mode);
    orSetViewDirection(c.direction);
    orSetCurrentSlice(c.slice);
    gdModflowDisp.wells.SetDirty(1);
    dpDisplayModflow(0);
    EXPECT_EQ(count(listsBuilt()["mf_Wells"], "symbol "), c.symbols) << c.mode << c.direction << c.slice;
  }
}

TEST_F(ModflowDrawingTest, BarriersInTheSliceAndBetweenNeighboursOnly) {
  newSimulation(4, 4, 2);
  packageOn(mfIunitSlots().hfb1);
  gridrec& g = ge3DGrid();
  auto cell = [&g](int i, int j, int k) { return g.cells[id(i, j, k) - 1]; };
  mfAddNewBarrier(cell(1, 1, 2), cell(1, 2, 2), 1.0, "");  // same row
  mfAddNewBarrier(cell(2, 1, 1), cell(3, 1, 1), 1.0, "");  // same column
  mfAddNewBarrier(cell(3, 3, 1), cell(4, 4, 1), 1.0, "");  // diagonal: never drawn
  // A slice needs to hold only one of a barrier's two cells: row 3 shows the one between rows 2
  // and 3, column 2 the one between columns 1 and 2. Column 3 holds a cell of the diagonal pair
  // alone, hence 0.
  const struct {
    int mode, direction, slice;
    std::size_t walls;
  } cases[] = {{0, 1, 1, 2}, {1, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 1}, {1, 2, 3, 1}, {1, 3, 2, 1}, {1, 3, 3, 0}};
  for (const auto& c : cases) {
    orSetOrthoMode(c.mode);
    orSetViewDirection(c.direction);
    orSetCurrentSlice(c.slice);
    gdModflowDisp.barrier.SetDirty(1);
    dpDisplayModflow(0);
    // Each wall: an outline and a fill.
    EXPECT_EQ(count(listsBuilt()["mf_horzflow"], "facet "), 2 * c.walls) << c.mode << c.direction << c.slice;
  }
}

TEST_F(ModflowDrawingTest, FloodedCellsStandAboveTheTopOfTheFirstActiveCell) {
  newSimulation(2, 1, 2);
  gd3DGridDisp.trueLayerDisplay = true;
  ASSERT_TRUE(mfSimulation()->UsesLPF()) << "the layer types are LPF's LAYTYP";
  mfBcfRecord()->layers[0].laytyp = 1;
  mfBcfRecord()->layers[1].laytyp = 1;
  const int top = id(1, 1, 1), below = id(1, 1, 2), other = id(2, 1, 1);
  const double topElevation = mfCellRecord(ge3DGrid().cells[top - 1])->top;
  std::vector<int32_t> ibound;
  // One entry per cell, held by the test; the changes made to it below reach the check only
  // through the argument.
  mfGetCellIboundVector(ibound);
  const std::set<int> none;
  // The head is raised by more than rounding: for a top of 100 this adds about 0.00005. The 1e-6
  // keeps it above a top of 0 as well.
  const double above = topElevation + std::fabs(2 * topElevation * 1.1920928955078125e-7) * 2 + 1e-6;
  EXPECT_FALSE(mfCheckFloodedCell(top, topElevation, false, none, ibound)) << "a head equal to the top";
  EXPECT_TRUE(mfCheckFloodedCell(top, above, false, none, ibound));
  EXPECT_FALSE(mfCheckFloodedCell(below, 1e6, false, none, ibound)) << "below the top active cell";
  EXPECT_FALSE(mfCheckFloodedCell(top, above, false, {top}, ibound)) << "a specified-head cell";
  ibound[other - 1] = 0;
  EXPECT_FALSE(mfCheckFloodedCell(other, 1e6, false, none, ibound)) << "IBOUND 0";
  ibound[other - 1] = -1;
  EXPECT_FALSE(mfCheckFloodedCell(other, 1e6, false, none, ibound)) << "constant head";
  mfBcfRecord()->layers[0].laytyp = 0;
  EXPECT_FALSE(mfCheckFloodedCell(top, 1e6, false, none, ibound)) << "a confined layer";
}

// A hold reads the heads at its first look-up and answers from them until the outermost hold
// ends; the heads of a newer solution are seen from then on.
TEST_F(ModflowDrawingTest, HeldHeadsAreReadOnceUntilTheLastHoldEnds) {
  newSimulation(2, 1, 1);
  EXPECT_EQ(mfGetHeadAtCell(1), kNoHead) << "no head dataset";
  ASSERT_TRUE(solutionDataSet({5.0f, 6.0f}));
  {
    const MfHeadsHeld outer;
    EXPECT_EQ(mfGetHeadAtCell(2), 6.0);
    EXPECT_EQ(mfGetHeadAtCell(3), kNoHead) << "a cell beyond the grid";
    ASSERT_TRUE(solutionDataSet({7.0f, 8.0f}));  // the newest head solution is the one looked up
    {
      const MfHeadsHeld inner;
      EXPECT_EQ(mfGetHeadAtCell(1), 5.0);
    }
    EXPECT_EQ(mfGetHeadAtCell(1), 5.0) << "an inner hold's end keeps the values";
  }
  // With no hold left the next look-up reads again and finds the newer solution's 7.
  EXPECT_EQ(mfGetHeadAtCell(1), 7.0);
}

TEST_F(ModflowDrawingTest, LakeCellsAreThoseWithALakeIdAboveZero) {
  newSimulation(3, 1, 1);
  packageOn(mfIunitSlots().lak3);
  mfCellRecord(ge3DGrid().cells[0])->lakeNumber = 7;
  mfCellRecord(ge3DGrid().cells[1])->lakeNumber = -1;  // never set
  mfCellRecord(ge3DGrid().cells[2])->lakeNumber = 0;
  dpDisplayModflow(0);
  auto lists = listsBuilt();
  EXPECT_EQ(count(lists["mf_LakeCells"], "symbol "), 1u);
  // Together with the next line: there is one label in all and it is 7, so neither -1 nor 0 is
  // written.
  EXPECT_EQ(count(lists["mf_LakeIds"], "text "), 1u);
  EXPECT_EQ(count(lists["mf_LakeIds"], "text 7"), 1u);
}

TEST_F(ModflowDrawingTest, BcIdsOutsideTheGridAreSkipped) {
  newSimulation(2, 2, 1);
  packageOn(mfIunitSlots().wel1);
  addCells(kBcWell, {1, 4});
  // The list names a cell the grid no longer has.
  GridCellArray all = std::exchange(ge3DGrid().cells, {});
  // Three cells remain of four, so the well at id 1 is drawn and the one at id 4 is skipped;
  // drawing it would index past the array.
  ge3DGrid().cells.assign(all.size() - 1);
  for (size_t n = 0; n < ge3DGrid().cells.size(); ++n) *ge3DGrid().cells[n] = *all[n];
  dpDisplayModflow(0);
  EXPECT_EQ(count(listsBuilt()["mf_Wells"], "symbol "), 1u);
  // The original cells go back so that TearDown meets the grid the simulation was built on.
  ge3DGrid().cells = std::move(all);
}

TEST_F(ModflowDrawingTest, LegendEntries) {
  newSimulation(3, 3, 1);
  gdModflowDisp.symbolLegend.SetOn(1);
  const mfiunitslots& s = mfIunitSlots();
  // Streams, barriers and lakes alone list nothing.
  packageOn(s.str1);
  packageOn(s.hfb1);
  packageOn(s.lak3);
  // The three appear only beside an entry of another kind: once the well package has a cell, all
  // four labels are listed below.
  EXPECT_TRUE(legend().empty());
  packageOn(s.wel1);
  addCells(kBcWell, {2});
  EXPECT_EQ(legend(), (std::vector<std::string>{"Well", "Stream", "Horiz. Flow Barr.", "Lake"}));
  packageOn(s.str1, 0);
  packageOn(s.hfb1, 0);
  packageOn(s.lak3, 0);
  EXPECT_EQ(legend(), (std::vector<std::string>{"Well"}));
  gdModflowDisp.symbolLegend.SetOn(0);
  EXPECT_TRUE(legend().empty());
}

TEST_F(ModflowDrawingTest, ADatasetWithoutValuesIsToldOncePerDatasetAndTimeStep) {
  newSimulation(2, 1, 1);
  ASSERT_TRUE(mfBcfRecord());
  // Without an active dataset there is nothing to mark and nothing to tell.
  EXPECT_FALSE(mfAnyDryCellShown());
  EXPECT_TRUE(ui.messages.empty());

  functionrec* empty = fnNewFunction(ge3DGrid().scalarData, nullptr, nullptr);
  ge3DGrid().scalarData.SetActive(empty);
  auto told = [this] {
    std::size_t n = 0;
    for (const MessageBoxRequest& m : ui.messages) n += m.text == "Error getting scalar data for observation point";
    return n;
  };
  EXPECT_FALSE(mfAnyDryCellShown());
  EXPECT_FALSE(mfAnyDryCellShown());
  mfDrawDryCells();
  // Three attempts on the same dataset and time step give one message, so the legend's question
  // and the drawing share the memory of what was told.
  EXPECT_EQ(told(), 1u) << "the legend and the list rebuilt again tell nothing new";
  empty->SetCurrentTimestep(1);
  EXPECT_FALSE(mfAnyDryCellShown());
  EXPECT_EQ(told(), 2u) << "another time step is told again";
}


TEST_F(ModflowDrawingTest, DryCellsAreMarkedWhereTheHeadIsTheDryHeadOnHiddenAndInactiveCellsToo) {
  newSimulation(4, 1, 1);
  const float dry = mfBcfRecord()->dryCellHead;
  // Cell 2 hidden, cell 3 inactive: both still marked.
  ge3DGrid().cells[1]->gridFlags &= ~GRID_CELL_VISIBLE;
  // SetCellActive takes the id 3, counted from 1, while the hidden cell 2 is index 1 in the array.
  ge3DGrid().SetCellActive(3, false);
  // A head 0.0005 off the dry head still counts as dry and one 0.01 off does not, so the tolerance
  // lies between them. The last case has a data code of 0: being in a solution folder is enough,
  // the dataset need not be heads.
  const struct {
    const char* name;
    std::vector<float> values;
    int dataCode;
    std::size_t symbols;
  } cases[] = {
      {"every cell dry", {dry, dry, dry, dry}, kSolutionHeads, 4},
      {"within the tolerance", {dry + 0.0005f, 5.0f, dry, 5.0f}, kSolutionHeads, 2},
      {"just outside it", {dry + 0.01f, 5.0f, 5.0f, 5.0f}, kSolutionHeads, 0},
      {"any dataset of the solution", {dry, 5.0f, 5.0f, 5.0f}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(solutionDataSet(c.values, c.dataCode));
    gdModflowDisp.dryCells.SetDirty(1);
    dpDisplayModflow(0);
    EXPECT_EQ(count(listsBuilt()["mf_drycells"], "symbol "), c.symbols);
    // The question and the list must agree, or the legend would name dry cells where none are
    // drawn.
    EXPECT_EQ(mfAnyDryCellShown(), c.symbols > 0);
  }
  EXPECT_TRUE(ui.messages.empty());

  // A dataset that is no solution's marks nothing, even where its values are the dry head.
  EDataSetList::ScalarSteps plain;
  plain.name = "plain";
  plain.nc = 4;
  plain.values = {{dry, dry, dry, dry}};
  plain.times = {0.0};
  plain.minima = plain.maxima = {dry};
  // The null folder keeps the dataset out of every solution; by its values alone all four cells
  // would be marked.
  ASSERT_TRUE(fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, plain, nullptr, nullptr, nullptr));
  gdModflowDisp.dryCells.SetDirty(1);
  dpDisplayModflow(0);
  EXPECT_EQ(count(listsBuilt()["mf_drycells"], "symbol "), 0u);
}

TEST_F(ModflowDrawingTest, TheWaterTableRunsAtTheHeadsOfTheTopActiveCellsInSectionsOnly) {
  // Two rows of two columns of two layers, 10 thick; each top cell's head stands inside it.
  newSimulation(2, 2, 2);
  mfInstallWaterTableSource();
  const double top = mfCellRecord(ge3DGrid().cells[0])->top;
  // Heads default to top - 15, the middle of the lower layer, so a line drawn from the lower cells
  // would stand apart from the expected one.
  std::vector<float> heads(ge3DGrid().cells.size(), static_cast<float>(top - 15.0));
  const int topCells[] = {id(1, 1, 1), id(1, 2, 1), id(2, 1, 1), id(2, 2, 1)};
  // Each top cell gets its own head, from top - 1 to top - 4, so that a mix-up of cells shows: row
  // 1 expects top - 1 and top - 2, column 1 expects top - 1 and top - 3.
  for (int n = 0; n < 4; ++n) heads[topCells[n] - 1] = static_cast<float>(top - 1.0 - n);
  const struct {
    const char* name;
    int direction, dataCode, layerType;
    bool trueLayers;
    std::vector<int> sectionCells;  // the top cells whose centres the line passes at their heads
  } cases[] = {
      {"row section", 2, kSolutionHeads, 1, true, {id(1, 1, 1), id(1, 2, 1)}},
      {"column section", 3, kSolutionHeads, 3, true, {id(1, 1, 1), id(2, 1, 1)}},
      {"a transport dataset active", 2, kSolutionTransport, 1, true, {id(1, 1, 1), id(1, 2, 1)}},
      {"layer view", 1, kSolutionHeads, 1, true, {}},
      {"another solution dataset active", 2, 0, 1, true, {}},
      {"true layers off", 2, kSolutionHeads, 1, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A transport dataset draws the table of its folder's heads.
    functionrec* active = solutionDataSet(heads, c.dataCode);
    ASSERT_TRUE(active);
    if (c.dataCode == kSolutionTransport) {
      // Creating the heads makes them the active dataset, so the transport one is activated again
      // below. They go into its own folder because that is where the table's heads are looked for.
      solutionDataSet(heads, kSolutionHeads, ptGetParentItem(dynamic_cast<ETreeItem*>(active->GetTreeItem())));
      ge3DGrid().scalarData.SetActive(active);
    }
    mfBcfRecord()->layers[0].layerType = c.layerType;
    gd3DGridDisp.trueLayerDisplay = c.trueLayers;
    orSetOrthoMode(1);
    orSetViewDirection(c.direction);
    orSetCurrentSlice(orCellIndexToSlice(1));
    gdModflowDisp.waterTable.SetDirty(1);
    dpDisplayModflow(0);
    const std::vector<std::string> points = linePoints(listsBuilt()["mf_watertable"]);
    EXPECT_EQ(points.empty(), c.sectionCells.empty());
    // Each point over a top cell's centre lies at that cell's head.
    std::map<int, std::set<double>> atCentres, expected;
    for (const int cell : c.sectionCells) expected[cell] = {heads[cell - 1]};
    for (const std::string& p : points) {
      double x, y, z;
      std::istringstream(p) >> x >> y >> z;
      // All four top cells are tried, not only the expected ones, so a point over the wrong row or
      // column adds an entry and fails the comparison. The set folds repeated points at one head
      // into a single value.
      for (const int cell : topCells) {
        Point3d centre;
        geGet3DCellCentroid(&centre, cell);
        // Points between the centres are left out: only those exactly over a centre have a head
        // known from the dataset.
        if (x == centre.x && y == centre.y) atCentres[cell].insert(z);
      }
    }
    EXPECT_EQ(atCentres, expected);
    EXPECT_EQ(mfCellRecord(ge3DGrid().cells[topCells[0] - 1])->top, top) << "the tops are put back";
  }
}

}  // namespace
