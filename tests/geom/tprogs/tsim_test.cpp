// What a TSIM run decides and reads: the background grid, the simulation's name, and the
// realizations put on the 3D grid as material sets.
#include <fstream>

#include "base/geom/Point3d.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/tprogs/TsimOptions.h"
#include "geom/borehole/tprogs/TsimResults.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/tprogs/TprogsFixture.h"

namespace {

// Adds to the TPROGS fixture what these tests need at both ends: result files written as TSIM
// would leave them, and the material sets found by name in the data tree.
class TsimTest : public TprogsTest {
 protected:
  // Binary mode keeps the line ends as given. The temporary stream is closed before the function
  // returns, so the file is complete for the reader.
  void writeResult(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  // A null parent gives null, so lookups can be nested: a missing folder and a missing child come
  // out alike.
  static ETreeItem* childNamed(const ETreeItem* parent, const std::string& name) {
    for (ETreeItem* c = parent ? ptGetFirstChildItem(parent) : nullptr; c; c = ptGetNextSiblingItem(c))
      if (c->GetName() == name) return c;
    return nullptr;
  }

  // The ids of set "<simulation> <n>", in cell order.
  static std::vector<int> setIds(const std::string& simulation, int n) {
    const ETreeItem* set =
        childNamed(childNamed(ptGet3DGridMatFolder(), simulation), simulation + " " + std::to_string(n));
    // The cast of a null item is null too, so a set that does not exist gives an empty vector; a
    // test must check the size before it indexes.
    const auto* node = dynamic_cast<const ETreeItemFunc*>(set);
    return node ? mlGetMaterialSetIds(*node->GetDataSet()) : std::vector<int>{};
  }

  // The id of the cell at 0-based positions along x, y, z.
  static int cellAt(int px, int py, int pz) {
    // The call takes a start and an end position on each axis, hence px and px + 1. Ids start at
    // 1, so the tests index their vectors with id - 1.
    return static_cast<int>(geGet3DCellAtPositions(px, px + 1, py, py + 1, pz, pz + 1)->id());
  }
};

}  // namespace

TEST_F(TsimTest, RealizationsBecomeTheMaterialSetsOfOneSimulation) {
  build3D(2, 2, 2);
  useMaterials({4, 7});
  tprogsrec& tp = tpGetTprogs();
  tp.background = 7;
  // With several realizations the files carry a number after the name, tsim.bgr1 to tsim.bgr3; the
  // tests below that leave this field alone use plain tsim.bgr.
  tp.realizations = 3;
  tp.name = "Run";
  // TSIM runs along x, then y, then z upwards; a category's sign is dropped; surplus lines are ignored.
  writeResult("tsim.bgr1", "2 2 2\n1\n2\n1\n2\n1\n2\n1\n2\n1\n");
  writeResult("tsim.bgr2", "2 2 2\n-2\n-2\n-2\n-2\n-2\n-2\n-2\n-2\n");
  writeResult("tsim.bgr3", "2\t2\t2\n1\n1\n1\n1\n2\n2\n2\n2\n");
  ASSERT_TRUE(tpReadTsimResults(0.0, 0.0));
  EXPECT_TRUE(ui.messages.empty());

  const std::vector<int> first = setIds("Run", 1), second = setIds("Run", 2), third = setIds("Run", 3);
  ASSERT_EQ(first.size(), 8u);
  ASSERT_EQ(third.size(), 8u);
  EXPECT_EQ(second, std::vector<int>(8, 7));
  for (int px = 0; px < 2; ++px)
    for (int py = 0; py < 2; ++py)
      for (int pz = 0; pz < 2; ++pz) {
        const int id = cellAt(px, py, pz);
        // The first file alternates 1 and 2 and x runs fastest, so category 1, the smaller id 4,
        // fills x position 0. The third has four 1s before four 2s, which puts 4 in the bottom
        // layer.
        EXPECT_EQ(first[id - 1], px == 0 ? 4 : 7) << "x position " << px;
        EXPECT_EQ(third[id - 1], pz == 0 ? 4 : 7) << "z position " << pz;
      }
}

TEST_F(TsimTest, ReadResultsAreShownInOrthoModeHufUnitsAlwaysOnLayers) {
  build3D(2, 1, 1);
  useMaterials({1, 2});
  tprogsrec& tp = tpGetTprogs();
  tp.name = "Run";
  tp.hufLayers = 1;
  // The output callback reports success and stores nothing, so the cases with option 1 exercise
  // just the view settings.
  tpSetTsimHufOutput({[](int, const std::vector<int>&, double) { return true; }, [](bool) {}});
  struct Case {
    int tsimOption, orthoBefore, directionBefore, directionAfter;
  } cases[] = {
      {0, 0, kOrthoRow, kOrthoLayer},
      {0, 1, kOrthoRow, kOrthoRow},  // a material set keeps the ortho view chosen
      {1, 0, kOrthoColumn, kOrthoLayer},
      {1, 1, kOrthoColumn, kOrthoLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.tsimOption << ", ortho " << c.orthoBefore);
    tp.tsimOption = c.tsimOption;
    orSetOrthoMode(c.orthoBefore);
    orSetViewDirection(c.directionBefore);
    writeResult("tsim.bgr", "2 1 1\n1\n2\n");
    ASSERT_TRUE(tpReadTsimResults(10.0, 0.0));
    EXPECT_EQ(orGetOrthoMode(), 1);
    EXPECT_EQ(orGetViewDirection(), c.directionAfter);
    // Removes the sets made by this case so that the next starts without them; the folder is null
    // when the case made none.
    if (ETreeItem* folder = ptGet3DGridMatFolder()) ptDeleteItemAndObject(folder, false);
  }
  // These settings are made outside the fixture's own members, so they are put back for the tests
  // that follow.
  tpSetTsimHufOutput({});
  orSetOrthoMode(0);
  orSetViewDirection(kOrthoLayer);
}

TEST_F(TsimTest, AFileThatDoesNotFitTheGridMakesNoSets) {
  build3D(3, 2, 1);
  useMaterials({1, 2});
  tprogsrec& tp = tpGetTprogs();
  tp.name = "Run";
  struct Case {
    const char* label;
    const char* text;  // null: no file
    const char* message;
  };
  // Must outlive the cases, which keep only a pointer into it.
  const std::string missing = "Can not open file " + path("tsim.bgr") + ", aborting operation";
  // 2 x 3 x 1 has the same six cells as the 3 x 2 x 1 grid, so the counts must be compared axis by
  // axis, not by their product. The short file has the right counts but three of six values.
  const Case cases[] = {
      {"no file", nullptr, missing.c_str()},
      {"counts in another order", "2 3 1\n1\n1\n1\n1\n1\n1\n",
       "Current grid and TSIM output have different dimensions"},
      {"cut short", "3 2 1\n1\n1\n1\n", "Current grid and TSIM output have different dimensions"},
  };
  for (const Case& c : cases) {
    // The first case needs the file to be absent; remove reports no error when there is none.
    std::filesystem::remove(path("tsim.bgr"));
    if (c.text) writeResult("tsim.bgr", c.text);
    ui.messages.clear();
    EXPECT_FALSE(tpReadTsimResults(0.0, 0.0)) << c.label;
    ASSERT_EQ(ui.messages.size(), 1u) << c.label;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.label;
    EXPECT_EQ(ptGet3DGridMatFolder(), nullptr) << c.label;
  }
}

TEST_F(TsimTest, PointsFindTheirBackgroundCellAndCellsOutsideGetTheBackground) {
  build3D(2, 1, 1);
  useMaterials({3, 5});
  tprogsrec& tp = tpGetTprogs();
  tp.background = 5;
  tsimgridrec& t = tp.tsimGrid;
  t.nx = 1, t.ny = 2, t.nz = 2, t.dx = 10.0, t.dy = 5.0, t.dz = 5.0, t.z0 = 0.0;
  struct Case {
    double x, y, z;
    int i, j, k;
  };
  const Case cases[] = {
      {5.0, 7.5, 7.5, 0, 0, 0},    // the high-y row and top layer come first
      {5.0, 2.5, 2.5, 0, 1, 1},    // the low-y row and bottom layer, never the top ones
      {15.0, 2.5, 2.5, -1, 1, 1},  // beyond the last column
      {5.0, 2.5, 12.5, 0, 1, -1},  // above the top
  };
  for (const Case& c : cases) {
    // 9 is not a possible result here, so an index left unset would show. An axis that misses
    // gives -1 without disturbing the other two: x = 15 gives (-1, 1, 1).
    int i = 9, j = 9, k = 9;
    tpiTsimCellOfPoint(c.x, c.y, c.z, &i, &j, &k);
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{c.i, c.j, c.k})) << c.x << " " << c.y << " " << c.z;
  }
  // The background grid covers the first column only: the second column's cell lies outside.
  const std::vector<int> ids = tpiMapTsimGridToMaterialSet({3, 3, 3, 3});
  // The four ids passed in are those of the 1 * 2 * 2 background cells, all 3, so a 5 can only be
  // the background.
  EXPECT_EQ(ids[cellAt(0, 0, 0) - 1], 3);
  EXPECT_EQ(ids[cellAt(1, 0, 0) - 1], 5);
}

