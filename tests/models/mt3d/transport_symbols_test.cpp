// The transport symbols on the 3D grid: which cells get a point source/sink, NAPL or
// constant-concentration symbol, the legend entries, and the settings defaults.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TransportFixture.h"
#include "core/drawing/DispAtt.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/display/TransportDrawing.h"
#include "models/mt3d/display/TransportSymbols.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/TransportCellActivity.h"

namespace {

// Runs the transport symbol drawing against a recording back end and counts the symbols from the
// recorded calls, so no window is needed. The display options, drawing callbacks, ortho mode and
// activity source are global state: set-up and tear-down handle the first three, and the tests
// that install an activity source remove it themselves. Further tests read the legend entries and
// ask the grid which cells are active, as this depends on whether ICBUND or IBOUND decides.
class TransportSymbolsTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    mtExchangeDisplayOptions(2);
    gdMt3dDisp.symbolLegend.SetOn(0);
    gdMt3dDisp.gdSetMt3dDisplayDirty(true);
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
    newSimulation(3, 2, 2);
    // Transient with two periods, so that a source can be given to the second period alone.
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    mtNewSimulation();
    mtSpecies() = speciesOf({{"a", true}});
  }
  // Puts the global drawing state back, so that a later test does not draw into the recorder or
  // start in ortho view.
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    orSetOrthoMode(0);
    gdMt3dDisp = mtgriddisprec();
    TransportFixture::TearDown();
  }
  // Symbols recorded into each transport list by one forced pass.
  static std::map<std::string, std::size_t> symbolsDrawn() {
    recordedCalls().clear();
    dpDrawMt3dSymbolLists(1);
    std::map<std::string, std::size_t> symbols;
    std::string open;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("begin ", 0) == 0)
        open = call.substr(6, call.rfind(' ') - 6);
      else if (call == "end")
        open.clear();
      else if (!open.empty() && call.rfind("symbol ", 0) == 0)
        ++symbols[open];
    }
    return symbols;
  }
  static std::vector<std::string> legend() {
    std::vector<EDispAtt*> attributes;
    std::vector<std::string> texts;
    mtGetSymbolLegendItems(attributes, texts);
    return texts;
  }
  // Cell ids start at 1, positions in the grid's list at 0.
  static gridcellrec* cell(int id) { return ge3DGrid().cells[static_cast<std::size_t>(id - 1)]; }
};

TEST_F(TransportSymbolsTest, DefaultsHaveTheLegendOffAndEveryKindOn) {
  const mtgriddisprec& o = mtDisplayOptions();
  EXPECT_FALSE(o.symbolLegend.IsOn());
  EXPECT_TRUE(o.pointSources.IsOn() && o.naplPointSources.IsOn() && o.constantConcentration.IsOn());
  EXPECT_EQ(o.displayIcbund, 1);
  std::string title;
  EXPECT_EQ(mtGetSymbolLegendTitle(title), "MT3D BC Symbols");
}

TEST_F(TransportSymbolsTest, EachKindMarksItsShownCellsOnly) {
  mtSetCellPointSource(-1, 1, 1, 1, 1, {{2.0, 2.0}}, kPointSourceWell);
  // A source present in the second period's list only is no source of the first period.
  mfModelData()->AddMt3dPointSource(kMt3dPointSourceToken, {cell(5), kPointSourceWell, {1.0}}, 1);
  mtCellRecord(cell(2))->napl = std::array<double, 2>{1.0, 0.1};
  transport(2, 1, 1).icbund = -1;
  transport(2, 2, 2).icbund = -1;
  // Clears the visibility bit alone and keeps the cell's other flags. Two cells now have constant
  // concentration, but one is hidden, so one symbol is expected.
  geGet3DCell(2, 2, 2)->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  auto symbols = symbolsDrawn();
  EXPECT_EQ(symbols["Mt3d_SourceSinks"], 1u);
  EXPECT_EQ(symbols["Mt3d_Naples"], 1u);
  EXPECT_EQ(symbols["Mt3d_ConstConc"], 1u) << "a hidden cell gets no symbol";

  orSetOrthoMode(1);
  orSetViewDirection(1);
  // The well is in layer 1, so showing layer 2 must drop its symbol.
  orSetCurrentSlice(2);
  symbols = symbolsDrawn();
  EXPECT_EQ(symbols["Mt3d_SourceSinks"], 0u) << "in ortho view only the shown layer";
}

