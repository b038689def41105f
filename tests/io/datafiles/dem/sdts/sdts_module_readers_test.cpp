// The SDTS module readers over transfers written byte by byte: where the readers look, the units,
// no-data values and placement of the cells, the spatial domain, and the messages of what fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/datafiles/dem/SdtsTestTransfer.h"
#include "io/datafiles/dem/import/DemGrid.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/iso8211/DdfFile.h"
#include "io/datafiles/dem/sdts/SdtsDemReaders.h"
#include "io/datafiles/dem/sdts/SdtsModuleReaders.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;
using sdtstest::Transfer;

// Writes small SDTS transfers to a temporary folder and reads them back, first through single
// module readers and then through the whole DEM import. A test sets the members of a Transfer,
// places it if the reader takes the position from the files, and calls Write, which makes one file
// for each module. Grid prepares the import state that the cell readers fill, and Cell looks into
// it. That state is shared and outlives a test, so it is cleared before and after each one;
// messages are gathered in ui, where a test can count them.
class SdtsModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("sdts_modules_" + std::to_string(::getpid()));
    // Removes what an earlier run with the same process id may have left behind.
    fs::remove_all(folder);
    // The prefix is no file itself: a module's path is the prefix, the module's name and ".DDF",
    // as in 1234CATD.DDF.
    prefix = (folder / "1234").string();
    dmClearDEMData();
  }
  void TearDown() override {
    dmClearDEMData();
    fs::remove_all(folder);
  }
  // A grid of the import state with its south-west post at (0, 0).
  void Grid(int columns, int rows, double spacing) {
    demimportrec& state = dmDEMImportState();
    state.xmin = 0, state.ymin = 0, state.ncols = columns, state.nrows = rows;
    // Cells are indexed by column first, then by row counted from the south. assign also replaces
    // cells from an earlier grid with fresh ones, which hold no value.
    state.cells.assign(static_cast<std::size_t>(columns), std::vector<demcellrec>(static_cast<std::size_t>(rows)));
    // The extent ends at the last post, not one cell beyond it: 20 columns at a spacing of 30 give
    // an xmax of 570.
    state.xmax = (columns - 1) * spacing, state.ymax = (rows - 1) * spacing;
  }
  const demcellrec& Cell(int c, int r) const { return dmDEMImportState().cells[c][r]; }
  fs::path folder;
  std::string prefix;
  RecordingUserInterface ui;
};

TEST_F(SdtsModulesTest, ThePrefixOfAModuleFileLeadsToTheOtherModules) {
  Transfer transfer;
  transfer.title = "MOUNT TEST";
  transfer.Write(folder);
  std::string found;
  ASSERT_EQ(sdtsGetTransferPrefix((folder / "1234CATD.DDF").string(), found), 1);
  EXPECT_EQ(found, prefix);
  std::string title;
  EXPECT_EQ(sdtsReadIDEN(found, title), 1);
  EXPECT_EQ(title, "MOUNT TEST");
  // This name has 7 characters, fewer than the 8 of a module name with ".DDF", so no prefix can be
  // split off.
  EXPECT_EQ(sdtsGetTransferPrefix("CATD.DD", found), 0);
  EXPECT_EQ(sdtsGetTransferPrefix(std::string(300, 'p') + "CATD.DDF", found), 0) << "an overlong prefix is refused";
  // A missing identification module is no transfer, without a message.
  EXPECT_EQ(sdtsReadIDEN((folder / "5678").string(), title), 0);
  EXPECT_TRUE(ui.messageTexts().empty());
  EXPECT_EQ(ddfOpenFileCount(), 0) << "every reader closes its module";
}

