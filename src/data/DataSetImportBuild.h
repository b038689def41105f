#pragma once
// The part both dataset-file readers share: one dataset gathered from a file, then built.
#include <string>
#include <vector>

#include "data/DataSetImport.h"
#include "data/FileBackedDataSets.h"
#include "platform/Guid.h"

struct ImportedDataSet {
  bool vector = false;
  std::string name;
  double refTime = DATASET_NONE;
  Guid guid;
  bool hasGuid = false;
  int headerTag = 0;
  std::vector<double> times;
  std::vector<std::vector<float>> scalars;
  std::vector<std::vector<EVector3f>> vectors;
  std::vector<std::vector<unsigned char>> flags;
};

// Builds the dataset (and, for vectors, its magnitude dataset "<name>_Mag") in the target's lists.
bool fniBuildImportedDataSet(const ImportedDataSet& read, const DataSetImportTarget& target);
// The warning of a file whose sizes do not fit the object.
void fniReportSizeMismatch(const std::string& fileName, int read, int expected);
