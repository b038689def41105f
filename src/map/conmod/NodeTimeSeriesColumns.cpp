/*
 * Clears the caller's list, then searches the active coverage's node table for column names
 * containing "TS" in capitals, at any place in the name.
 */
#include "map/conmod/NodeTimeSeriesColumns.h"

#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"

void fcGetNodeTimeSeriesColumns(std::vector<std::string>& names) {
  names.clear();
  ECovAtts* atts = fcGetCoverageAtts(feGetActiveCoverage());
  if (!atts) return;
  EAttTable nodes;
  atts->GetNodeTable(nodes);
  for (int c = 0; c < nodes.GetNumColumns(); ++c)
    if (nodes.GetColumnName(c).find("TS") != std::string::npos) names.push_back(nodes.GetColumnName(c));
}