TEST_F(SdtsModulesTest, UnitsAndNoDataValuesDecideWhatTheCellsHold) {
  // choice is the unit wanted: 0 for meters, 1 for feet. domain lists record numbers with their
  // values, and elevation is compared only when stored is true.
  struct Case {
    const char* name;
    std::string unit;
    int choice;
    std::vector<sdtstest::Values> domain;
    int raw;
    bool stored;
    float elevation;
  };
  // 1000 feet are 304.8 meters, and 1000 meters are 3280.84 feet. With -9 in record 2, a raw 9 is
  // dropped because the negative of a no-data value counts as well. When record 2 is absent it
  // does not stand for 0, so a raw 0 stays a real elevation.
  const Case cases[] = {
      {"feet read as meters", "FEET", 0, {{"1", "-32767"}}, 1000, true, 304.8f},
      {"meters read as feet", "METERS", 1, {{"1", "-32767"}}, 1000, true, 3280.84f},
      {"no unit is meters", "", 1, {{"1", "-32767"}}, 1000, true, 3280.84f},
      {"feet kept as feet", "FEET", 1, {{"1", "-32767"}}, 1000, true, 1000.0f},
      {"the no-data value of record 1", "METERS", 0, {{"1", "-32767"}}, -32767, false, 0},
      {"and its negative", "METERS", 0, {{"1", "-32767"}}, 32767, false, 0},
      {"the no-data value of record 2", "METERS", 0, {{"1", "5"}, {"2", "-9"}}, 9, false, 0},
      {"a domain without record 2 takes 0 as a value", "METERS", 0, {{"1", "-32767"}}, 0, true, 0.0f},
  };
  for (const Case& c : cases) {
    Transfer transfer;
    transfer.unit = c.unit, transfer.domain = c.domain;
    transfer.rows = 1, transfer.columns = 1, transfer.cells = {{c.raw}};
    transfer.Place(0, 0);
    transfer.Write(folder);
    // A new grid for each case, so that a value stored by the case before cannot be taken for this
    // one's.
    Grid(1, 1, 30);
    ASSERT_EQ(sdtsReadTransfer(prefix, c.choice, 1), 1) << c.name;
    EXPECT_EQ(Cell(0, 0).HasValue(), c.stored) << c.name;
    if (c.stored) {
      // The expected 3280.84 is itself rounded, hence the tolerance.
      EXPECT_NEAR(Cell(0, 0).elevation, c.elevation, 1e-3) << c.name;
    }
  }
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(SdtsModulesTest, RecordsFillRowsFromTheNorthAtTheTransfersCorner) {
  Transfer transfer;
  transfer.rows = 2, transfer.columns = 3, transfer.cells = {{1, 2, 3}, {4, 5, 6}};
  transfer.Write(folder);
  Grid(20, 30, 30);
  // c0 = 10, r0 = ((2 - 1) * 30 + 600) / 30 = 21.
  ASSERT_EQ(sdtsReadCEL0(prefix, 300, 600, 30, 30, 3, 1, -32767, kSdtsNoDomainValue, 0, 0, 2), 1);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(Cell(10 + c, 21).elevation, 1 + c);
    EXPECT_EQ(Cell(10 + c, 20).elevation, 4 + c);
    EXPECT_TRUE(Cell(10 + c, 21).HasValue() && Cell(10 + c, 20).HasValue());
  }
  // Counts the whole 20 by 30 grid to show that nothing was written outside the six cells.
  int filled = 0;
  for (const auto& column : dmDEMImportState().cells)
    for (const demcellrec& cell : column) filled += cell.HasValue();
  EXPECT_EQ(filled, 6);

  // Thinning 2 keeps the even columns and rows at half the index; a transfer partly off the grid
  // stores what lies on it.
  Grid(3, 2, 60);
  transfer.rows = 3, transfer.columns = 4, transfer.cells = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  transfer.Write(folder);
  // The three records lie on fine rows 2, 1 and 0. Rows 2 and 0 go to 1 and 0, while row 1 with 5
  // to 8 is dropped. Columns 0 and 2 go to 0 and 1, so grid column 2 stays empty.
  ASSERT_EQ(sdtsReadCEL0(prefix, 0, 0, 30, 30, 4, 2, -32767, kSdtsNoDomainValue, 0, 0, 3), 1);
  EXPECT_EQ(Cell(0, 1).elevation, 1);
  EXPECT_EQ(Cell(1, 1).elevation, 3);
  EXPECT_EQ(Cell(0, 0).elevation, 9);
  EXPECT_EQ(Cell(1, 0).elevation, 11);
  EXPECT_FALSE(Cell(2, 0).HasValue());
  Grid(2, 2, 30);
  // At full resolution the records lie on rows 2, 1 and 0 and the columns run from 0 to 3. The
  // grid has only rows and columns 0 and 1, so the first record and the last two columns are left
  // out.
  ASSERT_EQ(sdtsReadCEL0(prefix, 0, 0, 30, 30, 4, 1, -32767, kSdtsNoDomainValue, 0, 0, 3), 1);
  EXPECT_EQ(Cell(0, 1).elevation, 5) << "the first record lies north of the grid";
  EXPECT_EQ(Cell(1, 1).elevation, 6);
  EXPECT_EQ(Cell(0, 0).elevation, 9);
  EXPECT_EQ(Cell(1, 0).elevation, 10);
}

