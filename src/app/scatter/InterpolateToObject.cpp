/*
 * Carries an interpolation run from the choice of its source to the datasets it leaves behind. A
 * command takes a set from sciGetInterpolationScatterSet, passes it with an options record to
 * sciConfirmInterpolation, runs the driver, and hands the results to sciAddInterpolatedDataSets.
 * The options record is shared state: the dialog edits it in place, so what it names after
 * confirmation may differ from what was checked before. The dialog itself is held in a
 * function-local static that is empty until scSetInterpToObjectDialog fills it.
 */
#include "app/scatter/InterpolateToObject.h"

#include <utility>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/CommandScatterSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"

namespace {

InterpToObjectDialog& interpToObjectDialog() {
  static InterpToObjectDialog dialog;
  return dialog;
}

// The explorer node is made only when the target has a tree item. A dataset the list fails to
// create is skipped, and the active one then stays as it was.
void addDataSet(const sciInterpTarget& target, const EDataSetList::ScalarSteps& steps) {
  EDataSetNodePool pool;
  EDataSetNode* node = target.treeItem ? pool.Make(false) : nullptr;
  if (functionrec* made = target.dataSets->NewScalarDataSet(target.moduleKind, steps, target.treeItem, node))
    target.dataSets->SetActive(made);
}

}  // namespace

void scSetInterpToObjectDialog(InterpToObjectDialog dialog) { interpToObjectDialog() = std::move(dialog); }
const InterpToObjectDialog& scGetInterpToObjectDialog() { return interpToObjectDialog(); }

EDataSetList::ScalarSteps sciResultSteps(const std::string& name, double refTime, const sciInterpResults& results,
                                  const std::vector<std::vector<float>>& values, int extremes) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.refTime = refTime;
  steps.values = values;
  steps.times = results.times;
  // The extremes are held in pairs, so the index must match the values passed: 0 with
  // results.values, 1 with results.errors.
  steps.minima = results.min[extremes];
  steps.maxima = results.max[extremes];
  return steps;
}

scatterrec* sciGetInterpolationScatterSet(bool fromTree, bool is2D) {
  return scGetCommandScatterSet(fromTree, is2D);
}

EInterpOptions& sciModuleInterpOptions(int scatterKind) {
  return scatterKind == SCATTER_KIND_2D ? gInterpOptions2D() : gInterpOptions3D();
}

bool sciConfirmInterpolation(bool noDialog, const char* caption, EInterpOptions& options, scatterrec* set,
                             int scatterKind, std::string& name, functionrec*& dataSet) {
  int step = 0;
  // The check comes first, so the default name is built from options that passed it and the dialog
  // is not shown for a set that failed.
  if (!scCheckSetForInterpolation(set, options, dataSet, step)) return false;
  name = options.GetDefaultDataSetName();
  // With no dialog installed, a run that needs confirmation ends as if cancelled; only noDialog
  // gets past that.
  return noDialog || (interpToObjectDialog() && interpToObjectDialog()(caption, options, scatterKind, name));
}

void sciAddInterpolatedDataSets(const sciInterpTarget& target, const std::string& name, EInterpOptions& options,
                                const functionrec& checked, const sciInterpResults& results) {
  // The dialog may have chosen another source; the new datasets take that one's reference time.
  const functionrec* source = options.FindDataSet(options.FindScatterSet());
  const double refTime = (source ? *source : checked).GetRefTime();
  // Each call activates what it adds, so the errors must go in before the values; the other way
  // round the errors would end up active and be displayed.
  if (!results.errors.empty()) addDataSet(target, sciResultSteps(name + "_err", refTime, results, results.errors, 1));
  addDataSet(target, sciResultSteps(name, refTime, results, results.values, 0));
  fnRefreshActiveFunction(false, target.moduleKind);
}
