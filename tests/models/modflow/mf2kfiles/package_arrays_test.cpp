// The array records of the areal and HUF packages: ten values a line in free format, the fixed
// columns of the older format, integer codes, and binary side files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Mf2kFileFixture.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Writes arrays in the free, fixed and binary record forms and compares the exact text. Matrices
// are stored by column and then row but written row by row, so the expected lines are transposed
// from the initializers. Writers that are not given rows and columns need buildGrid first, and
// those that choose a format or name a side file need a current simulation. Both are global, so
// TearDown drops them before the base fixture cleans up.
class Mf2kPackageArrays : public Mf2kFileFixture {
 protected:
  void TearDown() override {
    mfSimulation().reset();
    daDelete3DGridData(0);
    Mf2kFileFixture::TearDown();
  }
  // A grid of the rows and columns in MODFLOW orientation, one layer.
  static void buildGrid(int rows, int columns) {
    // Columns run along x and rows along y, with lengths equal to the cell counts, so that cells
    // are one unit wide.
    gridcreaterec p;
    p.numCellsX = columns, p.numCellsY = rows, p.numCellsZ = 1;
    p.lengthX = columns, p.lengthY = rows, p.lengthZ = 1.0;
    // The signs make rows advance toward negative y and layers toward negative z, while columns
    // advance toward positive x.
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Column-by-column values v(i, j) = first + i * columns + j.
  static mfmatrix distinct(int rows, int columns, double first = 1.0) {
    // The outer vector holds columns. With 25 columns and first = 1, row 2 starts at 1 + 1 * 25 +
    // 0 = 26, so a transposed or shifted write shows in the numbers.
    mfmatrix values(columns, std::vector<double>(rows));
    for (int j = 0; j < columns; ++j)
      for (int i = 0; i < rows; ++i) values[j][i] = first + i * columns + j;
    return values;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // A newline at the very end adds no empty last element, so the size is the number of lines
    // written.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  static int tokens(const std::string& line) {
    std::istringstream in(line);
    int n = 0;
    // Extraction skips whitespace, so the blank the writers leave after a row's last value is not
    // counted.
    for (std::string token; in >> token;) ++n;
    return n;
  }
};

TEST_F(Mf2kPackageArrays, FreeArraysBreakRowsEveryTenValues) {
  std::FILE* f = std::tmpfile();
  mfWriteFreeArray2D(f, distinct(3, 25), 3, 25, 1.0, 5);
  const std::vector<std::string> written = lines(contents(f));
  std::fclose(f);
  // One header plus three rows of 10 + 10 + 5 values, three lines each, makes 10 lines.
  ASSERT_EQ(written.size(), 10u);
  EXPECT_EQ(written[0], "INTERNAL 1.0 (free) 5");
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(tokens(written[1 + 3 * row]), 10);
    EXPECT_EQ(tokens(written[2 + 3 * row]), 10);
    EXPECT_EQ(tokens(written[3 + 3 * row]), 5);
  }
  EXPECT_EQ(written[4].substr(0, 5), "26.0 ");  // row 2 starts a line
}

TEST_F(Mf2kPackageArrays, ConstantOnlyWithAUnitMultiplier) {
  const mfmatrix even(4, std::vector<double>(4, 2.5));
  // A uniform array becomes one CONSTANT line only if the multiplier is nearly 1, and the
  // multiplier is then folded into the value: 2.5 * 1.0000001 = 2.50000025. With 2.0 all rows are
  // written out, though every value is equal.
  const struct {
    double multiplier;
    const char* text;
  } cases[] = {
      {1.0, "CONSTANT 2.5\n"},
      {1.0 + 1e-7, "CONSTANT 2.50000025\n"},
      {2.0, "INTERNAL 2.0 (free) -1\n2.5 2.5 2.5 2.5 \n2.5 2.5 2.5 2.5 \n2.5 2.5 2.5 2.5 \n2.5 2.5 2.5 2.5 \n"},
  };
  for (const auto& c : cases) {
    std::FILE* f = std::tmpfile();
    mfWriteFreeArray2D(f, even, 4, 4, c.multiplier, -1);
    EXPECT_EQ(contents(f), c.text) << c.multiplier;
    std::fclose(f);
  }
}

