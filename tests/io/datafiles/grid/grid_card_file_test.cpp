// GRID2D and GRID3D card files: what is written reads back as the same grid, the optional sections
// appear exactly when needed, and a bad or mutated file is refused with the old grid left in place.
#include "io/datafiles/grid/GridCardFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>

#include "data/DataSetRange.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridFixture.h"
#include "io/datafiles/grid/GridCardDefinition.h"
#include "support/GridNodePlaces.h"

namespace {

// Wraps the readers so that true means success for each of them, and opens and closes the stream
// around every read.
class GridCardFileTest : public GridFixture {
 protected:
  std::string Path(const std::string& name) const {
    // The process id keeps test processes that run side by side out of each other's files.
    return (std::filesystem::temp_directory_path() / ("zelt-gridcards-" + std::to_string(::getpid()) + name)).string();
  }
  std::string Write(const std::string& text) {
    const std::string file = Path(".grid");
    // The unnamed stream is closed at the end of this statement, so the text is on file before the
    // path is returned. Binary mode keeps the newlines as given.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string Contents(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool Read3D(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    // The reader returns 0 on success, hence the inversion below.
    const int failed = daRead3DGridData(stream, file);
    std::fclose(stream);
    return failed == 0;
  }
  static bool Read2D(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const bool failed = daiRead2DGridData(stream, file);
    std::fclose(stream);
    return !failed;
  }
  // Stops at the parsed definition, so a test can look at the values before a grid is built from
  // them.
  static bool Parse(const std::string& file, bool is2D, GridCardDefinition& d) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const bool parsed = daParseGridCardFile(stream, file, is2D, d);
    std::fclose(stream);
    return parsed;
  }
};

// Holds copies and no pointers into the grid, because the tests delete the grid between taking the
// snapshot and comparing it.
struct GridSnapshot {
  int countX, countY, countZ, iAxis, jAxis, kAxis, gridType, numbering;
  double originX, originY, originZ, rotation;
  std::vector<double> edgesX, edgesY, edgesZ, nodeZ;
  std::vector<int> materials;
  std::vector<bool> active, shown;
};

// Field by field, so that a failure says what differs.
void expectSame(const GridSnapshot& a, const GridSnapshot& b) {
  EXPECT_EQ(std::make_tuple(a.countX, a.countY, a.countZ, a.iAxis, a.jAxis, a.kAxis, a.gridType, a.numbering),
            std::make_tuple(b.countX, b.countY, b.countZ, b.iAxis, b.jAxis, b.kAxis, b.gridType, b.numbering));
  EXPECT_EQ(std::make_tuple(a.originX, a.originY, a.originZ, a.rotation),
            std::make_tuple(b.originX, b.originY, b.originZ, b.rotation));
  // The doubles are compared exactly, so the file has to carry enough digits to restore them.
  EXPECT_EQ(a.edgesX, b.edgesX);
  EXPECT_EQ(a.edgesY, b.edgesY);
  EXPECT_EQ(a.edgesZ, b.edgesZ);
  EXPECT_EQ(a.nodeZ, b.nodeZ);
  EXPECT_EQ(a.materials, b.materials);
  EXPECT_EQ(a.active, b.active);
  EXPECT_EQ(a.shown, b.shown);
}

GridSnapshot snapshot(gridrec& g) {
  GridSnapshot s{g.countX, g.countY, g.countZ, g.iAxis, g.jAxis, g.kAxis, g.gridType, g.numbering,
                 g.originX, g.originY, g.originZ, g.rotation, g.edgesX, g.edgesY, g.edgesZ, {}, {}, {}, {}};
  for (const gridnoderec* n : g.nodes) s.nodeZ.push_back(n->z());
  for (const gridcellrec* c : g.cells) {
    s.materials.push_back(c->material);
    // Activity is asked by cell id, while materials and flags are read from the cell itself.
    s.active.push_back(g.IsCellActive(static_cast<int>(c->id())));
    s.shown.push_back((c->gridFlags & GRID_CELL_VISIBLE) != 0);
  }
  return s;
}

