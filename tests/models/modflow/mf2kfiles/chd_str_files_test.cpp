// Specified-head and stream files: parameters applied by period, use-last periods, map identifiers
// by CELLGRP, cells without flow left out, the stream's fixed columns, CONST from the flow unit, the
// cell-by-cell units and the reach ordering.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include <map>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/ProgressCounter.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/ChdFile.h"
#include "models/modflow/mf2kfiles/StrFile.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// These codes select the boundary-condition type in the calls on mfModelData(): kStream in the
// use-last calls of the stream tests, the other in the cell, map id and use-last calls of the
// specified-head tests. They have to agree with the numbering the model store uses.
constexpr int kStream = 4, kChdStrFilesSpecHead = 5;

// The read helpers write their text to a fixed file name in the test's folder and hand it to the
// reader through a one-entry name table. They dereference mfSimulation(), so simulation() has to
// be called before them, and a second call overwrites the file of the first.
class ChdStrFiles : public Mf2kBcFixture {
 protected:
  // The selected units are global, and the stream test changes the time unit, so they are put back
  // before the base fixture takes the simulation down. Without this a later test would write
  // another CONST.
  void TearDown() override {
    gnResetUnits();
    Mf2kBcFixture::TearDown();
  }
  // The outer index of the result is the kind of head, 0 for start and 1 for end; below it come
  // the condition and then the stress period, so heads()[1][1] is the end heads of the second
  // condition over the periods. A non-fatal EXPECT is used because ASSERT cannot stand in a
  // function that returns a value.
  std::vector<BcCellSeries> heads() {
    std::vector<BcCellSeries> v;
    EXPECT_TRUE(mfModelData()->GetChdValues(&v));
    return v;
  }
  // Gives one string per condition in the store's order, empty where the condition has no map
  // identifier.
  std::vector<std::string> chdMapIds() {
    std::vector<std::string> out;
    mfModelData()->GetBcMapIds(kChdStrFilesSpecHead, &out);
    return out;
  }
  bool readChd(const std::string& text) {
    write("m.chd", text);
    return ReadChdFile(table("CHD", "m.chd"), *mfSimulation());
  }
  bool readStr(const std::string& text) {
    write("m.str", text);
    return ReadStrFile(table("STR", "m.str"), *mfSimulation());
  }
  // I10 fields, without the line end.
  static std::string fields(std::initializer_list<int> values) {
    std::string out;
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough. A value of up to ten characters keeps its column: 2000000000 fills the field
    // exactly, with no blank before it.
    char field[16];
    for (int v : values) {
      std::snprintf(field, sizeof field, "%10d", v);
      out += field;
    }
    return out;
  }
  static std::string i10(std::initializer_list<int> values) { return fields(values) + "\n"; }
  // A reach line: layer, row, column, segment, reach (I5), flow (F15), stage, conductance, bottom, top (F10).
  static std::string reach(int layer, int row, int column, int segment, int number, double flow) {
    // Five I5 fields, one F15 and four F10 add up to 80 characters and the line end. Stage 9,
    // conductance 2, bottom 7 and top 8 are the same on all reach lines, so the tests vary only
    // position, numbering and flow.
    char line[128];
    std::snprintf(line, sizeof line, "%5d%5d%5d%5d%5d%15.2f%10.2f%10.2f%10.2f%10.2f\n", layer, row, column, segment,
                  number, flow, 9.0, 2.0, 7.0, 8.0);
    return line;
  }
};

