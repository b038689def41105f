#pragma once
// The output-control file of a MODFLOW-88/96 simulation (OUT1/OC): the word form of MODFLOW-2000
// (HEAD PRINT FORMAT, HEAD SAVE UNIT, COMPACT BUDGET, PERIOD ...) for simulations that came with a
// name file, and the numeric form (IHEDFM ... and the INCODE records of every time step), always
// in fixed columns.
#include <cstdio>
#include <string>

#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/simulation/PackageRecords.h"

// 1 when the numeric form was read to its end or the word form to its PERIOD line, 0 on failure
// (the numeric form reports it; the word form leaves that to the caller). A word form that does not
// begin with a keyword is read again in the numeric form. A COMPACT line makes the simulation save
// its cell-by-cell flows.
int mfImportOutput(const std::string& path, mfoutputrec& record, bool wordForm);
// The numeric form from an open file, its messages naming fileName. With choices, the output switches
// become what its time-step records ask for at some step (every step's output; a save needs its unit).
int mfiImportNumericOutput(std::FILE* file, const std::string& fileName, mfoutputrec& record,
                           mfoutputchoices* choices = nullptr);
// Makes the numeric form the answer of the MODFLOW-2000 import's output-control hook. With the path
// of the file the hook will be handed, that file becomes the record's and its messages name it.
void mfiInstallOutputImporter(const std::string& path = std::string());
