#pragma once
// Reading the solution of a MODFLOW-2000 run onto the 3D grid. For now it reads the head file (the
// super file's base path + ".hed"); the solution reader of the result files takes its place.
#include <string>

// True when the heads were read; a missing or unreadable head file is reported.
bool mfReadSolution(const std::string& superFile);
