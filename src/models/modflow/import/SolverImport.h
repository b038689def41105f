#pragma once
// The two-line solver files of MODFLOW-88/96 simulations: SIP1, PCG2 and SOR1 (SSOR), each in a
// fixed-format and a free-format form. 1 when both lines were read, 0 after the failure was reported;
// values read before a failure stay in the record.
#include <string>

#include "models/modflow/simulation/PackageRecords.h"

int mfImportSIP(const std::string& path, mfsiprec& record, bool freeFormat);
int mfImportPCG2(const std::string& path, mfpcg2rec& record, bool freeFormat);
int mfImportSSOP(const std::string& path, mfssorrec& record, bool freeFormat);

// The forms chosen by the importer-wide free-format flag.
int mfiImportSIP(const std::string& path, mfsiprec& record);
int mfiImportPCG2(const std::string& path, mfpcg2rec& record);
int mfiImportSSOP(const std::string& path, mfssorrec& record);
