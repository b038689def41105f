#pragma once
// Sub-groups that another module keeps in each scalar dataset's HDF5 group (the kriging options of
// its steps), in the project file, in exported HDF5 data set files and in temporary dataset files
// alike: written right after the dataset's steps, read right after them. Empty hooks write and read
// nothing.
#include <hdf5.h>

#include <functional>

class functionrec;

struct ScalarDatasetGroupExtras {
  std::function<void(hid_t datasetGroup, const functionrec& dataset, int compression)> write;
  std::function<void(hid_t datasetGroup, const functionrec& dataset)> read;
};
void daSetScalarDatasetGroupExtras(ScalarDatasetGroupExtras extras);
const ScalarDatasetGroupExtras& daGetScalarDatasetGroupExtras();
