#pragma once
// Integer datasets of the 3D grid kept in a ZOPA file of their own from the start (load mode 1,
// integer values): the steps live in the group "Datasets/<name>" of the dataset's temporary file and
// edits are written straight into it.
#include <hdf5.h>

#include <string>
#include <vector>

#include "data/DataSet.h"

class ETreeItem;
class EDataSetNode;
class functionlisttype;

struct IntegerSteps {
  std::string name;
  double refTime = DATASET_NONE;
  std::vector<std::vector<int>> values;           // one vector per step, each of the same size
  std::vector<std::vector<unsigned char>> flags;  // per step (nc bytes); empty: no flags
  std::vector<double> times;                      // empty: all 0
  std::vector<int> minima;                        // empty (either): computed over each step's values
  std::vector<int> maxima;
  int nc = 0;
};

// The dataset in the list, linked to item under parent when both are given. Null for inconsistent
// input (no values, steps of different sizes, per-step arrays shorter than the steps). When the file
// cannot be written the warning "Error writing dataset to ZOPA temp file." is shown and the dataset is
// returned all the same; its reads then fail and mark it unreadable.
functionrec* fnNewIntegerZopaFunction(functionlisttype& list, const IntegerSteps& steps, ETreeItem* parent,
                                      EDataSetNode* item);

// Overwrites values of the step's row of the group, from value index (from 1). False when the file or
// group cannot be written.
bool fniWriteZopaIntegerValues(const std::vector<int>& values, int index, int row, const std::string& path,
                               const std::string& groupPath);

// Writes the dataset as a scalar dataset group named after it under parent: its GUID, reference
// time, each step's time, integer values and range (from the dataset's step records, made
// integers), the step's activity when flags has one for it, and the kriging options of its steps.
// The group's path in the file becomes the dataset's group path. False when HDF5 failed.
bool daWriteIntScalarDatasetGroup(hid_t parent, functionrec& dataset, const std::vector<std::vector<int>>& values,
                                  const std::vector<std::vector<unsigned char>>& flags);
