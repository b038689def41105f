#pragma once
// Snapshots of the world locations of the grids' cells and nodes, built by a caller just before a
// long loop of location queries and freed right after it; while one exists the matching query
// answers from it by id. Nothing updates them, so the grid must not change in between. A build
// while the arrays exist builds nothing, and the first freeing call of any caller frees them.
struct Point3d;

// Mode 1 builds the 2D cell-centre and node arrays (true when built; false when they existed or
// memory ran out); any other mode frees them (true).
bool geTemp2DLocations(int mode);
// Mode 1 builds the 3D centroid array unless it exists (inactive cells hold (0, 0, 0)); any other
// mode frees it.
void geTemp3DCellCentroids(int mode, bool keepAll);
// Mode 1 fills the 3D node array unless it holds points and returns their number; any other mode
// frees it (0).
int geTemp3DNodeLocations(int mode);

// The snapshot's point for the id (from 1), or null when no snapshot is built.
const Point3d* geiTemp2DCellCentre(int cellId);
const Point3d* geiTemp2DNodeLocation(int nodeId);
const Point3d* geiTemp3DCellCentroid(int cellId);
const Point3d* geiTemp3DNodeLocation(int nodeId);
