// The report lines of a run: runs of one code cut after the maximum, the slots of an empty list,
// and the texts the MODFLOW table gives records with cells, layers, parameters and unknown codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/checker/CheckRecords.h"
#include "models/modflow/checker/ModflowMessages.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Compared character for character with the built lines, and also used to tell a cut line from a
// record's line.
constexpr const char* kMaximum = "Maximum messages of same type exeeded...";

// A table that prints the code, so that the tests see which record a line stands for.
void codeText(int code, int, int, mcLineSlot& slot) { mcFormatLine(slot, "%d", code); }

struct built {
  std::vector<std::string> texts;
  std::vector<int> linkedCodes;  // 0 for a null link
};

// Runs the line builder and copies the texts and linked codes out before the lines go out of
// scope, so that the result holds no pointers.
built build(const std::vector<mcErrorRecord>& records, unsigned char all, int max) {
  mcReportLines lines;
  const int n =
      mcBuildCheckLines(records.data(), static_cast<int>(records.size()), lines, {0, all, max}, codeText, "test");
  built b;
  for (int i = 0; i < n; ++i) {
    b.texts.push_back(lines.text[i].data());
    // Because 0 marks a null link, a list given to build() must not contain a record of code 0.
    b.linkedCodes.push_back(lines.links[i] ? lines.links[i]->code : 0);
  }
  return b;
}

// The records differ in nothing but their code, so the code alone separates one run from the next.
std::vector<mcErrorRecord> codes(std::initializer_list<int> list) {
  std::vector<mcErrorRecord> records;
  for (int c : list) records.push_back({c, 1, -1});
  return records;
}

TEST(ReportLines, RunsOfOneCodeAreCutAfterTheMaximum) {
  using S = std::vector<std::string>;
  // With a maximum of 3, five 27s give three lines; the fourth is replaced by the maximum text and
  // the fifth adds nothing. The 23 starts a new run, and the count starts again with it, which is
  // why 27, 27, 23, 27, 27 at a maximum of 1 is cut twice.
  const struct {
    const char* name;
    std::vector<mcErrorRecord> records;
    unsigned char all;
    int max;
    S texts;
  } cases[] = {
      {"five of a kind, then another", codes({27, 27, 27, 27, 27, 23}), 0, 3, S{"27", "27", "27", kMaximum, "23"}},
      {"a code split by another is two runs", codes({27, 27, 23, 27, 27}), 0, 1,
       S{"27", kMaximum, "23", "27", kMaximum}},
      {"all displayed ignores the maximum", codes({27, 27, 27}), 1, 1, S{"27", "27", "27"}},
      {"a maximum of 0 replaces each run", codes({27, 27, 23}), 0, 0, S{kMaximum, kMaximum}},
      // The window's field takes any integer: a negative maximum is never reached, so nothing is cut.
      {"a negative maximum lists every record", codes({27, 27, 23}), 0, -1, S{"27", "27", "23"}},
  };
  for (const auto& c : cases) {
    const built b = build(c.records, c.all, c.max);
    EXPECT_EQ(b.texts, c.texts) << c.name;
    // A link is null exactly where the line is the maximum text; a line that shows a record must
    // keep its link.
    for (size_t i = 0; i < b.texts.size(); ++i)
      EXPECT_EQ(b.linkedCodes[i] == 0, b.texts[i] == kMaximum) << c.name << " line " << i;
  }
}

TEST(ReportLines, AnEmptyListKeepsFiftyClearedSlotsAndLinesGrowByFifty) {
  mcReportLines lines;
  // Starts with too few slots and a leftover text, so the build has to both enlarge the list to 50
  // and clear what was there.
  lines.text.resize(3);
  std::strcpy(lines.text[0].data(), "old");
  EXPECT_EQ(mcBuildCheckLines(nullptr, 0, lines, {}, codeText, "test"), 0);
  ASSERT_EQ(lines.capacity(), 50);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(lines.text[i][0], '\0');
    EXPECT_EQ(lines.links[i], nullptr);
  }
  // One record more than 50 slots can hold, so the capacity goes up to 100. The default options do
  // not cut this run of 51.
  const std::vector<mcErrorRecord> many(51, mcErrorRecord{23, 1, -1});
  EXPECT_EQ(mcBuildCheckLines(many.data(), 51, lines, {}, codeText, "test"), 51);
  EXPECT_EQ(lines.capacity(), 100);
  // Index 51 is the first slot after the 51 lines, and it has to be cleared although the list has
  // just grown.
  EXPECT_EQ(lines.text[51][0], '\0');
}

