// River, drain and general-head files: the plain MODFLOW-2000 form and the auxiliary form of our
// own, parameters in several periods, use-last periods, lines lacking their auxiliary columns, a
// written file read back into an empty simulation, and lists kept in files of their own (the well
// and specified-head files' too).
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include "base/Messages.h"
#include "geom/grid/ProgressCounter.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/mf2kfiles/ChdFile.h"
#include "models/modflow/mf2kfiles/DrnFile.h"
#include "models/modflow/mf2kfiles/GhbFile.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/mf2kfiles/WelFile.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// Exercises the readers and writers of the list packages and the writer of the barrier file. Tests
// either put text in the test folder and read it through a name-file table, or add conditions to
// the model data, write them and compare the text or read it back. Both ways work on the current
// simulation, so one must exist first, and it is dropped or emptied between cases to keep
// conditions from piling up. The numbers here choose the package's list in the model data, for
// adding cells as well as for fetching their columns.
constexpr int kListPackageFilesRiver = 0, kListPackageFilesDrain = 1, kListPackageFilesGhb = 2;

class ListPackageFiles : public Mf2kBcFixture {
 protected:
  // The outer index is the quantity (0 stage, 1 conductance, 2 bottom), then come the condition
  // and the period, so v[1][0][2] is the first condition's conductance in period 3.
  std::vector<BcCellSeries> riverValues() {
    std::vector<BcCellSeries> v;
    EXPECT_TRUE(mfModelData()->GetRiverValues(&v));
    return v;
  }
  // The getter passed in fixes T, so one helper serves the integer, number and text columns. get()
  // supplies the raw pointer that the member-pointer call needs.
  template <typename T>
  std::vector<T> field(bool (EMfModelData::*get)(int, std::vector<T>*) const, int type) {
    std::vector<T> out;
    (mfModelData().get()->*get)(type, &out);
    return out;
  }
  // The name file of the package with its list file on unit 45, which OPEN/CLOSE and EXTERNAL name.
  mfnamefile tableWithListFile(const std::string& type, const std::string& packageFile,
                               const std::string& listFile) const {
    // The added entry matters to packages that say EXTERNAL 45, which give only the unit number.
    // With OPEN/CLOSE the package text names the list file itself.
    mfnamefile names = table(type, packageFile);
    mfnamefileentry unit;
    unit.fileType = "DATA";
    unit.fileName = listFile;
    unit.unit = 45;
    names.entries.push_back(unit);
    return names;
  }
  // The reader's result is handed back unchecked, so tests of failing input can use this too.
  bool readRiver(const std::string& text) {
    write("m.riv", text);
    return ReadRivFile(table("RIV", "m.riv"), *mfSimulation());
  }
};

// The auxiliary columns count only when IFACE, CONDFACT and CELLGRP are all announced in capitals.
// Otherwise the factor falls back to 1.0, the face to 6 and the map identifier to an empty text.
TEST_F(ListPackageFiles, OnlyTheSixAuxWordsInCapitalsMakeTheAuxiliaryForm) {
  const struct {
    const char* name;
    const char* item2;
    bool aux;
  } cases[] = {
      {"plain", "1 40", false},
      {"no CELLGRP", "1 40 AUX IFACE AUX CONDFACT", false},
      {"small letters", "1 40 aux iface aux condfact aux cellgrp", false},
      {"auxiliary", "1 40 AUX IFACE AUX CONDFACT AUX CELLGRP", true},
  };
  for (const auto& c : cases) {
    simulation(3, 2, 1, 1);
    // Every case gets the same cell line, with 2, 0.25 and 1 after the bottom elevation. Only item
    // 2 differs, so it alone decides whether those three are taken up or passed over.
    const std::string text = "#KVXCOMMENT {g} POINT 3 1.0 2.0\n" + std::string(c.item2) + "\n1 0\n1 2 3 5.0 0.5 4.0 2 0.25 1\n";
    ASSERT_TRUE(readRiver(text)) << c.name;
    const std::vector<BcCellSeries> v = riverValues();
    ASSERT_EQ(v[0].size(), 1u) << c.name;
    EXPECT_EQ(v[1][0][0], 0.5) << c.name;
    EXPECT_EQ(field(&EMfModelData::GetBcFactors, kListPackageFilesRiver)[0], c.aux ? 0.25 : 1.0) << c.name;
    EXPECT_EQ(field(&EMfModelData::GetBcIfaces, kListPackageFilesRiver)[0], c.aux ? 2 : 6) << c.name;
    EXPECT_EQ(field(&EMfModelData::GetBcMapIds, kListPackageFilesRiver)[0], c.aux ? "{g} POINT 3 1.0 2.0" : "") << c.name;
    EXPECT_EQ(field(&EMfModelData::GetBcCellIds, kListPackageFilesRiver)[0], cell(1, 2, 3)) << c.name;
    // Reading must also set the river's IUNIT entry, whichever form the file has.
    EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().riv1], 1) << c.name;
    dropSimulation();
  }
}

