// How an observation plot follows a change of the project: it finds its coverage, measurement,
// observed features and solutions again by name and answers whether the change asks for a rebuild.
#include <algorithm>

#include "plots/observe/EPlotObserve.h"

namespace {

bool any(const plChangeFlags& flags, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (flags[std::size_t(k)]) return true;
  return false;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Empties only the vector that objectKind selects and gives its memory back; the other vector is
// left alone.
void EPlotObserve::ClearObservedObjects() {
  if (objectKind == 1) {
    observationArcs.clear();
    observationArcs.shrink_to_fit();
  } else {
    observationPoints.clear();
    observationPoints.shrink_to_fit();
  }
}

// Must run before the other refresh steps, because they query the solutions with the coverage and
// measurementIndex set here. On false the refresh rules answer at once that no rebuild is needed.
bool EPlotObserve::ResolveReferences(bool timeseries, bool summary) {
  coverage = obFindCoverage(coverageName);
  if (!coverage) {
    coveragerec* active = obGetActiveCoverage();
    if (active && obHasMeasurements(active)) {
      // The plot adopts the active coverage under its own name, so later refreshes look for that
      // one and no longer for the coverage that was lost.
      coverage = active;
      coverageName = obGetCoverageName(active);
    }
  }
  if (!coverage || !obHasMeasurements(coverage)) return false;

  int found = -1;
  for (int i = 0; i < obGetNumMeasurements(coverage) && found < 0; ++i)
    if (obGetMeasurementName(coverage, i) == measurementName) found = i;
  if (found < 0) {
    if (!timeseries) {
      ClearObservedObjects();
      observationTimes.clear();
    }
    measurementIndex = -1;
    return false;
  }
  // The index may differ from the old one: when a measurement ahead of it is deleted, index 2
  // becomes 1 while the name stays the same.
  measurementIndex = found;
  // Time series stop here, so their features and observation times are not gathered again by this
  // method.
  if (timeseries) return true;

  // The result matters only for the summary kind, which loses its observed features further down
  // when nothing was computed. Arcs need a flux data set as well.
  bool computedFound = obFindComputedDataSet(coverage, found, "");
  if (objectKind == 1) computedFound = computedFound && obFindSolutionDataset(obGetFluxDataset(coverage, found), "");
  if (objectKind == 1) {
    observationArcs.clear();
    for (farcrec* arc : obGetCoverageArcs(coverage))
      if (obArcHasMeasurement(arc, found)) observationArcs.push_back(arc);
    observationArcs.shrink_to_fit();
  } else {
    observationPoints.clear();
    for (fpointrec* point : obGetCoveragePoints(coverage))
      if (obPointHasMeasurement(point, found)) observationPoints.push_back(point);
    observationPoints.shrink_to_fit();
  }
  // One solution is enough: the loop ends as soon as the vector holds times.
  for (const std::string& name : solutionNames) {
    obGetOutputTimes(observationTimes, coverage, found, name, objectKind);
    if (!observationTimes.empty()) break;
  }
  if (summary && !computedFound) ClearObservedObjects();
  return true;
}

// Only removes names, never adds any, which is why comparing the sizes is enough to detect a
// change. With A, B and C in the plot and only A and C left in the project, the size falls from 3
// to 2 and a rebuild is asked for.
bool EPlotObserve::ReconcileSolutions(const plChangeFlags& flags) {
  if (!any(flags, {20, 2, 3})) return false;
  std::vector<std::string> current;
  int active = -1;
  obGetSolutionNames(current, &active, coverage, measurementIndex, objectKind);
  const std::size_t before = solutionNames.size();
  std::erase_if(solutionNames, [&](const std::string& name) {
    return !contains(current, name) || !obFindComputedDataSet(coverage, measurementIndex, name);
  });
  if (current.empty()) ClearObservedObjects();
  return solutionNames.size() != before;
}

bool EPlotObserve::FollowCurrentSolution(const plChangeFlags& flags, bool refillTimes, bool* stop) {
  if (!activeSolutionOnly || !any(flags, {21, 22})) return false;
  std::vector<std::string> current;
  int active = -1;
  obGetSolutionNames(current, &active, coverage, measurementIndex, objectKind);
  solutionNames.clear();
  // Without a current solution there is nothing to follow. Callers that do not refill the times
  // are told to stop; the others go on with an empty solution list and still get a rebuild.
  if (active == -1) {
    ClearObservedObjects();
    if (!refillTimes) {
      *stop = true;
      return false;
    }
  } else {
    solutionNames = {current[std::size_t(active)]};
  }
  if (current.empty()) ClearObservedObjects();
  if (refillTimes)
    for (const std::string& name : solutionNames) obGetOutputTimes(observationTimes, coverage, measurementIndex, name, objectKind);
  // The answer is true even if the same solution is still current, since one of the watched flags
  // was set.
  return true;
}

bool EPlotObserve::FeatureChangesMark(const plChangeFlags& flags) const {
  return objectKind == 1 ? any(flags, {14, 15}) : any(flags, {10, 11});
}

bool EPlotObserve::RefreshComputed(const plChangeFlags& flags) {
  if (!ResolveReferences(false, false)) return false;
  bool mark = ReconcileSolutions(flags);
  bool stop = false;
  // The call stands to the left of the || on purpose: the other way round, a mark already set
  // would skip it and solutionNames would keep the old solution.
  mark = FollowCurrentSolution(flags, false, &stop) || mark;
  // Stop outranks a mark set by ReconcileSolutions, so no rebuild follows when there is no current
  // solution to show.
  if (stop) return false;
  return mark || FeatureChangesMark(flags) || any(flags, {8, 9});
}

bool EPlotObserve::RefreshTimestep(const plChangeFlags& flags) {
  if (!ResolveReferences(false, false)) return false;
  bool mark = ReconcileSolutions(flags);
  bool stop = false;
  // With refillTimes true the method never sets stop, so the flag needs no test here.
  mark = FollowCurrentSolution(flags, true, &stop) || mark;
  return mark || FeatureChangesMark(flags);
}

bool EPlotObserve::RefreshTimeseries(const plChangeFlags& flags) {
  if (!ResolveReferences(true, false)) return false;
  bool mark = ReconcileSolutions(flags);
  bool stop = false;
  mark = FollowCurrentSolution(flags, true, &stop) || mark;
  return mark || FeatureChangesMark(flags);
}

bool EPlotObserve::RefreshSimulation(const plChangeFlags& flags) {
  if (!ResolveReferences(false, false)) return false;
  bool mark = false;
  // Unlike the other kinds, this one also takes up solutions new to the project. Additions come
  // first, so the erase below tests them too and drops those without a computed data set.
  if (any(flags, {22, 21, 20, 2, 3})) {
    std::vector<std::string> current;
    int active = -1;
    obGetSolutionNames(current, &active, coverage, measurementIndex, objectKind);
    for (const std::string& name : current)
      if (!contains(solutionNames, name)) solutionNames.push_back(name), mark = true;
    const std::size_t before = solutionNames.size();
    std::erase_if(solutionNames, [&](const std::string& name) {
      return !contains(current, name) || !obFindComputedDataSet(coverage, measurementIndex, name);
    });
    mark = mark || solutionNames.size() != before;
  }
  return mark || FeatureChangesMark(flags);
}

// Leaves solutionNames untouched and decides by the flags alone. Flags 8 and 9 count only while
// summaryAllTimes is off.
bool EPlotObserve::RefreshSummary(const plChangeFlags& flags) {
  if (!ResolveReferences(false, true)) return false;
  return any(flags, {21, 22, 20, 2, 3}) || FeatureChangesMark(flags) || (!summaryAllTimes && any(flags, {8, 9}));
}
