/*
 * Keeps the sample datasets in step with the slices that the boreholes hold in them. The import
 * and display functions work on the one list kept here, while the copy, remove and join functions
 * work on the list passed in. Those three share rebuildDataSets, which computes the new values and
 * then swaps the old datasets for new ones, so a pointer to a dataset does not survive them.
 * Copying and removing change the first sample indexes only after the rebuild has succeeded, so a
 * failure leaves slices and values matching.
 */
#include "geom/borehole/SampleData.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"

namespace {

// bhGetSampleDataSets hands this list out by reference, so changes made by callers act on the same
// datasets that the functions below read.
functionlisttype sampleDataSets;

// The values of the dataset's step (step 0 when it has no current one); false when it has none.
bool readValues(functionrec* dataset, int step, std::vector<float>& values) {
  std::vector<unsigned char> active;
  if (step < 0) step = 0;
  return dataset && dataset->GetScalarValues(step, values, active) && !values.empty();
}

// A dataset of one step at time 0 holding the values, in the borehole "Data Sets" folder; with a
// node only when asked.
functionrec* writeSampleDataSet(functionlisttype& list, const std::string& name, std::vector<float> values,
                                bool withNode) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.times = {0.0};
  steps.values.push_back(std::move(values));
  EDataSetNodePool pool;
  return list.NewScalarDataSet(MK_BOREHOLE, steps, withNode ? ptGetBoreholeDataFolder() : nullptr,
                               withNode ? pool.Make(false) : nullptr);
}

// Counts from 0 at the head and gives -1 for a dataset that is not in the list, which includes a
// null one.
int positionOf(const functionlisttype& list, const functionrec* dataset) {
  int position = 0;
  for (const functionrec* d = list.head(); d; d = d->next.get(), ++position)
    if (d == dataset) return position;
  return -1;
}

