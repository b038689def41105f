#pragma once
// The package files of the three solvers MODFLOW-88/96 already had: SIP, PCG2 and SOR, two lines
// each in free format from the solver's record.
#include <string>

struct mfsiprec;
struct mfpcg2rec;
struct mfssorrec;

// Each writes the full path given; 0 when the file cannot be created (the package set writer names
// it in its one report), else 1.
int mfExportSIP(const mfsiprec& sip, const std::string& path);
int mfExportPCG2(const mfpcg2rec& pcg, const std::string& path);
int mfExportSOR(const mfssorrec& sor, const std::string& path);
