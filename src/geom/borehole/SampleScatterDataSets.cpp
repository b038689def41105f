/*
 * Collects the current-step values of each borehole with sample points into one flat array per
 * dataset, borehole by borehole in list order, and creates the datasets in the target only when
 * every array is complete. appendBorehole adds one borehole to all arrays and leaves the filtering
 * itself to filterProfile. A failure in any borehole therefore returns before the target is
 * touched.
 */
#include "geom/borehole/SampleScatterDataSets.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/scatter/ScatterSet.h"

namespace {

constexpr const char* kRoutine = "bhFilterDatasetList";
constexpr std::size_t kLongestName = 254;

// Every method other than 0 and 1 takes the path on which the selected dataset decides which
// elevations are kept for all datasets.
bool usesDeviations(const bhfilteroptsrec& options) { return options.method != 0 && options.method != 1; }

// The borehole's values of the dataset at its current step, filtered against the elevations; the
// kept elevations too. False when the dataset gives no values.
bool filterProfile(const boreholerec* b, functionrec* dataset, const std::vector<double>& elevations,
                   const bhfilteroptsrec& options, std::vector<double>& values, std::vector<double>& kept) {
  std::vector<double> raw;
  if (!bhGetArrayFromBoreholeDataset(b, dataset, raw, dataset->GetCurrentTimestep())) return false;
  // Goes in as the number of raw values; both outputs are cut to it after the filter, which keeps
  // values and kept parallel.
  int count = static_cast<int>(raw.size());
  if (!bhNewFilter(raw, elevations, values, kept, count, options, true)) return false;
  values.resize(static_cast<std::size_t>(count));
  kept.resize(static_cast<std::size_t>(count));
  return true;
}

// One borehole's filtered values appended to each output, in the order of the datasets.
bool appendBorehole(const boreholerec* b, const std::vector<functionrec*>& datasets, functionrec* selected,
                    const bhfilteroptsrec& options, std::vector<std::vector<float>>& outputs) {
  std::vector<double> elevations;
  for (const Point3d& p : b->samplePoints) elevations.push_back(p.z);
  std::vector<double> selectedValues, keptElevations;
  // The selected dataset is filtered before the loop because every dataset in it, the selected one
  // included, needs the kept elevations.
  if (usesDeviations(options) &&
      !filterProfile(b, selected, elevations, options, selectedValues, keptElevations))
    return false;
  for (std::size_t i = 0; i < datasets.size(); ++i) {
    std::vector<double> values, kept;
    if (usesDeviations(options)) {
      std::vector<double> raw;
      // The raw values are resampled at the kept elevations instead of being filtered on their
      // own; otherwise each dataset could keep different points and the arrays would no longer
      // match the set.
      if (!bhGetArrayFromBoreholeDataset(b, datasets[i], raw, datasets[i]->GetCurrentTimestep()) ||
          !bhiFilterDataset(keptElevations, elevations, raw, values))
        return false;
    } else if (!filterProfile(b, datasets[i], elevations, options, values, kept)) {
      return false;
    }
    // Values narrow from double to float here. Output i belongs to dataset i throughout, so each
    // borehole must add to all outputs before the next one starts.
    outputs[i].insert(outputs[i].end(), values.begin(), values.end());
  }
  return true;
}

}  // namespace

bool bhFilterDatasetList(functionlisttype& target, functionlisttype& source, bhfilteroptsrec options,
                         bool convertAll, functionrec* selected) {
  if (!selected) return false;
  // The points of the set follow the filter only while it is enabled; the values must match them.
  if (!options.enabled) options = bhfilteroptsrec{.enabled = 1, .method = 0, .pointsToAverage = 1};
  std::vector<functionrec*> datasets;
  if (convertAll)
    for (functionrec* d = source.head(); d; d = d->next.get()) datasets.push_back(d);
  else
    datasets.push_back(selected);
  std::vector<std::vector<float>> outputs(datasets.size());
  try {
    for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
      // A borehole without samples has no points in the set, so it must add no values either.
      if (b->samplePoints.empty()) continue;
      if (!appendBorehole(b, datasets, selected, options, outputs)) {
        utOutOfMemory(kRoutine);
        return false;
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(kRoutine);
    return false;
  }

  const functionrec* sourceActive = convertAll ? source.GetActive(false) : selected;
  const std::string activeName = sourceActive ? sourceActive->GetName() : std::string();
  const scatterrec* set = scGetActiveScatterSet(scGet3DScatterList());
  // Without an active 3D scatter set the parent stays null and the new datasets get no tree node.
  ETreeItem* parent = set ? set->treeItem : nullptr;
  functionrec* madeActive = nullptr;
  for (std::size_t i = 0; i < datasets.size(); ++i) {
    EDataSetList::ScalarSteps steps;
    steps.name = datasets[i]->GetName().substr(0, kLongestName);
    // Only the source's current step is carried over, as a single step at time 0.
    steps.times = {0.0};
    steps.values.push_back(std::move(outputs[i]));
    EDataSetNodePool pool;
    functionrec* made = target.NewScalarDataSet(SCATTER_KIND_3D, steps, parent, parent ? pool.Make(false) : nullptr);
    // Compares source names in full, not the made names, which may be cut to 254 characters. When
    // several sources share the active name, the first one made wins.
    if (made && !madeActive && datasets[i]->GetName() == activeName) madeActive = made;
  }
  if (madeActive) target.SetActive(madeActive);
  return true;
}