TEST(ReportLines, ALongTextIsCutInsideItsSlot) {
  mcLineSlot slot;
  // The temporary string lives until the end of the full expression, so its pointer stays valid
  // during the call.
  mcFormatLine(slot, "%s", std::string(400, 'x').c_str());
  EXPECT_EQ(std::strlen(slot.data()), 254u);
}

TEST(ErrorRecords, TheListGrowsByFiftyAndStoresMinusOneForMissingNumbers) {
  mcErrorList list;
  ASSERT_TRUE(mcStartErrorList(list, 20, "test"));
  const int first = 7;
  // The 21st record no longer fits the starting capacity of 20 and adds 50, giving 70. The null
  // pointer for the second number is stored as -1.
  for (int n = 0; n < 21; ++n) ASSERT_EQ(mcManageErrorData(list, 5, &first, nullptr), 1);
  EXPECT_EQ(list.capacity, 70);
  EXPECT_EQ(list.records[20].first, 7);
  EXPECT_EQ(list.records[20].second, -1);
  const mcErrorRecord scratch[] = {{9, 1, 2}, {10, 3, -1}};
  ASSERT_EQ(mcManageErrorDataList(list, 2, scratch), 1);
  // The capacity is counted apart from the records: back() is the last one added, not a spare
  // slot.
  EXPECT_EQ(list.records.back().code, 10);
}

class ModflowMessages : public ModflowFixture {
 protected:
  static std::string text(int code, int first, int second = -1) {
    mcLineSlot slot;
    // Filled with x so that a code expected to give an empty text, such as 124, passes only if the
    // call itself writes the terminator.
    slot.fill('x');
    mfGetModflowCheckMessage(code, first, second, slot);
    return slot.data();
  }
};

TEST_F(ModflowMessages, RecordsPrintTheirCellsLayersPeriodsAndParameters) {
  newSimulation(3, 2, 4);
  mfSimulation()->parameters = {{"HK_3", kParamHK, -3, 1.0}};
  const int cell = static_cast<int>(geGet3DCell(2, 3, 4)->id()), above = static_cast<int>(geGet3DCell(2, 3, 3)->id());
  // What the two numbers mean depends on the code. The first is a cell id for 27, a layer for 28,
  // a stress period for 30, a stream segment for 66 and a parameter index from 0 for 170. Code 80
  // names layers first + 1 and first, so 2 prints layers 3 and 2. Code 79 prints its second cell
  // before its first. Codes 60 and 123 give the unsupported text, while 124 and 161 give an empty
  // one.
  const struct {
    int code, first, second;
    const char* text;
  } cases[] = {
      {-3, -1, -1, "BASIC PACKAGE:"},
      {80, 2, -1, " Error:  Top elevations of layer 3 are all higher than bottom elevations in layer 2."},
      {60, 1, -1, " Warning: Unsupported error id in MODFLOW model checker."},
      {123, 1, -1, " Warning: Unsupported error id in MODFLOW model checker."},
      {27, cell, -1, " Warning:  Bottom elevation is zero in cell i=2, j=3, k=4."},
      {36, cell, 5, " Error:  River stage is below cell bottom elevation in cell i=2, j=3, k=4 for stress period 5."},
      {38, -1, 2, " Warning:  Recharge fluxes are all zero for stress period 2."},
      {30, 4, -1,
       " Warning:  Save Heads is not selected for stress period 4.  Head output will not be visible in KVX."},
      {28, 3, -1, " Warning:  Bottom elevation values are all zero in layer 3."},
      {56, cell, -1, " Warning:  Cell dimensions change more than 50% between cells i=1, j=2, k=1, and i=1, j=3, k=1."},
      {79, cell, above,
       " Error:  Top elevation of cell i=2, j=3, k=3 is higher than bottom elevation of cell i=2, j=3, k=4."},
      {66, 4, 2, " Warning:  Stream flow is negative for top segment or diversion 4 in stress period 2."},
      {170, 0, -1, " Warning: Starting value for parameter 'HK_3' is greater than the maximum."},
      {124, 1, -1, ""},
      {161, 0, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.code, c.first, c.second), c.text) << c.code;
}

}  // namespace