TEST_F(SdtsModulesTest, TheSpatialDomainIsShiftedByHalfACell) {
  Transfer transfer;
  transfer.points = {100, 200, 100, 260, 190, 260};  // three points
  transfer.Write(folder);
  double x[4], y[4];
  ASSERT_EQ(sdtsReadSPDM(prefix, x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], 30, 10), 1);
  // Cells of 30 by 10 move each point by -15 in x and +5 in y: (100, 200) becomes (85, 205). The
  // transfer has three points, so the fourth is (0, 0) shifted in the same way, (-15, 5).
  const double wantX[4] = {85, 85, 175, -15}, wantY[4] = {205, 265, 265, 5};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(x[p], wantX[p]) << p;
    EXPECT_EQ(y[p], wantY[p]) << p;
  }
}

TEST_F(SdtsModulesTest, TheHeaderGivesTheDemImportTheTransfersGrid) {
  Transfer transfer;
  transfer.rows = 2, transfer.columns = 3, transfer.xhrs = 30, transfer.yhrs = 10;
  transfer.Place(1000, 5000);
  transfer.Write(folder);
  demrec dem;
  ASSERT_EQ(sdtsReadDEMHeader((folder / "1234CATD.DDF").string(), dem), 1);
  // The DEM keeps the prefix and not the catalogue's path, since the other modules are found from
  // the prefix.
  EXPECT_EQ(dem.path, prefix);
  EXPECT_EQ(dem.cellDx, 30);
  EXPECT_EQ(dem.cellDy, 10);
  EXPECT_EQ(dem.xmin, 1000);
  // The extents run from post to post: 1000 + 2 * 30 = 1060 eastwards, and 5000 - 1 * 10 = 4990
  // southwards.
  EXPECT_EQ(dem.xmax, 1060);
  EXPECT_EQ(dem.ymin, 4990);
  EXPECT_EQ(dem.ymax, 5000);
  EXPECT_EQ(dem.nrows, 2);
  EXPECT_EQ(dem.ncols, 3);
  EXPECT_EQ(sdtsReadDEMHeader((folder / "5678CATD.DDF").string(), dem), 0) << "no transfer";
}

// Through the DEM import: the file is told to be a transfer and its cells fill the grid.
TEST_F(SdtsModulesTest, TheDemImportReadsATransferAsTypeFour) {
  // The DEM import reaches the SDTS readers through this hook, which is set by a free function and
  // would last beyond the test. The last line of the test empties it again.
  sdtsInstallDemReaders();
  Transfer transfer;
  transfer.rows = 2, transfer.columns = 3, transfer.cells = {{1, 2, 3}, {4, -32767, 6}};
  transfer.Place(1000, 5000);
  transfer.Write(folder);
  std::vector<std::string> names{"1234CATD.DDF"};
  // Detection gives a type shared by USGS DEMs and transfers. dmImportDEM then settles which of
  // the two it is and reports that in actual.
  ASSERT_EQ(dmDetectDEMType((folder / names[0]).string()), DEM_USGS_OR_SDTS);
  int actual = -1;
  ASSERT_EQ(dmImportDEM(DEM_USGS_OR_SDTS, folder.string(), names, actual), 1);
  EXPECT_EQ(actual, DEM_SDTS);
  demimportrec& state = dmDEMImportState();
  // The extents go into the state before dmiReadDEMs, which lays out its grid from them: (1060 -
  // 1000) / 30 + 1 = 3 columns. Here xmax is passed ahead of xmin, while ymin precedes ymax.
  dmGetDEMExtents(state.ymin, state.ymax, state.xmax, state.xmin);
  ASSERT_TRUE(dmiReadDEMs(1, 0, DEM_SDTS));
  ASSERT_EQ(state.ncols, 3);
  ASSERT_EQ(state.nrows, 2);
  EXPECT_EQ(Cell(0, 1).elevation, 1);
  EXPECT_EQ(Cell(2, 1).elevation, 3);
  EXPECT_EQ(Cell(0, 0).elevation, 4);
  EXPECT_FALSE(Cell(1, 0).HasValue());
  EXPECT_EQ(Cell(2, 0).elevation, 6);
  EXPECT_EQ(state.dx, 30);
  // Thinned, the grid keeps the spacing it was laid out with.
  dmClearDEMData();
  // Clearing dropped the imported DEM as well, so it has to be imported again before it is read
  // with a thinning of 2. The spacing is then 2 * 30 = 60.
  ASSERT_EQ(dmImportDEM(DEM_USGS_OR_SDTS, folder.string(), names, actual), 1);
  dmGetDEMExtents(state.ymin, state.ymax, state.xmax, state.xmin);
  ASSERT_TRUE(dmiReadDEMs(2, 0, DEM_SDTS));
  EXPECT_EQ(state.dx, 60);
  EXPECT_EQ(state.dy, 60);
  EXPECT_TRUE(ui.messageTexts().empty());
  dmSetSdtsDemReaders({});
}

