/*
 * Each accessor returns its own function-local static, built with the struct's defaults on the
 * first call.
 */
#include "app/horizons/HorizonsOptions.h"

EHorizonsOptions& bhSolidsHorizonsOptions() {
  static EHorizonsOptions options;
  return options;
}

EHorizonsOptions& bhMeshHorizonsOptions() {
  static EHorizonsOptions options;
  return options;
}

EHorizonsOptions& bhHufHorizonsOptions() {
  static EHorizonsOptions options;
  return options;
}
