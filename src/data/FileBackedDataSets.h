#pragma once
// Building file-backed datasets from values held in memory: the dataset's own binary file is
// written from start to end, each step record keeps the offset of its step, and the steps are sorted
// by time. The dataset then reads its values back from that file on demand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSetList.h"
#include "data/VectorValue.h"

class ETreeItem;
class EDataSetNode;

struct VectorSteps {
  std::string name;
  double refTime = DATASET_NONE;
  std::vector<std::vector<EVector3f>> values;
  std::vector<std::vector<unsigned char>> flags;  // per step; empty (or an empty entry): no flags
  std::vector<double> times;                      // required: one per step
  std::vector<float> minima;
  std::vector<float> maxima;
  int nc = 0;
};

// A scalar dataset in the list (or, with existing, filled into that dataset) for the owner of the
// module kind. Every step needs the same number of values (none for an owner without points), minima
// and maxima; times may be left out (all 0). Made active in the list. Null after a report, and for
// inconsistent input.
functionrec* fnNewFunctionToScalarList(functionlisttype* list, int moduleKind, const EDataSetList::ScalarSteps& steps,
                                       ETreeItem* parent, EDataSetNode* item, functionrec* existing);
// The same from the parts of a dataset: per-step values, minima and maxima, times and activity flags
// (empty: none), shown in the folder as the given node.
functionrec* fnNewFunctionToScalarListFromVectors(functionlisttype* list, int moduleKind, const std::string& name,
                                                  double refTime, std::vector<std::vector<float>> values,
                                                  std::vector<float> minima, std::vector<float> maxima,
                                                  std::vector<double> times,
                                                  std::vector<std::vector<unsigned char>> flags, ETreeItem* folder,
                                                  EDataSetNode* item);
// Scalar steps already in the dataset's own file, each written as it was read.
struct WrittenScalarStep {
  std::int64_t filePosition = 0;  // as the binary writer returned it
  double time = 0.0;
  float minimum = 0.0f, maximum = 0.0f;
};
struct WrittenScalarSteps {
  std::string name;
  double refTime = DATASET_NONE;
  int nd = 0, nc = 0;
  std::vector<WrittenScalarStep> steps;
};
// The dataset of those steps, as fnNewFunctionToScalarList makes it from the same values; null without steps.
functionrec* fnNewFunctionFromWrittenSteps(functionlisttype* list, const WrittenScalarSteps& steps, ETreeItem* parent,
                                           EDataSetNode* item, functionrec* existing);
// The vector twin, whose steps need at least one value; flags are written as 0 and 1.
functionrec* fnNewFunctionToVectorList(functionlisttype* list, int moduleKind, const VectorSteps& steps,
                                       ETreeItem* parent, EDataSetNode* item, functionrec* existing);
// An unowned scalar dataset "double dataset" holding float64 values in one step.
std::unique_ptr<functionrec> fnNewDoubleDataset(const std::vector<double>& values);
