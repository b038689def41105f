#pragma once
// A layered array of the simulation in one piece by its array code: a value per layer, row and
// column from the cells (or, for the recharge and ET codes, per stress period from the areal data),
// with each layer's multiplier from its array record.
#include <vector>

#include "models/modflow/simulation/CellArrays.h"

class EMf2kParam;

// The caller sizes values and factors; their dimensions are read from them. rowsFirst: the second
// index is the row, else the column. A code outside the table, or a recharge or ET code whose package
// is off, leaves both as they were. Code 19 first sets the wetting value of inactive cells to 0.
void mfGetArrayByCode(int code, mfrealarray3d& values, std::vector<double>& factors, int species, bool rowsFirst);
// The 0-based layers in which some cell's value of the parameter's property is its key, in layer
// order; empty for types other than HK, HANI, VK, SS and SY.
void mfGetParameterLayers(const EMf2kParam& param, std::vector<int>& layers);
