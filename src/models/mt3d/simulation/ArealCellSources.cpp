/*
 * Converts between the per-period concentration arrays of the model data and a table for the
 * selected cells. mtGetArealTableFlags decides which columns exist, mtBuildArealSourceTable fills
 * them and mtStoreArealSourceTable writes the edited rows back. Build and store find columns by
 * name and cells by row number, so both need the same flags, the same species list and the same
 * cells in the same order.
 */
#include "models/mt3d/simulation/ArealCellSources.h"

#include <cmath>
#include <string>

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/attributes/AttColumn.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/CellPointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "plots/series/XYSeries.h"

namespace {

// Indexed by the kind itself, so the two kind constants have to be 0 and 1 in this order. Build
// and store both form their column names from it.
constexpr const char* kSuffixes[2] = {" RCH", " ET"};

std::vector<EArrayControl>* arraysOf(mfperiodrec& period, int kind) {
  return kind == kRechargeConcentration ? &period.rechargeConcentration : &period.etConcentration;
}

bool hasKind(const mtarealtableflags& flags, int kind) {
  return kind == kRechargeConcentration ? flags.hasRecharge : flags.hasEvapotranspiration;
}

// The cell's value in the species' array of every period.
std::vector<double> cellValues(const gridcellrec& cell, int kind, int species, int periods) {
  // The call fills the vector through a raw pointer, so periods has to cover what it writes. The
  // 1-based cell indices become 0-based; j goes before i here, while SetValue in the store takes i
  // first.
  std::vector<double> values(static_cast<std::size_t>(periods), 0.0);
  mtGetCellConcentrationsByPeriod(values.data(), kind, cell.j() - 1, cell.i() - 1, species);
  return values;
}

void addColumn(EAttTable& table, const std::string& name, int type, int editor, int series) {
  table.AddColumn(EAttColumn({name, type, editor, series}));
}

}  // namespace

// The times come back as plain offsets unless the reference time is in use and gives a valid date.
// In that case each offset is replaced in place by the day number of the start date plus the
// offset, so a caller has to look at dates before it interprets the numbers.
std::vector<double> mtGetArealSeriesTimes(bool& dates) {
  std::vector<double> times = mtGetStressPeriodTimes();
  const EDate start = fnDateFromRefTime(mfReferenceTime());
  dates = mfReferenceTime().used && start.valid;
  if (!dates) return times;
  const int unit = gnGetCurrentUnits(nullptr);
  for (double& t : times) {
    EDate at;
    fnAddTimeToDate(start, at, t, unit);
    t = at.days;
  }
  return times;
}

// Compares neighbours, not the whole range: 1.0, 1.00005, 1.0001 counts as constant. An empty list
// or a single value gives false, because the loop starts at the second value.
bool mtIsArealSeriesTransient(const std::vector<double>& values) {
  for (std::size_t p = 1; p < values.size(); ++p)
    if (std::fabs(values[p] - values[p - 1]) > 0.0001) return true;
  return false;
}

mtarealtableflags mtGetArealTableFlags() {
  mtarealtableflags flags;
  const EMfModelData* data = mfModelData().get();
  // Period 0 alone decides for the whole table. Later periods may hold fewer arrays, which is why
  // the store checks the array count again in each period.
  const mfperiodrec* first = data ? data->Period(0) : nullptr;
  flags.hasRecharge = first && !first->rechargeConcentration.empty();
  flags.hasEvapotranspiration = first && !first->etConcentration.empty();
  flags.hasTimeSeries = mtGetNumStressPeriods() > 1;
  return flags;
}

EAttTable mtBuildArealSourceTable(const std::vector<gridcellrec*>& cells, const mtarealtableflags& flags) {
  EAttTable table;
  const int periods = mtGetNumStressPeriods();
  const int editor = flags.hasTimeSeries ? ATT_EDIT_DOUBLEXY : ATT_EDIT_DOUBLE;
  addColumn(table, "Cell ID", ATT_INT, ATT_EDIT_NONE, 0);
  for (int kind : {kRechargeConcentration, kEtConcentration}) {
    if (!hasKind(flags, kind)) continue;
    for (const EMtSpecies& s : mtSpecies()) {
      addColumn(table, s.name + kSuffixes[kind], ATT_DOUBLE, editor, 0);
      if (flags.hasTimeSeries) addColumn(table, s.name + kSuffixes[kind] + " TS", ATT_INT, ATT_EDIT_NONE, 1);
    }
  }
  table.AppendRows(static_cast<int>(cells.size()));
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const int row = static_cast<int>(r);
    table.SetIntValueByName(row, "Cell ID", static_cast<int>(cells[r]->id()));
    for (int kind : {kRechargeConcentration, kEtConcentration}) {
      if (!hasKind(flags, kind)) continue;
      for (int s = 0; s < static_cast<int>(mtSpecies().size()); ++s) {
        const std::string name = mtSpecies()[static_cast<std::size_t>(s)].name + kSuffixes[kind];
        // At least one value is asked for, so values.front() exists even when there are no stress
        // periods.
        const std::vector<double> values = cellValues(*cells[r], kind, s, std::max(1, periods));
        table.SetDoubleValueByName(row, name, values.front());
        // The value column shows the first period alone, so the marker has to say whether the
        // others differ: 5, 5, 8 is shown as 5 with -2, while 5, 5, 5 is shown as 5 with -1.
        if (flags.hasTimeSeries) table.SetIntValueByName(row, name + " TS", mtIsArealSeriesTransient(values) ? -2 : -1);
      }
    }
  }
  return table;
}

void mtStoreArealSourceTable(const EAttTable& table, const std::vector<gridcellrec*>& cells,
                             const mtarealtableflags& flags) {
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  const int periods = data->GetNumStressPeriods();
  for (int kind : {kRechargeConcentration, kEtConcentration}) {
    if (!hasKind(flags, kind)) continue;
    for (int s = 0; s < static_cast<int>(mtSpecies().size()); ++s) {
      const std::string name = mtSpecies()[static_cast<std::size_t>(s)].name + kSuffixes[kind];
      for (std::size_t r = 0; r < cells.size() && static_cast<int>(r) < table.GetNumRows(); ++r) {
        const int row = static_cast<int>(r);
        double constant = 0.0;
        table.GetDoubleValueByName(row, name, constant);
        // Begins with the constant in every period: 2.5 with three periods gives 2.5, 2.5, 2.5.
        // Without series columns the marker below stays -1 and exactly this is written.
        std::vector<double> values(static_cast<std::size_t>(periods), constant);
        int series = -1;
        if (flags.hasTimeSeries) table.GetIntValueByName(row, name + " TS", series);
        if (series != -1) {
          // A marker of -2 means the cell varies and no curve was attached. Writing the constant
          // would flatten all its periods to the first one's value, so the cell is skipped; only a
          // positive number is looked up as a curve.
          if (series <= 0) continue;
          xyGetYValues(series, values);
        }
        // Value p goes to period p. If the curve yields fewer values than there are periods, the
        // later periods keep what they had; surplus values are ignored.
        for (int p = 0; p < periods && p < static_cast<int>(values.size()); ++p) {
          std::vector<EArrayControl>& arrays = *arraysOf(*data->Period(p), kind);
          if (static_cast<std::size_t>(s) < arrays.size())
            arrays[static_cast<std::size_t>(s)].SetValue(cells[r]->i() - 1, cells[r]->j() - 1,
                                                         values[static_cast<std::size_t>(p)]);
        }
      }
    }
  }
}
