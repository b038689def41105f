/*
 * Builds the rows of text for the cell budget table and the zone budget report from arrays of
 * flows by term. The two use different signs: the cell table takes outflow as zero or negative and
 * adds it to inflow, while the zone report takes both as positive and subtracts. The table has a
 * fixed layout on which its heading test relies; the zone rows vary in number and carry their own
 * heading flag.
 */
#include "models/modflow/solution/FlowBudgetReports.h"

#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"

namespace {

// The first face term: indices below it are sources and sinks, those from it up to CCF_TERM_COUNT
// - 1 are faces.
constexpr int kSourceSinkTerms = 10;

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

// Both ends are included, so callers pass the last index and not a count.
double sum(const BudgetTerms& terms, int first, int last) {
  double total = 0.0;
  for (int t = first; t <= last; ++t) total += terms[static_cast<std::size_t>(t)];
  return total;
}

bool present(unsigned mask, int term) { return (mask >> term) & 1u; }

double mapSum(const std::map<int, double>& flows) {
  double total = 0.0;
  for (const auto& [zone, flow] : flows) total += flow;
  return total;
}

}  // namespace

std::string mfCellBudgetPercent(double in, double out) {
  // Outflow is negative here, so the sum is the net flow: in 200 and out -150 give 50, or 25
  // percent of in. The result keeps its sign. Two zero sums leave at the first test, so "Infinite"
  // means that exactly one is zero.
  const double difference = in + out;
  if (difference == 0.0) return "0.0";
  if (in == 0.0 || out == 0.0) return "Infinite";
  return real(difference / in * 100.0);
}

std::vector<std::array<std::string, 3>> mfCellBudgetTable(const BudgetTerms& in, const BudgetTerms& out,
                                                          unsigned mask) {
  // The totals add up whole groups without looking at the mask, which only decides whether a
  // term's own row shows values.
  const double sourcesIn = sum(in, 0, kSourceSinkTerms - 1), sourcesOut = sum(out, 0, kSourceSinkTerms - 1);
  const double facesIn = sum(in, kSourceSinkTerms, CCF_TERM_COUNT - 1);
  const double facesOut = sum(out, kSourceSinkTerms, CCF_TERM_COUNT - 1);
  const double totalIn = sourcesIn + facesIn, totalOut = sourcesOut + facesOut;
  std::vector<std::array<std::string, 3>> rows;
  const auto termRow = [&](int t) {
    const std::size_t i = static_cast<std::size_t>(t);
    // An absent term still takes up a row, which keeps the later rows at the numbers
    // mfCellBudgetIsHeading expects.
    if (present(mask, t))
      rows.push_back({mfGetCCFTermName(t), real(in[i]), real(out[i])});
    else
      rows.push_back({mfGetCCFTermName(t), "", ""});
  };
  rows.push_back({"", "Flow In", "Flow Out"});
  rows.push_back({"Sources/Sinks", "", ""});
  for (int t = 0; t < kSourceSinkTerms; ++t) termRow(t);
  rows.push_back({"Total Source/Sink", real(sourcesIn), real(sourcesOut)});
  rows.push_back({"", "", ""});
  rows.push_back({"Zone Flow", "", ""});
  for (int t = kSourceSinkTerms; t < CCF_TERM_COUNT; ++t) termRow(t);
  rows.push_back({"Total Zone Flow", real(facesIn), real(facesOut)});
  rows.push_back({"", "", ""});
  rows.push_back({"TOTAL FLOW", real(totalIn), real(totalOut)});
  rows.push_back({"", "", ""});
  rows.push_back({"Summary", "In - Out", "% difference"});
  rows.push_back({"Sources/Sinks", real(sourcesIn + sourcesOut), mfCellBudgetPercent(sourcesIn, sourcesOut)});
  rows.push_back({"Cell To Cell", real(facesIn + facesOut), mfCellBudgetPercent(facesIn, facesOut)});
  rows.push_back({"Total", real(totalIn + totalOut), mfCellBudgetPercent(totalIn, totalOut)});
  return rows;
}

bool mfCellBudgetIsHeading(int row, int column) {
  // These are rows of mfCellBudgetTable counted from 0: 12 and 21 are the group totals, 23 the
  // total flow and 25 to 28 the summary. Adding or moving a row there means changing these numbers
  // and the 1 and 14 below.
  constexpr int kWholeRows[] = {12, 21, 23, 25, 26, 27, 28};
  if (row == 0) return column == 1 || column == 2;
  if (column == 0 && (row == 1 || row == 14)) return true;
  return std::find(std::begin(kWholeRows), std::end(kWholeRows), row) != std::end(kWholeRows);
}

std::string mfZoneBudgetPercent(double in, double out) {
  const double difference = in - out;
  if (in == 0.0) return difference == 0.0 ? "0.0" : "Infinite";
  // The sign is dropped here: in 80 and out 100 give |-20 x 100 / 80| = 25.
  return real(std::fabs(difference * 100.0 / in));
}

std::vector<ZoneReportRow> mfZoneBudgetRows(const ZoneBudgetBlock& block) {
  // Exchange with other zones comes from the maps, so the face terms of block.in and block.out are
  // not used in the totals.
  const double totalIn = sum(block.in, 0, kSourceSinkTerms - 1) + mapSum(block.inflowFrom);
  const double totalOut = sum(block.out, 0, kSourceSinkTerms - 1) + mapSum(block.outflowTo);
  const std::string zone = std::to_string(block.zone);
  std::vector<ZoneReportRow> rows;
  rows.push_back({});
  const std::string title = block.zone == CCF_ALL_ZONES ? "Flow Budget for All Zones" : "Flow Budget for Zone " + zone;
  rows.push_back({title, "", true});
  if (block.step != -1) {
    // Steps count from 0 inside the program and from 1 in the report.
    rows.push_back({"Timestep " + std::to_string(block.step + 1), "", true});
    rows.push_back({"Time: " + block.timeLabel, "", true});
  }
  // Unlike the cell table, the report leaves out absent terms altogether.
  const auto terms = [&](const BudgetTerms& flows) {
    for (int t = 0; t < kSourceSinkTerms; ++t)
      if (present(block.mask, t)) rows.push_back({mfGetCCFTermName(t), real(flows[static_cast<std::size_t>(t)])});
  };
  rows.push_back({"IN:", "", true});
  terms(block.in);
  for (const auto& [other, flow] : block.inflowFrom)
    rows.push_back({"Zone " + std::to_string(other) + " to zone " + zone, real(flow)});
  rows.push_back({"Total IN", real(totalIn)});
  rows.push_back({"OUT:", "", true});
  terms(block.out);
  for (const auto& [other, flow] : block.outflowTo)
    rows.push_back({"Zone " + zone + " to zone " + std::to_string(other), real(flow)});
  rows.push_back({"Total OUT", real(totalOut)});
  rows.push_back({"SUMMARY:", "", true});
  rows.push_back({"IN - OUT", real(totalIn - totalOut)});
  rows.push_back({"Percent Discrepancy", mfZoneBudgetPercent(totalIn, totalOut)});
  return rows;
}