// Parameter cells join the plain cells of the periods that name them, their heads scaled by the
// parameter's value; a period reusing the one before takes only its plain cells.
TEST_F(ChdStrFiles, SpecifiedHeadParametersApplyInThePeriodsThatNameThem) {
  // In the first file period 1 has one plain cell and CH_1, whose factor 2.0 turns heads 5.0 and
  // 4.5 into 10.0 and 9.0. Period 2 opens with -1, which repeats the plain cell (5.0 to 4.0), and
  // applies CH_2 instead, so cell 1 falls to 0 and cell 2 gets 1.0 and 1.5. The names match
  // without regard to case: ch_2 is defined, CH_2 is applied. The second file does the same for
  // instances, applying dry first and then WET, defined as wet.
  const struct {
    const char* file;
    // Per condition (in cell order): start and end heads of the two periods, 0 where the cell has none.
    std::vector<std::vector<double>> start, end;
  } cases[] = {
      {"PARAMETER 2 2\n2\nCH_1 CHD 2.0 1\n1 1 1 5.0 4.5\nch_2 chd 1.0 1\n1 1 2 1.0 1.5\n1 1\n1 2 3 5.0 4.0\n"
       "CH_1\n-1 1\nCH_2\n",
       {{10.0, 0.0}, {0.0, 1.0}, {5.0, 5.0}},
       {{9.0, 0.0}, {0.0, 1.5}, {4.0, 4.0}}},
      // A time-varying parameter: each period names the instance it applies.
      {"PARAMETER 1 2\n0\nCH_1 CHD 1.0 1 INSTANCES 2\nwet\n1 1 1 5.0 4.5\ndry\n1 1 2 3.0 3.0\n0 1\nCH_1 dry\n"
       "0 1\nCH_1 WET\n",
       {{0.0, 5.0}, {3.0, 0.0}},
       {{0.0, 4.5}, {3.0, 0.0}}},
  };
  for (const auto& c : cases) {
    // Conditions stay in the store between reads, so the second file needs a new simulation;
    // otherwise cells of the first would turn up in its results.
    dropSimulation();
    simulation(3, 2, 1, 2);
    ui.messages.clear();
    ASSERT_TRUE(readChd(c.file)) << c.file;
    EXPECT_TRUE(ui.messages.empty()) << c.file;
    std::vector<int> ids;
    mfModelData()->GetBcCellIds(kChdStrFilesSpecHead, &ids);
    const std::vector<BcCellSeries> v = heads();
    // Keying by cell id sorts the conditions, so the expected values do not depend on the order in
    // which the reader stored plain and parameter cells. It relies on a cell appearing once among
    // the ids, since a repeat would overwrite the earlier entry.
    std::map<int, std::vector<double>> start, end;
    for (size_t e = 0; e < ids.size(); ++e) {
      start[ids[e]] = v[0][e];
      end[ids[e]] = v[1][e];
    }
    std::vector<std::vector<double>> startByCell, endByCell;
    for (const auto& [id, series] : start) startByCell.push_back(series);
    for (const auto& [id, series] : end) endByCell.push_back(series);
    EXPECT_EQ(startByCell, c.start) << c.file;
    EXPECT_EQ(endByCell, c.end) << c.file;
    // The -1 of the first file repeats only the plain cells. The parameters differ between the
    // periods, so period 2 (index 1) must hold values of its own and may not be flagged as a copy
    // of period 1.
    EXPECT_FALSE(mfModelData()->GetBcUseLast(1, kChdStrFilesSpecHead)) << c.file;
  }
  EXPECT_FALSE(readChd("PARAMETER 1 1\n0\nCH_1 CHD 1.0 1\n1 1 1 5.0 4.5\n0 1\nCH_9\n0 0\n"))
      << "a period naming no parameter of the file";
}

