#pragma once
// The use-last flags of the boundary conditions recomputed from the values in the store: a period's
// flag is set exactly when every cell's values equal the previous period's, |a - b| <= |a + b| x 2^-52.
#include <vector>

#include "models/modflow/griddata/ModelData.h"

bool mfBcPeriodsEqual(double a, double b);
// The values of a river, drain, general head, well or specified head BC (types 0-3, 5), per value
// row per cell over the periods.
bool mfReadBcValues(const EMfModelData& data, int type, std::vector<BcCellSeries>* out);
// Every list kind that holds cells (the stream by its reach stages and conductances and its segment
// inflows), then recharge and evapotranspiration while their packages are on.
void mfSetUseLastFlags();
