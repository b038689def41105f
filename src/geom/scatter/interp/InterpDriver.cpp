/*
 * Runs a scatter interpolation from request to result arrays. It applies the options, checks the
 * set, allocates the arrays, starts the engine and transforms the targets; then each step gathers
 * its points, sets up the scheme and evaluates the targets one by one. Scope objects give back the
 * engine, the step and the target window however the run ends, in reverse order of declaration.
 * The current source, the point index map and the jackknife switch are global state, so runs must
 * not overlap.
 */
#include "geom/scatter/interp/InterpDriver.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/scatter/natneigh/BoundingWindow.h"

// While true, each step drops the request's excludedPointId before its set-up.
bool scJackknifeActive = false;

// Entry i is the 0-based scatter point index of temporary vertex i. The map is filled when weights
// are recorded and left empty otherwise.
std::vector<int>& scPointIndexMap() {
  static std::vector<int> map;
  return map;
}

namespace {

// StepRun sets this for the length of one step and then resets it to a null dataset.
sciSourceStep currentSource;

// Removes the vertex that came from the excluded point and renumbers the rest. The engine holds its
// own copy of the point map, so it gets the shortened one: the weights stay filed under their points.
void leaveOneOut(vertexlistrec& list, int excludedPointId) {
  std::vector<int>& map = scPointIndexMap();
  int position = 0;
  for (vertexrec* v = list.head; v; v = v->next, ++position) {
    // The reserved field holds a 0-based index while the id is 1-based. Id 3 with the map {0, 2,
    // 5} matches at position 1 and leaves {0, 5}; an id of -1 matches nothing.
    if (v->reserved != excludedPointId - 1) continue;
    vriDeleteVertex(list, v);
    if (!map.empty()) {
      map.erase(map.begin() + position);
      inSetWeightPointMap(map);
    }
    // The vertex has been deleted, so the loop must not go on to v->next.
    break;
  }
  vrNumberVertices(list);
}

// For the run's length the natural-neighbour window sees the targets as the run does: the target
// object through the options' anisotropy, and the targets themselves, transformed already.
class RunTargetsScope {
 public:
  // The lambda holds the options by reference, so they must outlive the scope. With a count of 0,
  // xyz may be null, as it is not read.
  RunTargetsScope(const EInterpOptions& options, const double* xyz, int count) {
    nbRunTargets run;
    run.transform = [&options](double* points, int n) { options.TransformPoints(points, n); };
    nbWindow box;
    for (int i = 0; i < count; ++i) box.include(Point3d{xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]});
    run.box = {box.min, box.max};
    run.hasBox = !box.empty;
    nbSetRunTargets(std::move(run));
  }
  ~RunTargetsScope() { nbClearRunTargets(); }
  RunTargetsScope(const RunTargetsScope&) = delete;
  RunTargetsScope& operator=(const RunTargetsScope&) = delete;
};

}  // namespace

const sciSourceStep& sciCurrentSourceStep() { return currentSource; }

