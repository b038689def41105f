/*
 * Writes small DEM files into a temporary folder, runs them through type detection, header import,
 * grid building and conversion to a scatter set, and compares the results with hand-worked values
 * or with GDAL's reading of the same file. The import keeps its state in globals reached through
 * dmDEMImportState, so the fixture resets them around each test, and a test that imports
 * repeatedly clears them in between. The usual path is dmImportDEM, which reads headers and trims
 * the list of names, then a clip window, then dmiReadDEMs, which fills the cells. Messages to the
 * user are recorded and compared as text, in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GdalDemFiles.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/dem/import/DemGrid.h"
#include "io/datafiles/dem/import/DemHeaders.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/import/DemScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/dialogs/Questions.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the user when a name is asked for. It notes the proposed text and leaves it
// unchanged, so a true answer accepts the proposal as it is and a false one cancels.
class NameAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string& text) override {
    proposed = text;
    return answer;
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
  bool answer = true;
  std::string proposed;
};

class DemImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the folder name, which is why it is emptied before use.
    folder = fs::temp_directory_path() / ("dem_import_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    dmiCloseDTEDFiles();
    dmClearDEMData();
    ptResetTree();
    scResetScatterModule();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    // The asker is a member of the fixture, so the global pointer to it must be withdrawn before
    // the fixture is destroyed.
    setQuestionAsker(nullptr);
    dmiCloseDTEDFiles();
    dmClearDEMData();
    scResetScatterModule();
    ptResetTree();
    fs::remove_all(folder);
  }
  std::string write(const std::string& name, const std::string& text) const {
    // Binary mode keeps the bytes as given, which the sample data and the fixed header offsets
    // need. The temporary stream closes at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  // Imports the named files of the folder, clips to all of them and builds the grid.
  int importAll(int type, std::vector<std::string> names, int thinning = 1, int units = 0) {
    // The names are taken by value because dmImportDEM removes refused files from the list. The
    // return value is the number of files accepted, which says nothing about whether their cells
    // could be read.
    int actual = type;
    const int accepted = dmImportDEM(type, folder.string(), names, actual);
    demimportrec& state = dmDEMImportState();
    // The extents go straight into the state's clip window, which dmiReadDEMs then fills. Mind the
    // argument order: ymin, ymax, and then xmax before xmin.
    dmGetDEMExtents(state.ymin, state.ymax, state.xmax, state.xmin);
    // USGS and SDTS share one type on request. The build needs the one that dmImportDEM found, so
    // only for that type is the reported one passed on.
    EXPECT_TRUE(dmiReadDEMs(thinning, units, type == DEM_USGS_OR_SDTS ? actual : type));
    return accepted;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  bool gdalFiles() {
    if (writeGdalDemFiles(folder)) return true;
    return false;
  }
  fs::path folder;
  NameAnswer asker;
  RecordingUserInterface ui;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the test running.
#define REQUIRE_GDAL() \
  if (!gdalFiles()) GTEST_SKIP() << "GDAL's Python bindings are not installed"

TEST_F(DemImportTest, TypesAreToldByTheFirstLineAndTheFilesBeside) {
  REQUIRE_GDAL();
  // Nine lines: six Arc keys and three values. With a tenth line a .hdr counts as an Arc grid,
  // with nine as a GRIDFLOAT header, while under the .txt name nine lines are still Arc.
  const std::string nine = "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9\n1\n2\n3\n";
  // Only the presence of this empty file matters: beside.hdr is taken for BIL, while lonely.hdr,
  // with no .bil next to it, falls through to USGS or SDTS.
  write("beside.bil", "");
  const struct {
    std::string path;
    int type;
  } cases[] = {
      {write("ten.hdr", nine + "4\n"), DEM_ARC},
      {write("nine.hdr", nine), DEM_GRIDFLOAT},
      {write("nine.txt", nine), DEM_ARC},
      {write("g.ggd", "north: 1\nsouth: 0\n"), DEM_GRASS},
      {(folder / "arc.asc").string(), DEM_ARC},
      {(folder / "tile.dt1").string(), DEM_DTED},
      {(folder / "usgs.dem").string(), DEM_USGS_OR_SDTS},
      {(folder / "grid.hdr").string(), DEM_BIL},
      {(folder / "float.hdr").string(), DEM_GRIDFLOAT},
      {write("beside.hdr", "nrows 2\nncols 2\nnbits 16\n"), DEM_BIL},
      {write("lonely.hdr", "BYTEORDER I\nnrows 2\n"), DEM_USGS_OR_SDTS},
      {(folder / "missing.dem").string(), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(dmDetectDEMType(c.path), c.type) << c.path;
  EXPECT_TRUE(ui.messages.empty()) << "a missing file is silent";
  // A file that exists but has nothing to tell its type by also gives -1, but with a message,
  // unlike the missing one.
  EXPECT_EQ(dmDetectDEMType(write("empty.dem", "\n")), -1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Unreadable DEM type."});
}

TEST_F(DemImportTest, TextHeadersGivePostExtents) {
  // Extents are those of the posts, so a corner key moves in by half a cell and a center key does
  // not: XLLCORNER 100 with cells of 10 gives xmin 105, and three columns reach 105 + 2 * 10 =
  // 125. The last two GRASS cases differ only in their rows, 10 and 20, yet expect the same
  // result: the cell size comes from the columns, 50 / 5 = 10, and serves both directions.
  const struct {
    const char* text;
    int type;
    double xmin, xmax, ymin, ymax, cellDx, cellDy;
    int byteOrder;
  } cases[] = {
      {"NCOLS 3\nNROWS 2\nXLLCORNER 100\nYLLCENTER 50\nCELLSIZE 10\nNODATA_VALUE -1\n", DEM_ARC, 105, 125, 50, 60, 10,
       10, 0},
      {"ncols 3\nnrows 2\nxllcenter 0\nyllcorner 0\ncellsize 2\nnodata_value 0\nbyteorder msbfirst\n", DEM_GRIDFLOAT, 0,
       4, 1, 3, 2, 2, 1},
      {"ncols 3\nnrows 2\nxllcenter 0\nyllcenter 0\ncellsize 2\nbyteorder LSBFIRST\nnodata_value 0\n", DEM_GRIDFLOAT, 0,
       4, 0, 2, 2, 2, 0},
      {"north: 100\nsouth: 0\neast: 50\nwest: 0\nrows: 10\ncols: 5\n", DEM_GRASS, 5, 45, 5, 95, 10, 10, 0},
      {"north: 100\nsouth: 0\neast: 50\nwest: 0\nrows: 20\ncols: 5\n", DEM_GRASS, 5, 45, 5, 95, 10, 10, 0},
  };
  for (const auto& c : cases) {
    // The address difference is the index of the case, giving each header a file of its own, h0 to
    // h4.
    std::vector<std::string> names{"h" + std::to_string(&c - cases)};
    std::string values;  // as many as the header counts at most
    for (int n = 0; n < 100; ++n) values += "0 ";
    write(names[0], c.text + values);
    int actual = 0;
    dmClearDEMData();
    ASSERT_EQ(dmImportDEM(c.type, folder.string(), names, actual), 1) << c.text;
    const demrec& dem = dmDEMImportState().dems.front();
    EXPECT_DOUBLE_EQ(dem.xmin, c.xmin) << c.text;
    EXPECT_DOUBLE_EQ(dem.xmax, c.xmax) << c.text;
    EXPECT_DOUBLE_EQ(dem.ymin, c.ymin) << c.text;
    EXPECT_DOUBLE_EQ(dem.ymax, c.ymax) << c.text;
    EXPECT_DOUBLE_EQ(dem.cellDx, c.cellDx) << c.text;
    EXPECT_DOUBLE_EQ(dem.cellDy, c.cellDy) << c.text;
    EXPECT_EQ(dem.byteOrder, c.byteOrder) << c.text;
  }
  EXPECT_TRUE(ui.messages.empty());
  std::FILE* file = std::fopen(write("short.asc", "ncols 3\nnrows 1\ncellsize 1\n1 2 3\n").c_str(), "rb");
  demrec dem;
  // Here 1 means failure, unlike the 1 of dmImportDEM, which counts accepted files. The header
  // lacks its origin and no-data keys.
  EXPECT_EQ(dmiReadARCHeader(file, dem), 1);
  std::fclose(file);
  EXPECT_EQ(messages(), std::vector<std::string>{"Error Reading Arc ASCII Grid file"});
}

TEST_F(DemImportTest, FilesThatDoNotMatchTheFirstAreRefused) {
  // With five columns the cell size is a fifth of the east value, so small changes of east probe
  // the tolerance of the match: a difference of 0.04 from the first file's 10 passes and 0.06 does
  // not.
  const auto grass = [](double east) {
    return "north: 100\nsouth: 0\neast: " + std::to_string(east) + "\nwest: 0\nrows: 10\ncols: 5\n1\n";
  };
  write("a.ggd", grass(50));
  write("near.ggd", grass(50.2));  // cell size 10.04
  write("far.ggd", grass(50.3));   // cell size 10.06
  std::vector<std::string> names{"a.ggd", "near.ggd", "far.ggd"};
  int actual = 0;
  // The folder is given with a trailing slash here and without one elsewhere; both must work.
  EXPECT_EQ(dmImportDEM(DEM_GRASS, folder.string() + "/", names, actual), 2);
  EXPECT_EQ(names, (std::vector<std::string>{"a.ggd", "near.ggd"}));
  EXPECT_EQ(messages(), std::vector<std::string>{"Grids do not have matching cell size"});

  dmClearDEMData();
  ui.messages.clear();
  // A USGS header is one block of 1024 characters with fields at fixed offsets. Each replacement
  // is as long as what it replaces, so later fields stay in place: two six-character unit codes at
  // 528, three spacings of twelve characters at 816 and the number of profiles at 858.
  std::string meters(1024, ' '), seconds;
  meters.replace(528, 12, "     2     2");
  meters.replace(816, 36, "  30.0        30.0        1.0       ");
  meters.replace(858, 6, "     1");
  seconds = meters;
  // Changes only the ground unit, from meters to arc-seconds, so this header differs from the
  // first in nothing else.
  seconds.replace(528, 6, "     3");
  write("m.dem", meters);
  write("s.dem", seconds);
  names = {"m.dem", "s.dem", "gone.dem"};
  // A refused file does not end the import: the mismatch of s.dem is reported and gone.dem is
  // still tried, giving one message each.
  EXPECT_EQ(dmImportDEM(DEM_USGS_OR_SDTS, folder.string(), names, actual), 1);
  EXPECT_EQ(actual, DEM_USGS);
  EXPECT_EQ(names, std::vector<std::string>{"m.dem"});
  EXPECT_EQ(dmDEMImportState().dems.front().noData, -32767);
  EXPECT_EQ(messages(), (std::vector<std::string>{"DEM not read, does not match previously read DEMs.",
                                                  "Error opening " + (folder / "gone.dem").string()}));
}

TEST_F(DemImportTest, DamagedHeadersAllocateNothing) {
  // The header promises 10^10 cells and the file holds three values, so the counts must be checked
  // against the file before memory is reserved. The next file has a cell size of zero, which would
  // be a divisor.
  write("huge.asc", "ncols 100000\nnrows 100000\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -1\n1 2 3\n");
  write("flat.asc", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 0\nNODATA_value -1\n1 2\n");
  std::vector<std::string> names{"huge.asc", "flat.asc"};
  int actual = 0;
  EXPECT_EQ(dmImportDEM(DEM_ARC, folder.string(), names, actual), 0);
  EXPECT_EQ(ui.messages.size(), 2u);
  // BIL keys whose cells are not square.
  write("oblong.hdr", "NROWS 2\nNCOLS 2\nNBITS 32\nULXMAP 0\nULYMAP 10\nXDIM 10\nYDIM 5\n");
  names = {"oblong.hdr"};
  ui.messages.clear();
  EXPECT_EQ(dmImportDEM(DEM_GRIDFLOAT, folder.string(), names, actual), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"DEM not read, its header does not describe a grid that fits the file."});
  demimportrec& state = dmDEMImportState();
  // A record added by hand goes past the header checks and reaches the build's own guard. An
  // extent of 1e6 with cells of 1e-12 asks for about 10^18 columns, far more than an int can
  // count.
  state.dems.push_back(demrec{});
  state.dems.back().cellDx = state.dems.back().cellDy = 1e-12;
  state.xmax = state.ymax = 1e6;
  ui.messages.clear();
  EXPECT_FALSE(dmiReadDEMs(1, 0, DEM_ARC));
  EXPECT_EQ(messages(), std::vector<std::string>{"Unable to allocate sufficient memory for the DEM. (Function: dmiReadDEMs)"});
  EXPECT_FALSE(state.HasGrid());
}

// Every cell of the grid holds GDAL's value of the post, or none where GDAL has none.
void expectGridIsGdalBand(const GdalBand& band, double scale = 1.0) {
  // Cells are indexed column first with rows counted from the south, the band row first from the
  // north, hence the flipped row. The sizes are asserted first so that the indexing stays in
  // range, and a value is compared only where both sides have one. A failed assertion leaves this
  // helper, not the calling test.
  const demimportrec& state = dmDEMImportState();
  ASSERT_EQ(state.ncols, band.cols);
  ASSERT_EQ(state.nrows, band.rows);
  for (int i = 0; i < state.ncols; ++i)
    for (int j = 0; j < state.nrows; ++j) {
      const int row = band.rows - 1 - j;
      const demcellrec& cell = state.cells[i][j];
      ASSERT_EQ(cell.HasValue(), !band.Missing(row, i)) << i << " " << j;
      if (cell.HasValue()) {
        ASSERT_FLOAT_EQ(cell.elevation, static_cast<float>(band.values[row][i] * scale)) << i << " " << j;
      }
    }
}

// GDAL's USGS reader adds a row of no values north of the posts.
GdalBand withoutEmptyRows(GdalBand band) {
  // Drops each row without a single value, wherever it lies, using the fact that NaN is not equal
  // to itself. It suits only bands whose real rows each hold at least one value.
  std::vector<std::vector<double>> kept;
  for (const auto& row : band.values)
    if (std::any_of(row.begin(), row.end(), [](double v) { return v == v; })) kept.push_back(row);
  band.values = kept;
  band.rows = static_cast<int>(kept.size());
  return band;
}

TEST_F(DemImportTest, GridsHoldWhatGdalReadsFromItsOwnFiles) {
  REQUIRE_GDAL();
  const struct {
    int type;
    const char* file;
    const char* oracle;
  } cases[] = {{DEM_ARC, "arc.asc", "arc.asc"},
               {DEM_USGS_OR_SDTS, "usgs.dem", "usgs.dem"},
               {DEM_USGS_OR_SDTS, "tall.dem", "tall.dem"},
               {DEM_DTED, "tile.dt1", "tile.dt1"},
               {DEM_BIL, "grid.hdr", "grid.bil"},
               {DEM_GRIDFLOAT, "float.hdr", "float.flt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    dmClearDEMData();
    // For BIL and GRIDFLOAT the import is given the header, while GDAL's reading was taken from
    // the data file, so the two names differ.
    ASSERT_EQ(importAll(c.type, {c.file}), 1);
    GdalBand band = withoutEmptyRows(readGdalOracle(folder / c.oracle));
    if (c.type == DEM_BIL)  // a BIL grid has no no-data value of its own: 0 marks one
      for (auto& row : band.values) std::replace(row.begin(), row.end(), 0.0, std::nan(""));
    expectGridIsGdalBand(band);
  }
  dmClearDEMData();
  importAll(DEM_ARC, {"arc.asc"});
  const demimportrec& state = dmDEMImportState();
  EXPECT_EQ(state.ncols, 3);
  EXPECT_EQ(state.nrows, 2);
  // Column 1, second row from the south, which is the middle value of the file's first line.
  EXPECT_FALSE(state.cells[1][1].HasValue()) << "the -9999 cell";
  EXPECT_DOUBLE_EQ(state.dx, 10);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DemImportTest, UsgsProfilesThinAndConvertTheirUnits) {
  REQUIRE_GDAL();
  const GdalBand band = withoutEmptyRows(readGdalOracle(folder / "usgs.dem"));
  importAll(DEM_USGS_OR_SDTS, {"usgs.dem"}, 2);
  const demimportrec& state = dmDEMImportState();
  // Every second post of 11 is kept, 0, 2 and so on to 10, which makes 6 columns at a spacing of 2
  // * 30 = 60.
  ASSERT_EQ(state.ncols, 6);
  ASSERT_EQ(state.nrows, 6);
  EXPECT_DOUBLE_EQ(state.dx, 60);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      ASSERT_TRUE(state.cells[i][j].HasValue());
      EXPECT_FLOAT_EQ(state.cells[i][j].elevation, band.values[band.rows - 1 - 2 * j][2 * i]) << i << " " << j;
    }

  // The same file in feet (elevation units code 1) read as meters.
  std::fstream dem(folder / "usgs.dem", std::ios::in | std::ios::out | std::ios::binary);
  // The elevation unit is the second six-character code, at 528 + 6. Overwriting exactly six
  // characters leaves the rest of the file where it was.
  dem.seekp(534);
  dem << "     1";
  dem.close();
  dmClearDEMData();
  importAll(DEM_USGS_OR_SDTS, {"usgs.dem"}, 1, 0);
  expectGridIsGdalBand(band, 0.3048);
  dmClearDEMData();
  // Units 1 asks for feet, which the file now claims to hold, so the numbers come through
  // unscaled.
  importAll(DEM_USGS_OR_SDTS, {"usgs.dem"}, 1, 1);
  expectGridIsGdalBand(band);
}

TEST_F(DemImportTest, DtedTileAndItsShortLastRecord) {
  REQUIRE_GDAL();
  const fs::path tile = folder / "tile.dt1";
  // A record is 8 bytes of header, 2 bytes for each of 1201 posts and 4 bytes of checksum: 2414.
  // Replacing the last by 8 + 200 bytes leaves posts 0 to 99 of the easternmost profile.
  fs::resize_file(tile, fs::file_size(tile) - 2414 + 8 + 2 * 100);  // the last record reaches 100 posts
  importAll(DEM_DTED, {"tile.dt1"});
  const demimportrec& state = dmDEMImportState();
  ASSERT_EQ(state.ncols, 1201);
  ASSERT_EQ(state.nrows, 1201);
  // This oracle was written before the file was cut, so it still holds the full tile.
  const GdalBand band = readGdalOracle(tile);
  EXPECT_TRUE(state.cells[1200][99].HasValue());
  EXPECT_FLOAT_EQ(state.cells[1200][99].elevation, band.values[1200 - 99][1200]);
  EXPECT_FALSE(state.cells[1200][100].HasValue()) << "not the previous record's posts";
  EXPECT_TRUE(state.cells[1199][1200].HasValue());
  EXPECT_EQ(messages(), std::vector<std::string>{"Error reading record 1200"});
  EXPECT_EQ(state.dtedCount(), 0) << "the files are closed";

  // A tile of another level does not join the import.
  dmClearDEMData();
  ui.messages.clear();
  fs::copy_file(tile, folder / "level0.dt0");
  std::fstream level(folder / "level0.dt0", std::ios::in | std::ios::out | std::ios::binary);
  // The byte at 143 is the digit of the level, so the copy differs from the first file in this one
  // character.
  level.seekp(143);
  level.put('0');
  level.close();
  std::vector<std::string> names{"tile.dt1", "level0.dt0"};
  int actual = 0;
  EXPECT_EQ(dmImportDEM(DEM_DTED, folder.string(), names, actual), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"DTEDs are not the same format!"});
  // The import alone keeps its DTED entries; they go when the build has run, as the count of zero
  // above shows, or in TearDown.
  EXPECT_EQ(dmDEMImportState().dtedFiles.front().recordLength, 2414);
}

TEST_F(DemImportTest, BinaryGridSamplesByByteOrder) {
  // The length is given because the data contains zero bytes, which would end a plain literal. As
  // 16-bit samples the bytes are 258, -1, 0 and 7 in big-endian order and 513, -1, 0 and 1792 in
  // little-endian; the -1 and the 0 both count as no value. The 32-bit samples are integers, not
  // floats.
  const std::string big = std::string("\x01\x02\xff\xff\x00\x00\x00\x07", 8);
  const struct {
    std::string header, data;
    std::vector<float> values;  // west to east; NaN: no value
  } cases[] = {
      {"BYTEORDER M\nNROWS 1\nNCOLS 4\nNBITS 16\n", big, {258, NAN, NAN, 7}},
      {"byteorder i\nnrows 1\nncols 4\nnbits 16\n", big, {513, NAN, NAN, 1792}},
      {"BYTEORDER M\nNROWS 1\nNCOLS 2\nNBITS 32\n", std::string("\xff\xff\xff\xfe\x00\x00\x01\x00", 8), {-2, 256}},
  };
  for (const auto& c : cases) {
    dmClearDEMData();
    write("b.hdr", c.header);
    write("b.bil", c.data);
    write("b.blw", "10\n0\n0\n-10\n0\n10\n");
    importAll(DEM_BIL, {"b.hdr"});
    const demimportrec& state = dmDEMImportState();
    ASSERT_EQ(state.ncols, static_cast<int>(c.values.size())) << c.header;
    for (int i = 0; i < state.ncols; ++i) {
      EXPECT_EQ(state.cells[i][0].HasValue(), !std::isnan(c.values[i])) << c.header << i;
      if (!std::isnan(c.values[i])) { EXPECT_FLOAT_EQ(state.cells[i][0].elevation, c.values[i]) << c.header << i; }
    }
  }
  // GRIDFLOAT: 32-bit floats after a header of the Arc keys.
  const std::string little = std::string("\x00\x00\xc0\x3f\x00\x00\x80\xbf", 8);  // 1.5, -1
  std::string bigEndian = little;
  // Each four-byte float is reversed on its own; reversing the whole string would also swap the
  // two values.
  std::reverse(bigEndian.begin(), bigEndian.begin() + 4);
  std::reverse(bigEndian.begin() + 4, bigEndian.end());
  for (const auto& [order, data] : {std::pair{"LSBFIRST", little}, std::pair{"MSBFIRST", bigEndian}}) {
    dmClearDEMData();
    write("f.hdr", std::string("ncols 2\nnrows 1\nxllcenter 0\nyllcenter 0\ncellsize 1\nNODATA_value -1\nbyteorder ") +
                       order + "\n");
    write("f.flt", data);
    importAll(DEM_GRIDFLOAT, {"f.hdr"});
    const demimportrec& state = dmDEMImportState();
    ASSERT_EQ(state.ncols, 2) << order;
    EXPECT_FLOAT_EQ(state.cells[0][0].elevation, 1.5f) << order;
    EXPECT_FALSE(state.cells[1][0].HasValue()) << order;
  }
  dmClearDEMData();
  // This BIL header gives no position, so without the world file the grid cannot be placed and the
  // import refuses it.
  std::remove((folder / "b.blw").c_str());
  std::vector<std::string> names{"b.hdr"};
  int actual = 0;
  EXPECT_EQ(dmImportDEM(DEM_BIL, folder.string(), names, actual), 0);
  EXPECT_EQ(messages().back(), "Cannot open World File");
}

TEST_F(DemImportTest, AnUnreadableValueClearsTheState) {
  write("bad.asc", "ncols 2\nnrows 2\nxllcenter 0\nyllcenter 0\ncellsize 1\nNODATA_value -1\n1 2\n3 x\n");
  // The header is sound, so the file is accepted, and the bad value shows only in the build.
  // importAll expects true from dmiReadDEMs even here, so a caller must ask HasGrid to learn
  // whether there is a grid. The message counts rows and columns from 0: the x is the second value
  // of the second line.
  EXPECT_EQ(importAll(DEM_ARC, {"bad.asc"}), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"There was an error in processing the DEM Cells: Row 1, Column 1.  "
                                                 "Check your ASCII grid file."});
  EXPECT_EQ(dmDEMImportState().demCount(), 0);
  EXPECT_FALSE(dmDEMImportState().HasGrid());
}

TEST_F(DemImportTest, TheGridBecomesANamedScatterSet) {
  write("s.asc", "ncols 2\nnrows 2\nxllcenter 10\nyllcenter 20\ncellsize 5\nNODATA_value -1\n1 -1\n3 4\n");
  importAll(DEM_ARC, {"s.asc"});
  asker.answer = false;
  // The proposed name is the file name without its folder. Cancelling creates no set and keeps the
  // grid, so the conversion below works without a new import.
  EXPECT_EQ(dmDEMToScatterSet((folder / "s.asc").string()), nullptr);
  EXPECT_EQ(asker.proposed, "s.asc");
  EXPECT_EQ(scGet2DScatterList().count, 0);
  EXPECT_TRUE(dmDEMImportState().HasGrid()) << "kept for the next import";

  asker.answer = true;
  scatterrec* set = dmDEMToScatterSet("s.asc");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetName(), "s.asc");
  std::vector<std::vector<double>> points;
  for (const vertexrec* v = set->points.head; v; v = v->next) points.push_back({double(v->id), v->x, v->y, v->z});
  // West to east, north to south within a column.
  EXPECT_EQ(points, (std::vector<std::vector<double>>{{1, 10, 25, 1}, {2, 10, 20, 3}, {3, 15, 20, 4}}));
  functionrec* elevations = set->points.scalars.head();
  ASSERT_NE(elevations, nullptr);
  EXPECT_EQ(elevations->GetName(), "elevations");
  std::vector<float> values;
  std::vector<unsigned char> active;
  elevations->GetScalarValues(0, values, active);
  EXPECT_EQ(values, (std::vector<float>{1, 3, 4}));
  EXPECT_FALSE(dmDEMImportState().HasGrid()) << "the state is cleared";

  write("none.asc", "ncols 2\nnrows 1\nxllcenter 0\nyllcenter 0\ncellsize 1\nNODATA_value -1\n-1 -1\n");
  importAll(DEM_ARC, {"none.asc"});
  scatterrec* empty = dmDEMToScatterSet("none.asc");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->points.count, 0);
  EXPECT_EQ(scGet2DScatterList().count, 2);
  functionrec* none = empty->points.scalars.head();
  ASSERT_NE(none, nullptr) << "an empty grid still gives its dataset";
  EXPECT_EQ(none->GetName(), "elevations");
  EXPECT_EQ(none->GetNumTimesteps(), 1);
  EXPECT_EQ(none->GetNumValues(), 0);
  // The vector still holds the three values of the first set, so this also shows that the call
  // empties it.
  EXPECT_TRUE(none->GetScalarValues(0, values, active));
  EXPECT_TRUE(values.empty());
}

}  // namespace
