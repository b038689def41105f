/*
 * Edits the cells of one list package in a working copy, with the values of a single stress period
 * on show. The constructor copies the store's object and unpacks cell ids, grid positions, names
 * and values into parallel vectors indexed by cell. Values go back into the copy when the period
 * changes, while ids and names wait for Commit, which then writes the copy to the store.
 * Use-previous flags go straight into the copy, and reads follow them back to the effective
 * period.
 */
#include "models/modflow/packages/SourceSinkEdit.h"

#include <algorithm>
#include <optional>

#include "base/text/ScanNumber.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// A number too large for an int is clamped, not refused, so the callers' range checks are what
// turn it away.
std::optional<int> readInt(const std::string& text) {
  long long value = 0;
  if (scanInteger(text, value) != ScanResult::Converted) return std::nullopt;
  return clampInteger<int>(value);
}

int gridCellCount() {
  int ni = 0, nj = 0, nk = 0;
  return geGet3DGridDimensions(&ni, &nj, &nk);
}

}  // namespace

// Each early return leaves the cell count at 0, and the period lengths are filled only after those
// checks. An empty copy therefore reports no model periods, and ChangePeriod stays at period 1.
ESourceSinkEdit::ESourceSinkEdit(int t, std::unique_ptr<EMfBcSourceSink> w) : type(t), working(std::move(w)) {
  steady = mfSimulation() && mfSimulation()->steadyState != 0;
  if (!working) working = std::make_unique<EMfBcSourceSink>("", 1);
  EMfModelData* data = mfModelData().get();
  if (!data || !data->MakeBcWorkingCopy(type, working.get())) return;
  // Set before the cell count is looked at, so an empty package still counts as copied.
  copied = true;
  numCells = working->NumCells();
  if (numCells == 0) return;
  numValues = working->NumValues();
  if (!working->GetCellIds(&cellIds)) {
    numCells = 0;
    return;
  }
  const int cells = gridCellCount();
  for (int id : cellIds) {
    if (id < 1 || id > cells) {
      outsideGrid = true;
      numCells = 0;
      cellIds.clear();
      return;
    }
    int ci = 0, cj = 0, ck = 0;
    geGet3DCellIJK(id, &ci, &cj, &ck, -1, -1, -1);
    i.push_back(ci), j.push_back(cj), k.push_back(ck);
  }
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) periodLengths.push_back(data->GetPeriodLength(p));
  if (type == 3) working->GetNames(&names);
  // Gives each cell a name slot, empty where the copy supplied none, so EditName can index by
  // cell.
  names.resize(static_cast<size_t>(numCells));
  ReadPeriodValues();
}

ESourceSinkEdit::~ESourceSinkEdit() {
  if (working) working->DisposeScratchFile();
}

int ESourceSinkEdit::LastPeriod() const { return steady ? 1 : std::max(1, working->NumPeriods()); }

bool ESourceSinkEdit::GetUseLast(int period) const { return working->GetUseLast(period - 1); }

int ESourceSinkEdit::GetEffectivePeriod() const {
  for (int p = currentPeriod; p >= 1; --p)
    if (!GetUseLast(p)) return p;
  return currentPeriod;
}

bool ESourceSinkEdit::UsePreviousInEffect() const { return currentPeriod > 1 && GetUseLast(currentPeriod); }

// The flag is stored first because the read that follows depends on it. Setting it shows the
// effective period's values; clearing it shows the period's own stored ones.
void ESourceSinkEdit::SetUsePrevious(bool flag) {
  working->SetUseLast(currentPeriod - 1, flag);
  ReadPeriodValues();
}

bool ESourceSinkEdit::ReadPeriodValues() {
  if (numCells == 0) return true;
  // With the flags of periods 2 and 3 set and period 3 current, the effective period is 1 and
  // index 0 is read.
  return working->GetPeriodValues(GetEffectivePeriod() - 1, &values);
}

// Writes to the current period itself, not the effective one, so values shown through use-previous
// become that period's own. Having no cells counts as success.
bool ESourceSinkEdit::StoreSheetValues() {
  if (numCells == 0) return true;
  return working->SetPeriodValues(currentPeriod - 1, values);
}

int ESourceSinkEdit::ChangePeriod(int n) {
  // Has to come before currentPeriod changes, or the old period's values would land in the new
  // one.
  StoreSheetValues();
  currentPeriod = std::clamp(n, 1, std::max(1, std::min(LastPeriod(), NumModelPeriods())));
  ReadPeriodValues();
  return currentPeriod;
}

// The position is derived again from the new id so that id and i, j, k keep naming the same cell.
// Another row may already hold the same id; that is not checked. The cell argument must be a valid
// row.
bool ESourceSinkEdit::EditCellId(int cell, const std::string& text) {
  const std::optional<int> id = readInt(text);
  if (!id || *id < 1 || *id > gridCellCount()) return false;
  cellIds[cell] = *id;
  geGet3DCellIJK(*id, &i[cell], &j[cell], &k[cell], -1, -1, -1);
  return true;
}

bool ESourceSinkEdit::EditIjk(int cell, int axis, const std::string& text) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int limit[3] = {ni, nj, nk};
  const std::optional<int> v = readInt(text);
  // The axis test stands first so that limit is indexed only with 0 to 2.
  if (axis < 0 || axis > 2 || !v || *v < 1 || *v > limit[axis]) return false;
  int ijk[3] = {i[cell], j[cell], k[cell]};
  ijk[axis] = *v;
  i[cell] = ijk[0], j[cell] = ijk[1], k[cell] = ijk[2];
  // The reverse of EditCellId: one index changes and the id is recomputed from all three.
  cellIds[cell] = geGet3DCellId(ijk[0], ijk[1], ijk[2], kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  return true;
}

bool ESourceSinkEdit::EditValue(int cell, int value, const std::string& text) {
  double v = 0.0;
  if (scanDouble(text, v) != ScanResult::Converted || value < 0 || value >= static_cast<int>(values.size())) return false;
  values[value][cell] = v;
  return true;
}

// Empties the copy and the parallel vectors together; the store keeps its cells until Commit finds
// the count at 0.
void ESourceSinkEdit::DeleteAll() {
  working->ClearCells();
  numCells = 0;
  cellIds.clear(), i.clear(), j.clear(), k.clear(), names.clear(), values.clear();
}

bool ESourceSinkEdit::Commit() {
  EMfModelData* data = mfModelData().get();
  if (!data) return false;
  if (numCells == 0) {
    EMfBcStore* store = data->GetBcStore();
    // A model without a boundary-condition store has nothing to clear, which counts as success.
    return !store || store->GetSourceSink(type)->ClearCells();
  }
  // Only the well dialog shows names; the others pass theirs through the copy unchanged.
  if (type == 3 && !working->SetNames(names)) return false;
  // Ids and the shown period's values are still only in the vectors here, so both enter the copy
  // before it is written back.
  if (!working->SetCellIds(cellIds) || !StoreSheetValues()) return false;
  return data->WriteBackBc(type, working.get());
}
