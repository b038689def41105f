/*
 * Holds the editing logic of the stress period table on a working copy of the periods. LoadPeriods
 * fills the copy from the model data, the edit and row commands change it, and StorePeriods writes
 * it back. Each row's index tells which stored period it came from, with -1 for none, so that
 * boundary data can follow its period when rows are inserted or deleted. Only lengths are stored:
 * start times and dates are sums over the rows before.
 */
#include "models/modflow/simulation/StressPeriodRows.h"

#include <algorithm>
#include <optional>

#include "base/Messages.h"
#include "base/text/ScanNumber.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "uikit/sheet/DateTimeText.h"

namespace {

std::optional<double> readReal(const std::string& text) {
  double value = 0.0;
  if (scanDouble(text, value) != ScanResult::Converted) return std::nullopt;
  return value;
}

std::optional<int> readInt(const std::string& text) {
  long long value = 0;
  if (scanInteger(text, value) != ScanResult::Converted) return std::nullopt;
  // A whole number too large for an int is cut to the int's limits rather than refused.
  return clampInteger<int>(value);
}

// Read in the order the Start column shows its dates, so that a shown date typed back is the same date.
std::optional<EDate> readShownDate(const std::string& text) {
  const std::optional<double> date = parseGridDateTime(text);
  if (!date) return std::nullopt;
  return EDate{*date, true};
}

// Any list boundary condition holds cells, or an areal package is switched on.
bool hasBoundaryData() {
  const std::unique_ptr<EMfModelData>& data = mfModelData();
  if (data)
    for (int type = 0; type <= 5; ++type)
      if (data->GetNumBcs(type) > 0) return true;
  // A package switched off in the IUNIT table keeps its record but assigns nothing.
  const mfpackages& p = mfPackages();
  const mfiunitslots& slot = mfIunitSlots();
  const bool rechargeOn = p.basic && p.basic->iunit[slot.rch1] != 0 && p.recharge;
  const bool etOn = p.basic && p.basic->iunit[slot.evt1] != 0 && p.evapotranspiration;
  return rechargeOn || etOn;
}

}  // namespace

void StressPeriodRows::LoadPeriods() {
  rows.clear();
  if (const std::unique_ptr<EMfModelData>& data = mfModelData()) {
    for (int i = 0; i < data->GetNumStressPeriods(); ++i) {
      mfstressperiodrec r;
      // StorePeriods reads this index back to find the data that belongs to the row.
      r.index = i;
      r.length = data->GetPeriodLength(i);
      r.numTimeSteps = data->GetNumTimeSteps(i);
      r.multiplier = data->GetTimeStepMultiplier(i);
      r.transportStepSize = data->GetTransportStepSize(i);
      r.maxTransportSteps = data->GetMaxTransportSteps(i);
      r.transportStepMultiplier = data->GetTransportStepMultiplier(i);
      r.maxTransportStepSize = data->GetMaxTransportStepSize(i);
      r.steadyState = data->IsSteadyState(i) ? 1 : 0;
      r.transportSteadyState = data->IsTransportSteadyState(i);
      rows.push_back(r);
    }
  }
  timeUnit = gnGetCurrentUnits(nullptr);
  startDate = fnDateFromRefTime(mfReferenceTime());
  startDateFailed = !startDate.valid;
  useDates = mfReferenceTime().used;
  initDefaults = mfStressPeriodDefaults().record;
}

// Sums the lengths as they are, negative ones included; i equal to the number of rows gives the
// end of the simulation.
double StressPeriodRows::StartTime(int i) const {
  double t = 0.0;
  for (int p = 0; p < i && p < static_cast<int>(rows.size()); ++p) t += rows[p].length;
  return t;
}

EDate StressPeriodRows::StartDate(int i) const { return fnDateFromTime(startDate, StartTime(i), timeUnit); }

double StressPeriodRows::TimeLineTotal() const { return TimeLineStart(static_cast<int>(rows.size())); }

// Unlike StartTime, a negative length counts as 0, so the time line can't run backwards. Lengths
// 10, -5, 20 put period 3 at 10 here, but at 5 in StartTime.
double StressPeriodRows::TimeLineStart(int i) const {
  double t = 0.0;
  for (int p = 0; p < i && p < static_cast<int>(rows.size()); ++p) t += std::max(rows[p].length, 0.0);
  return t;
}

