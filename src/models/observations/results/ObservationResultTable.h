#pragma once
// Observation results as the models compute them: per observation key (the feature's map
// identifier), per time in the 15-digit text form, one value vector. MODFLOW results hold four
// values (simulated equivalent, weighted simulated equivalent, residual, weighted residual);
// transport results one per species.
#include <map>
#include <string>
#include <vector>

#include "models/modflow/observations/FlowObsFeatures.h"

using EObsTimeTable = std::map<std::string, std::vector<double>>;
using EObsResultTable = std::map<std::string, EObsTimeTable, mfFeatureKeyLess>;

inline constexpr double OB_NO_RESULT = -9999999.0;

// The time as results are keyed by it.
std::string obTimeText(double time);
// The value of the key at the time's text, entry index; false (value OB_NO_RESULT) when any is absent.
bool obLookupResult(const EObsResultTable& table, const std::string& key, double time, std::size_t index,
                    double& value);