// Replaces every dataset of the list, in order, by one of the same name holding what rebuild makes
// of its values; the active position stays active. False, with the datasets untouched, when one
// gives no values.
template <class Rebuild>
bool rebuildDataSets(functionlisttype& list, Rebuild rebuild, const char* routine) {
  // The new values of the whole list are gathered here before the first dataset is deleted, which
  // is what lets a failure return with the list untouched.
  std::vector<std::vector<float>> rebuilt;
  try {
    for (functionrec* d = list.head(); d; d = d->next.get()) {
      std::vector<float> values;
      if (!readValues(d, 0, values)) {
        utOutOfMemory(routine);
        return false;
      }
      rebuilt.push_back(rebuild(values));
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  // The active dataset is remembered by position because its pointer dies in the loop below.
  // Deleting and appending in list order brings each replacement to the position of the one it
  // replaces.
  const int active = positionOf(list, list.GetActive(false));
  // The new datasets are appended, so the old ones are taken from a list made before.
  std::vector<functionrec*> olds;
  for (functionrec* d = list.head(); d; d = d->next.get()) olds.push_back(d);
  for (std::size_t i = 0; i < olds.size(); ++i) {
    functionrec* old = olds[i];
    // Name and node state are read now because the deletion that follows ends the old dataset.
    const std::string name = old->GetName();
    const bool hadNode = old->GetTreeItem() != nullptr;
    fnDeleteFunction(list, &old);
    writeSampleDataSet(list, name, std::move(rebuilt[i]), hadNode);
  }
  if (functionrec* again = fnGetDataSetAt(&list, active)) list.SetActive(again);
  return true;
}

}  // namespace

functionlisttype& bhGetSampleDataSets() { return sampleDataSets; }

int bhCountSamplePoints(const boreholerec* head) {
  int count = 0;
  for (const boreholerec* b = head; b; b = b->next) count += b->SampleCount();
  return count;
}

bool bhiAddSamplePoints(const std::vector<Point3d>& points, boreholerec* borehole) {
  try {
    // Assigning releases the array it replaces.
    borehole->samplePoints = points;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhiAddSamplePoints");
    return false;
  }
  return true;
}

bool bhGetArrayFromBoreholeDataset(const boreholerec* borehole, functionrec* dataset, std::vector<double>& values,
                                   int step) {
  values.clear();
  if (!borehole || !dataset || borehole->samplePoints.empty()) return true;
  std::vector<float> all;
  if (!readValues(dataset, step, all)) {
    utOutOfMemory("bhGetArrayFromBoreholeDataset");
    return false;
  }
  values.assign(borehole->samplePoints.size(), 0.0);
  for (std::size_t j = 0; j < values.size(); ++j) {
    // Position j in the borehole is position firstSampleIndex + j in the dataset: with a first
    // index of 5, the third point takes value 7. Points beyond the end of the dataset keep the 0.0
    // assigned above.
    const std::size_t k = static_cast<std::size_t>(borehole->firstSampleIndex) + j;
    if (k < all.size()) values[j] = all[k];
  }
  return true;
}

bool bhFillCurrentSampleDataScalarArrays(boreholerec* head) {
  if (!sampleDataSets.head()) return true;
  functionrec* active = sampleDataSets.GetActive(true);
  std::vector<float> all;
  if (!readValues(active, active ? active->GetCurrentTimestep() : 0, all)) return false;
  for (boreholerec* b = head; b; b = b->next) {
    if (b->samplePoints.empty()) continue;
    // The values are sized to the points and zeroed first, so a copy that stops early still leaves
    // one value for each point.
    b->sampleValues.assign(b->samplePoints.size(), 0.0f);
    // A list shorter than the slices require stops the copy at its end.
    for (std::size_t i = 0; i < b->sampleValues.size(); ++i) {
      const std::size_t k = static_cast<std::size_t>(b->firstSampleIndex) + i;
      if (b->firstSampleIndex < 0 || k >= all.size()) break;
      b->sampleValues[i] = all[k];
    }
  }
  return true;
}

bool bhAddSampleDataSets(boreholerec* borehole, const std::vector<std::vector<float>>& columns,
                         const std::vector<std::string>& names) {
  std::vector<std::vector<float>> made = columns;
  if (sampleDataSets.head()) {
    const int total = bhCountSamplePoints(bhGetBoreholeList());
    // The new borehole must already be in the list with its points, since its own count is taken
    // off the total: 12 points in all with 4 of its own put its slice at 8.
    const int start = total - (borehole ? borehole->SampleCount() : 0);
    std::size_t i = 0;
    for (functionrec* d = sampleDataSets.head(); d && i < made.size(); d = d->next.get(), ++i) {
      std::vector<float> values;
      if (!readValues(d, 0, values)) return false;
      // Pads the old values with zeros up to the new total, so the slice of the added borehole
      // exists before the column is copied into it.
      values.resize(static_cast<std::size_t>(total), 0.0f);
      for (std::size_t k = 0; k < made[i].size() && start + k < values.size(); ++k) values[start + k] = made[i][k];
      made[i] = std::move(values);
    }
    if (borehole) borehole->firstSampleIndex = start;
    // The old datasets can go now because their values have been merged into the columns in made.
    fnDeleteFunctionList(sampleDataSets);
  } else if (borehole) {
    borehole->firstSampleIndex = 0;
  }
  sampleDataSets.Clear();
  for (std::size_t i = 0; i < made.size(); ++i)
    writeSampleDataSet(sampleDataSets, i < names.size() ? names[i] : "Dataset", std::move(made[i]), true);
  // The deletion above took the former active datasets along, so the first new one takes both
  // active roles.
  if (functionrec* first = sampleDataSets.head()) {
    sampleDataSets.SetActive(first);
    sampleDataSets.setSecondActive(first);
  }
  return true;
}

bool bhiCopyBoreholeDataSets(boreholerec* copy, const boreholerec* head, functionlisttype& datasets) {
  if (copy->samplePoints.empty() || !datasets.head()) return true;
  const int b = copy->SampleCount();
  // The count includes the copy, which must therefore be in the list already. For holes of 3 and 2
  // points with the first one copied, c is 8 and b is 3: the 5 old values stay, values 0 to 2 are
  // appended, and the copy's slice starts at 5.
  const int c = bhCountSamplePoints(head);
  const int s = copy->firstSampleIndex;
  if (!rebuildDataSets(datasets, [&](const std::vector<float>& values) {
        std::vector<float> out(values.begin(), values.begin() + std::min<std::size_t>(values.size(), c - b));
        out.resize(static_cast<std::size_t>(c - b), 0.0f);
        for (int i = 0; i < b; ++i) {
          const std::size_t k = static_cast<std::size_t>(s + i);
          out.push_back(k < values.size() ? values[k] : 0.0f);
        }
        return out;
      }, "bhiCopyBoreholeDataSets")) {
    return false;
  }
  // Changed last because the rebuild reads the source's slice through the old index.
  copy->firstSampleIndex = c - b;
  return true;
}

bool bhiRemoveSampleSlice(int first, int count, int total, boreholerec* head, functionlisttype& datasets) {
  if (count >= total) {
    fnDeleteFunctionList(datasets);
    return true;
  }
  // Keeps the values on both sides of the slice. With first 3, count 2 and total 8, positions 0 to
  // 2 and 5 to 7 remain, and a borehole whose slice began at 5 then begins at 3.
  if (!rebuildDataSets(datasets, [&](const std::vector<float>& values) {
        std::vector<float> out;
        out.reserve(static_cast<std::size_t>(total - count));
        for (int k = 0; k < static_cast<int>(values.size()); ++k)
          if (k < first || k >= first + count) out.push_back(values[k]);
        return out;
      }, "bhiDeleteBorehole")) {
    return false;
  }
  for (boreholerec* b = head; b; b = b->next)
    if (b->firstSampleIndex > first) b->firstSampleIndex -= count;
  return true;
}

bool bhiJoinSampleData(int before, int earlier, int added, functionlisttype& datasets) {
  // Counts the datasets as they are rebuilt, which relies on rebuildDataSets calling the function
  // once for each dataset in list order. With before 4, earlier 1 and added 2, the first dataset
  // becomes its four values and two zeros, the second four zeros and its two values.
  int position = 0;
  const auto total = static_cast<std::size_t>(before + added);
  return rebuildDataSets(datasets, [&](const std::vector<float>& values) {
        std::vector<float> out;
        out.reserve(total);
        if (position++ >= earlier) out.assign(static_cast<std::size_t>(before), 0.0f);
        out.insert(out.end(), values.begin(), values.end());
        out.resize(total, 0.0f);
        return out;
      }, "bhiJoinSampleData");
}

bool bhRemoveDuplicateSamples(std::vector<std::vector<float>>& columns, int& rows) {
  if (columns.empty() || rows < 2) return true;
  const std::vector<float>& depth = columns[0];
  // The tolerance grows with the depth of the kept row: at a depth of 100, rows closer than 0.001
  // count as duplicates.
  auto duplicates = [&](int k, int j) { return std::fabs(depth[k] - depth[j]) < 0.00001f * depth[k]; };
  bool asked = false;
  int kept = 0;
  for (int j = 1; j < rows; ++j) {
    if (duplicates(kept, j)) {
      // The question comes once, at the first duplicate. No row has been moved by then, so
      // cancelling leaves the columns and the row count as they were.
      if (!asked) {
        bool ok = false;
        utMessageOkCancel(MSG_WARNING, "Duplicate points in file. Remove duplicates?", &ok);
        if (!ok) return false;
        asked = true;
      }
      continue;
    }
    // Kept rows close up in place. If row 2 repeats row 1, row 3 moves to position 2, and later
    // rows are compared with the last row kept rather than with their neighbour.
    ++kept;
    if (kept != j)
      for (std::vector<float>& column : columns) column[kept] = column[j];
  }
  rows = kept + 1;
  for (std::vector<float>& column : columns) column.resize(static_cast<std::size_t>(rows));
  return true;
}
