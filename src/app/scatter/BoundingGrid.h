#pragma once
// Objects built around or from a scatter set: a grid fitted to the set's points ("Bounding 2D
// Grid...", "Bounding 3D Grid...") and 3D mesh nodes made of a 3D set's points. The program holds
// one grid of each kind and one 3D mesh, so each first offers to replace the existing one.

// Source kind 5 (2D set) or 8 (3D set), grid kind 4 (2D grid) or 7 (3D grid). False when the user
// keeps the existing grid or cancels the grid creation.
bool scBoundingGrid(int sourceKind, int gridKind, bool fromTree);
// One 3D mesh node per point of the set the interpolation would use, with the set's datasets;
// then offers to delete the set. False when the user keeps the existing 3D mesh or there is no set.
bool scScatterPointsTo3DMeshNodes(bool fromTree);
// Binds 37179, 37762, 37241 and 37246.
void scInstallBoundingGridCommands();