TEST_F(ListPackageFiles, CellGroupsOutsideTheBlockGiveNoMapIdentifier) {
  simulation(3, 2, 1, 1);
  // The group is a number from 1 into the comment lines above. With a single such line, group 1
  // finds it, while -1 and 2 lie outside and give an empty identifier.
  ASSERT_TRUE(readRiver("#KVXCOMMENT {g} ARC 4 0.0 0.0\n3 40 AUX IFACE AUX CONDFACT AUX CELLGRP\n3 0\n"
                        "1 1 1 1.0 1.0 0.0 0 1.0 1\n1 1 2 1.0 1.0 0.0 0 1.0 -1\n1 1 3 1.0 1.0 0.0 0 1.0 2\n"));
  EXPECT_EQ(field(&EMfModelData::GetBcMapIds, kListPackageFilesRiver),
            (std::vector<std::string>{"{g} ARC 4 0.0 0.0", "", ""}));
}

// The key in three periods, each with its own values: a time-varying parameter of an instance per
// period, which reads back as the one condition.
TEST_F(ListPackageFiles, AKeyInThreePeriodsWritesAnInstanceEachAndReadsBackAsOneCondition) {
  simulation(3, 2, 1, 3);
  mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 2.0}};
  const int id = cell(1, 1, 2);
  // A conductance equal to the key -1 marks the cell as belonging to RIV_1. The stage and bottom
  // differ by period so that a mixed-up instance would show.
  const BcCellSeries stage = {{5.0, 6.0, 7.0}}, cond = {{-1.0, -1.0, -1.0}}, bottom = {{1.0, 2.0, 3.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kListPackageFilesRiver, {id}, {""}, {""}, {0.5}, {0}, &stage, &cond, &bottom));
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  const std::string text = read("model.riv");
  // One cell in three instances makes three parameter lines, hence PARAMETER 1 3, while at most
  // one reach is active at a time, hence 1 40. The conductance column holds the cell's factor 0.5,
  // since the parameter's value 2.0 stands in the definition. Each period then has no lines of its
  // own and names one instance.
  EXPECT_NE(text.find("PARAMETER 1 3" + std::string(37, ' ') + "\n1 40 AUX IFACE AUX CONDFACT AUX CELLGRP\n"
                      "RIV_1 RIV 2.0 1 INSTANCES 3\nSP1\n1 1 2 5.0 0.5 1.0 0 0.5 -1\nSP2\n1 1 2 6.0 0.5 2.0 0 0.5 -1\n"
                      "SP3\n1 1 2 7.0 0.5 3.0 0 0.5 -1\n0 1\nRIV_1 SP1\n0 1\nRIV_1 SP2\n0 1\nRIV_1 SP3\n"),
            std::string::npos)
      << text;
  // Writing the file also marks the parameter as used.
  EXPECT_TRUE(mfSimulation()->parameters.front().used);

  // This throws away the parameter list along with the cells, so the key and the value checked
  // below must come from the file.
  emptyAgain(3, 2, 1, 3);
  ASSERT_TRUE(ReadRivFile(table("RIV", "model.riv"), *mfSimulation()));
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().key, -1);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, 2.0);
  const std::vector<BcCellSeries> v = riverValues();
  ASSERT_EQ(v[1].size(), 1u);
  EXPECT_EQ(v[1][0], (std::vector<double>{-1.0, -1.0, -1.0}));
  EXPECT_EQ(v[0][0], (std::vector<double>{5.0, 6.0, 7.0}));

  // A reused period names the instance of the period before.
  mfModelData()->SetBcUseLast(2, kListPackageFilesRiver, true);
  // Periods count from 0 in this call, so index 2 is the third one. It needs no instance of its
  // own, which leaves two, and is written as -1 1 followed by the instance name SP2 again.
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  EXPECT_NE(read("model.riv").find("INSTANCES 2\nSP1\n"), std::string::npos) << read("model.riv");
  EXPECT_NE(read("model.riv").find("0 1\nRIV_1 SP2\n-1 1\nRIV_1 SP2\n"), std::string::npos) << read("model.riv");
}

