#pragma once
// The rows of the Reports dialog and the report each builds. The rows of reports that belong to a
// simulator stay empty until its module installs their writer.
#include <functional>
#include <string>

enum ReportRow {
  REPORT_WASH_3D_FLOW_BCS = 0,
  REPORT_WASH_3D_TRANSPORT_BCS = 1,
  REPORT_WASH_2D_BCS = 2,
  REPORT_CONTOURS = 3,
  REPORT_COMPARE_MODEL_FILES = 4,
  REPORT_ROW_COUNT = 5,
};

// "WASH 3D Flow BCs", ..., "Compare Model Files"; empty out of range.
std::string gnReportRowName(int row);

// Appends its report to the text.
using ReportWriter = std::function<void(std::string& text)>;
// Replaces the writer of a row; an empty writer makes the row append nothing.
void gnSetReportWriter(int row, ReportWriter writer);
// Appends the row's report: contours of the current module, the model-file comparison, or what an
// installed writer gives.
void gnWriteReport(int row, std::string& text);
