#pragma once
// The coverages' place in the running program: their points in the data extents, the active
// coverage's box for the grid builders, the map commands that make coverages and arc groups, and the
// arcs the arc pick looks at.
void feInstallCoverageModule();
