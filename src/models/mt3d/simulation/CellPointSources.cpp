/*
 * Moves point sources between the stored stress-period lists and a table that can be edited cell
 * by cell. Gathering first fills a row with the type's default and then overlays what the periods
 * hold; storing writes each used row back for the whole simulation or removes its source. Both
 * directions test for constant-concentration cells, because gathering marks their rows unused and
 * storing must not take that as a wish to delete.
 */
#include "models/mt3d/simulation/CellPointSources.h"

#include <cmath>

#include "geom/mesh/ElementRecords.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

bool isConstantConcentration(const gridcellrec* cell) {
  return mtCellRecord(cell) && mtCellRecord(cell)->icbund == -1;
}

}  // namespace

double mtDefaultPointSourceValue(int type) { return type == kPointSourceSpecifiedConc ? -1.0 : 0.0; }

std::vector<double> mtGetStressPeriodTimes() {
  // Period lengths 10, 20 and 5 give 0, 10, 30, 35, so entry p is the start of period p and the
  // last entry the end of the simulation.
  std::vector<double> times{0.0};
  const EMfModelData* data = mfModelData().get();
  const int periods = data ? data->GetNumStressPeriods() : 0;
  for (int p = 0; p < periods; ++p) times.push_back(times.back() + data->GetPeriodLength(p));
  return times;
}

bool mtIsSeriesTransient(const std::vector<double>& series, int numPeriods) {
  // Each entry is compared with the first, not with its neighbour, so a slow drift in tiny steps
  // counts too. An empty series ends the loop before front() is reached.
  for (int p = 0; p < numPeriods && p < static_cast<int>(series.size()); ++p)
    if (std::fabs(series[static_cast<std::size_t>(p)] - series.front()) >= 0.00001) return true;
  return false;
}

mtcellsourcetable mtGatherCellSources(const std::vector<gridcellrec*>& cells, int numSpecies, int numPeriods) {
  const EMfModelData* data = mfModelData().get();
  mtcellsourcetable table(kNumPointSourceTypes);
  for (int type = 0; type < kNumPointSourceTypes; ++type) {
    std::vector<mtcellsourcerec>& rows = table[static_cast<std::size_t>(type)];
    rows.resize(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      mtcellsourcerec& row = rows[c];
      row.series.assign(static_cast<std::size_t>(numSpecies),
                        std::vector<double>(static_cast<std::size_t>(numPeriods) + 1, mtDefaultPointSourceValue(type)));
      const int n = data ? data->FindMt3dPointSource(cells[c], type) : -1;
      if (n < 0) continue;
      // The position found once serves every period below, which relies on a source having the
      // same position in each period's list.
      row.source = (*data->GetMt3dSources(0))[static_cast<std::size_t>(n)];
      row.used = isConstantConcentration(cells[c]) ? 0 : 1;
      for (int p = 0; p < numPeriods; ++p) {
        const std::vector<mfpointsourcerec>* list = data->GetMt3dSources(p);
        // A period whose list is absent or too short leaves the default in place.
        if (!list || static_cast<std::size_t>(n) >= list->size()) continue;
        const std::vector<double>& values = (*list)[static_cast<std::size_t>(n)].values;
        for (std::size_t s = 0; s < row.series.size() && s < values.size(); ++s)
          row.series[s][static_cast<std::size_t>(p)] = values[s];
      }
    }
  }
  return table;
}

void mtStoreCellSources(const std::vector<gridcellrec*>& cells, const mtcellsourcetable& table, int numSpecies) {
  for (int type = 0; type < kNumPointSourceTypes && type < static_cast<int>(table.size()); ++type) {
    const std::vector<mtcellsourcerec>& rows = table[static_cast<std::size_t>(type)];
    for (std::size_t c = 0; c < cells.size() && c < rows.size(); ++c) {
      gridcellrec* cell = cells[c];
      // Skipped before the used flag is read; otherwise the unused mark from gathering would
      // remove the stored source.
      if (isConstantConcentration(cell)) continue;
      if (rows[c].used)
        mtSetCellPointSource(-1, cell->i(), cell->j(), cell->k(), numSpecies, rows[c].series, type);
      else
        mtRemoveCellPointSource(cell, type);
    }
  }
}