TEST_F(SdtsModulesTest, FailuresAreShownAndRefuseTheTransfer) {


  struct Case {
    const char* name;
    std::string module;  // the module written differently
    std::string bytes;   // its bytes, empty for none
    std::string message;
  };
  Transfer base;
  base.rows = 1, base.columns = 1, base.cells = {{5}};
  base.Place(0, 0);
  // An intact copy kept apart, from which the bytes of the cut modules are taken.
  base.Write(folder / "good");
  auto goodBytes = [&](const std::string& m) {
    std::ifstream in(folder / "good" / ("1234" + m + ".DDF"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string cut = goodBytes("CEL0");
  const std::string ddr = goodBytes("DDOM");
  // Only a module that cannot be opened is named in its message. A broken descriptive record has a
  // message of its own, and missing subfields, missing records and overlong values share the one
  // for data records.
  const Case cases[] = {
      {"no cross reference", "XREF", "", "Error Opening File 1234XREF.DDF"},
      {"a domain cut inside its DDR", "DDOM", ddr.substr(0, 60), "Error opening Data Descriptive Record"},
      {"cells cut inside a record", "CEL0", cut.substr(0, cut.size() - 3), "Error reading Data Record subfield"},
      {"a reference without XHRS", "IREF",
       sdtstest::module("IREF", "MODN!RCID!YHRS", "(A,I,R)", {{"IREF", "1", "30"}}),
       "Error reading Data Record subfield"},
      {"a layer without NCOL", "LDEF",
       sdtstest::module("LDEF", "MODN!RCID!NROW", "(A,I,I)", {{"LDEF", "1", "1"}}),
       "Error reading Data Record subfield"},
      {"a module without records", "DDSH", ddftest::ddr(2, {{"DDSH", "1600;&", "DDSH", "UNIT", "(A)"}}),
       "Error reading Data Record subfield"},
      {"an overlong reference system name", "XREF",
       sdtstest::module("XREF", "MODN!RCID!RSNM", "(A,I,A)", {{"XREF", "1", std::string(300, 'u')}}),
       "Error reading Data Record subfield"},
  };
  for (const Case& c : cases) {
    // Each case starts from a complete transfer in which one module is replaced, or left out when
    // bytes is empty, so the message belongs to that module.
    fs::remove_all(folder / "1");
    base.Write(folder / "1");
    const fs::path module = folder / "1" / ("1234" + c.module + ".DDF");
    fs::remove(module);
    if (!c.bytes.empty()) ddftest::writeFile(module.string(), c.bytes);
    Grid(1, 1, 30);
    ui.takeMessageTexts();
    EXPECT_EQ(sdtsReadTransfer((folder / "1" / "1234").string(), 0, 1), 0) << c.name;
    // Exactly one message: the reader that fails reports it, and its callers add none. The
    // assertion also guards the access to messages[0] below.
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error) << c.name;
    // Taking the texts empties the list, so the icon is checked first.
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(ddfOpenFileCount(), 0) << c.name;
  }

}

}  // namespace