// A specified-head file over 30000 bytes shows its own title on the import's progress display.
TEST_F(ChdStrFiles, ALargeSpecifiedHeadFileTitlesTheProgress) {
  simulation(3, 2, 1, 1);
  ShownCounter bar;
  utSetProgressWindow(&bar);
  // A cell line is 14 bytes long, so 100 lines make about 1400 bytes and stay below the limit,
  // while 3000 lines make about 42000 and pass it. The lines all repeat one cell, because only the
  // size of the file matters here.
  for (const auto& [lines, titled] : {std::pair{100, false}, std::pair{3000, true}}) {
    SCOPED_TRACE(lines);
    // Progress state outlives a single read. It is cleared before each file, and again at the end,
    // so that one import cannot affect what the next one shows.
    mfResetImportProgress();
    std::string text = std::to_string(lines) + "\n" + std::to_string(lines) + " 0\n";
    for (int n = 0; n < lines; ++n) text += "1 1 1 1.0 1.0\n";
    ui.statusTexts.clear();
    ASSERT_TRUE(readChd(text));
    bool shown = false;
    for (const auto& status : ui.statusTexts) shown = shown || status.text.rfind("Reading CHD package file", 0) == 0;
    EXPECT_EQ(shown, titled);
  }
  // The progress window is registered by address and bar is a local object, so the registration
  // has to end before the test returns.
  utSetProgressWindow(nullptr);
  mfResetImportProgress();
}

TEST_F(ChdStrFiles, CellGroupsNameMapIdentifiersOneLineAtATime) {
  simulation(3, 2, 1, 1);
  // CELLGRP counts the comment lines from 1. Group 1 takes the only identifier, 0 means none, and
  // 2, which has no comment line, gives an empty identifier without failing the read.
  ASSERT_TRUE(readChd("#KVXCOMMENT {c} POLY 9 1.0 1.0\n3 AUX CELLGRP\n3 0\n1 1 1 1.0 1.0 1\n1 1 2 1.0 1.0 0\n"
                      "1 1 3 1.0 1.0 2\n"));
  EXPECT_EQ(chdMapIds(), (std::vector<std::string>{"{c} POLY 9 1.0 1.0", "", ""}));
  // A word where a head belongs fails the read, and so does a period that announces two cells when
  // the file holds only one.
  EXPECT_FALSE(readChd("1\n1 0\n1 1 1 one 1.0\n"));
  EXPECT_FALSE(readChd("1\n2 0\n1 1 1 1.0 1.0\n"));
}

// Item 2 turns CELLGRP on by its two words after MXACTC, compared with case; what follows them is
// another option and leaves it on.
TEST_F(ChdStrFiles, TheTwoWordsAfterTheCountTurnCellGroupsOn) {
  const struct {
    const char* item2;
    const char* mapId;
  } cases[] = {
      {"1 AUX CELLGRP", "{c} POLY 9 1.0 1.0"},
      {"1 AUX CELLGRP NOPRINT", "{c} POLY 9 1.0 1.0"},
      {"1 AUX CELLGRP AUX IFACE", "{c} POLY 9 1.0 1.0"},
      {"1", ""},
      {"1 aux cellgrp", ""},
      {"1 AUX IFACE", ""},
  };
  for (const auto& c : cases) {
    // A store of its own: a cell read again into the same store keeps its first map id.
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    simulation(3, 2, 1, 1);
    // The cell line ends in group 1 in all cases, so the map id alone tells whether that column
    // was used. With the option off the extra number is passed over and the read still succeeds.
    ASSERT_TRUE(readChd(std::string("#KVXCOMMENT {c} POLY 9 1.0 1.0\n") + c.item2 + "\n1 0\n1 1 1 1.0 1.0 1\n"))
        << c.item2;
    EXPECT_EQ(chdMapIds(), (std::vector<std::string>{c.mapId})) << c.item2;
  }
}

