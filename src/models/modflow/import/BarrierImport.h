#pragma once
// The horizontal-flow-barrier file of a MODFLOW-88/96 simulation (HFB1, layer by layer): one NBRLAY
// group for every layer of the current grid, in layer order. 1 when the whole file was read, 0 after
// the failure was reported.
#include <string>

#include "models/modflow/griddata/BarrierData.h"

int mfiImportFormattedBarrier(const std::string& path, mfhfbrec& record);
int mfiImportFreeFormattedBarrier(const std::string& path, mfhfbrec& record);
// The form chosen by the importer-wide free-format flag.
int mfiImportBarrier(const std::string& path, mfhfbrec& record);
