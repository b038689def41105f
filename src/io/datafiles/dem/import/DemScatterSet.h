#pragma once
// The DEM grid as a 2D scatter point set: one point per cell that holds a value, with the dataset
// "elevations".
#include <string>

struct scatterrec;

// Asks for the set's name (proposing the file name of name) and makes the set, then clears the
// import state. Null on Cancel: the grid stays for the next import.
scatterrec* dmDEMToScatterSet(const std::string& name);