TEST_F(GridCardFileTest, ThreeDimensionalGridReadsBackAsWritten) {
  // One material for each of the 3 x 4 x 2 = 24 cells.
  const int materials[24] = {1, 2, 3, 1, 1, 2, 2, 2, 3, 3, 1, 1, 4, 4, 1, 1, 2, 2, 3, 3, 1, 1, 1, 7};
  gridcreaterec p;
  p.numCellsX = 3, p.numCellsY = 4, p.numCellsZ = 2, p.lengthX = 30.0, p.lengthY = 15.0, p.lengthZ = 8.0;
  p.biasY = 2.0, p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
  p.originX = 100.0, p.originY = -20.5, p.originZ = 3.25, p.rotation = 15.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, materials, nullptr, nullptr, false));
  gridrec& g = ge3DGrid();
  // Takes a cell id, counted from 1, whereas the next line indexes the vector from 0 and so hides
  // cell 8.
  g.SetCellActive(5, false);
  g.cells[7]->gridFlags &= ~GRID_CELL_VISIBLE;
  gridnoderec* warped = geGet3DNodeAtPositions(1, 2, 1);  // one warped layer boundary
  warped->setZ(warped->z() + 2.5);
  // Taken after the edits above, so the inactive cell, the hidden cell and the lifted node are all
  // part of the comparison.
  const GridSnapshot before = snapshot(g);
  const std::string file = Path(".3dg");
  ASSERT_TRUE(daWrite3DGridFile(file));
  const std::string text = Contents(file);
  // The lifted node lies on boundary 1, so that boundary is listed node by node; boundary 0 is
  // still flat and must not be.
  EXPECT_NE(text.find("\nLAY 1\n"), std::string::npos);
  EXPECT_EQ(text.find("\nLAY 0\n"), std::string::npos);
  // Without the deletion a read that did nothing would still match the snapshot.
  daDelete3DGridData(0);
  ASSERT_TRUE(Read3D(file));
  expectSame(snapshot(ge3DGrid()), before);
}

TEST_F(GridCardFileTest, TwoDimensionalGridAlongYReadsBackAsWritten) {
  gridcreaterec p;
  p.numCellsX = 20, p.numCellsY = 10, p.lengthX = 200.0, p.lengthY = 50.0, p.iAxis = 2, p.jAxis = -1;
  p.originX = 5.0, p.originY = 7.0;
  ge2DGrid().elevation = 12.0;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // A single different material forces the cell values through the file too.
  ge2DGrid().cells[3]->material = 9;
  const GridSnapshot before = snapshot(ge2DGrid());
  const std::string file = Path(".2dg");
  ASSERT_TRUE(daWrite2DGridFile(file));
  // Axes 2 and -1 are written as +y and -x, and the elevation of 12 takes the third place of
  // ORIGIN.
  EXPECT_NE(Contents(file).find("IJ +y -x\nORIGIN 5.0 7.0 12.0\n"), std::string::npos) << Contents(file);
  daDelete2DGridData();
  ASSERT_TRUE(Read2D(file));
  expectSame(snapshot(ge2DGrid()), before);
  // The snapshot has no elevation, so it is checked on its own.
  EXPECT_DOUBLE_EQ(ge2DGrid().elevation, 12.0);
}


// A 2D grid in any of the three world planes, turned and away from the origin, comes back with its
// nodes where they were: the file lists only the two plane axes and carries the elevation in the origin.
TEST_F(GridCardFileTest, TwoDimensionalGridInEveryPlaneReadsBackInPlace) {
  struct Case {
    const char* plane;
    int iAxis, jAxis;
  };
  const Case cases[] = {{"XY", 1, 2}, {"XZ", 1, 3}, {"YZ", 2, 3}, {"ZX", -3, 1}};
  for (const Case& c : cases) {
    gridcreaterec p;
    p.numCellsX = 4, p.numCellsY = 3, p.numCellsZ = 2, p.lengthX = 40.0, p.lengthY = 30.0, p.lengthZ = 20.0;
    p.iAxis = c.iAxis, p.jAxis = c.jAxis;
    p.originX = 5.0, p.originY = 7.0, p.originZ = 9.0, p.rotation = 30.0;
    ge2DGrid().elevation = 12.0;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false)) << c.plane;
    // Compares where the nodes lie rather than the grid's fields, as the place is what must
    // survive for a plane such as XZ.
    const auto before = gridNodePlaces2D();
    const std::string file = Path(".2dg");
    ASSERT_TRUE(daWrite2DGridFile(file)) << c.plane;
    daDelete2DGridData();
    ASSERT_TRUE(Read2D(file)) << c.plane;
    EXPECT_EQ(gridNodePlaces2D(), before) << c.plane << "\n" << Contents(file);
    daDelete2DGridData();
  }
}

