/*
 * Adapts the two WASH123D report functions to the writer form of the report table and puts them
 * into their rows.
 */
#include "app/reports/WashReportRows.h"

#include "app/reports/ReportRows.h"
#include "models/wash123d/WashBcReports.h"

void wsWrite3DBCReport(std::string& text, int flow) { wsReport3DBcs(text, flow != 0); }

void wsWrite2DBCReport(std::string& text) { wsReport2DBcs(text); }

void gnInstallWashReportRows() {
  // One function serves both 3D rows; the lambdas fix its flow argument, 1 here and 0 for
  // transport.
  gnSetReportWriter(REPORT_WASH_3D_FLOW_BCS, [](std::string& text) { wsWrite3DBCReport(text, 1); });
  gnSetReportWriter(REPORT_WASH_3D_TRANSPORT_BCS, [](std::string& text) { wsWrite3DBCReport(text, 0); });
  gnSetReportWriter(REPORT_WASH_2D_BCS, wsWrite2DBCReport);
}