TEST_F(TsimTest, UnequalCellsOrBentLayersNeedABackgroundGrid) {
  struct Case {
    const char* label;
    std::vector<double> x, z;
    bool layersIgnored;
    bool needed;
  };
  const Case cases[] = {
      {"uniform", {0, 10, 20}, {0, 10, 20}, false, false},
      {"wider column", {0, 10, 30}, {0, 10, 20}, false, true},
      {"thicker layer", {0, 10, 20}, {0, 10, 30}, false, true},
      {"thicker layer, layers ignored", {0, 10, 20}, {0, 10, 30}, true, false},
  };
  for (const Case& c : cases) {
    daDelete3DGridData(0);
    gridrec& g = ge3DGrid();
    g.edgesX = c.x, g.edgesY = {0, 10, 20}, g.edgesZ = c.z;
    gridcreaterec p;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, true)) << c.label;
    EXPECT_EQ(tpGridNeedsBackgroundGrid(c.layersIgnored), c.needed) << c.label;
  }
  // Works on the grid of the last case, 20 wide and 30 high: 20 / 4 = 5 and 30 / 5 = 6. Reordering
  // the cases would change these numbers.
  tpSetUpTsimGrid(4, 2, 5);
  const tsimgridrec& t = tpGetTprogs().tsimGrid;
  EXPECT_EQ(t.z0, 0.0);
  EXPECT_EQ(t.xLength, 20.0);
  EXPECT_EQ(t.zLength, 30.0);
  EXPECT_EQ(t.dx, 5.0);
  EXPECT_EQ(t.dz, 6.0);
}