// Gives the ends of the steps inside the period; the last step's end is the period's own and is
// left out. A length of 70 in three steps with multiplier 2 has the sum 1 + 2 + 4 = 7 and a first
// step of 10, so from time 0 the ends are 10 and 30.
std::vector<double> StressPeriodRows::TimeStepEnds(int i) const {
  std::vector<double> ends;
  if (i < 0 || i >= static_cast<int>(rows.size())) return ends;
  const mfstressperiodrec& r = rows[i];
  const double length = std::max(r.length, 0.0);
  double sum = 0.0, power = 1.0;
  for (int k = 0; k < r.numTimeSteps; ++k, power *= r.multiplier) sum += power;
  if (r.numTimeSteps < 2 || sum <= 0.0) return ends;
  double t = TimeLineStart(i), step = length / sum;
  for (int k = 1; k < r.numTimeSteps; ++k, step *= r.multiplier) ends.push_back(t += step);
  return ends;
}

int StressPeriodRows::PeriodAtTime(double t) const {
  // The result counts from 1. A time exactly on a boundary, or outside the time line, belongs to
  // no period and gives 0.
  for (int p = 0; p < static_cast<int>(rows.size()); ++p)
    if (t > TimeLineStart(p) && t < TimeLineStart(p + 1)) return p + 1;
  return 0;
}

void StressPeriodRows::MoveBoundary(int p, double t) {
  const int n = static_cast<int>(rows.size());
  // The start of period 1 is fixed at time 0, so boundary 0 can't be moved.
  if (p <= 0 || p > n) return;
  // The last boundary is the end of the simulation; moving it changes the last length and with it
  // the total.
  if (p == n) {
    rows[p - 1].length = t - StartTime(p - 1);
    return;
  }
  // The two neighbours share the change, so later periods keep their starts. With lengths 10 and
  // 20, moving boundary 1 to 15 gives 15 and 15.
  const double newLength = StartTime(p) + rows[p].length - t;
  rows[p - 1].length += rows[p].length - newLength;
  rows[p].length = newLength;
}

void StressPeriodRows::OnEndEdit(int row, int column, const std::string& text) {
  if (row < 1) return;
  currentRow = row;
  const int p = row - 1;
  // Typing into the "End" row, right of the start columns, adds a period. In the start columns of
  // that row the edit moves the end of the simulation instead.
  const bool appended = p == static_cast<int>(rows.size()) && column > kStartTime;
  if (appended) {
    rows.push_back(initDefaults);
    rows.back().index = -1;
    // Two rows more than periods: the headings and the "End" row.
    SetTableRowCount(static_cast<int>(rows.size()) + 2);
  }
  const int n = static_cast<int>(rows.size());
  bool unread = false;
  switch (column) {
    case kStartDate: {
      const std::optional<EDate> date = readShownDate(text);
      if (!date) {
        utMessage(MSG_WARNING, "\"" + text + "\" is not a date and time. The stress periods are left as they were.");
        break;
      }
      if (p == 0) {
        // Without a start date before there is no end of period 1 to keep: its length stays.
        const bool hadStart = !startDateFailed;
        // Has to be taken before startDate changes, as it is computed from it; period 1 then gets
        // the length from the new start to this old end.
        const EDate end = StartDate(1);
        startDate = *date;
        startDateFailed = false;
        if (n > 0 && hadStart) fnTimeBetweenDates(startDate, end, rows[0].length, timeUnit);
      } else if (startDateFailed) {
        utMessage(MSG_WARNING, std::string("The simulation has no start date yet: type it into the Start of ") +
                                   "period 1 first. The stress periods are left as they were.");
      } else {
        double t = 0.0;
        fnTimeBetweenDates(startDate, *date, t, timeUnit);
        MoveBoundary(p, t);
      }
      break;
    }
    case kStartTime:
      if (const std::optional<double> t = readReal(text)) MoveBoundary(p, *t);
      break;
    case kLength:
      if (const std::optional<double> length = readReal(text); length && p < n) {
        // The next period absorbs the difference, so the starts after it stay: with 10 and 20,
        // typing 12 for the first leaves 18 for the second. The last period has no neighbour, so
        // there the total changes.
        if (p + 1 < n) rows[p + 1].length += rows[p].length - *length;
        rows[p].length = *length;
      }
      break;
    default:
      if (p >= n) break;
      if (column == kTimeSteps || column == kMaxTransportSteps || column == kSteadyState) {
        const std::optional<int> v = readInt(text);
        if (!v) {
          unread = true;
          break;
        }
        if (column == kTimeSteps) rows[p].numTimeSteps = *v;
        if (column == kMaxTransportSteps) rows[p].maxTransportSteps = *v;
        if (column == kSteadyState) rows[p].steadyState = *v != 0 ? 1 : 0;
      } else if (const std::optional<double> v = readReal(text)) {
        if (column == kMultiplier) rows[p].multiplier = *v;
        if (column == kTransportStepSize) rows[p].transportStepSize = *v;
        if (column == kTransportMultiplier) rows[p].transportStepMultiplier = *v;
        if (column == kMaxTransportStepSize) rows[p].maxTransportStepSize = *v;
      } else {
        unread = true;
      }
  }
  // A new period needs its row filled and the "End" row moved down; a text that did not read
  // needs the kept value shown again.
  if (column > kLength && !appended && !unread)
    RepaintPlot();
  else
    RefreshTable();
}

