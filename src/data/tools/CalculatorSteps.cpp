/*
 * Computes the values of dataset operations one time step at a time into a ScalarSteps, from which
 * the caller makes the dataset. For each step readOperandStep loads an operand's values and flags
 * with its sign applied, dsiApplyCode computes the active values, and a ResultStep gathers the
 * floats, flags and range before appendTo moves them into the result. The reduction over time
 * instead accumulates all steps first and fills one ResultStep at the end. After a failure the
 * result may hold some finished steps and must not be used.
 */
#include "data/tools/CalculatorSteps.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/tools/CalculatorArithmetic.h"

namespace {

// The range starts from this bound and its negative, so every finite float lies within them and
// the first stored value sets both ends.
constexpr float FLOAT_MAX = 3.4028235e38f;

// One step of a dataset operand as the operations see it: negated when the operand says so.
struct OperandStep {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  bool flagsPerValue = false;  // one flag per value: a clear flag makes the value inactive

  // Without one flag per value nothing is skipped: flags per cell are carried into the result but
  // do not decide which values are computed.
  bool isActive(int i) const { return !flagsPerValue || flags[static_cast<std::size_t>(i)] != 0; }
};

bool readOperandStep(const dsOperand& operand, int step, const CalculatorTarget& target, OperandStep& out) {
  const bool read = operand.dataset->GetScalarValues(step, out.values, out.flags);
  // Extra values are ignored, but fewer than numValues would let the loops read past the end.
  if (!read || static_cast<int>(out.values.size()) < target.numValues) {
    utMessage(MSG_ERROR, "Error: the values of data set \"" + operand.dataset->GetName() + "\" cannot be read.");
    return false;
  }
  // Flags of another length are dropped, which makes every value active. What is left has
  // numActive entries or none, and combinedFlags relies on that when it pairs two arrays by index.
  if (static_cast<int>(out.flags.size()) != target.numActive) out.flags.clear();
  out.flagsPerValue = !out.flags.empty() && target.numActive == target.numValues;
  if (operand.negate) {
    for (float& v : out.values) v = -v;
  }
  return true;
}

// The step of an operand that serves result step t.
int operandStep(const dsOperand& operand, int t) {
  // In a + b:3, with five steps in a, result step t reads step t of a and index 2 of b each time.
  if (operand.allSteps && operand.dataset->GetNumTimesteps() > 1) return t;
  return std::max(operand.step, 0);
}

// Collects one result step: values, flags, and the range of the active values.
class ResultStep {
 public:
  // The values start at 0, so the ones a caller skips as inactive stay 0 without being set.
  ResultStep(const CalculatorTarget& target, std::vector<unsigned char> flags)
      : values_(static_cast<std::size_t>(target.numValues), 0.0f),
        flags_(std::move(flags)),
        nullable_(target.numActive == target.numValues),
        numActive_(target.numActive) {}

  // Stores a computed value; a fault makes the value inactive where the step can say so, else fails.
  bool set(int i, CalcValue result) {
    // Finiteness is tested after narrowing: 1e39 is a finite double but infinite as a float, so it
    // becomes a NotFinite fault.
    const float v = static_cast<float>(result.value);
    if (result.fault == CalcFault::None && std::isfinite(v)) {
      values_[static_cast<std::size_t>(i)] = v;
      low_ = std::min(low_, v);
      high_ = std::max(high_, v);
      return true;
    }
    const CalcFault fault = result.fault == CalcFault::None ? CalcFault::NotFinite : result.fault;
    if (!nullable_) {
      utMessage(MSG_ERROR, dsiFaultMessage(fault));
      return false;
    }
    // No flags means all values are active, so the array starts as all ones when the first value
    // has to be cleared. A step without faults keeps the flags it was given.
    if (flags_.empty()) flags_.assign(static_cast<std::size_t>(numActive_), 1);
    flags_[static_cast<std::size_t>(i)] = 0;
    return true;
  }

  // Call this once, as the last use of the object, because it moves the arrays out. It adds one
  // entry to each list of steps, so that the same index means the same step in all of them.
  void appendTo(EDataSetList::ScalarSteps& steps, double time) {
    // The bounds start crossed and uncross with the first stored value. A step with no active
    // value would otherwise report a range of 3.4e38 to -3.4e38; it gets 0 to 0.
    const bool anyActive = low_ <= high_;
    steps.minima.push_back(anyActive ? low_ : 0.0f);
    steps.maxima.push_back(anyActive ? high_ : 0.0f);
    steps.values.push_back(std::move(values_));
    steps.flags.push_back(std::move(flags_));
    steps.times.push_back(time);
  }

 private:
  std::vector<float> values_;
  std::vector<unsigned char> flags_;
  bool nullable_;
  int numActive_;
  float low_ = FLOAT_MAX;
  float high_ = -FLOAT_MAX;
};

void startResult(const CalculatorTarget& target, double refTime, EDataSetList::ScalarSteps& result) {
  // appendTo only adds, so steps from an earlier use have to be cleared first.
  result = {};
  result.name = target.name;
  result.refTime = refTime;
  result.nc = target.numActive;
}

// Flags 1,1,0 and 1,0,1 give 1,0,0. When neither operand has flags the result is empty too, which
// keeps all values active.
std::vector<unsigned char> combinedFlags(const OperandStep& a, const OperandStep& b) {
  if (a.flags.empty()) return b.flags;
  if (b.flags.empty()) return a.flags;
  std::vector<unsigned char> both(a.flags.size());
  for (std::size_t i = 0; i < both.size(); ++i) both[i] = a.flags[i] && b.flags[i] ? 1 : 0;
  return both;
}

}  // namespace

