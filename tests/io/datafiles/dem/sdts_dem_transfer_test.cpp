// The SDTS transfer read: its modules in their order, the first failure ending it, the DEM's cell
// size set from the internal reference, the south-west corner from the spatial domain, and what the
// cell reader is handed.
#include "io/datafiles/dem/SdtsDemTransfer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Module readers that give the values a test sets, fail where it says, and record every call.
struct RecordingModules : SdtsTransferModules {
  // The names here must be spelled as the readers below pass them to step. The byte order and the
  // cell size do not go through step, so listing them would have no effect.
  std::set<std::string> failing;  // modules whose reader returns false
  std::vector<std::string> calls;
  std::string prefix;             // the prefix of the last call
  std::string title = "Mount Test 1:24000";
  int firstDomain = -32767, secondDomain = 0;
  // The two resolutions differ so that a swap of x and y shows in the cell size and in what the
  // cell reader gets.
  double xResolution = 30.0, yResolution = 10.0;
  std::string unit = "METERS";  // the "UNIT" subfield
  // Points 1 to 4 of the spatial domain, already shifted.
  double x[4] = {500.0, 480.0, 950.0, 900.0}, y[4] = {200.0, 900.0, 880.0, 150.0};
  int rows = 7, columns = 5;
  // Turns true with the first SetCurrentDemCellSize call, which lets the failure test tell whether
  // the read got past the internal reference.
  bool cellSizeSet = false;
  double cellX = 0.0, cellY = 0.0;
  // The arguments of the last sdtsReadCells call without the prefix. They are filled by position,
  // so the order of these fields must stay that of the braces in sdtsReadCells.
  struct Cells {
    double westX, southY, xResolution, yResolution;
    int columns, thinning, firstDomain, secondDomain, feet, wantedUnit, rows;
  } cells{};

  // The call is recorded before its result is decided, so a failing module is itself the last
  // entry of calls. The counts in the failure test rely on this.
  bool step(const char* name, const std::string& p) {
    calls.push_back(name);
    prefix = p;
    return failing.count(name) == 0;
  }
  bool sdtsGetByteOrder(int& flag) override {
    calls.push_back("byte order");
    flag = 0;
    return true;
  }
  bool sdtsReadIdentification(const std::string& p, std::string& t) override {
    // On failure the output argument is left as it came, here and in the other readers that go
    // through step.
    if (!step("IDEN", p)) return false;
    t = title;
    return true;
  }
  bool sdtsReadDomain(const std::string& p, int& first, int& second) override {
    if (!step("DDOM", p)) return false;
    first = firstDomain, second = secondDomain;
    return true;
  }
  bool sdtsReadInternalReference(const std::string& p, double& xr, double& yr, double& xo, double& yo, double& sx,
                                 double& sy) override {
    if (!step("IREF", p)) return false;
    // The last four values are given although the points in x and y are already shifted: if 1e6 or
    // 2e6 were added to the corner as well, it would miss the expected 480 and 150.
    xr = xResolution, yr = yResolution, xo = 1e6, yo = 2e6, sx = 1.0, sy = 1.0;
    return true;
  }
  bool sdtsReadUnits(const std::string& p, int& f) override {
    if (!step("DDSH", p)) return false;
    // The flag comes from the real sdtsFeetFlag and not from a preset number, so the unit test
    // below covers that conversion too.
    f = sdtsFeetFlag(unit);
    return true;
  }
  bool sdtsReadExternalReference(const std::string& p, int& zone, std::string& system, std::string& datum,
                                 std::string& documentation) override {
    if (!step("XREF", p)) return false;
    zone = 13, system = "UTM", datum = "NAS", documentation = "";
    return true;
  }
  bool sdtsReadSpatialDomain(const std::string& p, double& x3, double& y3, double& x2, double& y2, double& x4,
                             double& y4, double& x1, double& y1, double xr, double yr) override {
    if (!step("SPDM", p)) return false;
    // What the internal reference gave must arrive here unchanged and unswapped, 30 before 10.
    EXPECT_EQ(xr, xResolution);
    EXPECT_EQ(yr, yResolution);
    // The parameters arrive in the order of points 3, 2, 4, 1, while the arrays hold point 1 at
    // index 0. The assignment goes by name, so keep the two orders apart when editing.
    x1 = x[0], y1 = y[0], x2 = x[1], y2 = y[1], x3 = x[2], y3 = y[2], x4 = x[3], y4 = y[3];
    return true;
  }
  bool sdtsReadLayerDefinition(const std::string& p, int& r, int& c) override {
    if (!step("LDEF", p)) return false;
    r = rows, c = columns;
    return true;
  }
  bool sdtsReadCells(const std::string& p, double westX, double southY, double xr, double yr, int c, int thinning,
                     int first, int second, int f, int wantedUnit, int r) override {
    // Stored before step decides, so the arguments can be inspected even when CEL0 is set to fail.
    cells = {westX, southY, xr, yr, c, thinning, first, second, f, wantedUnit, r};
    return step("CEL0", p);
  }
  void SetCurrentDemCellSize(double cx, double cy) override {
    // Recorded in the same list as the modules, which pins its place between IREF and DDSH.
    calls.push_back("cell size");
    cellSizeSet = true, cellX = cx, cellY = cy;
  }
};