TEST_F(Mf2kPackageArrays, LayerListsInRowOrder) {
  std::FILE* f = std::tmpfile();
  // This writer takes a flat list in row order, not the column-first matrix, so 4.0 opens the
  // second row.
  mfWriteLayerRealArray(f, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, 2, 3, 1.0);
  mfWriteLayerRealArray(f, {1.0, 2.0}, 2, 3, 1.0);  // not one value per cell: nothing
  EXPECT_EQ(contents(f), "INTERNAL 1.0 (free) -1\n1.0 2.0 3.0 \n4.0 5.0 6.0 \n");
  std::fclose(f);

  // The integer writer gets no rows or columns; the 2 x 2 grid tells it to expect four values.
  buildGrid(2, 2);
  f = std::tmpfile();
  // The multiplier 1.9 is cut to 1, not rounded to 2.
  mfWriteLayerIntArray(f, {1, 2, 3, 4}, 1.9);
  mfWriteLayerIntArray(f, {7, 7, 7, 7}, 1.0);
  // Three values do not fill four cells, so nothing follows the CONSTANT line.
  mfWriteLayerIntArray(f, {7, 7, 7}, 1.0);
  EXPECT_EQ(contents(f), "INTERNAL 1 (free) -1\n1 2 \n3 4 \nCONSTANT 7\n");
  std::fclose(f);
}

TEST_F(Mf2kPackageArrays, IntegerCodesFreeAndFixed) {
  const std::vector<std::vector<int>> codes = {{1, 0}, {2, 1}};  // [column][row]
  mfSimulation() = std::make_unique<EMfSimulation>(path("model"));
  // In the fixed form the header has unit 11 and multiplier 2 in ten columns each, the format
  // right-aligned in twenty and the print code in ten; each code then takes three columns, as
  // (2I3) says.
  const struct {
    bool free;
    int multiplier;
    const char* text;
  } cases[] = {
      {true, 1, "INTERNAL 1 (free) 3\n1 2 \n0 1 \n"},
      {false, 2, "        11         2               (2I3)         3\n  1  2\n  0  1\n"},
  };
  for (const auto& c : cases) {
    // The format is read from the current simulation, not passed as an argument, so it must be set
    // before each write.
    mfSimulation()->freeFormatArrays = c.free;
    std::FILE* f = std::tmpfile();
    mfiWriteIntArray(c.multiplier, f, codes, 11, 2, 2, 3);
    EXPECT_EQ(contents(f), c.text);
    std::fclose(f);
  }
  std::FILE* f = std::tmpfile();
  // The last case left the simulation in fixed format, so a uniform array becomes a header alone:
  // a 0 in place of the unit, then the value 4.
  mfiWriteIntArray(1, f, {{4, 4}, {4, 4}}, 11, 2, 2, 3);
  EXPECT_EQ(contents(f), "         0         4\n");
  std::fclose(f);
}

TEST_F(Mf2kPackageArrays, IntegerRecordsFromTheirValues) {
  buildGrid(2, 2);
  arrayrec rec;
  // The record's value serves as the multiplier and appears in the header as 2; the cell values
  // are written without being scaled by it.
  rec.value = 2.7;  // truncated
  rec.values = {{1.0, 3.0}, {2.0, 4.0}};
  std::FILE* f = std::tmpfile();
  mfWriteIntArrayRec(f, rec, 25, 0, 0);
  EXPECT_EQ(contents(f), "INTERNAL 2 (free) 0\n1 2 \n3 4 \n");
  std::fclose(f);
  EXPECT_TRUE(rec.hasValues());  // the record's own values stay
}

