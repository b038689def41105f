// The datasets of the MODFLOW array nodes: one value per 3D grid cell, a step per stress period for
// the recharge and ET arrays, with the cells' activity from the array's activity array.
#include <limits>
#include <vector>

#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/RefTime.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/KeyValueMap.h"
#include "models/modflow/tree/ModflowTreeItems.h"

namespace {

constexpr float kNoMinimum = std::numeric_limits<float>::max();

// One step: a value per cell, the activity flags and the range over the active cells.
struct Step {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  float minimum = kNoMinimum, maximum = -kNoMinimum;
};

// A cell's value as the array holds it and the factor that scales a value that is no key.
struct CellValue {
  double value = 0.0;
  double factor = 1.0;
};

// value(cell) gives the cell's CellValue; a key of the map stands, unscaled, for the parameter's
// value there.
template <class Value>
Step makeStep(const mfintarray3d& activity, const KeyValueMap& keys, size_t time, Value value) {
  const gridrec& g = ge3DGrid();
  Step s;
  s.values.assign(static_cast<size_t>(g.NumCells()), 0.0f);
  s.flags.assign(s.values.size(), 0);
  for (const gridcellrec* cell : g.cells) {
    const size_t at = cell->id() - 1;
    if (at >= s.values.size()) continue;
    const CellValue held = value(*cell);
    double v = held.value * held.factor;
    if (auto key = keys.find(static_cast<int>(held.value)); key != keys.end() && time < key->second.size())
      v = key->second[time][at];
    s.values[at] = static_cast<float>(v);
    const int a = activity[static_cast<size_t>(cell->k() - 1)][static_cast<size_t>(cell->j() - 1)]
                          [static_cast<size_t>(cell->i() - 1)];
    s.flags[at] = (a & 0xFF) != 0 ? 1 : 0;
    if (!s.flags[at]) continue;
    s.minimum = std::min(s.minimum, s.values[at]);
    s.maximum = std::max(s.maximum, s.values[at]);
  }
  return s;
}

void addStep(EDataSetList::ScalarSteps& steps, Step&& s, double time) {
  steps.values.push_back(std::move(s.values));
  steps.flags.push_back(std::move(s.flags));
  steps.minima.push_back(s.minimum);
  steps.maxima.push_back(s.maximum);
  steps.times.push_back(time);
}

bool canBuild(const EModflowArrayNode& node, const functionrec* dataset) {
  if (!ge3DGrid().exists() || !mfSimulation()) return false;
  return !dataset || node.IsOutOfDate();
}

void keyValues(const EModflowArrayNode& node, KeyValueMap& keys) {
  if (!gdModflowDisp.displayKeyValues) ptBuildKeyValueMap(node, keys);
}

mfintarray3d activityOf(int arrayId) {
  mfintarray3d activity = mfNewIntArray3D(1);
  mfFillActivityArray3D(arrayId, activity);
  return activity;
}

// The one step of an array held by layer, row and column (integers or reals), at time 0.
template <class Array>
void addLayeredArrayStep(EDataSetList::ScalarSteps& steps, int id, const KeyValueMap& keys, const Array& values) {
  addStep(steps,
          makeStep(activityOf(id), keys, 0,
                   [&](const gridcellrec& c) {
                     return CellValue{static_cast<double>(values[static_cast<size_t>(c.k() - 1)]
                                                                [static_cast<size_t>(c.j() - 1)]
                                                                [static_cast<size_t>(c.i() - 1)])};
                   }),
          0.0);
}

// The date of the simulation's reference time; the period end times count from it.
double simulationRefTime() {
  const reftimerec& reference = mfReferenceTime();
  const EDate date = fnDateFromRefTime(reference);
  return reference.used && date.valid ? date.days : DATASET_NONE;
}

}  // namespace

