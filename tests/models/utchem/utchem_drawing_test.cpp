// The UTCHEM symbols on the 3D grid: wells (symbol, cylinder, line), their names and the specified
// boundaries, each in its own list, in ortho view only on the shown slice; the legend entries and the
// display options' defaults as the settings give them back.
#include "models/utchem/UtchemDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "GridFixture.h"
#include "core/settings/SettingsStore.h"
#include "display/LegendLayout.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/utchem/UtchemSimulation.h"
#include "wingui/draw/Attributes.h"

namespace {

class UtchemDrawingTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    chInstallUtchem();
    // The display options are global, so they start from their defaults in each test. Well names
    // and the symbol legend are off by default and are switched on for the tests that expect them.
    gdUtchemDisp = utgriddisprec();
    gdUtchemDisp.wellNames.SetOn(1);
    gdUtchemDisp.symbolLegend.SetOn(1);
    dpSetDrawingCallbacks(&withText());
    // The call log is global as well; clearing it drops whatever the setup recorded.
    recordedCalls().clear();
  }
  // Takes back each global the tests may have changed: the callbacks, the activity query, the
  // ortho mode and the options. The simulation goes before the base class removes its own state.
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    elSetCellActivityQuery(nullptr);
    orSetOrthoMode(0);
    chDeleteSimulation();
    gdUtchemDisp = utgriddisprec();
    GridFixture::TearDown();
  }
  void newSimulation(int nx, int ny, int nz) {
    build3D(nx, ny, nz);
    // A failed ASSERT leaves this function but not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(chNewSimulation(true));
  }
  // Looks the simulation up at each use, so a test that deletes it and makes another does not keep
  // an old reference.
  static chsimrec& sim() { return *chGetSimulation(); }
  static chwellrec well(const char* name, int row, int column, int first, int last) {
    chwellrec w;
    // The arguments come row first, and the row goes to JW and the column to IW. The well is open
    // from layer IFIRST to ILAST.
    w.WELLNAME = name, w.JW = row, w.IW = column, w.IFIRST = first, w.ILAST = last, w.RW = 0.5;
    return w;
  }
  static const dpDrawingCallbacks& withText() {
    // The table is static because only its address is handed to dpSetDrawingCallbacks, so it must
    // outlive the call. It is the recording table with the text callback replaced, so that drawn
    // strings can be checked.
    static dpDrawingCallbacks table = [] {
      dpDrawingCallbacks t = recordingCallbacks();
      t.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
        recordedCalls().push_back(std::string("text ") + text);
      };
      return t;
    }();
    return table;
  }
  // All three lists rebuilt; the calls recorded into each, by list name.
  static std::map<std::string, std::vector<std::string>> drawAll() {
    recordedCalls().clear();
    chDrawWellsList(1);
    chDrawBoundariesList(1);
    chDrawWellNamesList(1);
    std::map<std::string, std::vector<std::string>> lists;
    // Points to the list being recorded, or is null between lists, where calls are dropped.
    // Entries of a std::map stay in place when others are added, so the pointer remains good.
    std::vector<std::string>* open = nullptr;
    for (const std::string& call : recordedCalls()) {
      // A begin call reads as the word begin, the list's name and one more word. The name lies
      // between position 6 and the last blank: for UTCHEM_Wells that blank is at 18, which gives
      // 12 characters.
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
  // Keeps the order of the calls, so a test can check the sequence as well as the content.
  static std::vector<std::string> only(const std::vector<std::string>& calls, const char* prefix) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) kept.push_back(call);
    return kept;
  }
  // rfind with position 0 can match at the start alone, which makes it a prefix test; each match
  // adds 1.
  static std::size_t count(const std::vector<std::string>& calls, const char* prefix) {
    std::size_t n = 0;
    for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(UtchemDrawingTest, AWellOverAnInactiveLastLayerGetsItsSymbolOnly) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(2, 2, 3));
  // deep runs through layers 1 to 3 and shallow through 1 and 2 in another column, so switching
  // off one cell of layer 3 affects deep alone.
  sim().wells = {well("deep", 1, 1, 1, 3), well("shallow", 2, 2, 1, 2)};
  elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  // Switches off the cell at row 1, column 1, layer 3, the last one of the deep well. That well
  // then keeps its symbol but loses its cylinder and line.
  ge3DGrid().SetCellActive(geGet3DCellId(1, 1, 3, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), false);
  auto lists = drawAll();
  const std::vector<std::string>& wells = lists["UTCHEM_Wells"];
  EXPECT_EQ(count(wells, "symbol "), 2u);
  EXPECT_EQ(count(wells, "cylinder "), 1u) << "only the shallow well reaches an active cell";
  EXPECT_EQ(count(wells, "draw "), 1u);
  // The shallow well: the top of its first layer at z 30 and the grid top, the cylinder's radius.
  EXPECT_EQ(count(wells, "cylinder 2 0.5 8"), 1u);
  EXPECT_EQ(only(lists["UTCHEM_WellNames"], "text "), (std::vector<std::string>{"text deep", "text shallow"}))
      << "names are drawn whatever the cells";
  EXPECT_TRUE(lists["UTCHEM_Boundaries"].empty()) << "no boundary is specified";
}