// The key on two cells in period 1 and on one in period 2: MODFLOW-2000 wants NLST lines in every
// instance, so period 2's is filled with a line of factor 0 on its first cell, and MXACTR holds
// period 2's own line besides the parameter's two. Read back, the filling line is no condition.
TEST_F(ListPackageFiles, AKeyOnFewerCellsInALaterPeriodFillsItsInstanceAndReadsBackAsItWas) {
  simulation(3, 2, 1, 2);
  mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 2.0}};
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 2, 3)};
  // The second cell holds the key in period 1 but the plain conductance 30.0 in period 2, so it
  // must move from the parameter's lines to the period's own list.
  const BcCellSeries stage = {{5.0, 5.0}, {6.0, 6.0}}, cond = {{-1.0, -1.0}, {-1.0, 30.0}}, bottom = {{1.0, 1.0}, {0.5, 0.5}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kListPackageFilesRiver, ids, {"", ""}, {"", ""}, {0.5, 2.0}, {0, 3}, &stage, &cond,
                                        &bottom));
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  const std::string text = read("model.riv");
  // Two lines in each of two instances make PARAMETER 1 4. The filling line repeats the first cell
  // with its stage and bottom, but has 0.0 both as conductance and as CONDFACT, so it adds no
  // flow.
  EXPECT_NE(text.find("PARAMETER 1 4" + std::string(37, ' ') + "\n3 40 AUX IFACE AUX CONDFACT AUX CELLGRP\n"
                      "RIV_1 RIV 2.0 2 INSTANCES 2\nSP1\n1 1 1 5.0 0.5 1.0 0 0.5 -1\n1 2 3 6.0 2.0 0.5 3 2.0 -1\n"
                      "SP2\n1 1 1 5.0 0.5 1.0 0 0.5 -1\n1 1 1 5.0 0.0 1.0 0 0.0 -1\n"
                      "0 1\nRIV_1 SP1\n1 1\n1 2 3 6.0 30.0 0.5 3 2.0 -1\nRIV_1 SP2\n"),
            std::string::npos)
      << text;

  emptyAgain(3, 2, 1, 2);
  ASSERT_TRUE(ReadRivFile(table("RIV", "model.riv"), *mfSimulation()));
  EXPECT_EQ(field(&EMfModelData::GetBcCellIds, kListPackageFilesRiver), ids);
  EXPECT_EQ(field(&EMfModelData::GetBcFactors, kListPackageFilesRiver), (std::vector<double>{0.5, 2.0}));
  EXPECT_EQ(field(&EMfModelData::GetBcIfaces, kListPackageFilesRiver), (std::vector<int>{0, 3}));
  // The second cell's parameter line of period 1 and its own line of period 2 must come back
  // joined as one condition with the series -1, 30.
  EXPECT_EQ(riverValues(), (std::vector<BcCellSeries>{stage, cond, bottom}));
}

// Only a line of factor 0 on a cell its instance lists already fills the instance; any other line of
// a parameter is a condition.
TEST_F(ListPackageFiles, OnlyAZeroFactorLineRepeatingItsInstancesCellIsNoCondition) {
  // A line is dropped only if all three hold: the parameter has instances, the factor is 0, and an
  // earlier line of the instance has the same cell. Cases two to four each break one of these.
  // With the zero line first, the cell is not yet listed when that line is read, so both lines
  // stay.
  const struct {
    const char* name;
    const char* definition;
    const char* lines;
    size_t conditions;
  } cases[] = {
      {"repeated cell, factor 0", "2 INSTANCES 1\nSP1", "1 1 1 5.0 0.5 1.0\n1 1 1 5.0 0.0 1.0\n", 1},
      {"another cell, factor 0", "2 INSTANCES 1\nSP1", "1 1 1 5.0 0.5 1.0\n1 1 2 5.0 0.0 1.0\n", 2},
      {"repeated cell, factor 0 first", "2 INSTANCES 1\nSP1", "1 1 1 5.0 0.0 1.0\n1 1 1 5.0 0.5 1.0\n", 2},
      {"not time-varying", "2", "1 1 1 5.0 0.5 1.0\n1 1 1 5.0 0.0 1.0\n", 2},
  };
  for (const auto& c : cases) {
    simulation(3, 2, 1, 1);
    // The period must name an instance exactly when the definition has one, so the use line
    // follows the definition.
    const std::string use = std::string(c.definition).find("SP1") != std::string::npos ? "RIV_1 SP1" : "RIV_1";
    ASSERT_TRUE(readRiver("PARAMETER 1 2\n2 40\nRIV_1 RIV 2.0 " + std::string(c.definition) + "\n" + c.lines + "0 1\n" +
                          use + "\n"))
        << c.name;
    EXPECT_EQ(field(&EMfModelData::GetBcCellIds, kListPackageFilesRiver).size(), c.conditions) << c.name;
    dropSimulation();
  }
}

TEST_F(ListPackageFiles, AParameterLineAndAPeriodLineOfOneCellStayTwoConditions) {
  simulation(3, 2, 1, 1);
  mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 2.0}};
  // The same cell is added twice on purpose, once with the key and once with a plain conductance.
  // Joining them by cell alone would lose one of the two flows.
  const int id = cell(1, 2, 2);
  const BcCellSeries stage = {{5.0}, {8.0}}, cond = {{-1.0}, {30.0}}, bottom = {{1.0}, {0.5}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kListPackageFilesRiver, {id, id}, {"", ""}, {"", ""}, {1.0, 1.0}, {0, 0}, &stage, &cond,
                                        &bottom));
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  emptyAgain(3, 2, 1, 1);
  ASSERT_TRUE(ReadRivFile(table("RIV", "model.riv"), *mfSimulation()));
  const std::vector<BcCellSeries> v = riverValues();
  ASSERT_EQ(v[1].size(), 2u);
  // The period's own line comes first, then the parameter's, as MODFLOW-2000 lists them.
  EXPECT_EQ(v[1][0][0], 30.0);
  // The order is turned round from the one they were added in: the plain condition with stage 8.0
  // was second and now comes first.
  EXPECT_EQ(v[1][1][0], -1.0);
  EXPECT_EQ(v[0][0][0], 8.0);
}

