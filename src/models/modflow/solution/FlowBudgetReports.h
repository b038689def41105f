#pragma once
// The texts of the flow budget pages: the table of a cell budget (flow in and out by term, the
// group totals and the summary) and the blocks of a zone budget report, one zone at one step each.
// Terms 0-9 are the sources and sinks, 10-15 the cell faces (labels of mfGetCCFTermName).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/tools/items/CcfItems.h"

using BudgetTerms = std::array<double, CCF_TERM_COUNT>;

// The "% difference" of a summary row whose sums are in (zero or positive) and out (zero or
// negative): "0.0" when in + out is zero, "Infinite" when either sum is zero, else the
// difference in percent of in.
std::string mfCellBudgetPercent(double in, double out);

// The 29 rows of three columns of the "Cells" page: header, source/sink terms, their total, face
// terms, their total, the total flow and the summary. A term whose mask bit is clear keeps its
// label with empty values.
std::vector<std::array<std::string, 3>> mfCellBudgetTable(const BudgetTerms& in, const BudgetTerms& out,
                                                          unsigned mask);
// Whether the cell of that table is a heading (drawn heavy): the column titles, the group titles,
// the totals and the summary.
bool mfCellBudgetIsHeading(int row, int column);
// The weight of the headings of both pages.
inline constexpr int kBudgetHeadingWeight = 900;

// A zone budget as the "Zones" page shows it: flows in and out of the source/sink terms (both
// zero or positive), the face flows from and to each other zone, and the terms present.
struct ZoneBudgetBlock {
  int zone = 0;                 // CCF_ALL_ZONES for every cell
  int step = -1;                // -1: the current step, shown without a step heading
  std::string timeLabel;        // of step, when it is not -1
  BudgetTerms in{}, out{};
  std::map<int, double> inflowFrom, outflowTo;
  unsigned mask = 0;
};

// "Percent Discrepancy" of a zone: |(in - out) x 100 / in|; with in zero, "0.0" when in - out is
// zero and "Infinite" otherwise.
std::string mfZoneBudgetPercent(double in, double out);

// The rows of one zone budget block, two columns each, starting with its empty row.
struct ZoneReportRow {
  std::string label, value;
  bool heading = false;  // the block's title, step and time, and "IN:", "OUT:" and "SUMMARY:"
};
std::vector<ZoneReportRow> mfZoneBudgetRows(const ZoneBudgetBlock& block);
