#include "geom/scatter/ScatterPointEditing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/HashTables.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"

namespace {

constexpr int kNoDataSetsKind = 12;

// One step with the positions taken out.
void dropPositions(std::vector<float>& values, std::vector<unsigned char>& flags, const std::set<int>& positions) {
  for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
    if (*p < static_cast<int>(values.size())) values.erase(values.begin() + *p);
    if (*p < static_cast<int>(flags.size())) flags.erase(flags.begin() + *p);
  }
}

void extremes(const std::vector<float>& values, const std::vector<unsigned char>& flags, float& lo, float& hi) {
  lo = hi = values.empty() ? 0.0f : values.front();
  for (size_t i = 0; i < values.size(); ++i) {
    if (!flags.empty() && !flags[i]) continue;
    lo = std::min(lo, values[i]);
    hi = std::max(hi, values[i]);
  }
}

// One step of a dataset being rebuilt: its values, activity flags (empty without) and range, which
// starts as the step's old one.
struct StepArrays {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  float lo = 0, hi = 0;
  void recomputeRange() { extremes(values, flags, lo, hi); }
};

using StepEdit = std::function<void(const functionrec& dataSet, int step, StepArrays&)>;

// Rebuilds every dataset of the set with each step changed by edit (points taken out or added,
// values set); the datasets keep their names, reference times, order and the active one.
void rebuildDataSets(scatterrec& set, const StepEdit& edit) {
  functionlisttype& list = set.points.scalars;
  const functionrec* active = list.GetActive(false);
  std::vector<functionrec*> originals;
  for (functionrec* d = list.head(); d; d = d->next.get()) originals.push_back(d);
  functionrec* newActive = nullptr;
  // Each replacement goes to the tail, so after all of them the list is in its old order.
  for (functionrec* old : originals) {
    EDataSetList::ScalarSteps steps;
    steps.name = old->GetName();
    steps.refTime = old->GetRefTime();
    for (int s = 0; s < old->GetNumTimesteps(); ++s) {
      StepArrays step;
      old->GetScalarValues(s, step.values, step.flags);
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
    functionrec* made = scNewScatterDataSet(set, steps);
    if (old == active) newActive = made;
    list.DeleteDataSet(&old);
  }
  if (newActive) list.SetActive(newActive);
  set.rebuildLists = SCATTER_REBUILD_ALL;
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

void scDeletePointsByIndex(scatterrec& set, const std::set<int>& positions, int kind) {
  if (positions.empty() || set.points.count == 1 || kind == kNoDataSetsKind) return;
  rebuildDataSets(set, [&positions](const functionrec&, int, StepArrays& step) {
    dropPositions(step.values, step.flags, positions);
    step.recomputeRange();
  });
  for (vertexrec* p = set.points.head; p;) {
    vertexrec* doomed = p;
    p = p->next;
    if (positions.count(doomed->id - 1)) vriDeleteVertex(set.points, doomed);
  }
  vrNumberVertices(set.points);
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
  if (found && !duplicates.empty())
    scDeletePointsByIndex(set, duplicates, is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D);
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
  vertexrec* point = nullptr;
  if (!vrAddVertex(set.points, point, true)) return nullptr;
  point->id = set.points.count;
  point->x = click.x, point->y = click.y;
  point->z = is3D ? defaults.z : value;
  point->scalarValue = static_cast<float>(value);
  // The range only widens: a step's non-detect values keep the part in it they had.
  rebuildDataSets(set, [stored = point->scalarValue](const functionrec&, int, StepArrays& step) {
    step.values.push_back(stored);
    if (!step.flags.empty()) step.flags.push_back(1);
    step.lo = std::min(step.lo, stored);
    step.hi = std::max(step.hi, stored);
  });
  scComputeScatterSetCenter(&set);
  set.rebuildLists = SCATTER_REBUILD_ALL;
  return point;
}

void scSetPointValues(scatterrec& set, const std::vector<vertexrec*>& points, float value) {
  functionrec* active = set.points.scalars.GetActive(true);
  if (!active) return;
  const int current = active->GetCurrentTimestep();
  rebuildDataSets(set, [&](const functionrec& dataSet, int index, StepArrays& step) {
    if (&dataSet == active && index == current)
      for (const vertexrec* p : points)
        if (p->id >= 1 && p->id <= static_cast<int>(step.values.size())) step.values[p->id - 1] = value;
    step.recomputeRange();
  });
  for (vertexrec* p : points) {
    p->scalarValue = value;
    if (set.kind == SCATTER_KIND_2D) p->z = value;
  }
}
