#pragma once
// What the MODFLOW checks read of the 3D grid and the simulation, and the per-layer test they
// share: in each layer the active cells are visited j outer, i inner; when at least one is active
// and every active cell fails, one layer record stands for the layer, otherwise the failing cells
// are listed in visiting order.
#include <cstdint>
#include <functional>
#include <vector>

#include "models/modflow/checker/CheckRecords.h"

struct mfcellrec;

struct mfCheckGrid {
  int ni = 0, nj = 0, nk = 0;
  std::vector<int32_t> ibound;  // by cell id - 1
  // Every cell has its MODFLOW record; a check that needs them stops at once when not.
  bool complete = false;

  int CellId(int i, int j, int k) const;
  const mfcellrec& Cell(int id) const;
  bool Active(int id) const { return ibound[static_cast<size_t>(id - 1)] != 0; }
  // The flow package's layer type of layer k (from 1); 0 without a record for it.
  int LayerType(int k) const;
  // The multiplier of layer k's bottom-elevation array; 1 without a record or for a constant one.
  double BottomMultiplier(int k) const;
  double EffectiveBottom(int id) const;
};

mfCheckGrid mfiReadCheckGrid();

// The i, j, k of a grid cell id for the report texts; all 0 for an id outside the grid.
struct mfCellIndex {
  int i = 0, j = 0, k = 0;
};
mfCellIndex mfiCellIndex(int cellId);

// The checks' limit of zero: a value counts as zero in 0 <= v <= 1e-15 (inclusive) or
// 0 <= v < 1e-15 (not inclusive), as each check says.
inline constexpr double kMfZeroLimit = 1e-15;
bool mfiIsZero(double v);
bool mfiIsBelowZeroLimit(double v);

// The cell's finding, 0 for none.
using mfCellFinding = std::function<int(int cellId)>;
// The layer record's code from the layer's cell records.
using mfLayerCode = std::function<int(const std::vector<mcErrorRecord>& cells)>;

// The per-layer test over the layers the filter takes (null: all); counted (null: the active cells)
// says which cells take part; a finding of noneCode is no finding (-1 lets a cell code be 0). True
// when it appended a record.
bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, const std::function<bool(int k)>& layers,
                     const mfCellFinding& finding, const mfLayerCode& layerCode,
                     const std::function<bool(int cellId)>& counted = nullptr, int noneCode = 0);
// Over every layer and the active cells, with one cell code (0 allowed) and one layer code,
// collecting each layer's cell records in the caller's scratch list: with room for a layer's cells
// reserved it needs no memory of its own.
bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, int cellCode, int layerCode,
                     const std::function<bool(int cellId)>& fails, std::vector<mcErrorRecord>& scratch);
// The same with one cell code and one layer code.
bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, const std::function<bool(int k)>& layers, int cellCode,
                     int layerCode, const std::function<bool(const mfcellrec& cell)>& fails);

// A parameter of the type whose key is the value truncated toward zero exists.
bool mfiIsParameterKey(double value, int type);
