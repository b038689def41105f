/*
 * Writes recharge parameters in two separate passes: their definitions once, then their names for
 * each period. Definitions search the key arrays given by the caller, while the name lines read
 * the period's array from the model data, so both must hold the same keys for the names to match.
 * Pilot-point names come from mfPilotPointName in both passes.
 */
#include "models/modflow/mf2kfiles/RchParameterDefinitions.h"

#include <algorithm>
#include <string>

#include "geom/scatter/ScatterSet.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/PilotPointDefinitions.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/Parameters.h"

namespace {

constexpr int kRchParameterDefinitionsRechargeKind = 4;

// The period (from 0) and the cell index of the key's first match; catch-all flags for the cells
// before it and the one after it. -1 when the key is nowhere.
int scanForKey(int key, const std::vector<mfRealLayer>& keys, std::vector<int>& catchAll, int rows, int columns,
               int periods) {
  int found = -1;
  for (int t = 0; t < periods && t < static_cast<int>(keys.size()); ++t)
    for (int r = 0; r < rows && r < static_cast<int>(keys[t].size()); ++r)
      for (int c = 0; c < columns && c < static_cast<int>(keys[t][r].size()); ++c) {
        const bool match = mfMatchesKeyValue(keys[t][r][c], key);
        // For key -4 and a first row of 7, -4, -4, the 7 sets the flag, the second cell is the
        // match, and the third sets the flag again and ends the scan. When the match is a period's
        // last cell, the cell after it belongs to the next period, whose flag is set instead.
        if (found >= 0 || !match) {
          if (t < static_cast<int>(catchAll.size())) catchAll[t] = 1;
          if (found >= 0) return found;
        } else {
          found = t;
        }
      }
  // Reached when the key is nowhere, or when its first match is the very last cell scanned.
  return found;
}

}  // namespace

int mfWriteRchParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, std::vector<int>& catchAll,
                                   std::vector<int>& counts, const std::vector<mfRealLayer>& keys, int rows,
                                   int columns, int periods, mfparameterarrays* zoneMult) {
  int written = 0;
  for (const EMf2kParam& p : parameters) {
    if (p.type != kParamRecharge) continue;
    const int t = scanForKey(p.key, keys, catchAll, rows, columns, periods);
    // A key found nowhere defines nothing: NCLU 1 without a cluster would take the next line for it.
    if (t < 0) continue;
    int defined = 1;
    if (p.usesPilotPoints) {
      defined = mfWritePilotPointDefinitions(p, zoneMult, [&](const std::string& name, double value) {
        std::fprintf(file, "%s RCH %s 1\n", name.c_str(), mfFormatReal(value).c_str());
        std::fprintf(file, "%s RCHLAY%d %d\n", name.c_str(), t + 1, p.key);
      });
      // Lines already printed for earlier points and parameters remain in the file, so the caller
      // has to abandon it.
      if (defined < 0) return -1;
    } else {
      std::fprintf(file, "%s RCH %s 1\n", p.name.c_str(), mfFormatReal(p.currentValue).c_str());
      std::fprintf(file, "RCHLAY%d RCHLAY%d %d\n", t + 1, t + 1, p.key);
    }
    written += defined;
    if (t < static_cast<int>(counts.size())) counts[t] += defined;
  }
  return written;
}

void mfWriteRchPeriodParameterNames(const mfparameterlist& parameters, std::FILE* file, int period) {
  const EMfModelData* data = mfModelData().get();
  if (!data) return;
  std::vector<double> values;
  double multiplier = 1.0;
  bool read = false;
  for (const EMf2kParam& p : parameters) {
    if (p.type != kParamRecharge) continue;
    // The period's array is fetched once, at the first recharge parameter, and reused for the
    // rest.
    if (!read) {
      data->GetArealPeriodArray(period, kRchParameterDefinitionsRechargeKind, &values, &multiplier);
      read = true;
    }
    // An empty array matches no key, so the period then names no parameter.
    if (std::none_of(values.begin(), values.end(), [&](double v) { return mfMatchesKeyValue(v, p.key); })) continue;
    if (!p.usesPilotPoints) {
      std::fprintf(file, "%s 0\n", p.name.c_str());
      continue;
    }
    const scatterrec* set = mfFindPilotPointSet(p);
    // A set that cannot be found gives no lines here, without an error.
    for (int n = 1; set && n <= set->points.count; ++n) std::fprintf(file, "%s 0\n", mfPilotPointName(p, n).c_str());
  }
}
