#pragma once
// The coverages' place in the running program: their points in the data extents, the active
// coverage's box for the grid builders, the map commands that make coverages and arc groups, Delete,
// Duplicate and Merge on the explorer's coverage entries, and the arcs the arc pick looks at.
void feInstallCoverageModule();
