#pragma once
// The observation services of the plots served by the observation operations over the project's map
// coverages: their measurements, observed values, solutions and solution times.
#include <memory>

class EObservationServices;

std::unique_ptr<EObservationServices> obNewMapObservationServices();
