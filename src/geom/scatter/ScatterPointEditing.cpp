#include "geom/scatter/ScatterPointEditing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/HashTables.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"

namespace {

constexpr int kNoDataSetsKind = 12;

// One step with the positions taken out.
template <typename Value>
void dropPositions(std::vector<Value>& values, std::vector<unsigned char>& flags, const std::set<int>& positions) {
  for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
    if (*p < static_cast<int>(values.size())) values.erase(values.begin() + *p);
    if (*p < static_cast<int>(flags.size())) flags.erase(flags.begin() + *p);
  }
}

// What a step's range measures: the value, or a vector's length.
float rangeMeasure(float value) { return value; }
float rangeMeasure(const EVector3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

template <typename Value>
void extremes(const std::vector<Value>& values, const std::vector<unsigned char>& flags, float& lo, float& hi) {
  lo = hi = values.empty() ? 0.0f : rangeMeasure(values.front());
  for (size_t i = 0; i < values.size(); ++i) {
    if (!flags.empty() && !flags[i]) continue;
    lo = std::min(lo, rangeMeasure(values[i]));
    hi = std::max(hi, rangeMeasure(values[i]));
  }
}

// One step of a dataset being rebuilt: its values, activity flags (empty without) and range, which
// starts as the step's old one.
template <typename Value>
struct StepArrays {
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  float lo = 0, hi = 0;
  void recomputeRange() { extremes(values, flags, lo, hi); }
};

bool readStep(functionrec& dataset, int step, StepArrays<float>& arrays) {
  return dataset.GetScalarValues(step, arrays.values, arrays.flags);
}
bool readStep(functionrec& dataset, int step, StepArrays<EVector3f>& arrays) {
  return dataset.GetVectorValues(step, arrays.values, arrays.flags);
}

// A dataset without a node of its own: it takes over the node of the one it replaces.
functionrec* makeDataSet(scatterrec& set, const EDataSetList::ScalarSteps& steps) {
  return scNewScatterDataSet(set, steps, false);
}
functionrec* makeDataSet(scatterrec& set, const VectorSteps& steps) {
  return scNewScatterVectorDataSet(set, steps, false);
}

// The rebuilt datasets of one of the set's lists, made beside the old ones and put in their place
// only once every dataset of the set has its replacement.
struct ListRebuild {
  functionlisttype* list = nullptr;
  functionrec* active = nullptr;
  functionrec* secondActive = nullptr;
  std::vector<functionrec*> originals;
  std::vector<functionrec*> made;  // the replacement of each original in turn, as far as made
};

// Makes the replacement of every dataset of the list with each step changed by edit (points taken
// out or added, values set), called as edit(dataset, step, arrays); false at the first one that
// cannot be made (its file cannot be created, which the dataset layer reports), the others not
// tried. The replacements go to the tail, so after the old datasets are gone the list is in its
// old order.
template <typename Value, typename Edit>
bool makeReplacements(scatterrec& set, functionlisttype& list, const Edit& edit, ListRebuild& rebuild) {
  using Steps = std::conditional_t<std::is_same_v<Value, float>, EDataSetList::ScalarSteps, VectorSteps>;
  rebuild.list = &list;
  rebuild.active = list.GetActive(false);
  rebuild.secondActive = list.secondActive();
  for (functionrec* d = list.head(); d; d = d->next.get()) rebuild.originals.push_back(d);
  for (functionrec* old : rebuild.originals) {
    Steps steps;
    steps.name = old->GetName();
    steps.refTime = old->GetRefTime();
    for (int s = 0; s < old->GetNumTimesteps(); ++s) {
      StepArrays<Value> step;
      readStep(*old, s, step);
      step.lo = static_cast<float>(old->GetTimestepMin(s));
      step.hi = static_cast<float>(old->GetTimestepMax(s));
      edit(*old, s, step);
      // Flags are one a value: the dataset is refused when their count is not given.
      if (!step.flags.empty()) steps.nc = static_cast<int>(step.values.size());
      steps.values.push_back(std::move(step.values));
      steps.flags.push_back(std::move(step.flags));
      steps.times.push_back(old->GetTime(s));
      steps.minima.push_back(step.lo);
      steps.maxima.push_back(step.hi);
    }
    if (std::all_of(steps.flags.begin(), steps.flags.end(), [](const auto& f) { return f.empty(); }))
      steps.flags.clear();
    functionrec* made = makeDataSet(set, steps);
    if (!made) return false;
    rebuild.made.push_back(made);
  }
  return true;
}

// Throws away what the rebuild made, with any record a failed make left in the list, and gives the
// list back its active datasets: the list is as it was.
void discardReplacements(ListRebuild& rebuild) {
  if (!rebuild.list) return;
  functionlisttype& list = *rebuild.list;
  for (functionrec* d = list.head(); d;) {
    functionrec* doomed = d;
    d = d->next.get();
    if (std::find(rebuild.originals.begin(), rebuild.originals.end(), doomed) == rebuild.originals.end())
      list.DeleteDataSet(&doomed);
  }
  if (list.GetActive(false) != rebuild.active) list.SetActive(rebuild.active);
  list.setSecondActive(rebuild.secondActive);
}

// Puts each replacement in the place of its old dataset, which is deleted; the datasets keep their
// names, reference times, current steps, order, tree nodes and the active one.
void putReplacementsInPlace(ListRebuild& rebuild) {
  functionlisttype& list = *rebuild.list;
  functionrec* newActive = nullptr;
  for (size_t i = 0; i < rebuild.originals.size(); ++i) {
    functionrec* old = rebuild.originals[i];
    functionrec* made = rebuild.made[i];
    // The explorer keeps showing the dataset where it was, under its name: a second node beside the
    // old one would take the name with " (2)".
    made->TakeTreeItemOf(*old);
    // The set goes on showing the time step it showed; its points still hold that step's values.
    if (old->GetCurrentTimestep() >= 0 && old->GetCurrentTimestep() < made->GetNumTimesteps())
      made->SetCurrentTimestep(old->GetCurrentTimestep());
    if (old == rebuild.active) newActive = made;
    list.DeleteDataSet(&old);
  }
  if (newActive) list.SetActive(newActive);
}

// In place of a vector edit: the vector datasets stay as they are.
struct KeepVectors {};

// Rebuilds every dataset of the set's scalar list with each step changed by scalarEdit and, unless
// it is KeepVectors, of its vector list by vectorEdit. When one replacement cannot be made, none
// takes effect: every old dataset stays and false is given, so the caller leaves the points as they
// are.
template <typename ScalarEdit, typename VectorEdit>
bool rebuildDataSets(scatterrec& set, const ScalarEdit& scalarEdit, const VectorEdit& vectorEdit) {
  constexpr bool withVectors = !std::is_same_v<VectorEdit, KeepVectors>;
  ListRebuild scalars, vectors;
  bool made = makeReplacements<float>(set, set.points.scalars, scalarEdit, scalars);
  if constexpr (withVectors) made = made && makeReplacements<EVector3f>(set, set.points.vectors, vectorEdit, vectors);
  if (!made) {
    discardReplacements(vectors);
    discardReplacements(scalars);
    return false;
  }
  putReplacementsInPlace(scalars);
  if constexpr (withVectors) putReplacementsInPlace(vectors);
  set.rebuildLists = SCATTER_REBUILD_ALL;
  return true;
}

// The edit that gives every step a new last point of the value, active, its range widened to hold it.
template <typename Value>
auto appendingPoint(Value value) {
  return [value](const functionrec&, int, StepArrays<Value>& step) {
    step.values.push_back(value);
    if (!step.flags.empty()) step.flags.push_back(1);
    step.lo = std::min(step.lo, rangeMeasure(value));
    step.hi = std::max(step.hi, rangeMeasure(value));
  };
}

// True when a point of the list lies at p: x and y within the program's geometric tolerance, and for
// a 3D set z within its z tolerance (both follow the extents of the data).
bool pointExists(const vertexlistrec& points, const Point3d& p, bool is3D) {
  for (const vertexrec* v = points.head; v; v = v->next)
    if (std::fabs(v->x - p.x) <= gmTolerance && std::fabs(v->y - p.y) <= gmTolerance &&
        (!is3D || std::fabs(v->z - p.z) <= gmToleranceZ))
      return true;
  return false;
}

}  // namespace

