#pragma once
// MODAEM's results read back after a good run: heads on the background mesh and at the observation
// points, computed and residual flows on the arcs, the dry wells, the traces, and the report's
// entry in the project tree.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct AemElementMaps;

// The locations of the wells the last read found dry; drawn as "AEM Dry Wells".
std::vector<Point3d>& aemDryWells();
// Reads every result file of the working folder (ending with a separator) and then removes the
// working files. A "mypoints.out" short of the mesh's points warns and changes nothing, so a failed
// run never shows an earlier run's results as its own.
void aemReadSolution(const std::string& folder, const AemElementMaps& maps);
// The name of the report MODAEM writes, and of its entry in the project tree.
extern const char* const kAemReportName;
// The report of the folder (ending with a separator) as the entry under the MODAEM conceptual model
// of the active coverage, in place of the report entries of earlier runs; nothing without the file.
void aemShowReport(const std::string& folder);
// On deleting all data: the mesh back to empty, no particles, no dry wells.
void aemClearResults();
