#pragma once
// The observation services of the plots served by the observation operations over the project's map
// coverages: their measurements, observed values, solutions and solution times.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EObservationServices;
class coveragerec;
struct fpointrec;

// Where the computed values of a measurement at points come from (one row per time) and the
// weighted observed values (one per point); the observation results install them, without them
// nothing is computed.
struct obcomputedvaluesources {
  std::function<std::vector<std::vector<double>>(const std::vector<fpointrec*>& points, const coveragerec* coverage,
                                                 int measurement, const std::vector<double>& times,
                                                 const std::string& solution, bool weighted)>
      computed;
  std::function<std::vector<double>(const std::vector<fpointrec*>& points, const coveragerec* coverage,
                                    int measurement, const std::vector<double>& times, const std::string& solution)>
      weightedObserved;
};

std::unique_ptr<EObservationServices> obNewMapObservationServices(obcomputedvaluesources sources = {});
