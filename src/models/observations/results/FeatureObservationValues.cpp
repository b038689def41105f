/*
 * Gathers observed value, computed value and interval for one map feature from two places: the
 * coverage's attribute table and the results of the solution that is current. Arc, polygon and arc
 * group calls build an observation key and pass it to obGetFeatureFlowValues, which branches on
 * the conceptual model. Points go to their active measurement's columns first and fall back to the
 * same flow path. The solution's current timestep supplies the time for both the series and the
 * result lookups, so the dataset has to be found before either is read. OB_NO_RESULT marks a value
 * that was not found.
 */
#include "models/observations/results/FeatureObservationValues.h"

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionQueries.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "models/observations/results/TransportObservationResults.h"
#include "plots/series/XYSeries.h"

namespace {

// Folds any nonzero attribute into 1, so callers can store the result directly as the observed
// field.
int flowFlag(const ECovAtts& atts, int kind, int id) {
  int flag = 0;
  atts.GetIntValue(kind, id, "Obs. flow", flag);
  return flag != 0 ? 1 : 0;
}

double featureObservationValuesCurrentTime(functionrec& dataset) { return dataset.GetTimestepTime(dataset.GetCurrentTimestep(), true); }

// The series' value at the time; sets the outside flag when the series has values and the time lies
// before its first or after its last.
double seriesValue(int series, double time, obfeaturevalues& values) {
  // The flag only reports; the value is still taken from the series. With points from time 0 to
  // 100, a time of 120 sets outside to 1 and xyGetValueAtTime is still asked for 120. An empty
  // series leaves the flag alone.
  const int count = xyGetNumPoints(series);
  double first = 0.0, last = 0.0, y = 0.0;
  if (count > 0 && xyGetPoint(series, 0, &first, &y) && xyGetPoint(series, count - 1, &last, &y) &&
      (time < first || time > last))
    values.outside = 1;
  return xyGetValueAtTime(series, time);
}

// The active dataset decides what is filled in. A MODFLOW solution gives the observed fields and
// the simulated flow, while an MT3DMS solution gives just the computed flow and leaves observed at
// 0.
void modflowFlowValues(const ECovAtts& atts, int kind, int id, const std::string& key,
                       obfeaturevalues& values) {
  functionlisttype* list = obGetModelDataSetList("MODFLOW");
  functionrec* dataset = list ? list->GetActive(true) : nullptr;
  if (!dataset) return;
  const double time = featureObservationValuesCurrentTime(*dataset);
  if (fnIsModflowSolutionFunction(dataset)) {
    values.observed = flowFlag(atts, kind, id);
    if (values.observed) {
      if (atts.HasTransObservedFlowOnly()) {
        // In a transient coverage the rate column holds a series id, not a rate. An id of -1 means
        // no series and yields 0.0, which differs from OB_NO_RESULT.
        int series = -1;
        atts.GetIntValue(kind, id, "Obs. flow rate", series);
        values.observedValue = series == -1 ? 0.0 : seriesValue(series, time, values);
      } else {
        atts.GetDoubleValue(kind, id, "Obs. flow rate", values.observedValue);
      }
      atts.GetDoubleValue(kind, id, "Obs. flow interval", values.interval);
    }
    // Looked up outside the observed test, so a feature without an observed flow can still show a
    // computed one.
    obGetModflowFlowResult(key, time, values.computedValue);
  }
  std::string transport;
  atts.GetTransportModel(transport);
  if (transport == "MT3DMS" && fnIsMt3dSolutionFunction(dataset)) {
    values.model = "MT3DMS";
    obGetTransportFlowResult(key, time, dataset->GetName(), values.computedValue);
  }
}

// Computed flow comes from the attribute table here, so neither a dataset nor a time is involved.
// A feature that is not flagged as observed keeps OB_NO_RESULT in all three values.
void modaemFlowValues(const ECovAtts& atts, int kind, int id, obfeaturevalues& values) {
  values.observed = flowFlag(atts, kind, id);
  if (!values.observed) return;
  atts.GetDoubleValue(FK_ARC, id, "Obs. flow rate", values.observedValue);
  atts.GetDoubleValue(FK_ARC, id, "Computed flow", values.computedValue);
  atts.GetDoubleValue(FK_ARC, id, "Obs. flow int.", values.interval);
}

// The measurement's solution dataset, or the active dataset of the conceptual model's geometry.
functionrec* pointDataset(const coveragerec* coverage, int measurement, const std::string& conceptualModel,
                          std::string& model) {
  // The model is set on both paths, because the caller needs it to tell a missing dataset that is
  // acceptable (MODAEM) from one that ends the query.
  std::string name;
  if (obGetMeasurementNameAndModel(coverage, measurement, name, model)) return obFindSolutionDataset(name, model, "");
  model = conceptualModel;
  functionlisttype* list = obGetModelDataSetList(conceptualModel);
  return list ? list->GetActive(true) : nullptr;
}

void measurementValues(const ECovAtts& atts, const coveragerec* coverage, int measurement, int id,
                       functionrec* dataset, double time, obfeaturevalues& values) {
  std::string name, model;
  obGetMeasurementNameAndModel(coverage, measurement, name, model);
  values.observed = 1;
  // A transient measurement stores a series id in its observed column, and the time to read it at
  // comes from the dataset. Without a dataset the observed value is therefore left as it was.
  if (obIsMeasurementTransientAt(coverage, measurement)) {
    int series = -1;
    if (dataset && atts.GetIntValue(FK_POINT, id, obObservedColumn(name), series))
      values.observedValue = seriesValue(series, time, values);
  } else {
    atts.GetDoubleValue(FK_POINT, id, obObservedColumn(name), values.observedValue);
  }
  atts.GetDoubleValue(FK_POINT, id, obComputedColumn(name), values.computedValue);
  atts.GetDoubleValue(FK_POINT, id, obIntervalColumn(name), values.interval);
}

}  // namespace

