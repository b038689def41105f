/*
 * Applies one operator to its operands and puts the outcome back in the left record. Two constants
 * are computed in place. An operation with a dataset first settles which steps take part, has a
 * step routine fill a ScalarSteps, and then makes a new dataset of it in the target's list.
 * Temporary inputs are deleted after that dataset exists, so a failed operation leaves the
 * operands as they were and their holder still has to release them.
 */
#include "data/tools/CalculatorOperations.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/CalculatorArithmetic.h"
#include "data/tools/CalculatorSteps.h"

namespace {

// Step times of two operands match within this absolute difference.
constexpr double TIME_TOLERANCE = 1e-6;

// A step that cannot have its memory is reported under its routine's name and fails the operation.
template <typename Step>
bool reportingOutOfMemory(const char* routine, Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
}

// A dataset with one step counts as a single step even in an all-steps operand, so it can be
// paired with each step of a longer one.
bool standsForSeveralSteps(const dsOperand& operand) {
  return operand.allSteps && operand.dataset->GetNumTimesteps() > 1;
}

// Stores the result steps as a new dataset and makes left refer to it.
bool storeResult(const CalculatorTarget& target, const EDataSetList::ScalarSteps& steps, dsOperand& left) {
  EDataSetNode* item = target.newItem ? target.newItem() : nullptr;
  functionrec* made = target.list->NewScalarDataSet(target.moduleKind, steps, target.parent, item);
  // On failure left is still the old operand, which the caller can release.
  if (!made) return false;
  const bool severalSteps = made->GetNumTimesteps() > 1;
  // The reset also clears negate: the sign went into the new values when they were read, and a
  // flag left standing would apply it a second time.
  left = {};
  left.dataset = made;
  left.isDataset = true;
  left.isTemporary = true;
  left.allSteps = severalSteps;
  left.step = severalSteps ? -1 : made->GetCurrentTimestep();
  return true;
}

bool operateOnConstants(int code, dsOperand& left, const dsOperand& right, int truncPass) {
  // A constant has no activity flag that could mark it undefined, so a fault ends the operation.
  const CalcValue result = dsiApplyCode(code, left.value, right.value, truncPass);
  if (result.fault != CalcFault::None) {
    utMessage(MSG_ERROR, dsiFaultMessage(result.fault));
    return false;
  }
  left.value = result.value;
  left.negate = false;
  return true;
}

bool operateOnDatasets(const CalculatorTarget& target, int code, dsOperand& left, const dsOperand& right,
                       int truncPass) {
  EDataSetList::ScalarSteps steps;
  if (left.isDataset && right.isDataset) {
    std::vector<double> times;
    RangeMatch match = RANGE_MISMATCH;
    // The lambda returns true whatever the match is, so false here means an allocation failure
    // that has already been reported.
    if (!reportingOutOfMemory("dsiCheckRange", [&] {
          match = dsiCheckRange(left, right, times);
          return true;
        })) {
      return false;
    }
    if (match == RANGE_MISMATCH) utMessage(MSG_INFO, "Error: Time steps in data sets do not match up.");
    if (match != RANGE_MATCH) return false;
    if (!reportingOutOfMemory("dsiDoBinaryScalarOperation", [&] {
          return dsiDoBinaryScalarOperation(left, right, target, code, truncPass, times, steps);
        })) {
      return false;
    }
  } else {
    const dsOperand& data = left.isDataset ? left : right;
    // A chosen step counts as one, so this refuses an all-steps operand whose dataset is empty.
    if ((data.allSteps ? data.dataset->GetNumTimesteps() : 1) < 1) {
      utMessage(MSG_ERROR, "Error: There are no time steps in the data set.");
      return false;
    }
    if (!reportingOutOfMemory("dsiDoUnaryScalarOperation", [&] {
          return dsiDoUnaryScalarOperation(left, right, target, code, truncPass, steps);
        })) {
      return false;
    }
  }
  // Copied because storeResult overwrites left; releasing left itself afterwards would delete the
  // new dataset and lose track of the old one.
  const dsOperand consumedLeft = left;
  if (!storeResult(target, steps, left)) return false;
  dsiReleaseOperand(target, consumedLeft);
  dsiReleaseOperand(target, right);
  return true;
}

}  // namespace

RangeMatch dsiCheckRange(const dsOperand& left, const dsOperand& right, std::vector<double>& times) {
  times.clear();
  const bool leftMulti = standsForSeveralSteps(left), rightMulti = standsForSeveralSteps(right);
  if (leftMulti && rightMulti) {
    const int count = left.dataset->GetNumTimesteps();
    if (count != right.dataset->GetNumTimesteps()) return RANGE_MISMATCH;
    for (int t = 0; t < count; ++t) {
      const double time = left.dataset->GetTime(t);
      // Times 10 and 10.0000005 match, while 10 and 10.00001 do not. After a mismatch times may be
      // partly filled, so it counts only with RANGE_MATCH.
      if (std::fabs(time - right.dataset->GetTime(t)) > TIME_TOLERANCE) return RANGE_MISMATCH;
      times.push_back(time);
    }
    return RANGE_MATCH;
  }
  if (leftMulti || rightMulti) {
    functionrec* multi = leftMulti ? left.dataset : right.dataset;
    for (int t = 0; t < multi->GetNumTimesteps(); ++t) times.push_back(multi->GetTime(t));
    return RANGE_MATCH;
  }
  // An all-steps operand has step -1; its single step is index 0.
  times.push_back(left.dataset->GetTime(left.step < 0 ? 0 : left.step));
  return RANGE_MATCH;
}

bool dsiPerformOperations(const CalculatorTarget& target, int code, dsOperand& left, const dsOperand& right,
                          int truncPass) {
  if ((left.isDataset && !left.dataset) || (right.isDataset && !right.dataset)) {
    utMessage(MSG_ERROR, "Error finding data set.");
    return false;
  }
  if (!left.isDataset && !right.isDataset) return operateOnConstants(code, left, right, truncPass);
  // This outer guard catches allocation failures outside the inner ones, such as while the result
  // is stored. The inner guards turn theirs into false, so each is reported once.
  return reportingOutOfMemory("dsiPerformOperations",
                              [&] { return operateOnDatasets(target, code, left, right, truncPass); });
}

bool dsiDoTimestepOperation(const CalculatorTarget& target, int code, dsOperand& operand) {
  if (!operand.isDataset || !operand.dataset) {
    utMessage(MSG_ERROR, "Error finding data set.");
    return false;
  }
  // Reducing needs at least two steps, so an operand with a chosen step, such as a:2, is refused
  // as well.
  if (!standsForSeveralSteps(operand)) {
    utMessage(MSG_ERROR, "Error: There are no time steps in the data set.");
    return false;
  }
  EDataSetList::ScalarSteps steps;
  // The reduction shares the per-value routine's name in the report.
  if (!reportingOutOfMemory("dsiDoUnaryScalarOperation",
                            [&] { return dsiComputeTimestepOperation(operand, target, code, steps); })) {
    return false;
  }
  const dsOperand consumed = operand;
  if (!storeResult(target, steps, operand)) return false;
  dsiReleaseOperand(target, consumed);
  return true;
}

// Datasets named in the expression are not temporary and pass through untouched. The operand's own
// pointer is not cleared, so a temporary operand must be released once and its record then
// dropped.
void dsiReleaseOperand(const CalculatorTarget& target, const dsOperand& operand) {
  if (!operand.isTemporary || !operand.dataset) return;
  functionrec* dataset = operand.dataset;
  target.list->DeleteDataSet(&dataset);
}