bool scDeletePointsByIndex(scatterrec& set, const std::set<int>& positions, int kind) {
  if (positions.empty() || set.points.count == 1 || kind == kNoDataSetsKind) return true;
  const auto dropping = [&positions](const functionrec&, int, auto& step) {
    dropPositions(step.values, step.flags, positions);
    step.recomputeRange();
  };
  if (!rebuildDataSets(set, dropping, dropping)) return false;
  for (vertexrec* p = set.points.head; p;) {
    vertexrec* doomed = p;
    p = p->next;
    if (positions.count(doomed->id - 1)) vriDeleteVertex(set.points, doomed);
  }
  vrNumberVertices(set.points);
  return true;
}

bool scFindDuplicatePoints(std::vector<Point3d> points, std::set<int>& duplicates, bool is2D) {
  if (points.empty()) return false;
  if (is2D)
    for (Point3d& p : points) p.z = 0.0;
  Point3d lo = points.front(), hi = points.front();
  for (const Point3d& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  if (is2D) hi.z = -1.0;
  Point3d size{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
  for (double* extent : {&size.x, &size.y, &size.z})
    if (*extent <= 0.0) *extent = 1.0;
  std::unique_ptr<utHashTable> table = utHashTableInit(static_cast<int>(points.size()));
  if (!table) return false;
  std::vector<Point3d> stored;
  bool asked = false;
  for (size_t i = 0; i < points.size(); ++i) {
    int found = 0;
    if (utHashStoreNode(*table, stored, points[i], size, lo, found) < 0) return false;
    if (!found) continue;
    if (!asked) {
      bool ok = false;
      utMessageOkCancel(MSG_WARNING, "There are duplicate nodes. delete them?", &ok);
      if (!ok) return false;
      asked = true;
    }
    duplicates.insert(static_cast<int>(i));
  }
  return true;
}

bool scRemoveDuplicatePoints(scatterrec& set, bool is2D) {
  std::vector<Point3d> points;
  for (const vertexrec* p = set.points.head; p; p = p->next) points.push_back({p->x, p->y, p->z});
  std::set<int> duplicates;
  const bool found = scFindDuplicatePoints(std::move(points), duplicates, is2D);
  // Duplicates that could not be taken out stop an interpolation as a refusal does.
  if (found && !duplicates.empty())
    return scDeletePointsByIndex(set, duplicates, is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D);
  return found;
}

vertexrec* scCreateScatterPoint(scatterrec& set, const Point3d& click, const ScatterPointDefaults& defaults) {
  const bool is3D = set.kind != SCATTER_KIND_2D;
  if (pointExists(set.points, {click.x, click.y, defaults.z}, is3D)) {
    utMessage(MSG_WARNING, "Point already exists at that location.");
    return nullptr;
  }
  double value = defaults.value;
  if (defaults.confirmValue) defaults.confirmValue(value);
  const bool dataSetsCurrent = set.points.dataSetsCurrent;
  vertexrec* point = nullptr;
  if (!vrAddVertex(set.points, point, true)) return nullptr;
  point->id = set.points.count;
  point->x = click.x, point->y = click.y;
  point->z = is3D ? defaults.z : value;
  point->scalarValue = static_cast<float>(value);
  // The range only widens: a step's non-detect values keep the part in it they had. Vector datasets
  // give the new point no flow, a vector of length 0.
  if (!rebuildDataSets(set, appendingPoint(point->scalarValue), appendingPoint(EVector3f{}))) {
    // The datasets could not take the point: the set stays as it was.
    vriDeleteVertex(set.points, point);
    set.points.dataSetsCurrent = dataSetsCurrent;
    return nullptr;
  }
  scComputeScatterSetCenter(&set);
  set.rebuildLists = SCATTER_REBUILD_ALL;
  return point;
}

void scSetPointValues(scatterrec& set, const std::vector<vertexrec*>& points, float value) {
  functionrec* active = set.points.scalars.GetActive(true);
  if (!active) return;
  const int current = active->GetCurrentTimestep();
  const auto setting = [&](const functionrec& dataSet, int index, auto& step) {
    if (&dataSet == active && index == current)
      for (const vertexrec* p : points)
        if (p->id >= 1 && p->id <= static_cast<int>(step.values.size())) step.values[p->id - 1] = value;
    step.recomputeRange();
  };
  if (!rebuildDataSets(set, setting, KeepVectors{})) return;
  for (vertexrec* p : points) {
    p->scalarValue = value;
    if (set.kind == SCATTER_KIND_2D) p->z = value;
  }
}
