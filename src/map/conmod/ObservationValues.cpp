/*
 * Keeps one installable routine in a function-local static and calls it with the columns of a
 * points table copied into an ObservationPoints. The routine must be installed first; until then a
 * call just empties the results.
 */
#include "map/conmod/ObservationValues.h"

#include "data/attributes/AttTable.h"
#include "map/conmod/CovAttsRegistry.h"

namespace {

ObservationValueRoutine& observationRoutine() {
  static ObservationValueRoutine routine;
  return routine;
}

}  // namespace

void fcSetObservationValueRoutine(ObservationValueRoutine routine) { observationRoutine() = std::move(routine); }

void ComputeObservationValues(const EAttTable& points, std::vector<std::vector<double>>& results,
                              const coveragerec* coverage, int measurement) {
  // Emptied before the checks, so an early return cannot leave values from a previous call.
  results.clear();
  if (!fcGetCoverageAtts(coverage) || !observationRoutine()) return;
  for (const char* needed : {ATT_ID_COLUMN, "X", "Y", "Z", ATT_NAME_COLUMN})
    if (!points.HasColumn(needed)) return;
  ObservationPoints input;
  points.GetIntColumnValues(ATT_ID_COLUMN, input.ids);
  points.GetDoubleColumnValues("X", input.x);
  points.GetDoubleColumnValues("Y", input.y);
  points.GetDoubleColumnValues("Z", input.z);
  points.GetStringColumnValues(ATT_NAME_COLUMN, input.names);
  if (points.HasColumn("Layer")) {
    // Every row starts on layer 1 before the column is read.
    input.layers.assign(points.GetNumRows(), 1);
    points.GetIntColumnValues("Layer", input.layers);
  }
  observationRoutine()(input, measurement, coverage, results);
}