// A period reusing the one before takes its own lines again and only the parameters it names, as
// MODFLOW-2000 applies them; each period is then listed in full.
TEST_F(ListPackageFiles, AReusedPeriodTakesTheLinesBeforeAndTheParametersItNames) {
  const struct {
    const char* secondPeriod;
    // A first number of -1 repeats the period's own lines but not the parameters. So -1 0 leaves
    // the parameter's cell at 0 in period 2, while the two cases that name RIV_7, in either letter
    // case, give it the key -7 again.
    std::vector<double> parameterCell;  // the conductance by period of the parameter's cell
  } cases[] = {{"-1 1\nRIV_7\n", {-7.0, -7.0}}, {"-1 0\n", {-7.0, 0.0}}, {"0 1\nriv_7\n", {-7.0, -7.0}}};
  for (const auto& c : cases) {
    // Emptying at the start of each round, not at the end, leaves the last case's simulation in
    // place for the parameter checks after the loop.
    emptyAgain(3, 2, 1, 2);
    ASSERT_TRUE(readRiver(std::string("PARAMETER 1 1\n2 40\nRIV_7 RIV 3.0 1\n1 1 1 4.0 1.0 2.0\n1 1\n"
                                      "1 1 3 9.0 8.0 7.0\nRIV_7\n") +
                          c.secondPeriod))
        << c.secondPeriod;
    const std::vector<BcCellSeries> v = riverValues();
    ASSERT_EQ(v[1].size(), 2u) << c.secondPeriod;
    // Only a leading -1 carries the own line's conductance 8.0 into period 2. With 0 1 the period
    // has no own lines and the cell reads 0.
    const bool ownLine = std::string(c.secondPeriod).rfind("-1", 0) == 0;
    EXPECT_EQ(v[1][0], (std::vector<double>{8.0, ownLine ? 8.0 : 0.0})) << c.secondPeriod;
    EXPECT_EQ(v[1][1], c.parameterCell) << c.secondPeriod;
    // The flag must be off because the reader has already spelled the second period out. With the
    // flag on, period 2 would be taken as a copy of period 1 and lose the differences checked
    // above.
    EXPECT_FALSE(mfModelData()->GetBcUseLast(1, kListPackageFilesRiver)) << c.secondPeriod;
  }
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().type, kParamRIV);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, 3.0);
}

TEST_F(ListPackageFiles, AListedParameterNamedInOtherLettersKeepsItsKey) {
  simulation(3, 2, 1, 1);
  mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 2.0}};
  // The file gives the value 3.0 to a parameter that the simulation already lists with 2.0. The
  // listed entry wins, no second one appears, and the cell gets the listed key -1.
  ASSERT_TRUE(readRiver("PARAMETER 1 1\n1 40\nriv_1 RIV 3.0 1\n1 1 1 4.0 1.0 2.0\n0 1\nriv_1\n"));
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, 2.0);
  EXPECT_EQ(riverValues()[1][0][0], -1.0);
}

