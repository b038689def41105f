#pragma once
// The readers of the older MODFLOW package forms that the MODFLOW-2000 import hands files to: the
// numeric output control and the SIP, PCG2 and SSOR files. Each answers false until its importer
// is installed.
#include <cstdio>
#include <functional>

#include "models/modflow/mf2kfiles/OutputControlFile.h"

using mfimporthook = std::function<bool(std::FILE* file)>;
// The output control reader also answers what the file's time-step records ask for.
using mfoutputimporthook = std::function<bool(std::FILE* file, mfoutputchoices& choices)>;

bool mfImportOutput(std::FILE* file, mfoutputchoices& choices);
bool mfImportSIP(std::FILE* file);
bool mfImportPCG2(std::FILE* file);
bool mfImportSSOP(std::FILE* file);

void mfSetImportOutput(mfoutputimporthook hook);
void mfSetImportSIP(mfimporthook hook);
void mfSetImportPCG2(mfimporthook hook);
void mfSetImportSSOP(mfimporthook hook);