void obGetFeatureFlowValues(const coveragerec* coverage, int kind, int id, const std::string& key,
                            obfeaturevalues& values) {
  values.observed = 0;
  // Resetting first means that each early return below reports no result instead of values from a
  // previous feature. The outside flag is not part of the reset, so a caller reusing one record
  // must clear it.
  values.observedValue = values.computedValue = values.interval = OB_NO_RESULT;
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || id < 1) return;
  const std::string model = atts->GetConModName();
  values.model = model;
  if (model == "MODFLOW")
    modflowFlowValues(*atts, kind, id, key, values);
  else if (model == "MODAEM")
    modaemFlowValues(*atts, kind, id, values);
}

void obGetArcFlowValues(const coveragerec* coverage, const farcrec* arc, obfeaturevalues& values) {
  // A null arc or coverage needs no separate exit: the key becomes empty, a null arc's id becomes
  // 0, and obGetFeatureFlowValues rejects either case after its reset.
  const std::string key =
      coverage && arc ? mfFeatureMapId(*coverage, "ARC", arc->id, arc->labelPoint.x, arc->labelPoint.y) : "";
  obGetFeatureFlowValues(coverage, FK_ARC, arc ? arc->id : 0, key, values);
}

void obGetPolygonFlowValues(const coveragerec* coverage, const fpolyrec* polygon, obfeaturevalues& values) {
  const std::string key = coverage && polygon ? mfFeatureMapId(*coverage, "POLY", polygon->id, polygon->labelPoint.x,
                                                               polygon->labelPoint.y)
                                              : "";
  obGetFeatureFlowValues(coverage, FK_POLYGON, polygon ? polygon->id : 0, key, values);
}

void obGetArcGroupFlowValues(const coveragerec* coverage, const farcgrouprec* group, obfeaturevalues& values) {
  const std::string key = coverage && group ? mfArcGroupMapId(*coverage, group->id) : "";
  obGetFeatureFlowValues(coverage, FK_ARCGROUP, group ? group->id : 0, key, values);
  // A result stored under the group's own key wins; the arcs are summed only without one. Arcs
  // with 5.0, no result and -2.0 give 3.0, and if no arc has a result the group keeps
  // OB_NO_RESULT.
  if (values.computedValue != OB_NO_RESULT || !group) return;
  double sum = 0.0;
  bool any = false;
  for (const farcgrouplink* link = group->arcLinks; link; link = link->next) {
    if (!link->arc) continue;
    // A fresh record per arc keeps an arc's outside flag and model from reaching the group's
    // values.
    obfeaturevalues arc;
    obGetArcFlowValues(coverage, link->arc, arc);
    if (arc.computedValue == OB_NO_RESULT) continue;
    sum += arc.computedValue;
    any = true;
  }
  if (any) values.computedValue = sum;
}

void obGetPointObservationValues(const coveragerec* coverage, const fpointrec* point, obfeaturevalues& values) {
  values.observed = 0;
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || !point) return;
  const int measurement = obGetActiveMeasurement(coverage);
  std::string model;
  functionrec* dataset = pointDataset(coverage, measurement, atts->GetConModName(), model);
  // MODAEM may go on without a dataset, with the time left at 0.0. Any other model stops here with
  // observed at 0 and the remaining fields as the caller passed them.
  double time = 0.0;
  if (dataset)
    time = featureObservationValuesCurrentTime(*dataset);
  else if (model != "MODAEM")
    return;
  const int id = point->info ? point->info->id : 0;
  std::string type;
  atts->GetStringValue(FK_POINT, id, "Type", type);
  if (type == "obs. pt" && measurement >= 0) {
    measurementValues(*atts, coverage, measurement, id, dataset, time, values);
  } else if (type != CONMOD_NONE) {
    // This call resets the values and determines observed again from the point's flow attributes.
    obGetFeatureFlowValues(coverage, FK_POINT, id, mfFeatureMapId(*coverage, "POINT", id, point->x, point->y), values);
  } else {
    values.observedValue = values.computedValue = values.interval = OB_NO_RESULT;
  }
}