TEST_F(UtchemDrawingTest, InOrthoViewTheSymbolShowsOnTheFirstLayerAndTheWellOnItsLast) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(2, 2, 3));
  sim().wells = {well("w", 1, 1, 1, 3)};
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  const struct {
    int slice;
    std::size_t symbols, cylinders;
  } cases[] = {{1, 1, 0}, {2, 0, 0}, {3, 0, 1}};
  // The well spans layers 1 to 3. Slice 1 shows its symbol, slice 3 its cylinder, and slice 2
  // neither, although the well passes through it.
  for (const auto& c : cases) {
    orSetCurrentSlice(c.slice);
    auto lists = drawAll();
    EXPECT_EQ(count(lists["UTCHEM_Wells"], "symbol "), c.symbols) << "slice " << c.slice;
    EXPECT_EQ(count(lists["UTCHEM_Wells"], "cylinder "), c.cylinders) << "slice " << c.slice;
  }
}

TEST_F(UtchemDrawingTest, BoundarySymbolsStandInTheFirstAndLastColumns) {
  const struct {
    int columns;
    unsigned char left, right;
    std::size_t symbols;
  } cases[] = {{3, 1, 0, 2}, {3, 0, 1, 2}, {3, 1, 1, 4}, {1, 1, 1, 4}, {3, 0, 0, 0}};
  // The grid has two rows and one layer, so each specified side gives two symbols. In a grid of
  // one column both sides fall into the same column and still give four.
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(newSimulation(c.columns, 2, 1));
    sim().boundaries.IBL = c.left, sim().boundaries.IBR = c.right;
    EXPECT_EQ(count(drawAll()["UTCHEM_Boundaries"], "symbol "), c.symbols)
        << c.columns << " columns, left " << int(c.left) << ", right " << int(c.right);
    // The simulation and then its grid are removed, so that the next case can build a grid with
    // another number of columns.
    chDeleteSimulation();
    daDelete3DGridData(0);
  }
}

TEST_F(UtchemDrawingTest, LegendEntriesFollowTheOptionsAndTheSymbolLegendSwitch) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(2, 2, 1));
  sim().wells = {well("w", 1, 1, 1, 1)};
  sim().boundaries.IBL = 1;
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  chGetLegendEntries(attributes, labels);
  // Wells come before boundaries. The well names are switched on too but get no entry.
  EXPECT_EQ(labels, (std::vector<std::string>{"Wells", "Boundary conditions"}));
  // The entries are the addresses of the global options, not copies, so they follow later changes
  // of those options.
  EXPECT_EQ(attributes, (std::vector<EDispAtt*>{&gdUtchemDisp.wells, &gdUtchemDisp.boundaries}));
  gdUtchemDisp.wells.SetOn(0);
  // The same vectors are passed again: their old content is replaced, not added to.
  chGetLegendEntries(attributes, labels);
  EXPECT_EQ(labels, std::vector<std::string>{"Boundary conditions"});

  gdUtchemDisp.wells.SetOn(1);
  gdUtchemDisp.symbolLegend.SetOn(0);
  chGetLegendEntries(attributes, labels);
  EXPECT_TRUE(labels.empty());
  dpLegendPosition position{10, 500};
  recordedCalls().clear();
  chDrawSymbolLegend(position);
  EXPECT_TRUE(recordedCalls().empty()) << "no \"UTCHEM Symbols\" box with the legend off";
  // A legend that is not drawn must not use up space either, so the position for whatever comes
  // next stays at 500.
  EXPECT_EQ(position.y, 500);
  gdUtchemDisp.symbolLegend.SetOn(1);
  chDrawSymbolLegend(position);
  EXPECT_EQ(count(recordedCalls(), "text UTCHEM Symbols"), 1u);
}

TEST_F(UtchemDrawingTest, DefaultsAndWhatTheSettingsSectionGivesBack) {
  // A fresh local record, so the switches set in SetUp do not hide the defaults.
  const utgriddisprec defaults;
  EXPECT_TRUE(defaults.wells.IsOn());
  EXPECT_EQ(defaults.wells.GetColorRef(), drGetStandardColorPacked(15));
  EXPECT_EQ(defaults.wells.size, 10);
  EXPECT_EQ(defaults.wells.id, 6);
  EXPECT_FALSE(defaults.wellNames.IsOn());
  EXPECT_EQ(defaults.wellNames.GetColorRef(), drGetStandardColorPacked(12));
  EXPECT_TRUE(defaults.boundaries.IsOn());
  EXPECT_EQ(defaults.boundaries.GetColorRef(), drGetStandardColorPacked(8));
  EXPECT_EQ(defaults.boundaries.id, 1);
  EXPECT_FALSE(defaults.symbolLegend.IsOn());

  const std::string path = (std::filesystem::temp_directory_path() / "utchem_display_test.ini").string();
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so its
  // text is complete before it is read back. Just three keys are given, to show that the others
  // keep their defaults.
  std::ofstream(path) << "[UTCHEM Display Options]\nDisplay Well=0\nWell Symbol Size=7\nDisplay Symbol Legend=1\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  utgriddisprec read;
  // Exchange(0) takes the values from the settings into the record.
  read.Exchange(0);
  EXPECT_FALSE(read.wells.IsOn());
  EXPECT_EQ(read.wells.size, 7);
  EXPECT_EQ(read.wells.id, 6) << "a key the section lacks keeps its default";
  EXPECT_TRUE(read.symbolLegend.IsOn());
  EXPECT_TRUE(read.boundaries.IsOn());
  std::filesystem::remove(path);
}

}  // namespace
