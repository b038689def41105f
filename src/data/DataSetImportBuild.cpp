#include "data/DataSetImportBuild.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "platform/MessageBoxes.h"

namespace {

// Range of the values that count: the active ones when the step carries flags (flags per value).
void stepRange(const std::vector<float>& values, const std::vector<unsigned char>& flags, float& lo, float& hi) {
  lo = 3.4028235e38f;
  hi = -3.4028235e38f;
  const bool perValue = flags.size() == values.size();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (perValue && !flags[i]) continue;
    lo = std::min(lo, values[i]);
    hi = std::max(hi, values[i]);
  }
}

EDataSetNode* makeNode(const DataSetImportTarget& target, bool vector) {
  return target.makeNode ? target.makeNode(vector) : nullptr;
}

}  // namespace

void fniReportSizeMismatch(const std::string& fileName, int read, int expected) {
  ouBeep();
  utMessage(MSG_WARNING, "Number of nodes in dataset binary file " + fileName + " (" + std::to_string(read) +
                             ") does not match the number of nodes required for current object (" +
                             std::to_string(expected) + ").");
}

bool fniBuildImportedDataSet(const ImportedDataSet& read, const DataSetImportTarget& target) {
  EDataSetList::ScalarSteps scalar;
  scalar.nc = target.nc;
  scalar.refTime = read.refTime;
  scalar.times = read.times;
  scalar.flags = read.flags;
  if (read.vector) {
    VectorSteps steps;
    steps.name = read.name;
    steps.refTime = read.refTime;
    steps.values = read.vectors;
    steps.flags = read.flags;
    steps.times = read.times;
    steps.nc = target.nc;
    // The range of a vector step is that of its magnitudes, whatever the activity.
    for (const std::vector<EVector3f>& values : read.vectors) {
      std::vector<float> magnitudes;
      for (const EVector3f& v : values) magnitudes.push_back(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
      float lo = 0, hi = 0;
      stepRange(magnitudes, {}, lo, hi);
      steps.minima.push_back(lo);
      steps.maxima.push_back(hi);
      scalar.values.push_back(std::move(magnitudes));
    }
    scalar.minima = steps.minima;
    scalar.maxima = steps.maxima;
    scalar.name = read.name + "_Mag";
    if (!target.scalars || !target.vectors) return false;
    if (!fnNewFunctionToScalarList(target.scalars, target.moduleKind, scalar, target.parent, makeNode(target, false),
                                   nullptr)) {
      return false;
    }
    functionrec* dataset = fnNewFunctionToVectorList(target.vectors, target.moduleKind, steps, target.parent,
                                                     makeNode(target, true), nullptr);
    if (dataset) dataset->headerTag = read.headerTag;
    return dataset != nullptr;
  }
  scalar.name = read.name;
  scalar.values = read.scalars;
  for (std::size_t i = 0; i < read.scalars.size(); ++i) {
    float lo = 0, hi = 0;
    stepRange(read.scalars[i], read.flags.empty() ? std::vector<unsigned char>{} : read.flags[i], lo, hi);
    scalar.minima.push_back(lo);
    scalar.maxima.push_back(hi);
  }
  if (!target.scalars) return false;
  functionrec* dataset = fnNewFunctionToScalarList(target.scalars, target.moduleKind, scalar, target.parent,
                                                   makeNode(target, false), nullptr);
  if (dataset && read.hasGuid) dataset->guid = read.guid;
  return dataset != nullptr;
}
