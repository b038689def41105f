#pragma once
// While a transport simulation exists and the display options ask for it (or no MODFLOW simulation
// exists), the 3D grid shows its cells active or inactive by their transport ICBUND.
#include <vector>

// One byte per cell id: ICBUND non-zero; empty when ICBUND does not decide.
std::vector<unsigned char> mtGetCellActivity();
// Makes the grid ask mtGetCellActivity when it rebuilds its active cells.
void mtInstallCellActivity();
