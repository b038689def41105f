#include "data/DataSetChecks.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"

bool fniCheckDataSetValues(functionrec* dataset, bool showMessage) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  bool invalid = false;
  for (int step = 0; step < dataset->NumTimestepRecords() && !invalid; ++step) {
    if (!dataset->GetScalarValues(step, values, active)) continue;
    invalid = std::any_of(values.begin(), values.end(), [](float v) { return !std::isfinite(v); });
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