TEST_F(TransportSymbolsTest, TheLegendNamesTheKindsThatShow) {
  EXPECT_TRUE(legend().empty());
  mtSetCellPointSource(-1, 1, 1, 1, 1, {{2.0, 2.0}}, kPointSourceWell);
  transport(2, 1, 1).icbund = -1;
  EXPECT_EQ(legend(), (std::vector<std::string>{"Constant Conc."})) << "ssm off";
  mtSimulation().packages[mtpkg::ssm] = true;
  mtSimulation().packages[mtpkg::npl] = true;
  // The two source entries follow their package flags: NAPL is listed although no cell in this
  // test has any. The constant concentration entry needs no package, but it appears only once a
  // cell has an icbund of -1.
  EXPECT_EQ(legend(), (std::vector<std::string>{"Point Source/Sink", "NAPL Point Source/Sink", "Constant Conc."}));
  mtDeleteSimulation();
  EXPECT_TRUE(legend().empty()) << "no simulation";
}

TEST_F(TransportSymbolsTest, TheGridShowsActivityByIcbundWhileTheOptionSaysSo) {
  mtInstallCellActivity();
  transport(1, 1, 1).icbund = 0;
  const int id = static_cast<int>(geGet3DCell(1, 1, 1)->id());
  const auto activeNow = [id] {
    // The grid remembers activity it has worked out, so the list is cleared to make it ask the
    // source again after a change.
    ge3DGrid().activeCells.clear();
    return ge3DGrid().IsCellActive(id);
  };
  EXPECT_FALSE(activeNow());
  gdMt3dDisp.displayIcbund = 0;
  EXPECT_TRUE(activeNow()) << "with MODFLOW the option decides";
  mtDeleteSimulation();
  EXPECT_TRUE(mtGetCellActivity().empty()) << "no transport simulation";
  // The source stays installed beyond the test unless it is removed.
  fdiSetGridActivitySource(nullptr);
}

// Deleting the flow model while the transport model stays gives the activity back to ICBUND, as
// an option that chose IBOUND no longer can; without a transport model the option is left alone.
TEST_F(TransportSymbolsTest, DeletingModflowPutsTheIcbundOptionBack) {
  mtInstallCellActivity();
  transport(1, 1, 1).icbund = 0;
  const int id = static_cast<int>(geGet3DCell(1, 1, 1)->id());
  const struct {
    bool transportKept;
    int optionAfter;
    bool cellActiveAfter;
  } cases[] = {{true, 1, false}, {false, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transportKept ? "transport kept" : "transport deleted first");
    // The first pass deletes the flow model, so the second has to build one again before it can
    // delete it.
    if (!mfSimulationExists()) newSimulation(3, 2, 2);
    if (!c.transportKept) mtDeleteSimulation();
    gdMt3dDisp.displayIcbund = 0;
    ge3DGrid().activeCells.clear();
    ASSERT_TRUE(ge3DGrid().IsCellActive(id)) << "IBOUND decides while MODFLOW exists";
    mfDeleteSimulation(false);
    EXPECT_EQ(gdMt3dDisp.displayIcbund, c.optionAfter);
    // The remembered activity is deliberately not cleared here. In the first case the cell was
    // just found active, so the expected change to inactive requires the deletion itself to
    // refresh it.
    EXPECT_EQ(ge3DGrid().IsCellActive(id), c.cellActiveAfter);
  }
  fdiSetGridActivitySource(nullptr);
}

}  // namespace