TEST_F(ChdStrFiles, AConditionInACellWithoutFlowIsNeitherWrittenNorKept) {
  simulation(3, 2, 1, 2);
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 1, 2), cell(1, 2, 3)};
  // Indexed by condition and then by period: the third cell starts at 5.0 and 5.5 and ends at 5.0
  // and 5.25.
  const BcCellSeries start = {{10.0, 11.0}, {3.0, 3.0}, {5.0, 5.5}}, end = {{9.0, 10.0}, {3.0, 3.0}, {5.0, 5.25}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kChdStrFilesSpecHead, ids, {"", "", "{m} POINT 2 0.5 0.5"}, {"", "", ""}, {1.0, 1.0, 1.0},
                                        {0, 0, 0}, &start, &end));
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  // Cell ids count from 1 while the ibound vector counts from 0. Zero marks the second cell as
  // without flow, although its condition is still in the store at this point.
  ibound[static_cast<size_t>(ids[1] - 1)] = 0;
  mfSetCellIbounds(ibound);
  ASSERT_TRUE(mfWriteChdFile(base()));
  // The third cell writes group 1 because its identifier is the first one listed, and the first
  // cell, which has none, writes -1. The periods list two cells, while item 2 keeps 3, the count
  // that includes the cell left out; MXACTC is a maximum, so a larger number is valid.
  EXPECT_EQ(read("model.chd"), "# Generated by KVX CHD file\n#           CoverageGUID ObjectType ID X Y\n"
                               "#KVXCOMMENT {m} POINT 2 0.5 0.5\n3 AUX CELLGRP\n2    0\n1 1 1 10.0 9.0 -1\n"
                               "1 2 3 5.0 5.0 1\n2    0\n1 1 1 11.0 10.0 -1\n1 2 3 5.5 5.25 1\n");
  // Writing also changes the store: the condition in the cell without flow is removed, not merely
  // skipped in the file.
  std::vector<int> left;
  mfModelData()->GetBcCellIds(kChdStrFilesSpecHead, &left);
  EXPECT_EQ(left, (std::vector<int>{ids[0], ids[2]}));

  emptyAgain(3, 2, 1, 2);
  ASSERT_TRUE(ReadChdFile(table("CHD", "model.chd"), *mfSimulation()));
  // Group -1 reads back as an empty identifier, so the round trip keeps the link between cell and
  // map object.
  EXPECT_EQ(chdMapIds(), (std::vector<std::string>{"", "{m} POINT 2 0.5 0.5"}));
  EXPECT_EQ(heads()[1][1], (std::vector<double>{5.0, 5.25}));
}

