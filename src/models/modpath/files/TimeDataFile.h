#pragma once
#include <string>

// The MODPATH time data file (".tim"): the number of time points and a time conversion factor on
// the first line, then one time point a line. The points kept are the file's times the factor.

// 1 when written from the output options' time points, 0 when the file cannot be created.
int mpWriteTimeDataFile(const std::string& path);
// Into the output options' time points; 1 on success, 0 after the read error (the points then empty).
int mpiImportTimeDataFile(const std::string& path);
