// The data calculator's expressions over two datasets of three values (a: two steps, b: one).
#include <string>

#include "FuzzInput.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/DataCalculator.h"

namespace {

// Step times are the step indexes: two steps get times 0 and 1.
void addDataSet(functionlisttype& list, std::vector<std::vector<float>> values) {
  EDataSetList::ScalarSteps steps;
  steps.name = "input";
  steps.values = std::move(values);
  // Sets one flags entry per step but fills none of them.
  steps.flags.resize(steps.values.size());
  for (std::size_t step = 0; step < steps.values.size(); ++step) steps.times.push_back(static_cast<double>(step));
  steps.nc = 3;
  list.NewScalarDataSet(7, steps, nullptr, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzInputFile(nullptr, 0);  // clears the recorded messages
  functionlisttype list;
  // Zeros and negatives reach the edge cases of division, roots and logarithms; 1e30f squared is
  // beyond the float range of about 3.4e38.
  addDataSet(list, {{1.0f, -2.0f, 0.0f}, {4.0f, 5.0f, 1e30f}});
  addDataSet(list, {{0.5f, 0.0f, -1.0f}});
  CalculatorTarget target;
  target.list = &list;
  target.numValues = 3;
  target.numActive = 3;
  target.moduleKind = 7;
  target.name = "result";
  // Built from pointer and size, since the input has no terminator and may contain zero bytes.
  dsComputeDataSet(std::string(reinterpret_cast<const char*>(data), size), target);
  fnDeleteFunctionList(list);
  return 0;
}
