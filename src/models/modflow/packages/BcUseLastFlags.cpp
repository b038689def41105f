#include "models/modflow/packages/BcUseLastFlags.h"

#include <cmath>

bool mfBcPeriodsEqual(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * 0x1p-52; }

bool mfReadBcValues(const EMfModelData& data, int type, std::vector<BcCellSeries>* out) {
  switch (type) {
    case 0: return data.GetRiverValues(out);
    case 1: return data.GetDrainValues(out);
    case 2: return data.GetGhbValues(out);
    case 3: return data.GetWellValues(out);
    case 5: return data.GetChdValues(out);
    default: return false;
  }
}

void mfUpdateBcUseLastFlags() {
  EMfModelData* data = mfModelData().get();
  if (!data || !data->GetBcStore()) return;
  const int periods = data->GetNumStressPeriods();
  for (int type : {0, 1, 2, 3, 5}) {
    std::vector<BcCellSeries> values;
    if (!mfReadBcValues(*data, type, &values)) continue;
    for (int p = 1; p < periods; ++p) {
      bool same = true;
      for (const BcCellSeries& row : values)
        for (const std::vector<double>& cell : row)
          if (static_cast<int>(cell.size()) > p && !mfBcPeriodsEqual(cell[p], cell[p - 1])) same = false;
      data->SetBcUseLast(p, type, same);
    }
  }
}