// A file that opens but takes no bytes (a full disk) is reported, and the export is not taken as done.
TEST_F(GridCardFileTest, AGridFileTheDiskRefusesIsReported) {
  // This Linux device opens normally but fails writes as a full disk does. Systems without it skip
  // the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Lambdas without captures convert to plain function pointers, so both grid kinds can share one
  // loop.
  const struct {
    const char* what;
    bool (*build)();
    bool (*write)(const std::string&);
  } cases[] = {
      {"2D grid", [] { build2D(3, 2); return ge2DGrid().exists(); }, daWrite2DGridFile},
      {"3D grid", [] { build3D(2, 2, 2); return ge3DGrid().exists(); }, daWrite3DGridFile},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.build()) << c.what;
    // Drops whatever building the grid reported, so the count below is the writer's alone.
    ui.messages.clear();
    EXPECT_FALSE(c.write("/dev/full")) << c.what;
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, "Error: the file /dev/full could not be written.") << c.what;
  }
}

TEST_F(GridCardFileTest, OptionalSectionsAppearOnlyWhenNeeded) {
  struct Case {
    const char* name;
    int inactiveCell, hiddenCell, otherMaterialCell;  // 0: none
    bool active, hidden, mat;
  };
  // The grid has 2 x 3 x 2 = 12 cells, so the second row marks the very first and the very last
  // cell and catches a scan that misses either end.
  const Case cases[] = {
      {"one inactive cell", 3, 0, 0, true, false, false},
      {"first hidden, last inactive", 12, 1, 0, true, true, false},
      {"two materials", 0, 0, 4, false, false, true},
  };
  for (const Case& c : cases) {
    build3D(2, 3, 2, 1, 2, 3);
    gridrec& g = ge3DGrid();
    if (c.inactiveCell) g.SetCellActive(c.inactiveCell, false);
    // The table counts cells from 1, the vector from 0.
    if (c.hiddenCell) g.cells[c.hiddenCell - 1]->gridFlags &= ~GRID_CELL_VISIBLE;
    if (c.otherMaterialCell) g.cells[c.otherMaterialCell - 1]->material = 5;
    const std::string file = Path(".sections");
    ASSERT_TRUE(daWrite3DGridFile(file));
    const std::string text = Contents(file);
    EXPECT_EQ(text.find("\nACTIVE\n") != std::string::npos, c.active) << c.name;
    EXPECT_EQ(text.find("\nHIDDEN\n") != std::string::npos, c.hidden) << c.name;
    EXPECT_EQ(text.find("\nMAT\n") != std::string::npos, c.mat) << c.name;
    // When the cells share one material, a single DMAT line stands in for the MAT section, so
    // exactly one of the two is expected.
    EXPECT_EQ(text.find("\nDMAT 1\n") != std::string::npos, !c.mat) << c.name;
    daDelete3DGridData(0);
  }
}

// A layer boundary is written node by node only on a cell-centred grid and only when a node leaves
// the vertical tolerance; a mesh-centred grid carries no materials.
TEST_F(GridCardFileTest, WarpedLayersAndMaterialsFollowTheGridKindAndTheTolerance) {
  struct Case {
    const char* name;
    int gridType;
    double lift;  // of one node of boundary 1, in tolerances
    bool layer, materials;
  };
  // At a tolerance of 0.01 the lifts are 0.005 and 0.02.
  const Case cases[] = {
      {"cell-centred, lifted within the tolerance", kCellCentred, 0.5, false, true},
      {"cell-centred, lifted beyond the tolerance", kCellCentred, 2.0, true, true},
      {"mesh-centred, lifted beyond the tolerance", kMeshCentred, 2.0, false, false},
  };
  constexpr double kTolerance = 0.01;
  fnSetDataTolerance(kTolerance);
  for (const Case& c : cases) {
    build3D(2, 2, 2, 1, 2, 3);
    // The kind is changed on the finished grid, so the rows start from the same geometry and
    // differ in kind and lift alone.
    ge3DGrid().gridType = c.gridType;
    gridnoderec* node = geGet3DNodeAtPositions(1, 2, 1);
    node->setZ(node->z() + c.lift * kTolerance);
    const std::string file = Path(".layers");
    ASSERT_TRUE(daWrite3DGridFile(file));
    const std::string text = Contents(file);
    EXPECT_EQ(text.find("\nLAY 1\n") != std::string::npos, c.layer) << c.name;
    // The search stops at the blank after LAY, so it also rules out a listed boundary other than
    // 1.
    EXPECT_EQ(text.find("\nLAY ") == std::string::npos, !c.layer) << c.name;
    // Searching without the newlines finds both MAT and DMAT, so the mesh-centred grid must have
    // neither.
    EXPECT_EQ(text.find("MAT") != std::string::npos, c.materials) << c.name;
    daDelete3DGridData(0);
  }
  // The tolerance is not part of the grid and would otherwise carry over into later tests.
  fnResetDataTolerance();
}