TEST_F(TsimTest, TheNameMustBeGivenShortAndNotReserved) {
  build3D(2, 2, 2);
  struct Case {
    std::string name;
    bool huf;
    bool accepted;
    const char* message;  // empty: none
  };
  // Lengths 35 and 36 lie on either side of the limit; HUF output lowers it to 27, so 28 fails.
  const Case cases[] = {
      {"", false, false, "The simulation needs a name"},
      {"default", false, false, "The name, default, is reserved.  Please rename simulation"},
      {std::string(35, 'a'), false, true, ""},
      {std::string(36, 'a'), false, false, "Name must be 35 or fewer characters"},
      {std::string(28, 'a'), true, false, "Name must be 27 or fewer characters"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    EXPECT_EQ(tpAcceptTsimName(c.name, c.huf), c.accepted) << c.name;
    EXPECT_EQ(tpGetTprogs().name, c.name) << "taken also when refused";
    EXPECT_EQ(ui.messages.empty() ? "" : ui.messages[0].text, c.message) << c.name;
  }

  // A simulation of that name is overwritten only when the user agrees.
  mlNewMaterialSetSim("Run", {std::vector<int>(8, 1)}, ptCreateMaterialSetFolder(), false);
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(tpAcceptTsimName("Run", false));
  EXPECT_NE(childNamed(ptGet3DGridMatFolder(), "Run"), nullptr);
  // On yes the old simulation is deleted by the check itself, before any new result is read; on no
  // it stays and the name is refused.
  ui.queueAnswer(IDYES);
  EXPECT_TRUE(tpAcceptTsimName("Run", false));
  EXPECT_EQ(childNamed(ptGet3DGridMatFolder(), "Run"), nullptr);
}
