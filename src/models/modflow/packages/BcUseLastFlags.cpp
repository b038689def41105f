#include "models/modflow/packages/BcUseLastFlags.h"

#include <cmath>

#include "models/modflow/simulation/PackageRecords.h"

namespace {

constexpr int kStreamType = 4;
constexpr int kStreamComparedSeries = 2;  // stage and conductance; the other reach values do not decide
constexpr int kRechargeFlux = 4, kRechargeLayer = 5;
constexpr int kEtSurface = 0, kEtDepth = 1, kEtRate = 2, kEtLayer = 3;

// Whether period p repeats p - 1 in every cell of the series (rows of cells, one value per period).
bool periodRepeats(const BcCellSeries& series, int p) {
  for (const std::vector<double>& cell : series)
    if (static_cast<int>(cell.size()) > p && !mfBcPeriodsEqual(cell[p], cell[p - 1])) return false;
  return true;
}

void setListFlags(EMfModelData& data, int type, const std::vector<const BcCellSeries*>& compared) {
  for (int p = 1; p < data.GetNumStressPeriods(); ++p) {
    bool same = true;
    for (const BcCellSeries* series : compared) same = same && periodRepeats(*series, p);
    data.SetBcUseLast(p, type, same);
  }
}

void setStreamFlags(EMfModelData& data) {
  std::vector<BcCellSeries> reaches;
  std::vector<int> segments, upstream;
  BcCellSeries inflows;
  std::vector<std::vector<int>> tributaries;
  if (!data.GetStreamValues(&reaches)) return;
  data.GetStreamSegments(&segments, &inflows, &tributaries, &upstream);
  std::vector<const BcCellSeries*> compared;
  for (int v = 0; v < kStreamComparedSeries && v < static_cast<int>(reaches.size()); ++v) compared.push_back(&reaches[v]);
  compared.push_back(&inflows);
  setListFlags(data, kStreamType, compared);
}

bool sameArray(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t c = 0; c < a.size(); ++c)
    if (!mfBcPeriodsEqual(a[c], b[c])) return false;
  return true;
}

// An areal kind repeats a period when every column's value and the period's multiplier do: a
// multiplier alone that changes makes the period's array another one. The arrays are read as
// stored, not through the flags being recomputed.
void setArealFlags(EMfModelData& data, int kind) {
  std::vector<double> previous, current;
  double previousMultiplier = 0.0, multiplier = 0.0;
  if (!data.GetArealPeriodArray(0, kind, &previous, &previousMultiplier) || previous.empty()) return;
  for (int p = 1; p < data.GetNumStressPeriods(); ++p) {
    if (!data.GetArealPeriodArray(p, kind, &current, &multiplier)) return;
    data.SetArealUseLast(p, kind, mfBcPeriodsEqual(multiplier, previousMultiplier) && sameArray(current, previous));
    previous.swap(current);
    previousMultiplier = multiplier;
  }
}

}  // namespace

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

void mfSetUseLastFlags() {
  EMfModelData* data = mfModelData().get();
  if (!data || !data->GetBcStore()) return;
  for (int type : {0, 1, 2, 5, 3, kStreamType}) {
    if (data->GetNumBcs(type) <= 0) continue;
    if (type == kStreamType) {
      setStreamFlags(*data);
      continue;
    }
    std::vector<BcCellSeries> values;
    if (!mfReadBcValues(*data, type, &values)) continue;
    std::vector<const BcCellSeries*> compared;
    for (const BcCellSeries& series : values) compared.push_back(&series);
    setListFlags(*data, type, compared);
  }
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return;
  // The layer indicators are edited with the rates and are written by the same flags.
  if (basic->iunit[mfIunitSlots().rch1] != 0)
    for (int kind : {kRechargeFlux, kRechargeLayer}) setArealFlags(*data, kind);
  if (basic->iunit[mfIunitSlots().evt1] != 0)
    for (int kind : {kEtSurface, kEtRate, kEtDepth, kEtLayer}) setArealFlags(*data, kind);
}
