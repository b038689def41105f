#pragma once
// The record of arcs with a constant value at one end and a time series at the other, by the path of
// their coverage's tree item below the map root (ordered byte-wise), each with its arc ids ascending.
// The mappings fill it while they run and report it once at their end.
#include <string>

class ECovAtts;

// Adds the arc under the path of the coverage that owns the attribute set; a coverage without a
// tree item is stored under the empty path.
void fmiAddMixedEndArc(const ECovAtts& atts, int arcId);
// The number of coverage paths recorded.
int fmCountMixedEndArcPaths();
// The warning that lists every path with its ids; empty when nothing is recorded.
std::string fmArcEndWarningText();
void fmClearMixedEndArcs();
