/*
 * Connects the observation plots to the project's map coverages. The installer puts the
 * observation results in place, builds the map observation services on two adapters that compute
 * values, registers the plot classes and hands the plot wizard a finder. The finder is stored as a
 * callback, so it reads the coverages as they stand when it is called, not as they were at
 * installation.
 */
#include "app/observe/CoverageObservations.h"

#include <memory>

#include "models/observations/points/MapObservationServices.h"
#include "models/observations/results/ComputedValues.h"
#include "models/observations/results/ObservationResultServices.h"
#include "plots/factory/PlotTypeEntries.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/observe/ObservationServices.h"

namespace {

// The flags add up over the coverages: once a coverage or measurement has set one, later ones
// cannot clear it. A coverage without measurements is passed over whole, so its observation points
// do not count as observed objects.
plPlotSources observationSources() {
  plPlotSources found;
  for (coveragerec* c : obGetCoverages()) {
    if (!obHasMeasurements(c)) continue;
    found.observationCoverage = true;
    found.transientData = found.transientData || obHasTransientMeasurement(c);
    for (fpointrec* p : obGetCoveragePoints(c))
      if (obIsObservationPoint(p, 0)) found.observedObjects = true;
    for (int i = 0; i < obGetMeasurementCount(c); ++i) {
      found.modflowMeasurement = found.modflowMeasurement || obGetMeasurementModel(c, i) == "MODFLOW";
      std::vector<std::string> solutions, names;
      std::vector<double> values;
      int current = -1;
      obGetSolutionNames(solutions, &current, c, i, 0);
      found.solutions = found.solutions || !solutions.empty();
      for (const std::string& solution : solutions) obReadScaledSensitivities(solution, names, values);
      found.sensitivities = found.sensitivities || !names.empty();
    }
  }
  return found;
}

// Both adapters turn a function that fills a matrix argument into one that returns its result, the
// form the services take.
obcomputedvaluesources computedValueSources() {
  obcomputedvaluesources sources;
  sources.computed = [](const std::vector<fpointrec*>& points, const coveragerec* coverage, int measurement,
                        const std::vector<double>& times, const std::string& solution, bool weighted) {
    obvaluematrix values;
    obComputeMeasurementValues(points, values, coverage, measurement, times, solution, weighted, false);
    return values;
  };
  sources.weightedObserved = [](const std::vector<fpointrec*>& points, const coveragerec* coverage, int measurement,
                                const std::vector<double>& times, const std::string& solution) {
    obvaluematrix values;
    obGetModflowObservedValues(points, values, coverage, measurement, times, solution, true);
    // The caller gets the first row alone; an empty matrix gives an empty vector, because front()
    // on it would be undefined.
    return values.empty() ? std::vector<double>{} : values.front();
  };
  return sources;
}

}  // namespace

void obInstallObservationPlots() {
  obInstallObservationResults();
  obSetObservationServices(obNewMapObservationServices(computedValueSources()));
  plRegisterObservationPlots();
  // The initialiser of this static runs once per program run, so a repeated call sets the services
  // again but does not add the finder twice.
  static const bool told = [] {
    plAddPlotSourceFinder(observationSources);
    return true;
  }();
  (void)told;
}
