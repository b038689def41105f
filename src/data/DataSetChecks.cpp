#include "data/DataSetChecks.h"

#include <bit>
#include <cstdint>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"

// A float is not finite when its exponent bits are all set. Looking at every value without stopping
// lets the compiler test many at once, which a step of millions of values needs.
bool fniAllFinite(const float* values, std::size_t count) {
  std::uint32_t notFinite = 0;
  for (std::size_t n = 0; n < count; ++n)
    notFinite |= (std::bit_cast<std::uint32_t>(values[n]) & 0x7F800000u) == 0x7F800000u;
  return notFinite == 0;
}

bool fniCheckDataSetValues(functionrec* dataset, bool showMessage) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  bool invalid = false;
  // A solution's dataset read on first use has its steps once it is loaded.
  const int steps = dataset->GetNumTimesteps();
  for (int step = 0; step < steps && !invalid; ++step) {
    if (!dataset->GetScalarValues(step, values, active)) continue;
    invalid = !fniAllFinite(values.data(), values.size());
  }
  if (!invalid) return false;
  bool shown = false;
  if (showMessage) {
    const std::string solution = dataset->GetTreeItem() ? dataset->GetTreeItem()->GetParentName() : std::string();
    utMessage(MSG_WARNING, "The data set \"" + dataset->GetName() + "\" in solution \"" + solution + "\" contains " +
                               "invalid data. The invalid data values have been set to " +
                               ouFormatReal(DATASET_NONE, -1, 15, 0));
    shown = true;
  }
  dataset->MarkUnreadable();
  return shown;
}