bool sciCreateInterpScalarArrays(sciInterpResults& results, int stepCount, int targetCount,
                                 const EInterpOptions& options) {
  try {
    results.steps = stepCount;
    results.times.assign(stepCount, 0.0);
    results.values.assign(stepCount, std::vector<float>(targetCount, 0.0f));
    // Left empty for other methods, which the run takes as the sign to store no variances.
    if (options.IsKriging()) results.errors.assign(stepCount, std::vector<float>(targetCount, 0.0f));
    for (int i = 0; i < 2; ++i) {
      // The extremes start inverted so that the first finite value replaces both. Without targets
      // they stay that way.
      results.max[i].assign(stepCount, -FLT_MAX);
      results.min[i].assign(stepCount, FLT_MAX);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("sciCreateInterpScalarArrays");
    sciFreeInterpScalarArrays(results);
    return false;
  }
  return true;
}

// Assigning a fresh struct also sets steps back to 0 and empties the values, without which a later
// run would refuse these results.
void sciFreeInterpScalarArrays(sciInterpResults& results) { results = sciInterpResults{}; }

bool scCheckSetForInterpolation(scatterrec* set, EInterpOptions& options, functionrec*& dataSet, int& step) {
  if (!set) {
    utMessage(MSG_WARNING, "No scatter set. Can not continue.");
    return false;
  }
  // An empty set has nothing to clean; refusing the clean-up stops the run.
  if (set->points.count > 0 && !scRemoveDuplicatePoints(*set, set->kind == SCATTER_KIND_2D)) return false;
  dataSet = options.FindDataSet(set);
  if (!dataSet) {
    utMessage(MSG_WARNING, "No data set defined for scatter set " + set->name + ". Cannot continue.");
    return false;
  }
  step = options.GetTimeStepIndex(dataSet);
  if (step < 0) {
    utMessage(MSG_WARNING, "No data defined for data set " + dataSet->GetName() + ". Cannot continue.");
    return false;
  }
  return true;
}

namespace {

std::unique_ptr<vertexlistrec> gatherStepPoints(scatterrec& set, functionrec& dataSet, int step,
                                                const EInterpOptions& options) {
  auto list = std::make_unique<vertexlistrec>();
  std::vector<float> values;
  std::vector<unsigned char> active;
  dataSet.GetScalarValues(step, values, active);
  std::vector<int>& map = scPointIndexMap();
  map.clear();
  for (vertexrec* p = set.points.head; p; p = p->next) {
    const int index = p->id - 1;
    // The dataset's activity flags decide when it has them; otherwise the vertex's own flag does.
    const bool taken = active.empty() ? (p->flags & VERTEX_ACTIVE) != 0
                                      : index >= 0 && index < static_cast<int>(active.size()) && active[index];
    // A point without a value in this step is left out, so the list can be shorter than the set.
    if (!taken || index < 0 || index >= static_cast<int>(values.size())) continue;
    vertexrec* v = nullptr;
    vrAddVertex(*list, v, true);
    v->x = p->x, v->y = p->y, v->z = p->z;
    double value = values[index];
    // Values that are not positive have no logarithm and take the minimum: 0 with a minimum of 0.1
    // becomes -1, while 100 becomes 2.
    if (options.useLog) value = std::log10(value > 0 ? value : options.logMinimum);
    v->scalarValue = static_cast<float>(value);
    v->reserved = index;  // the scatter point the vertex came from
    // Pushed once per added vertex: leaveOneOut relies on map positions matching list positions.
    if (options.recordWeights) map.push_back(index);
  }
  if (options.recordWeights) inSetWeightPointMap(map);
  return list;
}

}  // namespace

std::unique_ptr<vertexlistrec> sciCreateTempVertexlist(scatterrec& set, functionrec& dataSet, int step,
                                                       const EInterpOptions& options) {
  try {
    return gatherStepPoints(set, dataSet, step, options);
  } catch (const std::bad_alloc&) {
    // Without its points the step is turned down by the point-count check.
    scPointIndexMap().clear();
    utOutOfMemory("sciCreateTempVertexlist");
    return std::make_unique<vertexlistrec>();
  }
}

namespace {

// The engine's work storage of one run, given back however the run ends.
class EngineRun {
 public:
  explicit EngineRun(bool is2D) : is2D_(is2D) {}
  ~EngineRun() {
    // A start that failed or never took place leaves nothing to end.
    if (!begun_) return;
    if (is2D_) {
      inEndInterpolate2D();
    } else {
      inEndInterpolate3D();
    }
  }
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;
  bool begin() { return begun_ = is2D_ ? inInitializeInterpolate2D() : inInitializeInterpolate3D(); }

 private:
  bool is2D_;
  bool begun_ = false;
};

// One step's scheme data and source, given back however the step ends.
class StepRun {
 public:
  StepRun(bool is2D, scatterrec& set, vertexlistrec* list, functionrec* dataSet, int step)
      : is2D_(is2D), set_(set), list_(list) {
    // Set on construction, ahead of the scheme's set-up, so that a scheme can already ask for its
    // source there.
    currentSource = {dataSet, step};
  }
  ~StepRun() {
    currentSource = {};
    if (is2D_) {
      inFinishStep2D(list_, set_.triangles);
    } else {
      inFinishStep3D(list_, &set_.tetrahedra);
    }
  }
  StepRun(const StepRun&) = delete;
  StepRun& operator=(const StepRun&) = delete;

 private:
  bool is2D_;
  scatterrec& set_;
  vertexlistrec* list_;
};

bool interpolateToPoints(const sciInterpRequest& request, EInterpOptions& options, sciInterpResults& results,
                         bool& abort) {
  scatterrec* set = options.FindScatterSet();
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  const double range = std::max(request.progressEnd - request.progressStart, 0.0);
  // Results that still hold a run are refused before abort is touched, so the caller's flag keeps
  // its value.
  if (results.steps != 0 || !results.values.empty()) return false;
  abort = false;
  options.Apply();
  functionrec* dataSet = nullptr;
  int step = 0;
  if (!scCheckSetForInterpolation(set, options, dataSet, step)) return false;
  const int stepCount = options.allTimeSteps ? dataSet->GetNumTimesteps() : 1;
  const int targetCount = request.targets ? static_cast<int>(request.targets->size() / 3) : 0;
  if (!sciCreateInterpScalarArrays(results, stepCount, targetCount, options)) return false;
  for (int k = 0; k < stepCount; ++k) results.times[k] = dataSet->GetTime(options.allTimeSteps ? k : step);

  const bool is2D = options.Is2D();
  EngineRun engine(is2D);
  if (!engine.begin()) {
    sciFreeInterpScalarArrays(results);
    return false;
  }
  // This changes the caller's array, so passing the same array to another run would transform it
  // twice. The window scope on the next line needs the transformed coordinates.
  if (targetCount > 0) options.TransformPoints(request.targets->data(), targetCount);
  const RunTargetsScope runTargets(options, request.targets ? request.targets->data() : nullptr, targetCount);
  const bool hasErrors = !results.errors.empty();
  // Here s walks the dataset's steps and k the output rows: a run of step 4 alone writes row 0.
  for (int s = step, k = 0; s < dataSet->GetNumTimesteps() && !abort; ++k) {
    std::string text = request.message;
    if (request.showProgress) {
      if (text.empty()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "Interpolating timestep : %.2f", dataSet->GetTime(s));
        text = buffer;
      }
      progress.Begin(text.c_str(), 0.01, 0.0);
      progress.Update(request.progressStart);
    }
    options.SetTruncationBounds(dataSet, s);
    std::unique_ptr<vertexlistrec> list = sciCreateTempVertexlist(*set, *dataSet, s, options);
    // Declared after the list so that it is destroyed first, as finishing the step still needs the
    // vertices. The engine is declared outside the loop and ends after the last step is finished.
    const StepRun stepRun(is2D, *set, list.get(), dataSet, s);
    // Done ahead of the point check, so that the check and the scheme's set-up see the list
    // without the excluded point.
    if (scJackknifeActive) leaveOneOut(*list, request.excludedPointId);
    options.TransformVertices(*list);
    const bool counted = is2D ? inCheckInterpolate2D(*list, request.errorContext) : inCheckInterpolate3D(*list);
    if (!counted) {
      // One step that fails the point check ends the whole run, and the values of earlier steps
      // are freed with it.
      abort = true;
    } else {
      abort = is2D ? !inSetUpInterpolate2D(*list, set->triangles, targetCount, request.targetKind)
                   : !inSetUpInterpolate3D(*list, &set->tetrahedra, targetCount, request.targetKind);
      // The 3D natural-neighbour set-up fills a bar of its own: the step's bar starts again after it.
      if (request.showProgress && !is2D && options.method == IN_NATURAL_NEIGHBOR) {
        progress.Update(1.0);
        progress.Begin(text.c_str(), 0.01, 0.0);
      }
      const double* xyz = request.targets ? request.targets->data() : nullptr;
      for (int l = 0; l < targetCount && !abort; ++l) {
        if (request.targetKind != 5 && request.targetKind != 8) inSetCurrentTarget(l);
        double variance = 0.0;
        // Without targets xyz is null, but then the loop body is not entered.
        const double* p = xyz + 3 * l;
        const double value = is2D ? inInterpolate2D(p[0], p[1], *list, set->triangles, abort, &variance)
                                  : inInterpolate3D(p[0], p[1], p[2], *list, &set->tetrahedra, abort, &variance);
        float& stored = results.values[k][l];
        // Undoes the log10 taken when the points were gathered: an interpolated 2 is stored as
        // 100.
        stored = static_cast<float>(options.useLog ? std::pow(10.0, value) : value);
        // After the back-transformation, so the default value is stored as it is.
        if (request.excluded && l < static_cast<int>(request.excluded->size()) && (*request.excluded)[l])
          stored = static_cast<float>(options.defaultExtrapolation);
        // Taken after the exclusion, so the extremes include the default value of excluded
        // targets.
        results.max[0][k] = std::max(results.max[0][k], stored);
        results.min[0][k] = std::min(results.min[0][k], stored);
        if (hasErrors) {
          // The variance is stored as the scheme gives it, without a back-transformation under log
          // interpolation.
          results.errors[k][l] = static_cast<float>(variance);
          results.max[1][k] = std::max(results.max[1][k], results.errors[k][l]);
          results.min[1][k] = std::min(results.min[1][k], results.errors[k][l]);
        }
        // With a start of 0.5 and an end of 1, target 50 of 200 shows 0.5 + 0.25 * 0.5 = 0.625.
        if (request.showProgress) progress.Update(request.progressStart + static_cast<double>(l) / targetCount * range);
      }
      if (request.showProgress) progress.Update(request.progressEnd);
    }
    // A run of a single step jumps past the dataset's last step to leave the loop.
    s = options.allTimeSteps ? s + 1 : dataSet->GetNumTimesteps();
  }
  if (abort) sciFreeInterpScalarArrays(results);
  progress.End();
  return true;
}

}  // namespace

bool sciInterpolateToPoints(const sciInterpRequest& request, EInterpOptions& options, sciInterpResults& results,
                            bool& abort) {
  try {
    return interpolateToPoints(request, options, results, abort);
  } catch (const std::bad_alloc&) {
    // Wherever memory ran out (a scheme's set-up or evaluation included), the run stops as an
    // interpolation the user stopped does; the step and the engine have been given back.
    sciFreeInterpScalarArrays(results);
    abort = true;
    utOutOfMemory("sciInterpolateToPoints");
    return true;
  }
}

bool scInterpolateToPoints(sciInterpRequest request, EInterpOptions& options, sciInterpResults& results,
                           unsigned char& abort) {
  // The request is a copy, so the caller's message stays as it was. With an empty message, a shown
  // progress bar uses the standard timestep text.
  request.message.clear();
  // A bool reference cannot bind to the byte, hence the local. Any non-zero input counts as
  // stopped, and a run refused for results already in use hands it back as 1.
  bool stopped = abort != 0;
  const bool ran = sciInterpolateToPoints(request, options, results, stopped);
  abort = stopped ? 1 : 0;
  return ran;
}
