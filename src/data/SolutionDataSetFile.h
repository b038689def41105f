#pragma once
// Filling a dataset from a simulator's dataset file on first need: the file (binary or ASCII) is
// read into the dataset, whose values go to a binary file of its own, never over the solution file. A
// file the program wrote itself and still as written becomes that file by a second name instead.
#include <string>

#include "data/DataSetImport.h"

// Reads a binary or ASCII dataset file into the target; false after a report, also for a file of
// no dataset kind (named in the message).
bool fnReadSolutionDataSetFile(const std::string& path, const DataSetImportTarget& target);
// The target names the owner's lists and counts; its fill becomes the dataset. False when the file
// is of no dataset kind (reported with its name) or could not be read: the dataset is then left
// without steps, still naming the solution file.
bool fnFillFromSolutionFile(functionrec& dataset, const std::string& path, DataSetImportTarget target);