TEST_F(ChdStrFiles, AStoreWithoutMapIdentifiersWritesOnlyTheFirstComment) {
  simulation(3, 2, 1, 1);
  const BcCellSeries start = {{1.0}}, end = {{2.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kChdStrFilesSpecHead, {cell(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &start, &end));
  ASSERT_TRUE(mfWriteChdFile(base()));
  // The column heading and the identifier lines are left out when there is nothing to list, but
  // AUX CELLGRP stays and the cell carries -1.
  EXPECT_EQ(read("model.chd"), "# Generated by KVX CHD file\n1 AUX CELLGRP\n1    0\n1 1 1 1.0 2.0 -1\n");
}

TEST_F(ChdStrFiles, StreamSegmentsAreNumberedInOrderWithTheFlowOnTheirFirstReach) {
  simulation(4, 2, 1, 2);
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 1, 2), cell(1, 1, 3), cell(1, 2, 1), cell(1, 2, 2),
                                cell(1, 2, 3)};
  // Seven series for six reaches over two periods, all 1.5. The expected lines show four of them,
  // as stage, conductance, bottom and top.
  std::vector<BcCellSeries> series(7, BcCellSeries(6, std::vector<double>{1.5, 1.5}));
  ASSERT_TRUE(mfModelData()->AddStreamCells(ids, std::vector<std::string>(6), std::vector<std::string>(6),
                                            std::vector<double>(6, 1.0), std::vector<int>(6, 6), {7, 7, 7, 9, 9, 9},
                                            series));
  // Segments 7 and 9 are written as 1 and 2. Tributary and upstream lists already refer to
  // positions counted from 1, so {1} on the second segment means segment 7. The second flows, 110
  // and 210, never reach the file because period 2 is flagged as using the last one.
  ASSERT_TRUE(mfModelData()->SetStreamSegments({7, 9}, {{100.0, 110.0}, {200.0, 210.0}}, {{}, {1}}, {0, 1}));
  mfModelData()->SetBcUseLast(1, kStream, true);
  ASSERT_TRUE(mfInitializeStream());
  mfstrrec& record = *mfPackages().stream;
  record.computeStage = false;
  record.cellByCellOption = 1;
  record.fileUnit = 50;
  record.outOfReachFlowOption = 1;
  ASSERT_TRUE(mfWriteStrFile(base()));
  const std::string r = "       1.5       1.5       1.5       1.5\n";
  // Option 1 with unit 50 goes out as -50 for ISTCB1. After the reaches come one I5 tributary line
  // per segment, with 0 for none, then one I10 upstream line per segment, and finally -1 for the
  // repeated period.
  EXPECT_EQ(read("model.str"), "# Generated by KVX 5.0   STR file\n" + fields({6, 2, 1, 1, 0}) +
                                   "  128390.4" + i10({-50, 0}) + i10({6, 0, 0}) +
                                   "    1    1    1    1    1          100.0" + r +
                                   "    1    1    2    1    2            0.0" + r +
                                   "    1    1    3    1    3            0.0" + r +
                                   "    1    2    1    2    1          200.0" + r +
                                   "    1    2    2    2    2            0.0" + r +
                                   "    1    2    3    2    3            0.0" + r + "    0\n    1\n" +
                                   i10({0}) + i10({1}) + i10({-1, 0, 0}));
  // The writer derives CONST from the flow unit and also stores it in the record, so writing the
  // file changes the simulation.
  EXPECT_EQ(record.stageConstant, 128390.4);

  // Another flow unit keeps the stored constant.
  gnSelectUnits(UNITS_TIME, 3);
  record.stageConstant = 2.5;
  ASSERT_TRUE(mfWriteStrFile(base()));
  EXPECT_NE(read("model.str").find("       2.5"), std::string::npos);

  emptyAgain(4, 2, 1, 2);
  ASSERT_TRUE(ReadStrFile(table("STR", "model.str"), *mfSimulation()));
  const mfstrrec& back = *mfPackages().stream;
  EXPECT_EQ(back.cellByCellOption, 1);
  EXPECT_EQ(back.fileUnit, 50);
  std::vector<int> segments, upstream;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstream));
  // The file holds only the new numbers, so 7 and 9 do not come back. Period 2 repeats period 1,
  // which is why its flow reads as 100 and not 110.
  EXPECT_EQ(segments, (std::vector<int>{1, 2}));
  EXPECT_EQ(flows[0], (std::vector<double>{100.0, 100.0}));
  EXPECT_EQ(upstream, (std::vector<int>{0, 1}));
  EXPECT_EQ(tributaries[1], (std::vector<int>{1}));
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kStream));
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().str1], 1);
}

