// The texts of the flow budget pages: the cell table with its percentages and the zone report
// blocks.
#include <gtest/gtest.h>

#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/FlowBudgetReports.h"

namespace {

// Reduces the rows to their label column, in order, so that one comparison checks a block's whole
// layout; values and heading flags are checked separately.
std::vector<std::string> labels(const std::vector<ZoneReportRow>& rows) {
  std::vector<std::string> out;
  for (const ZoneReportRow& row : rows) out.push_back(row.label);
  return out;
}

TEST(FlowBudgetReportsTest, SummaryPercentagesOfCellsAndZones) {
  struct {
    double in, out;
    const char* cells;
  } cellCases[] = {
      {5.0, -5.0, "0.0"}, {5.0, 0.0, "Infinite"}, {0.0, -3.0, "Infinite"}, {0.0, 0.0, "0.0"}, {10.0, -9.0, "10.0"},
  };
  // Cell outflows are negative, so the difference is the sum of the two: 10 and -9 leave 1, which
  // is 10.0 percent of the inflow. One side at zero gives the word "Infinite", both at zero give
  // "0.0".
  for (const auto& c : cellCases) EXPECT_EQ(mfCellBudgetPercent(c.in, c.out), c.cells) << c.in << " " << c.out;
  // Zone outflows are positive: the discrepancy is in - out over in.
  struct {
    double in, out;
    const char* zones;
  } zoneCases[] = {{0.0, 0.0, "0.0"}, {0.0, 5.0, "Infinite"}, {10.0, 9.0, "10.0"}, {10.0, 11.0, "10.0"}};
  // The last case has more going out than in: 10 - 11 is -1, yet the text is "10.0", so the sign
  // is dropped. An inflow of zero is answered in words or as "0.0".
  for (const auto& c : zoneCases) EXPECT_EQ(mfZoneBudgetPercent(c.in, c.out), c.zones) << c.in << " " << c.out;
}

TEST(FlowBudgetReportsTest, TheCellTableShowsEveryLabelButOnlyPresentTerms) {
  BudgetTerms in{}, out{};
  in[6] = 0.0, out[6] = -100.0;  // wells
  in[1] = 100.0;                 // constant heads
  in[13] = 2.0, out[13] = -2.0;
  // The mask, not the amount, decides whether a term shows numbers. Wells have an inflow of zero
  // but their bit is set, so they read "0.0", while storage stays blank.
  const unsigned mask = (1u << 1) | (1u << 6) | (1u << 13);
  const auto rows = mfCellBudgetTable(in, out, mask);
  ASSERT_EQ(rows.size(), 29u);
  EXPECT_EQ(rows[0], (std::array<std::string, 3>{"", "Flow In", "Flow Out"}));
  EXPECT_EQ(rows[8], (std::array<std::string, 3>{"Wells", "0.0", "-100.0"}));
  EXPECT_EQ(rows[2], (std::array<std::string, 3>{"Storage", "", ""}));  // mask bit clear
  EXPECT_EQ(rows[18], (std::array<std::string, 3>{"Right", "2.0", "-2.0"}));
  // Index 13 is a face term and stays out of this total. It is summed under "Total Zone Flow", and
  // the two add up to 100 + 2 = 102 in "TOTAL FLOW".
  EXPECT_EQ(rows[12], (std::array<std::string, 3>{"Total Source/Sink", "100.0", "-100.0"}));
  EXPECT_EQ(rows[21], (std::array<std::string, 3>{"Total Zone Flow", "2.0", "-2.0"}));
  EXPECT_EQ(rows[23], (std::array<std::string, 3>{"TOTAL FLOW", "102.0", "-102.0"}));
  EXPECT_EQ(rows[25], (std::array<std::string, 3>{"Summary", "In - Out", "% difference"}));
  EXPECT_EQ(rows[28], (std::array<std::string, 3>{"Total", "0.0", "0.0"}));
}

TEST(FlowBudgetReportsTest, AZoneBlockListsPresentTermsAndTheFlowsOfNeighbourZones) {
  ZoneBudgetBlock block;
  block.zone = 3;
  block.mask = (1u << 1) | (1u << 6) | (1u << 13);  // face terms never get rows
  block.in[1] = 8.0;
  block.out[6] = 5.0;
  block.inflowFrom = {{7, 2.0}};
  block.outflowTo = {{7, 4.0}};
  const std::vector<ZoneReportRow> rows = mfZoneBudgetRows(block);
  // Constant heads and wells have an amount on one side only but get a row under both "IN:" and
  // "OUT:", because the mask covers both sides. Neighbour flows follow the terms, with the label
  // naming the source zone first.
  EXPECT_EQ(labels(rows), (std::vector<std::string>{"", "Flow Budget for Zone 3", "IN:", "Constant heads", "Wells",
                                                    "Zone 7 to zone 3", "Total IN", "OUT:", "Constant heads", "Wells",
                                                    "Zone 3 to zone 7", "Total OUT", "SUMMARY:", "IN - OUT",
                                                    "Percent Discrepancy"}));
  // Total IN is 8 + 2 from zone 7 and Total OUT is 5 + 4 to zone 7. That leaves 10 - 9 = 1, or 10
  // percent of the inflow.
  EXPECT_EQ(rows[6].value, "10.0");
  EXPECT_EQ(rows[11].value, "9.0");
  EXPECT_EQ(rows[13].value, "1.0");
  EXPECT_EQ(rows[14].value, "10.0");

  // The same block is reused with its mask and terms, so only the title, the step rows and the
  // neighbour rows change.
  block.zone = CCF_ALL_ZONES;
  // Steps count from zero here and from one in the text, so 1 becomes "Timestep 2".
  block.step = 1;
  block.timeLabel = "20.0";
  block.inflowFrom.clear(), block.outflowTo.clear();
  const std::vector<ZoneReportRow> stepped = mfZoneBudgetRows(block);
  // Again 15 rows: the two neighbour rows are gone, and the step and time rows have come in.
  ASSERT_EQ(stepped.size(), 15u);
  EXPECT_EQ(stepped[1].label, "Flow Budget for All Zones");
  EXPECT_EQ(stepped[2].label, "Timestep 2");
  EXPECT_EQ(stepped[3].label, "Time: 20.0");
  // The title, step, time and the three group words are headings.
  std::vector<std::string> headings;
  for (const ZoneReportRow& row : stepped)
    if (row.heading) headings.push_back(row.label);
  EXPECT_EQ(headings, (std::vector<std::string>{"Flow Budget for All Zones", "Timestep 2", "Time: 20.0", "IN:", "OUT:",
                                                "SUMMARY:"}));
}

}  // namespace