TEST_F(GridCardFileTest, LinesAreSortedAndMadeRelative) {
  // Keywords in lower case, a blank line among the coordinates and more materials than cells are
  // all accepted here.
  const std::string file = Write(
      "grid3d\nType 1\nijk x y z\nDIM 3 3 2\n10\n20\n\n15\n0\n1\n2\n0\n4\nMAT\n 5 6\n 7\n 8 9 9\n");
  GridCardDefinition d;
  ASSERT_TRUE(Parse(file, false, d));
  // An axis letter without a plus sign is read as the negative direction.
  EXPECT_EQ(std::make_tuple(d.iAxis, d.jAxis, d.kAxis), std::make_tuple(-1, -2, -3));
  EXPECT_DOUBLE_EQ(d.offset[0], 10.0);
  EXPECT_EQ(d.lines[0], (std::vector<double>{0.0, 5.0, 10.0}));
  // DIM counts lines, not cells: 3 3 2 makes 2 x 2 x 1 = 4 cells, so the two trailing 9s are
  // dropped.
  EXPECT_EQ(d.materials, (std::vector<int>{5, 6, 7, 8}));
  ASSERT_TRUE(Read3D(file));
  EXPECT_DOUBLE_EQ(ge3DGrid().originX, 10.0);
  EXPECT_EQ(ge3DGrid().edgesX, (std::vector<double>{0.0, 5.0, 10.0}));
}

TEST_F(GridCardFileTest, BadFilesAreRefusedAndKeepTheOldGrid) {
  const char* header = "GRID3D\nTYPE 1\nIJK +x +y +z\n";
  const std::string bad[] = {
      "MAT\n 1 2\nDIM 2 2 2\n0\n1\n0\n1\n0\n1\n",          // values before DIM
      "TYPE 1\n",                                            // no DIM
      "DIM 2 2 2\n0\n1\n0\n1\n0\n",                          // a list cut short
      "DIM 2 2 40000\n",                                     // a count beyond the limit
      "DIM 30000 30000 3\n",                                 // a cell product beyond the limit
      "DIM 1 2 2\n0\n0\n1\n0\n1\n",                          // an axis without cells
      "DIM 2 2 2\n0\n1\n0\n1\n0\n1\nLAY 9\n",                // a layer the grid lacks
      "DIM 2 2 2\n0\n1\n0\n1\n0\n1\nDIM 2 2 2\n",            // a second DIM
  };
  for (const std::string& body : bad) {
    // The old grid has 8 cells, while DIM 2 2 2 describes a single one, so the cell count tells
    // the old grid from a new one.
    build3D(2, 2, 2);
    const std::string file = Write(header + body);
    EXPECT_FALSE(Read3D(file)) << body;
    EXPECT_EQ(ge3DGrid().NumCells(), 8) << body;
    ASSERT_FALSE(ui.messages.empty()) << body;
    daDelete3DGridData(0);
  }
  build3D(2, 2, 2);
  // Has its own header because the shared one already holds a complete IJK line.
  EXPECT_FALSE(Read3D(Write("GRID3D\nIJK +x +y\nDIM 2 2 2\n0\n1\n0\n1\n0\n1\n")));  // an empty axis token
  EXPECT_EQ(ge3DGrid().NumCells(), 8);
}