TEST_F(ChdStrFiles, StreamReadsAcceptALateFirstReachAndRefuseGapsAndParameters) {
  // Three reaches at most, one segment, no tributaries or diversions, CONST 1.0 and unit -50. The
  // fields are fixed columns, so CONST is written ten characters wide.
  const std::string item1 = fields({3, 1, 0, 0, 0}) + "       1.0" + i10({-50, 0});
  const struct {
    const char* name;
    std::string text;
    bool ok;
    const char* message;
  } cases[] = {
      {"first reach 3", item1 + i10({2, 0, 0}) + reach(1, 1, 1, 1, 3, 5.0) + reach(1, 1, 2, 1, 4, 5.0), true, ""},
      {"gap", item1 + i10({2, 0, 0}) + reach(1, 1, 1, 1, 1, 5.0) + reach(1, 1, 2, 1, 3, 5.0), false,
       "The ordering of the reaches on segment 1 is not in sequential order between reaches 3 and 1."},
      {"outside", item1 + i10({1, 0, 0}) + reach(1, 3, 1, 1, 1, 5.0), false,
       "The stream package has data that does not correspond to the current grid."},
      {"parameters", "PARAMETER 1 1\n" + item1, false,
       "STR parameters are not supported in this version of KVX.  KVX cannot just ignore the parameters and "
       "continue.  Cannot read stream package."},
      {"not a number", item1 + i10({1, 0, 0}) + "    1    1    x    1    1\n", false, "Error reading"},
      {"parameter count not a number", "PARAMETER x 1\n" + item1, false, "Error reading"},
      {"no item 1", "# only a comment\n", false, "Error reading"},
      {"segments beyond the file", fields({3, 2000000000, 0, 0, 0}) + "       1.0" + i10({0, 0}) + i10({0, 0, 0}),
       false, "Error reading"},
      {"more tributaries than segments", fields({3, 1, 5, 0, 0}) + "       1.0" + i10({0, 0}) + i10({0, 0, 0}), false,
       "Error reading"},
  };
  for (const auto& c : cases) {
    simulation(3, 2, 1, 1);
    ui.messages.clear();
    EXPECT_EQ(readStr(c.text), c.ok) << c.name;
    if (*c.message) {
      ASSERT_FALSE(ui.messages.empty()) << c.name;
      // Only the start of the message is compared, because the text after "Error reading" may
      // carry details. An empty expected message skips the check.
      EXPECT_EQ(ui.messages[0].text.rfind(c.message, 0), 0u) << c.name << ": " << ui.messages[0].text;
    }
    if (c.ok) {
      std::vector<BcCellSeries> v;
      ASSERT_TRUE(mfModelData()->GetStreamValues(&v));
      ASSERT_FALSE(v.empty()) << c.name;
      EXPECT_EQ(v[0].size(), 2u);
      const mfstrrec& s = *mfPackages().stream;
      EXPECT_EQ(s.cellByCellOption, 1);
      EXPECT_EQ(s.fileUnit, 50);
    }
    dropSimulation();
  }
}

TEST_F(ChdStrFiles, OnlyTheFirstPeriodsTributariesAreKeptAndAnEmptyPeriodClearsTheFlag) {
  simulation(3, 2, 1, 3);
  // Period 1 gives segment 2 the tributary 1, period 2 repeats it with -1, and period 3 lists the
  // tributary 2 for segment 1 instead. The store has one list per segment, not one per period, so
  // the lists of period 3 must be read past without replacing the first.
  const std::string text = fields({2, 2, 1, 0, 0}) + "       1.0" + i10({0, 0}) + i10({2, 0, 0}) +
                           reach(1, 1, 1, 1, 1, 5.0) + reach(1, 1, 2, 2, 1, 6.0) + "    0\n    1\n" + i10({-1, 0, 0}) +
                           i10({2, 0, 0}) + reach(1, 1, 1, 1, 1, 5.0) + reach(1, 1, 2, 2, 1, 6.0) + "    2\n    0\n";
  ASSERT_TRUE(readStr(text));
  std::vector<int> segments, upstream;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstream));
  // A 0 pads a list: no tributary.
  EXPECT_EQ(tributaries, (std::vector<std::vector<int>>{{}, {1}}));
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kStream));
  EXPECT_FALSE(mfModelData()->GetBcUseLast(2, kStream));
  // ISTCB1 0: no saving, the default unit.
  EXPECT_EQ(mfPackages().stream->cellByCellOption, 2);

  dropSimulation();
  simulation(3, 2, 1, 2);
  // A reach count of 0 in period 2 means no reaches, unlike a negative count, which repeats the
  // period before. The flag must therefore stay off.
  ASSERT_TRUE(readStr(fields({1, 1, 0, 0, 0}) + "       1.0" + i10({0, 0}) + i10({1, 0, 0}) + reach(1, 1, 1, 1, 1, 5.0) +
                      i10({0, 0, 0})));
  EXPECT_FALSE(mfModelData()->GetBcUseLast(1, kStream));
}

}  // namespace
