#pragma once
// The keyword file that carries the program's convergence options to PEST runs of MODFLOW-2000.
#include <string>

// NOSTOP, MINTHICK (0.0 while cell drying is allowed), HDRYBOT and LIMOP, one a line. False, without
// a message, when the file cannot be opened.
bool mfWriteConvergenceOptionsFile(const std::string& path);
