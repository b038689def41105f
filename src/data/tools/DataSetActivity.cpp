/*
 * Hands fnRebuildScalarDataSet a callback that rewrites flags and range one step at a time and
 * copies the current step's flags aside. Once a new dataset comes back, the copy goes to the
 * object table, which is then told of the change. When the rebuild yields nothing, the table is
 * left alone.
 */
#include "data/tools/DataSetActivity.h"

#include <algorithm>
#include <cfloat>

#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/tools/DataSetObjectTable.h"
#include "data/tools/DataSetRebuild.h"
#include "data/tools/InactiveValues.h"
#include "data/tree/TreeKinds.h"

namespace {

bool carriesPointBits(int moduleKind) {
  return moduleKind == MK_TIN || moduleKind == MK_SCAT2D || moduleKind == MK_SCAT3D;
}

// The range over the entries whose flag is set; every entry counts in a step without flags.
void setActiveRange(const std::vector<float>& values, const std::vector<unsigned char>& flags, timesteprec& record) {
  // A step without any active entry keeps this inverted pair, minimum above maximum.
  record.minimum = DBL_MAX;
  record.maximum = -DBL_MAX;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Entries past the end of a short flag list count as inactive: with 5 values and 3 flags,
    // values 3 and 4 are skipped.
    if (!flags.empty() && (i >= flags.size() || flags[i] == 0)) continue;
    record.minimum = std::min(record.minimum, static_cast<double>(values[i]));
    record.maximum = std::max(record.maximum, static_cast<double>(values[i]));
  }
}

}  // namespace

bool fnActivityEditable(const functionrec& dataset, int numValues, int numCells) {
  const EDataSetNode* node = dataset.GetTreeItem();
  return node && node->GetTreeKind() == TREE_KIND_SCALAR_DATASET && numCells == numValues;
}

functionrec* fnRebuildDatasetActivity(int numValues, int numCells, bool allSteps, functionrec* old) {
  if (!old || !fnActivityEditable(*old, numValues, numCells)) return nullptr;
  const EDataSetNode* node = old->GetTreeItem();
  const int moduleKind = node->GetModuleKind();
  EDataSetObjectTable* table = fnGetObjectTable(moduleKind);
  const std::vector<double>& inactive = fnInactiveValues().values;
  // A negative current step becomes 0, so the comparison in the callback can still match a step.
  const int current = std::max(old->GetCurrentTimestep(), 0);
  std::vector<unsigned char> currentFlags;
  functionrec* made = fnRebuildScalarDataSet(
      old, {moduleKind, numValues, numCells, false},
      [&](int step, std::vector<float>& values, std::vector<unsigned char>& flags, timesteprec& record) {
        if (allSteps || step == current) {
          // numCells equals numValues here, as fnActivityEditable has checked, so flags[i] stays
          // in range.
          flags.assign(static_cast<std::size_t>(numCells), 0);
          for (int i = 0; i < numValues; ++i) {
            const bool active = !fnIsInactiveValue(values[i], inactive);
            flags[i] = active ? 1 : 0;
          }
        }
        // The current step passes the condition above with or without allSteps, so this copy holds
        // recomputed flags.
        if (step == current) currentFlags = flags;
        setActiveRange(values, flags, record);
      });
  if (!made || !table) return made;
  // The points take the activity of the step the user looks at, and only once the dataset is written.
  if (carriesPointBits(moduleKind) && !currentFlags.empty()) {
    table->SetValuesActive(currentFlags);
  }
  table->ActivityChanged();
  return made;
}
