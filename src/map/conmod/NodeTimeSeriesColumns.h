#pragma once
// The node columns of the active coverage that hold curves, which the text import offers as targets
// for transient node data.
#include <string>
#include <vector>

// The names with "TS" in them of the active coverage's node table, in column order; empty when no
// coverage is active or it has no attribute set.
void fcGetNodeTimeSeriesColumns(std::vector<std::string>& names);