// A list kept in a file of its own (OPEN/CLOSE, or on an EXTERNAL unit of the name file) is read
// whole, however few bytes the package file itself has left after the list's count.
TEST_F(ListPackageFiles, ListsInFilesOfTheirOwnAreReadWhateverTheirLength) {
  constexpr int kRows = 5, kColumns = 8, kCells = kRows * kColumns;
  // One line per cell of the layer, the cell's number as its conductance.
  const auto lines = [](const char* head, const char* tail) {
    // Cells run along the row first: with 8 columns, n = 8 is row 2, column 1, with the number
    // 9.0. The head text stands before the number and the tail after it, to suit each package's
    // columns.
    std::string text;
    for (int n = 0; n < kCells; ++n)
      text += "1 " + std::to_string(n / kColumns + 1) + " " + std::to_string(n % kColumns + 1) + " " + head + " " +
              std::to_string(n + 1) + ".0" + tail + "\n";
    return text;
  };
  const struct {
    const char* name;
    const char* type;
    std::string package, listFile, list;
    // The row differs by package because drains store the conductance first, while river and
    // general head store it second.
    int store, conductanceRow;
    bool parameter;
  } cases[] = {
      {"river period list in OPEN/CLOSE", "RIV", "40 40\n40\nOPEN/CLOSE reaches.txt\n", "reaches.txt",
       lines("5.0", " 1.0"), kListPackageFilesRiver, 1, false},
      {"drain period list on a unit", "DRN", "40 40\n40\nEXTERNAL 45\n", "drains.dat", lines("2.0", ""),
       kListPackageFilesDrain, 0, false},
      {"general-head parameter lines in OPEN/CLOSE", "GHB",
       "PARAMETER 1 40\n40 40\nGHB_1 GHB 3.0 40\nOPEN/CLOSE heads.txt\n0 1\nGHB_1\n", "heads.txt", lines("9.0", ""),
       kListPackageFilesGhb, 1, true},
  };
  for (const auto& c : cases) {
    simulation(kColumns, kRows, 1, 1);
    const std::string packageFile = std::string("m.") + c.type;
    write(packageFile, c.package);
    write(c.listFile, c.list);
    // The table always has the list file on unit 45, though only the EXTERNAL case refers to it.
    const mfnamefile names = tableWithListFile(c.type, packageFile, c.listFile);
    const bool read = c.store == kListPackageFilesRiver ? ReadRivFile(names, *mfSimulation())
                      : c.store == kListPackageFilesDrain ? ReadDrnFile(names, *mfSimulation())
                                                          : ReadGhbFile(names, *mfSimulation());
    ASSERT_TRUE(read) << c.name;
    std::vector<BcCellSeries> v;
    ASSERT_TRUE(c.store == kListPackageFilesRiver ? mfModelData()->GetRiverValues(&v)
                : c.store == kListPackageFilesDrain ? mfModelData()->GetDrainValues(&v)
                                                    : mfModelData()->GetGhbValues(&v))
        << c.name;
    const BcCellSeries& conductance = v[static_cast<size_t>(c.conductanceRow)];
    ASSERT_EQ(conductance.size(), static_cast<size_t>(kCells)) << c.name;
    // The cells must come back in the order of the file's lines, as the loop below pairs the nth
    // condition with the nth line.
    const std::vector<int> ids = field(&EMfModelData::GetBcCellIds, c.store);
    for (int n = 0; n < kCells; ++n) {
      EXPECT_EQ(ids[static_cast<size_t>(n)], cell(1, n / kColumns + 1, n % kColumns + 1)) << c.name << " " << n;
      // A parameter's cells hold its key; their own column is the factor.
      const double key = c.parameter ? mfSimulation()->parameters.front().key : 0.0;
      EXPECT_EQ(conductance[static_cast<size_t>(n)][0], c.parameter ? key : n + 1.0) << c.name << " " << n;
      if (c.parameter) {
        EXPECT_EQ(field(&EMfModelData::GetBcFactors, c.store)[static_cast<size_t>(n)], n + 1.0) << c.name;
      }
    }
    dropSimulation();
  }
}

