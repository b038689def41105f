#pragma once
// Geometric-path groups ("Grouptype" = "GEOMETRIC PATHS"): particle locations at a growing list of
// times. "Locations" is [times, paths, d] (d = 3: x, y, z); paths that have no location hold the
// null value, which is also the fill of paths added later. "GeompathMins" and "GeompathMaxs" keep the
// range of every location ever stored. Failures add the messages quoted in the source to the error
// list.
#include <hdf5.h>

// The last write's status; the group is handed out through `group`.
int xfCreateGeometricPathGroup(hid_t loc, const char* path, const char* guid, int compression, hid_t* group,
                               double nullValue);
// Appends one time step of p paths (p × d doubles, path by path). The number of paths may grow from
// step to step, never shrink. A step is stored whole or not at all. The status of the locations
// write, or -1 with a message.
int xfWriteParticleTimestep(hid_t group, int d, double time, int p, const double* locations);

int xfGetPathNullValue(hid_t group, double* nullValue);
// Extents of "Locations" and "Times": -4101 when not simple, -1 for the wrong number of dimensions.
int xfGetNumberOfPaths(hid_t group, int* numPaths);
int xfGetNumberOfPathTimes(hid_t group, int* numTimes);
int xfGetPathDimensionality(hid_t group, int* d);
int xfGetPathTimes(hid_t group, int numTimes, double* times);

// Readers count times and paths from 1; values come time by time, path by path, d per location.
int xfReadPathLocationsAtTime(hid_t group, int time, int firstPath, int numPaths, double* locations);
int xfReadPathLocationsForParticle(hid_t group, int path, int firstTime, int numTimes, double* locations);
// The listed paths (in increasing index order within each time).
int xfReadPathLocationsForParticles(hid_t group, int k, const int* paths, int firstTime, int numTimes,
                                    double* locations);
