// The store's operations on the recharge and ET objects, each with the working file open.
#include "models/modflow/bc/BcStore.h"

#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcStoreWork.h"

// The kind only selects the object here: kinds 4 and 5 both reach recharge, so either one sets the
// dimensions of the whole object. An unknown kind gives null, and the && then returns false
// without opening the file.
bool EMfBcStore::SetArealDimensions(int kind, int rows, int cols, int periods) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->SetDimensions(rows, cols, periods); });
}

bool EMfBcStore::ResetArealValues(int kind) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->ResetValues(); });
}

void EMfBcStore::SetArealUseLast(int period, int kind, bool flag) {
  if (EMfBcAreal* bc = GetAreal(kind))
    WithFile([&] {
      // The kind is passed on because one object serves several kinds, and the object alone
      // doesn't tell which is meant.
      bc->SetUseLast(flag, period, kind);
      return true;
    });
}

// False can also mean an unknown kind or a file that would not open, not just a flag that is off.
bool EMfBcStore::GetArealUseLast(int period, int kind) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->GetUseLast(period, kind); });
}

bool EMfBcStore::ApplyArealUseLast(int kind) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->ApplyUseLast(); });
}

bool EMfBcStore::SetArealPeriodArray(int period, int kind, const std::vector<std::vector<double>>& rowLists,
                                     double multiplier) {
  EMfBcAreal* bc = GetAreal(kind);
  if (!bc || rowLists.empty()) return false;
  std::vector<double> values;
  // Rows are joined end to end: {1, 2} and {3, 4} become {1, 2, 3, 4}. A value lands on its cell
  // only if every row has the full column count.
  for (const std::vector<double>& row : rowLists) values.insert(values.end(), row.begin(), row.end());
  return WithFile([&] { return bc->SetPeriodArray(kind, values, multiplier, period); });
}

bool EMfBcStore::GetArealPeriodArray(int period, int kind, std::vector<double>* out, double* multiplier) {
  // Cleared before the kind is looked up, so an unknown kind leaves no old values in the output;
  // the multiplier is not touched in that case.
  out->clear();
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->GetPeriodArray(kind, out, multiplier, period); });
}

bool EMfBcStore::GetArealPeriodChunk(int period, int kind, int* first, std::vector<std::vector<double>>* out,
                                     std::vector<double>* multipliers) {
  out->clear();
  EMfBcAreal* bc = GetAreal(kind);
  // The final true asks for a read-only opening. With an unknown kind, first and multipliers keep
  // what the caller had in them.
  return bc && WithFile([&] { return bc->GetPeriodChunk(kind, period, first, out, multipliers); }, true);
}

bool EMfBcStore::SetArealCellSeries(int kind, const std::vector<int>& cellIds, const BcCellSeries& series) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->SetCellSeries(kind, cellIds, series); });
}

bool EMfBcStore::GetArealCellSeries(int kind, const std::vector<int>& cellIds, BcCellSeries* out) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->GetCellSeries(kind, cellIds, out); });
}

bool EMfBcStore::ForEachArealOwnPeriodBlock(int kind,
                                            const std::function<bool(const std::vector<double>&)>& visit) {
  EMfBcAreal* bc = GetAreal(kind);
  // Read-only: closing a writable file syncs it to the disk, which waits on every other writer there.
  return bc && WithFile([&] { return bc->ForEachOwnPeriodBlock(kind, visit); }, true);
}

bool EMfBcStore::GetArealArrays(int kind, BcCellSeries* out, std::vector<double>* multipliers) {
  out->clear();
  multipliers->clear();
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->GetArrays(kind, out, multipliers); });
}

bool EMfBcStore::AddArealZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                                    const std::vector<std::vector<double>>& zoneSeries) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->AddZoneSeries(kind, zoneCells, zoneSeries); });
}

bool EMfBcStore::SetArealAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                                    const std::vector<double>& multipliers) {
  EMfBcAreal* bc = GetAreal(kind);
  return bc && WithFile([&] { return bc->SetAllPeriods(kind, periodRows, multipliers); });
}

// Writes straight into the object's property and multiplier sets instead of going through its
// methods. Both writes start at value row 0, whichever of the object's kinds was passed.
bool EMfBcStore::WriteArealBlock(int period, int kind, const EContinuousArray3D& values,
                                 const std::vector<std::vector<double>>& multipliers) {
  EMfBcAreal* bc = GetAreal(kind);
  // The first row sets the period count for all multiplier rows.
  const int periods = multipliers.empty() ? 0 : static_cast<int>(multipliers.front().size());
  if (!bc || values.Ni() < 1 || values.Nj() < 1 || values.Nk() < 2 || periods < 2) return false;
  std::vector<double> block;
  // Flattens the rows to one width: a short row is filled with 1.0, which leaves values unscaled,
  // and a longer one is cut. Rows {2, 3, 4} and {5} give 2, 3, 4, 5, 1, 1.
  for (const std::vector<double>& row : multipliers)
    for (int p = 0; p < periods; ++p) block.push_back(p < static_cast<int>(row.size()) ? row[p] : 1.0);
  return WithFile([&] {
    // Offsets are value row, cell and period. With period 6 and three periods, both sets receive
    // periods 6 to 8; the multipliers are written only if the values were.
    const int at[3] = {0, 0, period};
    return bcWriteValueBlock(bc->FileId(), bc->Name() + "/" + kBcProperty, at, values) &&
           bcWriteDoubleBlock(bc->FileId(), bc->Name() + "/" + kBcMultipliers, 0,
                              static_cast<int>(multipliers.size()), period, periods, block.data());
  });
}
