/*
 * Reads the wells from the MODFLOW model data, tells them apart by the sign of their rates and
 * places rings of particles in their cells. Each query builds its own copy of the well lists, so
 * nothing is cached between calls. The generator works on the active particle set and has to
 * remove the earlier particles before it adds the rings, since both are found by the same cells.
 */
#include "models/modpath/data/WellParticles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kWellType = 3;

struct Wells {
  std::vector<int> cells;
  BcCellSeries rates;  // per well, one rate per stress period
};

Wells wells() {
  Wells w;
  const EMfModelData* data = mfModelData().get();
  std::vector<BcCellSeries> values;
  // If any piece is missing the result is empty, so callers see no wells instead of cells without
  // rates.
  if (!data || !data->GetBcCellIds(kWellType, &w.cells) || !data->GetWellValues(&values) || values.empty()) return {};
  w.rates = values[0];
  return w;
}

bool qualifies(const std::vector<double>& rates, int wellType) {
  // One matching rate is enough: rates of 0, -5 and 3 qualify a well for both types, all zeros for
  // neither.
  return std::any_of(rates.begin(), rates.end(),
                     [wellType](double q) { return wellType == kWellsInjection ? q > 0.0 : q < 0.0; });
}

}  // namespace

void mpCountWellRates(int* injecting, int* extracting) {
  *injecting = *extracting = 0;
  for (const std::vector<double>& rates : wells().rates)
    for (double q : rates) {
      // Rates are counted, not wells: one well with -5, 0 and 3 adds one to each total.
      if (q > 0.0) ++*injecting;
      if (q < 0.0) ++*extracting;
    }
}

std::set<int> mpWellCells(int wellType) {
  const Wells w = wells();
  std::set<int> cells;
  // The shorter list sets the end. Several wells in one cell give a single entry.
  for (std::size_t j = 0; j < w.cells.size() && j < w.rates.size(); ++j)
    if (qualifies(w.rates[j], wellType)) cells.insert(w.cells[j]);
  return cells;
}

std::set<int> mpAllWellCells() {
  const Wells w = wells();
  return {w.cells.begin(), w.cells.end()};
}

void mpiGenerateWellParticles(int n, int wellType, bool selectedOnly, const std::set<int>& selectedCells,
                              double backwardStart) {
  EParticles& particles = mpModflowParticles();
  if (particles.GetNumSets() == 0) particles.NewSet(true, true);
  const int direction = wellType == kWellsExtraction ? 1 : 0;
  particles.SetDirection(direction, -1);
  const double start = particles.GetStartTime(false, 0.0, -1);
  // Only a start lying at the other direction's default moves: with backwardStart 100, a start of
  // 50 stays.
  if (direction == 1 && start == 0.0) particles.SetStartTime(backwardStart, -1);
  if (direction == 0 && start == backwardStart) particles.SetStartTime(0.0, -1);
  const std::set<int> wellCells = mpWellCells(wellType);
  // The deletion by cell takes the set's selected particles along: the user's selection elsewhere stays.
  particles.DeleteSparingSelection(
      -1, [&wellCells](const EParticle& p) { return wellCells.count(p.cell) > 0; },
      [&] {
        for (int id : wellCells) particles.DeleteParticlesInCell(id, -1);
      });
  const GridCellArray& cells = ge3DGrid().cells;
  for (int id : wellCells) {
    // A cell hidden from the display (outside the active area drawn) takes no ring, as an inactive one.
    if (id < 1 || id > static_cast<int>(cells.size()) || !(cells[id - 1]->gridFlags & GRID_CELL_VISIBLE) ||
        !elIsGridCellActive(cells[id - 1]))
      continue;
    if (selectedOnly && !selectedCells.count(id)) continue;
    for (int i = 0; i < n; ++i) {
      // For n = 4 the ring is (0.75, 0.5), (0.5, 0.75), (0.25, 0.5), (0.5, 0.25).
      const double angle = 2.0 * std::numbers::pi * i / n;
      particles.AddParticle(EParticle(0.5 + 0.25 * std::cos(angle), 0.5 + 0.25 * std::sin(angle), 0.5, id, -1, -1,
                                      kParticleModflow),
                            -1);
    }
  }
  particles.InvalidatePathlines(-1);
  particles.GetSet(-1).dirty = kSetDirtyAll;
}
