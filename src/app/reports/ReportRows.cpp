/*
 * Keeps a table of report writers indexed by ReportRow, next to a parallel table of names. The
 * contour and comparison rows have their writers from the start, while the first three are filled
 * through gnSetReportWriter.
 */
#include "app/reports/ReportRows.h"

#include <array>

#include "app/reports/CompareModelFiles.h"
#include "display/ContourListing.h"

namespace {

std::array<ReportWriter, REPORT_ROW_COUNT>& writers() {
  // The order must match ReportRow, as must the names below. The table is built on first use, so a
  // writer can be set at any point of program start.
  static std::array<ReportWriter, REPORT_ROW_COUNT> rows{
      ReportWriter{}, ReportWriter{}, ReportWriter{},
      [](std::string& text) { cnGetContourSummaryText(text); },
      [](std::string& text) { gnCompareModelFiles(text); },
  };
  return rows;
}

}  // namespace

std::string gnReportRowName(int row) {
  static const char* const names[REPORT_ROW_COUNT] = {"WASH 3D Flow BCs", "WASH 3D Transport BCs", "WASH 2D BCs",
                                                      "Contours", "Compare Model Files"};
  return row >= 0 && row < REPORT_ROW_COUNT ? names[row] : "";
}

void gnSetReportWriter(int row, ReportWriter writer) {
  if (row >= 0 && row < REPORT_ROW_COUNT) writers()[row] = std::move(writer);
}

void gnWriteReport(int row, std::string& text) {
  if (row < 0 || row >= REPORT_ROW_COUNT) return;
  // A row without a writer holds an empty function, which tests false, and the text is left
  // unchanged.
  if (const ReportWriter& writer = writers()[row]) writer(text);
}