// The well and specified-head files read their lists from files of their own in the same way: the
// period's own list and a parameter's list lines, however long; a count beyond the lines there ends
// the read at the first missing line.
TEST_F(ListPackageFiles, WellAndSpecifiedHeadListsInFilesOfTheirOwnAreReadWhateverTheirLength) {
  constexpr int kRows = 5, kColumns = 8, kCells = kRows * kColumns;
  // These numbers choose the well and specified-head lists when the cell ids are fetched.
  constexpr int kWellStore = 3, kSpecHeadStore = 5;
  // One line per cell of the layer, the cell's number plus one as its value (never 1, which a well
  // parameter's line would keep as the parameter's key); a specified head ends at twice its start.
  const auto lines = [](bool heads) {
    std::string text;
    for (int n = 0; n < kCells; ++n) {
      // The first cell gets 2.0, and a specified head then ends at 4.0, so the start and end
      // values cannot be mistaken for each other.
      text += "1 " + std::to_string(n / kColumns + 1) + " " + std::to_string(n % kColumns + 1) + " " +
              std::to_string(n + 2) + ".0";
      text += heads ? " " + std::to_string(2 * (n + 2)) + ".0\n" : "\n";
    }
    return text;
  };
  const struct {
    const char* name;
    const char* type;
    std::string package, listFile, list;
    double scale;  // what each line's value becomes: times the parameter's value
    bool read;
  } cases[] = {
      {"well period list in OPEN/CLOSE", "WEL", "40 40\n40\nOPEN/CLOSE wells.txt\n", "wells.txt", lines(false), 1.0,
       true},
      {"well period list on a unit", "WEL", "40 40\n40\nEXTERNAL 45\n", "wells.dat", lines(false), 1.0, true},
      {"well parameter lines in OPEN/CLOSE", "WEL", "PARAMETER 1 40\n40 40\nQ_1 Q -3.0 40\nOPEN/CLOSE q.txt\n0 1\nQ_1\n",
       "q.txt", lines(false), -3.0, true},
      {"specified-head period list in OPEN/CLOSE", "CHD", "40\n40\nOPEN/CLOSE heads.txt\n", "heads.txt", lines(true),
       1.0, true},
      {"specified-head period list on a unit", "CHD", "40\n40\nEXTERNAL 45\n", "heads.dat", lines(true), 1.0, true},
      {"specified-head parameter lines in OPEN/CLOSE", "CHD",
       "PARAMETER 1 40\n40\nCH_1 CHD 2.0 40\nOPEN/CLOSE ch.txt\n0 1\nCH_1\n", "ch.txt", lines(true), 2.0, true},
      {"well count beyond its OPEN/CLOSE file", "WEL", "41 40\n41\nOPEN/CLOSE wells.txt\n", "wells.txt", lines(false),
       1.0, false},
      {"specified-head parameter count beyond its OPEN/CLOSE file", "CHD",
       "PARAMETER 1 41\n41\nCH_1 CHD 2.0 41\nOPEN/CLOSE ch.txt\n0 1\nCH_1\n", "ch.txt", lines(true), 2.0, false},
      // Nothing is kept ahead of the lines: a count no file could hold fails at its second line.
      {"well count no file holds", "WEL", "1 40\n2000000000\n1 1 1 -5.0\n", "unused.txt", "", 1.0, false},
      {"specified-head count no file holds", "CHD", "1\n2000000000\n1 1 1 5.0 4.0\n", "unused.txt", "", 1.0, false},
      {"specified-head parameter count no file holds", "CHD",
       "PARAMETER 1 1\n1\nCH_1 CHD 2.0 2000000000\n1 1 1 5.0 4.0\n0 1\nCH_1\n", "unused.txt", "", 1.0, false},
  };
  for (const auto& c : cases) {
    simulation(kColumns, kRows, 1, 1);
    const bool well = std::string(c.type) == "WEL";
    const std::string packageFile = std::string("m.") + c.type;
    write(packageFile, c.package);
    // Cases whose lines stand in the package file itself still write an empty list file, which
    // nothing in their text refers to.
    write(c.listFile, c.list);
    const mfnamefile names = tableWithListFile(c.type, packageFile, c.listFile);
    const bool read = well ? ReadWelFile(names, *mfSimulation()) : ReadChdFile(names, *mfSimulation());
    EXPECT_EQ(read, c.read) << c.name;
    // After an expected failure only the result is checked, not what the reader may have stored
    // before it stopped.
    if (read && c.read) {
      std::vector<BcCellSeries> v;
      ASSERT_TRUE(well ? mfModelData()->GetWellValues(&v) : mfModelData()->GetChdValues(&v)) << c.name;
      ASSERT_EQ(v[0].size(), static_cast<size_t>(kCells)) << c.name;
      const std::vector<int> ids = field(&EMfModelData::GetBcCellIds, well ? kWellStore : kSpecHeadStore);
      for (int n = 0; n < kCells; ++n) {
        const size_t e = static_cast<size_t>(n);
        EXPECT_EQ(ids[e], cell(1, n / kColumns + 1, n % kColumns + 1)) << c.name << " " << n;
        // Unlike the river and general-head cells above, these hold the finished product and not a
        // key. The first line's 2.0 becomes -6.0 under the well parameter of -3.0, and 4.0 under
        // the specified-head parameter of 2.0.
        EXPECT_EQ(v[0][e][0], c.scale * (n + 2)) << c.name << " " << n;
        if (!well) {
          // The end head is scaled like the start: the first line's 4.0 becomes 8.0 under the
          // parameter value 2.0.
          EXPECT_EQ(v[1][e][0], c.scale * 2 * (n + 2)) << c.name << " " << n;
        }
      }
    }
    dropSimulation();
  }
}

TEST_F(ListPackageFiles, ReadsThatFail) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"an instance the parameter lacks",
       "PARAMETER 1 1\n1 40\nRIV_1 RIV 3.0 1 INSTANCES 1\nJAN\n1 1 1 4.0 1.0 2.0\n0 1\nRIV_1 FEB\n"},
      {"wrong type word", "PARAMETER 1 1\n1 40\nRIV_1 DRN 3.0 1\n1 1 1 4.0 1.0 2.0\n0 1\nRIV_1\n"},
      {"missing line", "1 40\n2 0\n1 1 1 4.0 1.0 2.0\n"},
      {"row beyond the grid", "1 40\n1 0\n1 3 1 4.0 1.0 2.0\n"},
      {"count beyond the file", "1 40\n2000000000 0\n1 1 1 4.0 1.0 2.0\n"},
      {"not a number", "1 40\n1 0\n1 1 1 four 1.0 2.0\n"},
      {"missing aux column", "1 40 AUX IFACE AUX CONDFACT AUX CELLGRP\n1 0\n1 1 1 4.0 1.0 2.0\n"},
  };
  for (const auto& c : cases) {
    // The grid has 3 columns and 2 rows, which is what puts the case with row 3 out of bounds.
    // Each of the other texts breaks one rule of the format itself.
    simulation(3, 2, 1, 1);
    ui.messages.clear();
    EXPECT_FALSE(readRiver(c.text)) << c.name;
    dropSimulation();
  }
}

