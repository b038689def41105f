#pragma once
// The Reports dialog's WASH123D rows: the 3D flow, 3D transport and 2D boundary conditions.
#include <string>

// Append the report to the text; nothing without a WASH123D simulation. flow 1: 3D flow, 0: 3D
// transport.
void wsWrite3DBCReport(std::string& text, int flow);
void wsWrite2DBCReport(std::string& text);

// Puts the three into rows 0 to 2.
void gnInstallWashReportRows();
