#pragma once
// The block-centred flow file of a MODFLOW-88/96 simulation (BCF1, BCF2, BCF3): steady state, layer
// types, anisotropy, the cell widths of the 3D grid and the layer arrays. 1 when the whole file was
// read, 0 after the failure was reported.
#include <string>

#include "models/modflow/griddata/FlowPackageRecord.h"

int mfiImportFormattedBCF(const std::string& path, mfbcfrec& record);
int mfiImportFreeFormattedBCF(const std::string& path, mfbcfrec& record);
// For the row, column and layer directions whose axis code is negative, the axis coordinates become
// the distances from the far end: new[0] = 0, new[k] = old[n] - old[n - k].
void mfiFlipReversedAxes(int rows, int columns, int layers);
