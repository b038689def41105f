/*
 * Serves stress-period arrays of areal data to file writers from a cached run of periods, and
 * turns a period's rates into multiplier and zone arrays in which parameter keys must survive
 * unscaled.
 */
#include "models/modflow/mf2kfiles/ArealPeriodArrays.h"

#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/PackageRecords.h"

const mfarealperiod& mfarealperiods::Period(int period) {
  // With first_ 4 and three periods cached, 4 to 6 are served from memory and 7 loads anew.
  // Loading clears run_, so a reference returned earlier no longer holds.
  if (first_ < 0 || period < first_ || period >= first_ + static_cast<int>(run_.size())) {
    run_.clear();
    first_ = -1;
    EMfBcStore* store = mfModelData() ? mfModelData()->GetBcStore() : nullptr;
    std::vector<std::vector<double>> values;
    std::vector<double> multipliers;
    int first = 0;
    if (!store || !store->GetArealPeriodChunk(period, kind_, &first, &values, &multipliers)) return none_;
    for (std::size_t p = 0; p < values.size() && p < multipliers.size(); ++p)
      run_.push_back({std::move(values[p]), multipliers[p]});
    first_ = first;
  }
  // A run that starts after the period gives a negative difference, which wraps to a huge index
  // and so yields none_.
  const std::size_t at = static_cast<std::size_t>(period - first_);
  return at < run_.size() ? run_[at] : none_;
}

bool mfArealPeriodReused(int period, int kind) {
  const EMfModelData* data = mfModelData().get();
  return period > 0 && data && data->GetArealUseLast(period, kind);
}

std::vector<int> mfArealLayerCodes(const std::vector<double>& values) {
  std::vector<int> codes;
  codes.reserve(values.size());
  for (double v : values) codes.push_back(static_cast<int>(v));
  return codes;
}

int mfArealCellByCellUnit() {
  const mfoutputrec* output = mfPackages().output.get();
  // Without an output record the flows count as saved.
  return !output || output->saveCellByCell ? 40 : 0;
}

void mfWriteArealParameterArrays(mfparameterarrays& arrays, const mfarealperiod& period, int rows, int columns,
                                 const mfparamkeymap& keys, const std::string& name, const mfparamkeyvalues* values) {
  // A period that could not be read has no values and writes nothing.
  if (rows <= 0 || columns <= 0 || period.values.size() != static_cast<std::size_t>(rows) * columns) return;
  mfRealLayer layer(rows, std::vector<double>(columns));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const double v = period.values[static_cast<std::size_t>(r) * columns + c];
      // A key of -3 under multiplier 0.5 would become -1.5 and no longer match.
      layer[r][c] = keys.count(static_cast<int>(v)) ? v : v * period.multiplier;  // as the array writers tell keys
    }
  WriteMultArray(arrays, layer, name, keys, name, values, false);
  WriteZoneArray(arrays, layer, name, keys, name);
}