bool dsiDoUnaryScalarOperation(const dsOperand& left, const dsOperand& right, const CalculatorTarget& target,
                               int code, int truncPass, EDataSetList::ScalarSteps& result) {
  const dsOperand& data = left.isDataset ? left : right;
  // The constant is rounded to float so that it has the same precision as the stored values: 0.1
  // then equals a stored 0.1 exactly.
  const double constant = static_cast<float>(left.isDataset ? right.value : left.value);
  const int count = data.allSteps ? data.dataset->GetNumTimesteps() : 1;
  startResult(target, data.dataset->GetRefTime(), result);
  for (int t = 0; t < count; ++t) {
    const int step = data.allSteps ? t : data.step;
    OperandStep in;
    if (!readOperandStep(data, step, target, in)) return false;
    // The flags are copied, not moved, because isActive still reads them in the loop below.
    ResultStep out(target, in.flags);
    for (int i = 0; i < target.numValues; ++i) {
      if (!in.isActive(i)) continue;
      const double v = in.values[static_cast<std::size_t>(i)];
      // The operand order is kept because subtraction, division and power depend on it: 5 - a and
      // a - 5 differ.
      const CalcValue r = left.isDataset ? dsiApplyCode(code, v, constant, truncPass)
                                         : dsiApplyCode(code, constant, v, truncPass);
      if (!out.set(i, r)) return false;
    }
    out.appendTo(result, data.dataset->GetTime(step));
  }
  return true;
}

bool dsiDoBinaryScalarOperation(const dsOperand& left, const dsOperand& right, const CalculatorTarget& target,
                                int code, int truncPass, const std::vector<double>& times,
                                EDataSetList::ScalarSteps& result) {
  if (!left.dataset || !right.dataset) {
    utMessage(MSG_ERROR, "Bad arguments");
    return false;
  }
  const int leftSteps = left.dataset->GetNumTimesteps(), rightSteps = right.dataset->GetNumTimesteps();
  const bool leftMulti = left.allSteps && leftSteps > 1, rightMulti = right.allSteps && rightSteps > 1;
  if (leftMulti && rightMulti && leftSteps != rightSteps) {
    utMessage(MSG_ERROR, "Datasets don't have the same number of timesteps");
    return false;
  }
  // Two datasets may have different reference times, so the result takes neither.
  startResult(target, DATASET_NONE, result);
  // The number of times sets the number of result steps, so it must not exceed the steps of an
  // operand that is read step by step.
  for (std::size_t t = 0; t < times.size(); ++t) {
    OperandStep a, b;
    if (!readOperandStep(left, operandStep(left, static_cast<int>(t)), target, a) ||
        !readOperandStep(right, operandStep(right, static_cast<int>(t)), target, b)) {
      return false;
    }
    ResultStep out(target, combinedFlags(a, b));
    for (int i = 0; i < target.numValues; ++i) {
      if (!a.isActive(i) || !b.isActive(i)) continue;
      const CalcValue r = dsiApplyCode(code, a.values[static_cast<std::size_t>(i)],
                                       b.values[static_cast<std::size_t>(i)], truncPass);
      if (!out.set(i, r)) return false;
    }
    out.appendTo(result, times[t]);
  }
  return true;
}

bool dsiComputeTimestepOperation(const dsOperand& operand, const CalculatorTarget& target, int code,
                                 EDataSetList::ScalarSteps& result) {
  const int count = operand.dataset->GetNumTimesteps();
  const std::size_t n = static_cast<std::size_t>(target.numValues);
  // The minimum starts at the largest float and the maximum at the lowest, so the first active
  // value replaces either; the average is a sum and starts at 0.
  const double start = code == CALC_MIN ? FLOAT_MAX : code == CALC_MAX ? -FLOAT_MAX : 0.0;
  std::vector<double> reduced(n, start);
  std::vector<unsigned char> anyActive;
  for (int t = 0; t < count; ++t) {
    OperandStep in;
    if (!readOperandStep(operand, t, target, in)) return false;
    if (anyActive.empty()) {
      anyActive = in.flags;
    } else if (!in.flags.empty()) {
      for (std::size_t i = 0; i < anyActive.size(); ++i) anyActive[i] = anyActive[i] || in.flags[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (!in.isActive(static_cast<int>(i))) continue;
      const double v = in.values[i];
      if (code == CALC_MIN) reduced[i] = std::min(reduced[i], v);
      else if (code == CALC_MAX) reduced[i] = std::max(reduced[i], v);
      else reduced[i] += v / count;
    }
  }
  startResult(target, operand.dataset->GetRefTime(), result);
  // A value inactive in every step gives 0 and stays out of the range, as in every other operation;
  // its starting number (+-3.4e38 for min and max) is no result.
  const bool flagsPerValue = !anyActive.empty() && target.numActive == target.numValues;
  ResultStep out(target, anyActive);
  for (std::size_t i = 0; i < n; ++i) {
    const bool active = !flagsPerValue || anyActive[i] != 0;
    if (active && !out.set(static_cast<int>(i), CalcValue{reduced[i]})) return false;
  }
  // The one result step stands for the whole period and takes time 0, whatever the times of the
  // steps it came from.
  out.appendTo(result, 0.0);
  return true;
}
