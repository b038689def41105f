#pragma once
// The MODFLOW-2000 output control file (word form) and the MODFLOW-MT3DMS link file, written from
// the output choices and read back on import.
#include <cstdio>
#include <string>
#include <vector>

// The choices the output control file carries.
struct mfoutputchoices {
  bool printHeads = false, saveHeads = true, printDrawdown = false, saveDrawdown = false;
  bool saveFlows = true;
  bool lastStepOnly = false;
};

// Writes path: the head, drawdown and budget cards, then one PERIOD block per step (or per period's
// last step) of the time steps given per stress period. False when the file cannot be created.
bool mfWriteOutputControlFile(const std::string& path, const mfoutputchoices& choices,
                              const std::vector<int>& stepsPerPeriod);

// Writes basePath + ".lmt"; the ".hff" it names carries the three-digit run number unless it is -1.
bool mfWriteLinkFile(const std::string& basePath, int runNumber, bool standardHeader);

// Reads an open output control file into the choices (the five output switches are cleared first).
// A file in the numeric form goes whole to mfImportOutput, which sets the switches from its time-step
// records; its answer is returned.
bool mfReadOutputControlFile(std::FILE* file, mfoutputchoices& choices, const std::vector<int>& stepsPerPeriod,
                             bool steadyState);