const std::string kPrefix = "/data/dem/1234";

TEST(SdtsDemTransfer, ReadsTheModulesInOrderAndHandsTheCellReaderTheTransfer) {
  RecordingModules modules;
  // The two numbers come out at the cell reader as wantedUnit 1 and thinning 3.
  EXPECT_EQ(sdtsReadDEMTransfer(modules, kPrefix, 1, 3), 1);
  EXPECT_EQ(modules.calls, (std::vector<std::string>{"byte order", "IDEN", "DDOM", "IREF", "cell size", "DDSH", "XREF",
                                                     "SPDM", "LDEF", "CEL0"}));
  // Each step overwrites the prefix, so this checks the one handed to CEL0.
  EXPECT_EQ(modules.prefix, kPrefix);
  EXPECT_EQ(sdtsGetTransferTitle(), "Mount Test 1:24000");
  EXPECT_EQ(modules.cellX, 30.0);
  EXPECT_EQ(modules.cellY, 10.0);
  const RecordingModules::Cells& c = modules.cells;
  // West from points 1 and 2, south from points 1 and 4.
  EXPECT_EQ(c.westX, 480.0);
  // The smaller of 200 and 150, the y of points 1 and 4; west is likewise the smaller of 500 and
  // 480.
  EXPECT_EQ(c.southY, 150.0);
  EXPECT_EQ(c.xResolution, 30.0);
  EXPECT_EQ(c.yResolution, 10.0);
  EXPECT_EQ(c.columns, 5);
  EXPECT_EQ(c.rows, 7);
  EXPECT_EQ(c.thinning, 3);
  EXPECT_EQ(c.firstDomain, -32767);
  EXPECT_EQ(c.secondDomain, 0);
  EXPECT_EQ(c.feet, 0);
  EXPECT_EQ(c.wantedUnit, 1);
}

TEST(SdtsDemTransfer, TheCornerComesFromPointsOneTwoAndFour) {
  struct Case {
    const char* name;
    double x1, x2, y1, y4, westX, southY;
  };
  // Each of the points gets a turn at giving the corner: in the second row point 1 gives both
  // values, 470 and 100, and in the third the x values tie at 480.
  const Case cases[] = {
      {"point 2 west, point 4 south", 500, 480, 200, 150, 480, 150},
      {"point 1 west and south", 470, 480, 100, 150, 470, 100},
      {"points 1 and 2 of equal x", 480, 480, 150, 150, 480, 150},
  };
  for (const Case& c : cases) {
    RecordingModules modules;
    // Index 3 is point 4. Its x and the y of point 2 keep their defaults of 900, which must not
    // matter.
    modules.x[0] = c.x1, modules.x[1] = c.x2, modules.y[0] = c.y1, modules.y[3] = c.y4;
    // With point 3 included, -1e9 would win a minimum over y and 1e9 a maximum over x.
    modules.x[2] = 1e9, modules.y[2] = -1e9;  // point 3 never counts
    ASSERT_EQ(sdtsReadDEMTransfer(modules, kPrefix, 0, 1), 1) << c.name;
    EXPECT_EQ(modules.cells.westX, c.westX) << c.name;
    EXPECT_EQ(modules.cells.southY, c.southY) << c.name;
  }
}

