#pragma once
// The MODFLOW-88/96 list packages: river (RIV1), well (WEL1), drain (DRN1), general head (GHB1) and
// time-variant specified head (CHD1). Each reads its file period by period into the import cache of
// its kind, in a fixed-format and a free-format member; 1 when the whole file was read, 0 after the
// failure was reported.
#include <string>

#include "models/modflow/simulation/PackageRecords.h"

// Both formats, by the importer-wide free-format flag.
int mfImportRiver(const std::string& path, mfrivrec& record);
int mfiImportFormattedWell(const std::string& path, mfwelrec& record);
int mfiImportFreeFormattedWell(const std::string& path, mfwelrec& record);
int mfiImportFormattedDrain(const std::string& path, mfdrnrec& record);
int mfiImportFreeFormattedDrain(const std::string& path, mfdrnrec& record);
int mfiImportFormattedGeneralHead(const std::string& path, mfghbrec& record);
int mfiImportFreeFormatted(const std::string& path, mfghbrec& record);
// The fixed or the free form, as freeFormat says.
int mfImportSpecHead(const std::string& path, mfchdrec& record, bool freeFormat);
