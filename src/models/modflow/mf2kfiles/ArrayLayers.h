#pragma once
// The layer arrays of the MODFLOW-2000 array records: rows of grid columns, every row of one length.
#include <vector>

using mfRealLayer = std::vector<std::vector<double>>;
using mfIntLayer = std::vector<std::vector<int>>;