void StressPeriodRows::OnInitialize() {
  if (hasBoundaryData()) {
    const std::string question =
        mtSimulationExists() ? std::string("This will overwrite all current MODFLOW and MT3D/RT3D/SEAM3D ") +
                                   "boundary condition data assigned to stress periods.  Continue?"
                             : std::string("This will overwrite all current MODFLOW boundary condition data ") +
                                   "assigned to stress periods.  Continue?";
    bool yes = false;
    utAskYesNo(MSG_WARNING, question, &yes, nullptr);
    if (!yes) return;
  }
  // The dialog starts from a new row and one period each time, not from the stored defaults.
  mfstressperiodrec record;
  int count = 1;
  // Cancel leaves the rows and the stored defaults alone.
  if (!RunInitializeDialog(optionBits & 1u, &record, &count)) return;
  // The periods are the simulation's data, so the simulation counts as changed even if the
  // stress periods dialog is then cancelled.
  setProjectModifiedFlags(PM_MODFLOW, 1);
  record.index = -1;
  initDefaults = record;
  mfStressPeriodDefaults() = {record, count};
  rows.assign(static_cast<size_t>(std::max(count, 0)), record);
  // None of the new rows stands for a stored period, so StorePeriods has no old boundary data to
  // carry over to them.
  for (mfstressperiodrec& r : rows) r.index = -1;
  SetTableRowCount(static_cast<int>(rows.size()) + 2);
  RefreshTable();
}

void StressPeriodRows::InsertPeriod() {
  // The new period goes in before the current one, or at the end when the "End" row is current. It
  // then becomes the current row itself.
  const size_t at = static_cast<size_t>(std::clamp(currentRow - 1, 0, static_cast<int>(rows.size())));
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), mfstressperiodrec{});
  currentRow = static_cast<int>(at) + 1;
  SetTableRowCount(static_cast<int>(rows.size()) + 2);
  RefreshTable();
}

void StressPeriodRows::DeletePeriod() {
  // The last remaining period can't be deleted.
  if (rows.size() < 2) return;
  // With the "End" row current (its start was edited) or the count cut below the current period,
  // no period is marked, so none goes.
  if (currentRow >= 1 && currentRow <= static_cast<int>(rows.size())) rows.erase(rows.begin() + (currentRow - 1));
  currentRow = 1;
  SetTableRowCount(static_cast<int>(rows.size()) + 2);
  RefreshTable();
}

void StressPeriodRows::StorePeriods() const {
  const int n = static_cast<int>(rows.size());
  std::vector<int> map;
  // With periods 0, 1, 2 and the middle one deleted the map is {0, 2}: new period 1 takes the data
  // of old period 2.
  for (const mfstressperiodrec& r : rows) map.push_back(r.index);
  // The lake record keeps its own per-period rates: they move with their periods before the new
  // table's period count reaches the record, which would only cut or extend it at the end.
  if (mflakrec* lakes = mfGetLakeData(); lakes && n > 0) lakes->RemapPeriods(map);
  // The old model data is moved out before the new count is set, so that its periods can still be
  // read when the boundary data is copied by the map.
  std::unique_ptr<EMfModelData> old = std::move(mfModelData());
  mfSetNumStressPeriods(n);
  if (EMfModelData* data = mfModelData().get()) {
    for (int i = 0; i < n; ++i) data->SetStressPeriod(i, rows[i]);
    if (old) data->CopyWithPeriodMap(*old, map);
  }
  // Without a start date an invalid date is converted, but the choice to show dates is stored
  // either way.
  reftimerec start = fnRefTimeFromDate(startDateFailed ? EDate{0.0, false} : startDate);
  start.used = useDates;
  mfReferenceTime() = start;
}

void StressPeriodRows::ApplyPeriodCount(int n) {
  if (n < 0) n = 0;
  // A smaller count cuts periods off the end; a larger one adds default records there, not copies
  // of initDefaults.
  rows.resize(static_cast<size_t>(n), mfstressperiodrec{});
  SetTableRowCount(n + 2);
  RefreshTable();
  RepaintPlot();
}