TEST_F(Mf2kPackageArrays, RealRecordsInTheThreeForms) {
  buildGrid(2, 3);
  mfSimulation() = std::make_unique<EMfSimulation>(path("model"));
  arrayrec rec;
  rec.value = 1.0;
  // The values 0.5 to 5.5 all differ, which keeps the array from collapsing to a constant in any
  // of the three forms.
  rec.values = distinct(2, 3, 0.5);
  const struct {
    bool free, binary;
    const char* text;
  } cases[] = {
      {false, false,
       "        11 1.0000000            (3G15.6)        -1\n       0.500000       1.500000       2.500000\n"
       "       3.500000       4.500000       5.500000\n"},
      {true, false, "INTERNAL 1.0 (free) -1\n0.5 1.5 2.5 \n3.5 4.5 5.5 \n"},
      {true, true, "OPEN/CLOSE model_huf1.mbn 1.0 (binary) -1\n"},
  };
  for (const auto& c : cases) {
    std::FILE* f = std::tmpfile();
    mfiWriteRealArray(f, rec, 20, 0, 11, c.free, c.binary, "huf1");
    EXPECT_EQ(contents(f), c.text);
    std::fclose(f);
  }
  // The side file holds six values of 4 bytes behind 44 other bytes, 68 in all; its path starts
  // with the simulation's prefix, whereas the OPEN/CLOSE line gives the name without a directory.
  EXPECT_EQ(std::filesystem::file_size(path("model_huf1.mbn")), 44u + 6 * 4);

  // A uniform array in the fixed form shrinks to one line with 0 in the unit field and the value
  // after it.
  rec.values = mfmatrix(3, std::vector<double>(2, 2.0));
  std::FILE* f = std::tmpfile();
  mfiWriteRealArray(f, rec, 20, 0, 11, false, false, "huf1");
  EXPECT_EQ(contents(f), "         0 2.0000000\n");
  std::fclose(f);
}

// A binary layer whose values agree within single precision, with a multiplier within 1e-6 of 1,
// is one CONSTANT line and makes no side file; a multiplier further off keeps the side file.
TEST_F(Mf2kPackageArrays, NearlyUniformBinaryLayersAreConstant) {
  buildGrid(2, 3);
  mfSimulation() = std::make_unique<EMfSimulation>(path("model"));
  const struct {
    double multiplier;
    const char* text;
    bool sideFile;
  } cases[] = {
      {1.0, "CONSTANT 100.0\n", false},
      {1.0 + 5e-7, "CONSTANT 100.00005\n", false},
      {1.5, "OPEN/CLOSE model_huf1.mbn 1.5 (binary) -1\n", true},
  };
  for (const auto& c : cases) {
    // Removing the file before each case ties the existence check at the end to this case's write
    // alone.
    std::filesystem::remove(path("model_huf1.mbn"));
    arrayrec rec;
    rec.value = c.multiplier;
    rec.values = mfmatrix(3, std::vector<double>(2, 100.0));
    // Near 100 neighboring floats lie about 7.6e-6 apart, so an offset of 1e-7 vanishes in single
    // precision and the layer counts as uniform.
    rec.values[2][1] = 100.0 * (1 + 1e-9);  // equal in single precision, not in double
    std::FILE* f = std::tmpfile();
    mfiWriteRealArray(f, rec, 20, 0, 11, true, true, "huf1");
    EXPECT_EQ(contents(f), c.text) << c.multiplier;
    std::fclose(f);
    EXPECT_EQ(std::filesystem::exists(path("model_huf1.mbn")), c.sideFile) << c.multiplier;
  }
}

TEST_F(Mf2kPackageArrays, UnwritableSideFileFallsBackToInternal) {
  buildGrid(1, 2);
  // The prefix points into a directory that is not there, so the side file cannot be created.
  mfSimulation() = std::make_unique<EMfSimulation>(path("missing/model"));
  arrayrec rec;
  rec.value = 1.0;
  // The two values must differ, or the layer would become a CONSTANT line without a side file
  // being tried.
  rec.values = distinct(1, 2);
  std::FILE* f = std::tmpfile();
  mfiWriteRealArray(f, rec, 20, 0, 11, true, true, "huf1");
  // The array still reaches the main file in full, in the free text form, so no data is lost with
  // the side file.
  EXPECT_EQ(contents(f), "INTERNAL 1.0 (free) -1\n1.0 2.0 \n");
  std::fclose(f);
  ASSERT_EQ(ui.messages.size(), 1u);  // the warning names the side file
  EXPECT_NE(ui.messages[0].text.find("model_huf1.mbn"), std::string::npos);
}

}  // namespace
