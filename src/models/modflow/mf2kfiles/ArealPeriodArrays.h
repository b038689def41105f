#pragma once
// What the recharge and ET writers share: a stress period's array of one areal kind, the period's
// reuse flag, and a parameterised period's rates written into the ZONE and MULT files.
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ParameterArrays.h"

// One stress period's values of an areal kind (0 ET surface, 1 extinction depth, 2 ET rate, 3 ET
// layer, 4 recharge rate, 5 recharge layer), row by row over the grid, with their multiplier.
struct mfarealperiod {
  std::vector<double> values;
  double multiplier = 1.0;
};
// The periods of one areal kind, read from the store a stored run of periods at a time: period by
// period the store would read each run again for every period of it.
class mfarealperiods {
 public:
  explicit mfarealperiods(int kind) : kind_(kind) {}
  // The period (from 0); no values when it cannot be read.
  const mfarealperiod& Period(int period);

 private:
  int kind_;
  int first_ = -1;
  std::vector<mfarealperiod> run_;
  mfarealperiod none_;
};
// The period (from 0) takes the previous period's values of the kind; never the first period, which
// has none to take.
bool mfArealPeriodReused(int period, int kind);
// The layer numbers of a layer-indicator kind, truncated as MODFLOW reads them.
std::vector<int> mfArealLayerCodes(const std::vector<double>& values);
// 40 when the output control saves cell-by-cell flows, else 0.
int mfArealCellByCellUnit();
// The period's rates under the name as multiplier array (the rates themselves, keyed cells 1, or
// their values when given) and as zone array (the keys, -999 elsewhere); the rates carry the
// period's multiplier, as the parameter's value 1.0 would otherwise drop it.
void mfWriteArealParameterArrays(mfparameterarrays& arrays, const mfarealperiod& period, int rows, int columns,
                                 const mfparamkeymap& keys, const std::string& name,
                                 const mfparamkeyvalues* values = nullptr);