TEST_F(ListPackageFiles, ADrainLineWithoutAuxColumnsEndsTheAuxiliaryFormWhereRiverAndGhbFail) {
  // The text begins after the count so that it can serve all three packages. The first line of
  // each file has the auxiliary columns and the second lacks them.
  const std::string item2 = " 40 AUX IFACE AUX CONDFACT AUX CELLGRP\n2 0\n";
  simulation(3, 2, 1, 1);
  write("m.drn", "2" + item2 + "1 1 1 4.0 1.0 3 0.5 -1\n1 1 2 4.0 2.0\n");
  ASSERT_TRUE(ReadDrnFile(table("DRN", "m.drn"), *mfSimulation()));
  // The second drain takes the defaults, face 6 and factor 1.0, while the first keeps the values
  // it was read with.
  EXPECT_EQ(field(&EMfModelData::GetBcIfaces, kListPackageFilesDrain), (std::vector<int>{3, 6}));
  EXPECT_EQ(field(&EMfModelData::GetBcFactors, kListPackageFilesDrain), (std::vector<double>{0.5, 1.0}));
  std::vector<BcCellSeries> v;
  ASSERT_TRUE(mfModelData()->GetDrainValues(&v));
  // The file has the elevation before the conductance, but the model data keeps them the other way
  // round, so the 2.0 that ends the line is found in row 0.
  EXPECT_EQ(v[0][1][0], 2.0);  // conductance
  EXPECT_EQ(v[1][1][0], 4.0);  // elevation
  write("m.ghb", "2" + item2 + "1 1 1 4.0 1.0 3 0.5 -1\n1 1 2 4.0 2.0\n");
  // The same gap makes this reader fail, so a change to shared line reading must keep the drain's
  // leniency apart from the strictness here and for the river.
  EXPECT_FALSE(ReadGhbFile(table("GHB", "m.ghb"), *mfSimulation()));
  write("m.riv", "2" + item2 + "1 1 1 4.0 1.0 0.0 3 0.5 -1\n1 1 2 4.0 2.0 0.0\n");
  EXPECT_FALSE(ReadRivFile(table("RIV", "m.riv"), *mfSimulation()));
}

TEST_F(ListPackageFiles, AWrittenGeneralHeadFileReadsBackIntoAnEmptySimulation) {
  simulation(4, 3, 2, 2);
  // The last two conditions share a cell but differ in map identifier, face and factor, so they
  // must stay separate through writing and reading.
  const std::vector<int> ids = {cell(1, 1, 1), cell(2, 3, 4), cell(2, 3, 4)};
  const std::vector<std::string> mapIds = {"{b} ARC 2 0.0 0.0", "", "{a} POINT 1 3.5 4.25"};
  // The very small and the many-digit head test that numbers are written with enough digits to
  // read back exactly equal.
  const BcCellSeries head = {{10.0, 11.0}, {20.5, 21.5}, {1e-7, 123456.789}}, cond = {{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kListPackageFilesGhb, ids, mapIds, {"", "", ""}, {1.0, 0.5, 2.0}, {0, 1, 2}, &head, &cond));
  mfModelData()->SetBcUseLast(1, kListPackageFilesGhb, false);
  ASSERT_TRUE(mfInitializeGeneralHead());
  // This option shows in the file as the minus sign of -40, and reading must turn that sign back
  // into 1.
  mfPackages().generalHead->cellByCellOption = 1;
  ASSERT_TRUE(WriteGhbFile(*mfSimulation(), base()));
  // The identifiers are listed in sorted order, not in the order of the cells. So {a} is group 1
  // although it belongs to the third condition, and the first cell, which has {b}, ends its line
  // with group 2.
  const std::string heading =
      "# Generated by KVX GHB file\n#           CoverageGUID ObjectType ID X Y\n#KVXCOMMENT {a} POINT 1 3.5 4.25\n"
      "#KVXCOMMENT {b} ARC 2 0.0 0.0\n3 -40 AUX IFACE AUX CONDFACT AUX CELLGRP\n3 0\n1 1 1 10.0 1.0 0 1.0 2\n";
  EXPECT_EQ(read("model.ghb").rfind(heading, 0), 0u) << read("model.ghb");

  emptyAgain(4, 3, 2, 2);
  ASSERT_TRUE(ReadGhbFile(table("GHB", "model.ghb"), *mfSimulation()));
  EXPECT_EQ(field(&EMfModelData::GetBcCellIds, kListPackageFilesGhb), ids);
  EXPECT_EQ(field(&EMfModelData::GetBcMapIds, kListPackageFilesGhb), mapIds);
  EXPECT_EQ(field(&EMfModelData::GetBcFactors, kListPackageFilesGhb), (std::vector<double>{1.0, 0.5, 2.0}));
  EXPECT_EQ(field(&EMfModelData::GetBcIfaces, kListPackageFilesGhb), (std::vector<int>{0, 1, 2}));
  std::vector<BcCellSeries> v;
  ASSERT_TRUE(mfModelData()->GetGhbValues(&v));
  EXPECT_EQ(v[0], head);
  EXPECT_EQ(v[1], cond);
  EXPECT_EQ(mfPackages().generalHead->cellByCellOption, 1);
}

