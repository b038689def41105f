/*
 * Edits the recharge or evapotranspiration arrays in a working copy, one array kind and one stress
 * period at a time. The array on show lives in values, multiplier and usePrevious, and WriteShown
 * puts these into the copy under the current period and kind. A change of period or kind therefore
 * writes first and reads second, and Commit writes once more before handing the copy to the store.
 * Periods count from 1 here but from 0 in the calls on the copy, hence the repeated minus one.
 */
#include "models/modflow/packages/ArealEdit.h"

#include <algorithm>
#include <cmath>

#include "base/text/ScanNumber.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

// The layer count and the steady flag are set before the copy is taken, because loading the first
// period already asks LastPeriod, which depends on steady.
EArealEdit::EArealEdit(int k, std::unique_ptr<EMfBcAreal> w) : kind(k), working(std::move(w)) {
  int ni = 0, nj = 0;
  geGet3DGridDimensions(&ni, &nj, &layers);
  steady = mfSimulation() && mfSimulation()->steadyState != 0;
  TakeWorkingCopy();
}

void EArealEdit::TakeWorkingCopy() {
  EMfModelData* data = mfModelData().get();
  if (!data || !working) return;
  data->MakeArealWorkingCopy(kind, working.get());
  // The dimensions must be known before LoadPeriod below, since Read sizes its zero array from
  // them when the copy has no array for the period.
  rows = working->NumRows();
  cols = working->NumCols();
  int ni = 0, nj = 0, nk = 0;
  const gridrec& grid2D = ge2DGrid();
  // A mesh-centred grid holds its values at the nodes, one more each way than the arrays.
  datasetExchange = grid2D.exists() && grid2D.gridType == kCellCentred && grid2D.GetDimensions(&ni, &nj, &nk) > 0 && ni == rows && nj == cols;
  periodLengths.clear();
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) periodLengths.push_back(data->GetPeriodLength(p));
  // Comes after the period lengths are refilled, because LoadPeriod clamps to their count. Keeping
  // currentPeriod lets Reset come back to the period that was on show.
  LoadPeriod(currentPeriod);
}

void EArealEdit::Reset() {
  // Each dialog resets its own package: the ET dialog never touches the recharge data.
  if (bcArealObjectOfKind(kind) == 0) {
    mfDeleteET();
    mfInitializeET();
  } else {
    mfDeleteRecharge();
    mfInitializeRecharge();
  }
  if (!working) return;
  // The old copy's scratch file is released before the same object is filled again from the store.
  working->DisposeScratchFile();
  TakeWorkingCopy();
}

EArealEdit::~EArealEdit() {
  if (working) working->DisposeScratchFile();
}

int EArealEdit::LastPeriod() const { return steady ? 1 : std::max(1, working ? working->NumPeriods() : 1); }

// Starts below the current period, so the current period's own flag plays no part and
// SetUsePrevious can call this before that flag is stored. With flags set for periods 3 and 4 and
// clear for 2, period 5 gets 2 as its effective period.
int EArealEdit::GetEffectivePeriod() const {
  for (int p = currentPeriod - 1; p >= 1; --p)
    if (!working->GetUseLast(p - 1, kind)) return p;
  return 1;
}

void EArealEdit::Read(int period) {
  if (!working || !working->GetPeriodArray(kind, &values, &multiplier, period - 1)) {
    values.assign(static_cast<size_t>(rows) * cols, 0.0);
    multiplier = 1.0;
  }
}

// The shown values go into the current period's own array even while they come from an earlier
// one. If period 3 repeats period 1, leaving period 3 stores a copy of period 1's array there
// along with the set flag.
bool EArealEdit::WriteShown() {
  if (!working || values.empty()) return false;
  working->SetUseLast(usePrevious, currentPeriod - 1, kind);
  return working->SetPeriodArray(kind, values, multiplier, currentPeriod - 1);
}

void EArealEdit::LoadPeriod(int n) {
  // The inner max keeps the upper bound at 1 or more when no period lengths are known, as
  // std::clamp needs a low bound that does not exceed the high one.
  currentPeriod = std::clamp(n, 1, std::max(1, std::min(LastPeriod(), static_cast<int>(periodLengths.size()))));
  usePrevious = working && working->GetUseLast(currentPeriod - 1, kind);
  Read(usePrevious ? GetEffectivePeriod() : currentPeriod);
}

void EArealEdit::ChangePeriod(int n) {
  WriteShown();
  LoadPeriod(n);
}

// Changes only the shown state; the flag reaches the working copy at the next WriteShown.
void EArealEdit::SetUsePrevious(bool flag) {
  usePrevious = flag;
  if (flag) Read(GetEffectivePeriod());
}

void EArealEdit::ChangeArray(int newKind) {
  if (newKind == kind) return;
  // Must run before kind changes, or the shown array would be stored under the new kind.
  WriteShown();
  kind = newKind;
  usePrevious = working && working->GetUseLast(currentPeriod - 1, kind);
  Read(usePrevious ? GetEffectivePeriod() : currentPeriod);
}