TEST_F(GridCardFileTest, ValueSectionsNeverGrowPastTheCells) {
  const std::string file =
      Write("GRID3D\nTYPE 1\nIJK +x +y +z\nDIM 2 2 3\n0\n1\n0\n1\n0\n1\n2\nMAT\n 4 5 6 7 8 9\nACTIVE\n 0 1 1 1\nHIDDEN\n");
  GridCardDefinition d;
  ASSERT_TRUE(Parse(file, false, d));
  // DIM 2 2 3 makes 1 x 1 x 2 = 2 cells, so two of the six materials are kept, and two of the four
  // ACTIVE values.
  EXPECT_EQ(d.materials, (std::vector<int>{4, 5}));
  EXPECT_EQ(d.active, (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(d.visibility, (std::vector<unsigned char>{2, 2}));  // cut short by the end: shown
}

TEST_F(GridCardFileTest, BlankLinesInsideAValueSectionAreSkipped) {
  const std::string file = Write(
      "GRID3D\nIJK +x +y +z\nDIM 3 2 2\n0\n1\n2\n0\n1\n0\n1\nMAT\n 4\n\n 5\nACTIVE\n\n 0\n 1\nHIDDEN\n 2\n \t\n 0\n");
  GridCardDefinition d;
  ASSERT_TRUE(Parse(file, false, d));
  // A blank line neither counts as a value nor ends its section: the two cells of DIM 3 2 2 still
  // get 4 and 5. The line of a blank and a tab under HIDDEN is treated alike.
  EXPECT_EQ(d.materials, (std::vector<int>{4, 5}));
  EXPECT_EQ(d.active, (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(d.visibility, (std::vector<unsigned char>{2, 0}));
}

TEST_F(GridCardFileTest, MutatedFilesNeverCrashAndKeepTheGridWhenRefused) {
  const int materials[12] = {1, 2, 1, 2, 3, 3, 1, 1, 2, 2, 3, 1};
  build3D(2, 3, 2, 1, 2, 3, 0, 0.0, materials);
  // Together with the mixed materials this puts both a MAT and an ACTIVE section into the text to
  // be mutated.
  ge3DGrid().SetCellActive(2, false);
  const std::string original = Path(".original");
  ASSERT_TRUE(daWrite3DGridFile(original));
  const std::string text = Contents(original);
  // The fixed seed gives the same mutations on each run, so a failure can be repeated.
  std::mt19937 random(50);
  const char replacements[] = {'-', '9', ' ', '\n', 'x', '0', 'e', '.'};
  for (int round = 0; round < 300; ++round) {
    std::string mutated = text;
    // One to four edits a round, each overwriting a character, erasing up to six or inserting a
    // number of up to five digits.
    for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
      const std::size_t at = random() % mutated.size();
      switch (random() % 3) {
        case 0: mutated[at] = replacements[random() % sizeof replacements]; break;
        // An erase that reaches past the end is cut to what is there.
        case 1: mutated.erase(at, 1 + random() % 6); break;
        default: mutated.insert(at, std::to_string(random() % 100000)); break;
      }
      // The next edit takes a remainder by the size, which must not be zero.
      if (mutated.empty()) mutated = "GRID3D\n";
    }
    // Taken anew each round, since an accepted mutation replaces the grid and may change its size.
    const int cellsBefore = ge3DGrid().NumCells();
    if (!Read3D(Write(mutated))) {
      EXPECT_EQ(ge3DGrid().NumCells(), cellsBefore) << mutated;
    }
    // A later refusal can show that the old grid is kept only if there is one.
    if (!ge3DGrid().exists()) build3D(2, 3, 2, 1, 2, 3, 0, 0.0, materials);
  }
}

// Memory running out anywhere in the read is reported and ends the read: nothing is thrown at the
// file-open and project readers, and a grid that was not built leaves the old one in place.
TEST_F(GridCardFileTest, MemoryRunningOutDuringTheReadIsReportedNotThrown) {
  const std::string file = Write("GRID3D\nTYPE 1\nIJK +x +y +z\nDIM 3 2 2\n0\n1\n2\n0\n1\n0\n1\nMAT\n 4 5\nACTIVE\n 0 1\n");
  // Each round lets the failure strike one allocation later. The loop ends with the first round in
  // which none failed, so every allocation of the read has had its turn.
  for (long n = 1;; ++n) {
    // Built before the failure is armed, so the fixture's own allocations are not counted.
    build3D(2, 2, 2);
    ui.messages.clear();
    failAllocationAfter(n);
    bool read = false;
    EXPECT_NO_THROW(read = Read3D(file)) << "allocation " << n;
    const bool failed = allocationFailed();
    // Disarmed before the checks, which allocate memory themselves.
    failAllocationAfter(0);
    if (!failed) {
      EXPECT_TRUE(read);
      break;
    }
    // A read may also survive a failed allocation; a message is demanded just when it gives up.
    if (!read) {
      EXPECT_FALSE(ui.messages.empty()) << "allocation " << n;
      // The file describes 2 cells, so 8 is the old grid, and a count of 2 after a refused read
      // would mean the new one had slipped in.
      EXPECT_TRUE(ge3DGrid().NumCells() == 8 || (!ge3DGrid().exists() && ge3DGrid().NumCells() == 0))
          << "allocation " << n << ": the old grid or none, never a part of the new one";
    }
  }
}

}  // namespace
