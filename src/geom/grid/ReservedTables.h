#pragma once
// The model arrays that the cell-shading and layer-contour pages can show, by small codes: 0 to 18
// MODFLOW, 19 and 20 MODPATH, 21 to 37 the transport model. Code 9 has no name and is never offered.
#include <vector>

// Model kinds of the choosers.
enum : int { kArraysModflow = 1, kArraysModpath = 2, kArraysTransport = 3 };

// The codes the model of the kind offers, in chooser order; empty when it does not exist. False
// only when the list cannot be allocated (reported).
bool gdiGetAvailableReservedTables(int kind, std::vector<int>& ids);
// "Unknown table" for any code without a name.
const char* gdiGetReservedTableName(int code);