bool EArealEdit::EditCell(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(values.size())) return false;
  double v = 0.0;
  if (scanDouble(text, v) != ScanResult::Converted) return false;
  if (IntegerMode()) {
    int layer = 0;
    // A layer number out of range is replaced, not refused: with 3 layers, an entry of 5 stores 1
    // and returns true.
    if (!truncateToInteger(v, layer) || layer < 1 || layer > layers) layer = 1;
    v = layer;
  }
  values[index] = v;
  return true;
}

void EArealEdit::SetConstant(double value) { std::fill(values.begin(), values.end(), value); }

// Builds one mark per column of the grid, row by row like values. Layer arrays and option 2 count
// a column with an active cell in any layer, option 1 looks only at the layer its indicator names,
// and other options look at layer 1.
std::vector<bool> EArealEdit::ActivityMask(int option) const {
  std::vector<int> ibound;
  mfGetIboundList(ibound);
  auto active = [&](int r, int c, int k) {
    const int id = geGet3DCellId(r + 1, c + 1, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
    return id >= 1 && id <= static_cast<int>(ibound.size()) && ibound[id - 1] != 0;
  };
  // The layer indicators of the current period, for option 1.
  std::vector<double> indicators;
  double indicatorMultiplier = 1.0;
  // Kinds 0 to 2 take their indicators from the ET layers (3), the recharge flux from the recharge
  // layers (5).
  if (!IntegerMode() && option == 1 && working)
    working->GetPeriodArray(kind <= 3 ? 3 : 5, &indicators, &indicatorMultiplier, currentPeriod - 1);
  std::vector<bool> mask(static_cast<size_t>(rows) * cols, false);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const size_t index = static_cast<size_t>(r) * cols + c;
      bool counts = false;
      if (IntegerMode() || option == 2) {
        for (int k = 1; k <= layers && !counts; ++k) counts = active(r, c, k);
      } else if (option == 1) {
        // A column without an indicator gets layer 0, which fails the range test and leaves it
        // inactive.
        const int layer = index < indicators.size() ? static_cast<int>(indicators[index]) : 0;
        counts = layer >= 1 && layer <= layers && active(r, c, layer);
      } else {
        counts = active(r, c, 1);
      }
      mask[index] = counts;
    }
  return mask;
}

void EArealEdit::ImportTransient(const std::vector<double>& times, const std::vector<std::vector<double>>& steps) {
  double start = 0.0;
  for (int p = 0; p < static_cast<int>(periodLengths.size()); ++p) {
    for (size_t k = 0; k < times.size() && k < steps.size(); ++k) {
      std::vector<double> array;
      // Start times are running sums of period lengths, so a match allows a small tolerance
      // instead of asking for equality.
      if (std::fabs(start - times[k]) < 1e-6) {
        array = steps[k];
      } else if (k + 1 < times.size() && k + 1 < steps.size() && times[k] < start && start < times[k + 1]) {
        // With steps at times 0 and 10, a period starting at 4 gets w = 0.4, that is 0.6 of the
        // first step plus 0.4 of the second.
        const double w = (start - times[k]) / (times[k + 1] - times[k]);
        array.resize(std::min(steps[k].size(), steps[k + 1].size()));
        for (size_t i = 0; i < array.size(); ++i) array[i] = (1.0 - w) * steps[k][i] + w * steps[k + 1][i];
      } else {
        // A period that starts before the first step or after the last finds no match and keeps
        // its stored array and flag.
        continue;
      }
      array.resize(values.size(), 0.0);
      working->SetPeriodArray(kind, array, multiplier, p);
      working->SetUseLast(false, p, kind);
      break;
    }
    start += periodLengths[p];
  }
  LoadPeriod(currentPeriod);
}

bool EArealEdit::PeriodArrays(std::vector<double>* startTimes, std::vector<std::vector<double>>* arrays) const {
  startTimes->clear(), arrays->clear();
  double start = 0.0;
  for (int p = 0; p < static_cast<int>(periodLengths.size()); ++p) {
    std::vector<double> array;
    double m = 1.0;
    // The multiplier is read but neither applied nor returned, so the arrays are the unscaled
    // values. A failed read returns false with the earlier periods already in the output.
    if (!working || !working->GetPeriodArray(kind, &array, &m, p)) return false;
    startTimes->push_back(start);
    arrays->push_back(std::move(array));
    start += periodLengths[p];
  }
  return true;
}

bool EArealEdit::Commit() {
  EMfModelData* data = mfModelData().get();
  if (!data || !working) return false;
  // Edits to the array on show exist only in the members until this call, so it has to precede the
  // write-back.
  WriteShown();
  return data->WriteBackAreal(kind, working.get());
}