// The first module that fails ends the read with 0: no later module is read, and what was set
// before stays set.
TEST(SdtsDemTransfer, TheFirstFailingModuleEndsTheRead) {
  struct Case {
    const char* failing;
    std::size_t callsMade;  // including the failing one
    bool cellSizeSet;
  };
  // The byte order is call 1, so IDEN is call 2. The cell size is call 5, right after IREF, which
  // is why the count jumps from 4 to 6 at DDSH and the flag is true from there on.
  const Case cases[] = {
      {"IDEN", 2, false}, {"DDOM", 3, false}, {"IREF", 4, false}, {"DDSH", 6, true},
      {"XREF", 7, true},  {"SPDM", 8, true},  {"LDEF", 9, true},  {"CEL0", 10, true},
  };
  for (const Case& c : cases) {
    RecordingModules modules;
    modules.failing = {c.failing};
    EXPECT_EQ(sdtsReadDEMTransfer(modules, kPrefix, 0, 1), 0) << c.failing;
    ASSERT_EQ(modules.calls.size(), c.callsMade) << c.failing;
    EXPECT_EQ(modules.calls.back(), c.failing);
    EXPECT_EQ(modules.cellSizeSet, c.cellSizeSet) << c.failing;
    if (c.cellSizeSet) { EXPECT_EQ(modules.cellX, 30.0) << c.failing; }
  }
}

TEST(SdtsDemTransfer, TheCellReaderGetsFeetExactlyForTheUnitFEET) {
  struct Case {
    const char* unit;
    int feet;
  };
  // The comparison is exact: lower case or a trailing space gives 0, the same as metres or no
  // unit.
  for (const Case& c : {Case{"FEET", 1}, Case{"feet", 0}, Case{"FEET ", 0}, Case{"METERS", 0}, Case{"", 0}}) {
    RecordingModules modules;
    modules.unit = c.unit;
    ASSERT_EQ(sdtsReadDEMTransfer(modules, kPrefix, 0, 2), 1) << c.unit;
    EXPECT_EQ(modules.cells.feet, c.feet) << '"' << c.unit << '"';
    // The wanted unit follows the caller's argument, 0 here, whatever unit the file names.
    EXPECT_EQ(modules.cells.wantedUnit, 0);
  }
}

// Texts longer than their buffers are refused rather than cut.
TEST(SdtsDemTransfer, OverlongPrefixOrTitleIsRefused) {
  RecordingModules longest;
  // A title and a prefix of exactly the limit must still pass whole.
  longest.title = std::string(kSdtsTitleLimit, 't');
  EXPECT_EQ(sdtsReadDEMTransfer(longest, std::string(kSdtsPrefixLimit, 'p'), 0, 1), 1) << "at the limits";
  EXPECT_EQ(sdtsGetTransferTitle(), longest.title);

  RecordingModules prefix;
  // One character over the limit is refused before even the byte order is asked for.
  EXPECT_EQ(sdtsReadDEMTransfer(prefix, std::string(kSdtsPrefixLimit + 1, 'p'), 0, 1), 0);
  EXPECT_TRUE(prefix.calls.empty()) << "no module is read";

  RecordingModules title;
  title.title = std::string(kSdtsTitleLimit + 1, 't');
  EXPECT_EQ(sdtsReadDEMTransfer(title, kPrefix, 0, 1), 0);
  // The title's length is known once IDEN has been read, so the read ends there and DDOM is not
  // reached.
  EXPECT_EQ(title.calls, (std::vector<std::string>{"byte order", "IDEN"}));
  // The stored title outlives a transfer, so the one from the first read of this test must still
  // be there.
  EXPECT_EQ(sdtsGetTransferTitle(), longest.title) << "the title is not cut into place";
}

}  // namespace