TEST_F(ListPackageFiles, APeriodUsingTheLastListWritesItsCountsAlone) {
  simulation(3, 2, 1, 2);
  const std::vector<int> ids = {cell(1, 1, 1), cell(1, 1, 2), cell(1, 2, 3)};
  const BcCellSeries stage = {{5.0, 5.0}, {6.0, 6.0}, {7.0, 7.0}}, cond = {{1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}};
  const BcCellSeries bottom = {{0.0, 0.0}, {0.5, 0.5}, {1.0, 1.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kListPackageFilesRiver, ids, {"", "", ""}, {"", "", ""}, {1.0, 1.0, 1.0}, {0, 0, 0}, &stage,
                                        &cond, &bottom));
  // Index 1 is the second period. Its values equal the first one's, so it is this flag that the
  // expected -1 0 answers to.
  mfModelData()->SetBcUseLast(1, kListPackageFilesRiver, true);
  ASSERT_TRUE(WriteRivFile(*mfSimulation(), base()));
  const std::string text = read("model.riv");
  // The last number of each line is -1 because these cells have no map identifier. The reused
  // period adds only its counts, so the file must end right after them.
  const std::string periods = "3 0\n1 1 1 5.0 1.0 0.0 0 1.0 -1\n1 1 2 6.0 2.0 0.5 0 1.0 -1\n1 2 3 7.0 3.0 1.0 0 1.0 -1\n-1 0\n";
  // Without this check a shorter file would make the subtraction below wrap round, and substr
  // would throw instead of giving a readable failure.
  ASSERT_GE(text.size(), periods.size());
  EXPECT_EQ(text.substr(text.size() - periods.size()), periods) << text;
}

// More than 50 entries show the package's progress; 50 do not.
TEST_F(ListPackageFiles, ProgressTitlesFromFiftyOneEntries) {
  // The counter is a local object whose address is registered, so it must be unregistered before
  // the test returns, or later progress calls would use a dead pointer.
  ShownCounter bar;
  utSetProgressWindow(&bar);
  const struct {
    // This is how many value series the package takes: stage, conductance and bottom for a river,
    // but a single one for a well. The series a package lacks are passed as null.
    int type, values;
    bool (*write)(EMfSimulation&, const std::string&);
    const char* title;
  } packages[] = {{kListPackageFilesRiver, 3, WriteRivFile, "Saving River file"},
                  {kListPackageFilesDrain, 2, WriteDrnFile, "Saving Drain file"},
                  {kListPackageFilesGhb, 2, WriteGhbFile, "Saving General Head file"},
                  {3, 1, WriteWelFile, "Saving Well file"}};
  for (const auto& p : packages)
    for (int entries : {50, 51}) {
      // The grid is one row with a column for each entry, so every condition gets a cell of its
      // own.
      emptyAgain(entries, 1, 1, 1);
      std::vector<int> ids;
      for (int c = 1; c <= entries; ++c) ids.push_back(cell(1, 1, c));
      const std::vector<std::string> texts(ids.size());
      const BcCellSeries values(ids.size(), std::vector<double>{1.0});
      ASSERT_TRUE(mfModelData()->AddBcCells(p.type, ids, texts, texts, std::vector<double>(ids.size(), 1.0),
                                            std::vector<int>(ids.size(), 0), &values, p.values > 1 ? &values : nullptr,
                                            p.values > 2 ? &values : nullptr));
      // Titles from the cell setup or an earlier round would otherwise count as shown for this
      // write.
      ui.statusTexts.clear();
      ASSERT_TRUE(p.write(*mfSimulation(), base())) << p.title;
      bool shown = false;
      for (const auto& status : ui.statusTexts) shown = shown || status.text.rfind(p.title, 0) == 0;
      EXPECT_EQ(shown, entries > 50) << p.title << " " << entries;
    }
  utSetProgressWindow(nullptr);
}

// The barrier file shows its progress too, from 51 barriers on.
TEST_F(ListPackageFiles, TheBarrierFileShowsProgressFromFiftyOneBarriers) {
  ShownCounter bar;
  utSetProgressWindow(&bar);
  for (int barriers : {50, 51}) {
    // A barrier lies between two neighbouring cells of the row, so 51 barriers need 52 columns.
    emptyAgain(barriers + 1, 1, 1, 1);
    ASSERT_TRUE(mfInitializeBarrier());
    for (int c = 1; c <= barriers; ++c) mfAddNewBarrier(mfCellAt(1, 1, c), mfCellAt(1, 1, c + 1), 1.0, nullptr);
    // Cleared after the barriers are added, so that only texts from the writing itself are
    // examined.
    ui.statusTexts.clear();
    ASSERT_TRUE(WriteHfbFile(*mfSimulation(), base()));
    bool shown = false;
    for (const auto& status : ui.statusTexts) shown = shown || status.text.rfind("Saving HFB file", 0) == 0;
    EXPECT_EQ(shown, barriers > 50) << barriers;
    // The counts line has two zeros for parameters, then the number of barriers listed directly.
    // It must be right whether or not progress was shown.
    EXPECT_NE(read("model.hfb").find("0 0 " + std::to_string(barriers) + "\n"), std::string::npos);
  }
  utSetProgressWindow(nullptr);
}

}  // namespace
