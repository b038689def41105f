/*
 * Reads one kind of boundary condition out of the model data into an mfBcEntries, and reports
 * entries that lie in inactive cells. Value reads missing data as 0.0, so callers need not test
 * the shape of the arrays.
 */
#include "models/modflow/checker/BcEntries.h"

#include "edit/selection/GridSelections.h"

double mfBcEntries::Value(int row, int entry, int period) const {
  // Only upper bounds are tested; the indices must not be negative.
  if (row >= static_cast<int>(values.size())) return 0.0;
  const BcCellSeries& rows = values[static_cast<size_t>(row)];
  if (entry >= static_cast<int>(rows.size())) return 0.0;
  const std::vector<double>& series = rows[static_cast<size_t>(entry)];
  return period < static_cast<int>(series.size()) ? series[static_cast<size_t>(period)] : 0.0;
}

mfBcEntries mfiReadBcEntries(int kind) {
  mfBcEntries e;
  const EMfModelData* data = mfModelData().get();
  if (!data || data->GetNumBcs(kind) == 0) return e;
  // Once a read fails, the && below skips the next one.
  bool read = data->GetBcCellIds(kind, &e.ids);
  switch (kind) {
    case kBcRiver:
      read = read && data->GetRiverValues(&e.values);
      break;
    case kBcDrain:
      read = read && data->GetDrainValues(&e.values);
      break;
    case kBcGeneralHead:
      read = read && data->GetGhbValues(&e.values);
      break;
    case kBcWell:
      read = read && data->GetWellValues(&e.values);
      break;
    case kBcStream:
      read = read && data->GetStreamValues(&e.values);
      break;
    // Takes specified heads and any kind not listed above.
    default:
      read = read && data->GetChdValues(&e.values);
      break;
  }
  // Ids without values are dropped, so a caller gets both or an empty result.
  if (!read || e.values.empty()) return mfBcEntries();
  if (!e.values.front().empty()) e.periods = static_cast<int>(e.values.front().front().size());
  return e;
}

bool mfiCheckInactiveEntries(mcErrorList& list, const mfBcEntries& entries, const mfCheckGrid& grid, int code) {
  bool found = false;
  for (int id : entries.ids) {
    // Ids outside the grid are passed over without a code, before Active is asked about them. A
    // cell with two entries is reported twice.
    if (id < 1 || id > static_cast<int>(grid.ibound.size()) || grid.Active(id)) continue;
    mcAddError(list, code, id);
    mcAllowHiddenCellSelection = 1;
    found = true;
  }
  return found;
}
