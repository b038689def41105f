#pragma once
// The recharge (RCH1) and evapotranspiration (EVT1) files of a MODFLOW-88/96 simulation: per stress
// period a 2D array of each value kind, or the flag that the period reuses the one before. 1 when
// the whole file was read, 0 after the failure was reported.
#include <string>
#include <vector>

#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/simulation/PackageRecords.h"

// One real array of the grid's rows and columns: the values row by row (each row its columns) and
// the multiplier; false after the array reader's message.
bool mfiReadArealArray(const mfiarrayinput& input, std::vector<std::vector<double>>& rows, double& multiplier);

int mfImportRecharge(const std::string& path, mfrchrec& record, bool freeFormat);
int mfiImportFormattedET(const std::string& path, mfevtrec& record);
int mfiImportFreeFormattedET(const std::string& path, mfevtrec& record);
// The forms by the importer-wide free-format flag; the periods that reuse the one before then get its
// values.
int mfiImportRecharge(const std::string& path, mfrchrec& record);
int mfiImportET(const std::string& path, mfevtrec& record);
