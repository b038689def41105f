/*
 * Holds the one shared set of Gaussian simulation options, resets and stores it, and names the
 * resulting data sets.
 */
#include "geom/scatter/kriging/GaussOptions.h"

#include <cstdio>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

EGaussOptions& gGaussOptions() {
  static EGaussOptions options;
  return options;
}

void EGaussOptions::SetDefaults() {
  EGaussOptions defaults;
  // The kriging data and the run's folder are carried over into fresh defaults before the whole
  // object is replaced; whatever is not carried over here is reset.
  defaults.kriging = std::move(kriging);
  defaults.kriging.searchRadius = 1.0;
  defaults.workPath = workPath;
  *this = std::move(defaults);
}

void EGaussOptions::Exchange(int mode) {
  // Resetting first gives a key missing from the store its default instead of the previous value.
  // workPath and the kriging data are not stored.
  if (mode == 0 || mode == 2) SetDefaults();
  if (mode != 0 && mode != 1) return;
  const char* section = "KRIGING";
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(section);
  stExchangeInt(section, "User sets seed", &userSetsSeed, write, 0);
  stExchangeInt(section, "Non-uniform interp", &nonUniformInterp, write, 0);
  stExchangeInt(section, "Range", &truncRange, write, 0);
  stExchangeInt(section, "Kriging method", &krigingMethod, write, 0);
  stExchangeInt(section, "Seed", &seed, write, 0);
  stExchangeInt(section, "Max num points", &maxCondPoints, write, 0);
  stExchangeInt(section, "Max previous pts", &maxPrevNodes, write, 0);
  stExchangeInt(section, "Num realizations", &numRealizations, write, 0);
  stExchangeChar(section, "Calculate Mean", &calcMean, write, 0);
  stExchangeDouble(section, "Mean", &mean, write, 0);
  stExchangeChar(section, "Truncate", &truncate, write, 0);
  stExchangeDouble(section, "Min value", &truncMin, write, 0);
  stExchangeDouble(section, "Max value", &truncMax, write, 0);
  stExchangeChar(section, "Log interp", &logInterp, write, 0);
  stExchangeChar(section, "Use scatter set", &condition, write, 0);
  stExchangeChar(section, "Set variogram", &variogramSet, write, 0);
  stExchangeString(section, "Name", &name, write, 0);
}

std::string EGaussOptions::RealizationName(int i) const {
  // The width follows the total, not i: with 10 realisations, number 3 becomes gaussian03 under
  // the default name.
  const int width = numRealizations >= 100 ? 3 : numRealizations >= 10 ? 2 : 1;
  char text[32];
  std::snprintf(text, sizeof text, "%0*d", width, i);
  return name + text;
}
