#pragma once
// The stream file of a MODFLOW-88/96 simulation (STR1): reaches by segment with flow, stage,
// conductance and bed elevations, and, when the file has them, channel properties, tributaries and
// diversions. 1 when the whole file was read, 0 after the failure was reported.
#include <string>

#include "models/modflow/simulation/PackageRecords.h"

int mfiImportFormattedStream(const std::string& path, mfstrrec& record);
int mfiImportFreeFormattedStream(const std::string& path, mfstrrec& record);