void EModflowArrayNode::StoreDataSet(EDataSetList::ScalarSteps& steps) {
  functionlisttype& list = ge3DGrid().scalarData;
  functionrec* old = GetDataSet();
  functionrec* active = list.GetActive(false);
  const bool wasActive = old && old == active;
  if (old && GetOwnerList()) {
    SetDataSet(nullptr);
    old->SetTreeItem(nullptr);
    fnDeleteFunction(*GetOwnerList(), &old);
    if (wasActive) active = nullptr;
  }
  steps.name = GetName();
  steps.nc = ge3DGrid().NumCells();
  functionrec* made = fnNewFunctionToScalarList(&list, MK_GRID3D, steps, nullptr, nullptr, nullptr);
  if (!made) return;
  SetDataSet(made);
  SetOwnerList(&list);
  made->SetTreeItem(this);
  // The new dataset takes the old one's place as active, and no other's.
  list.SetActive(wasActive ? made : active);
  if (wasActive) {
    gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt | kResetLayerContourArrays);
    fnRefreshActiveFunction(false, MK_GRID3D);
  }
  SetOutOfDate(false);
}

void EModflowArrayNode::StoreIntegerArray(bool activityFlags) {
  if (!canBuild(*this, GetDataSet())) return;
  const int id = GetArrayId();
  KeyValueMap keys;
  keyValues(*this, keys);
  mfintarray3d ints = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(id, ints, false);
  EDataSetList::ScalarSteps steps;
  steps.refTime = DATASET_NONE;
  addLayeredArrayStep(steps, id, keys, ints);
  if (!activityFlags) steps.flags.clear();
  StoreDataSet(steps);
}

void ETreeItemArray::BuildDataset() {
  if (!canBuild(*this, GetDataSet())) return;
  const int id = GetArrayId();
  if (id == kArrayIbound || id == kArrayIcbund || id == kArrayZoneType) {
    StoreIntegerArray(true);
    return;
  }
  KeyValueMap keys;
  keyValues(*this, keys);
  EDataSetList::ScalarSteps steps;
  steps.refTime = DATASET_NONE;
  mfrealarray3d reals = mfNewRealArray3D(0.0);
  if (mfSimulation()->UsesHUF() && ParentIsNamed("LPF")) {
    // Under HUF the flow properties come from the cells' units, not from LPF's own arrays.
    mfintarray3d units = mfNewIntArray3D(0);
    mfFillIntArray3DFromCells(kArrayMaterialIds, units, false);
    mfFillRealArray3DFromMaterials(id, units, reals);
  } else {
    mfReadArrayValues(id, 0, reals);
  }
  addLayeredArrayStep(steps, id, keys, reals);
  StoreDataSet(steps);
}

// Each period's row-column array times its multiplier under every layer; a key stands for its
// parameter's value at the period's output time, unmultiplied.
void ETreeItemRCHaETArray::BuildDataset() {
  if (!canBuild(*this, GetDataSet())) return;
  const EMfModelData* data = mfModelData().get();
  if (!data) return;
  const int id = GetArrayId(), kind = mfArealArrayOfKind(id);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  KeyValueMap keys;
  keyValues(*this, keys);
  const mfintarray3d activity = activityOf(id);
  EDataSetList::ScalarSteps steps;
  steps.refTime = simulationRefTime();
  double end = 0.0;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) {
    end += data->GetPeriodLength(p);
    std::vector<double> rowColumn;
    double multiplier = 1.0;
    if (!data->GetArealPeriodArray(p, kind, &rowColumn, &multiplier)) rowColumn.clear();
    addStep(steps,
            makeStep(activity, keys, static_cast<size_t>(p),
                     [&](const gridcellrec& c) {
                       const size_t at =
                           static_cast<size_t>(c.i() - 1) * static_cast<size_t>(nj) + static_cast<size_t>(c.j() - 1);
                       if (at >= rowColumn.size()) return CellValue{};
                       return CellValue{rowColumn[at], multiplier};
                     }),
            end);
  }
  if (steps.values.empty()) return;
  StoreDataSet(steps);
}
