/*
 * Gathers layer arrays in two steps: the cells' values first, then the layer records over them.
 * takeFromCells does the first step in one pass, either for the call itself or ahead of time for
 * an mfHeldCellArrays, which registers itself in a static pointer that mfGetImportedArrays
 * consults. The record step runs on every call with a grid, so held arrays contain plain cell
 * values and must be handed out before records are applied.
 */
#include "models/modflow/mf2kfiles/ImportedArrays.h"

#include <cstdint>
#include <utility>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// A record's values are stored [column][row], the reverse of mfRealLayer, so the outer size is
// checked against the columns and each inner one against the rows. A record too short in either
// direction is not used for values.
bool recordCovers(const arrayrec& rec, int rows, int columns) {
  if (static_cast<int>(rec.values.size()) < columns) return false;
  for (int j = 0; j < columns; ++j)
    if (static_cast<int>(rec.values[j].size()) < rows) return false;
  return true;
}

struct griddims {
  int rows = 0, columns = 0, layers = 0;
  bool operator==(const griddims&) const = default;
};

griddims gridDims() {
  griddims d;
  geGet3DGridDimensions(&d.rows, &d.columns, &d.layers);
  return d;
}

template <class T>
std::vector<std::vector<std::vector<T>>> layersOf(const griddims& d, T value) {
  const std::vector<std::vector<T>> layer(d.rows, std::vector<T>(d.columns, value));
  return std::vector<std::vector<std::vector<T>>>(d.layers, layer);
}

struct celltarget {
  int kind;
  std::vector<mfRealLayer>* arrays;
};

// The cells' values go straight into the layers, every kind in one pass over the cells, each
// kind's field found once: a large grid's write spends its time reaching each cell's record. The
// cells come a row at a time, so the rows written to are looked up when the row changes.
void takeFromCells(const griddims& d, const std::vector<celltarget>& targets, std::vector<mfIntLayer>* ibound) {
  if (d.rows <= 0 || d.columns <= 0 || (targets.empty() && !ibound)) return;
  std::vector<mfcellfield> fields;
  for (const celltarget& t : targets) fields.push_back(mfCellArrayField(t.kind));
  std::vector<double*> rows(targets.size());
  int* iboundRow = nullptr;
  // No cell index reaches SIZE_MAX, so the first accepted cell always looks up its row pointers.
  std::size_t rowK = SIZE_MAX, rowI = SIZE_MAX;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const mfcellrec* mf = mfCellRecord(cell);
    // Going through size_t turns an index of 0 or less into a huge number: a cell with k() 0 gives
    // SIZE_MAX, and the upper-bound tests below reject it without a separate test for negatives.
    const auto k = static_cast<std::size_t>(cell->k() - 1), i = static_cast<std::size_t>(cell->i() - 1),
               j = static_cast<std::size_t>(cell->j() - 1);
    if (!mf || k >= static_cast<std::size_t>(d.layers) || i >= static_cast<std::size_t>(d.rows) ||
        j >= static_cast<std::size_t>(d.columns))
      continue;
    if (k != rowK || i != rowI) {
      rowK = k, rowI = i;
      for (std::size_t q = 0; q < targets.size(); ++q) rows[q] = (*targets[q].arrays)[k][i].data();
      if (ibound) iboundRow = (*ibound)[k][i].data();
    }
    // A kind without a direct field falls back to the slower lookup by kind for each cell.
    for (std::size_t q = 0; q < targets.size(); ++q)
      rows[q][j] = fields[q] ? fields[q].Get(*mf) : mfCellArrayValue(*mf, targets[q].kind);
    if (iboundRow) iboundRow[j] = mf->ibound;
  }
}

// The innermost living holder, or null. It is a plain static without locking, so holders and
// readers belong on one thread.
mfHeldCellArrays*& heldArrays() {
  static mfHeldCellArrays* held = nullptr;
  return held;
}

}  // namespace

struct mfHeldCellArrays::taken {
  griddims dims;
  std::vector<int> kinds;
  std::vector<std::vector<mfRealLayer>> arrays;  // by kind, each handed out once
  std::vector<bool> handedOut;
  std::vector<mfIntLayer> ibound;
  bool holdsIbound = false;
};

// The arrays are sized before the loop because targets keeps pointers to their elements; growing
// the vector inside the loop would leave those pointers dangling. The holder registers itself only
// after its values are complete.
mfHeldCellArrays::mfHeldCellArrays(const std::vector<int>& kinds, bool ibound) : taken_(std::make_unique<taken>()) {
  taken& t = *taken_;
  t.dims = gridDims();
  std::vector<celltarget> targets;
  t.kinds = kinds;
  t.arrays.resize(t.kinds.size());
  t.handedOut.assign(t.kinds.size(), false);
  for (std::size_t q = 0; q < t.kinds.size(); ++q) {
    t.arrays[q] = layersOf(t.dims, 0.0);
    targets.push_back({t.kinds[q], &t.arrays[q]});
  }
  t.holdsIbound = ibound;
  if (ibound) t.ibound = layersOf(t.dims, 1);
  takeFromCells(t.dims, targets, ibound ? &t.ibound : nullptr);
  previous_ = std::exchange(heldArrays(), this);
}

// Restores the holder that was current before this one, so nested holders must end in the reverse
// order of their making, as scoped objects do.
mfHeldCellArrays::~mfHeldCellArrays() { heldArrays() = previous_; }

bool mfHeldCellArrays::HandOut(int kind, std::vector<mfRealLayer>& arrays) {
  taken& t = *taken_;
  if (!(t.dims == gridDims())) return false;
  // A kind listed twice at construction has two entries and can be handed out twice, since the
  // search passes over entries already given away.
  for (std::size_t q = 0; q < t.kinds.size(); ++q)
    if (t.kinds[q] == kind && !t.handedOut[q]) {
      arrays = std::move(t.arrays[q]);
      t.arrays[q] = {};
      t.handedOut[q] = true;
      return true;
    }
  return false;
}

bool mfHeldCellArrays::HandOutIbound(std::vector<mfIntLayer>& ibound) {
  taken& t = *taken_;
  if (!t.holdsIbound || !(t.dims == gridDims())) return false;
  ibound = std::move(t.ibound);
  t.ibound = {};
  t.holdsIbound = false;
  return true;
}

void mfGetImportedArrays(int kind, std::vector<mfRealLayer>& arrays, std::vector<double>& multipliers) {
  mfImportedArrays one{kind, &arrays, &multipliers};
  mfGetImportedArrays(&one, 1);
}

// Each wanted kind comes from the holder if it still has it, else it joins the targets of one
// shared pass. Multipliers start at 1 per layer, and are set even when there are no rows or
// columns.
void mfGetImportedArrays(mfImportedArrays* wanted, std::size_t count, std::vector<mfIntLayer>* ibound) {
  const griddims d = gridDims();
  const int rows = d.rows, columns = d.columns, layers = d.layers;
  mfHeldCellArrays* held = heldArrays();
  std::vector<celltarget> targets;
  for (std::size_t q = 0; q < count; ++q) {
    wanted[q].multipliers->assign(layers, 1.0);
    const bool fromCells = rows > 0 && columns > 0;
    // The moved-in array must not be refilled with zeros or added to the targets, hence the
    // continue; the record loop below still treats it like the others.
    if (fromCells && held && held->HandOut(wanted[q].kind, *wanted[q].arrays)) continue;
    *wanted[q].arrays = layersOf(d, 0.0);
    if (fromCells) targets.push_back({wanted[q].kind, wanted[q].arrays});
  }
  const bool ownIbound = ibound && !(held && held->HandOutIbound(*ibound));
  if (ownIbound) *ibound = layersOf(d, 1);
  takeFromCells(d, targets, ownIbound ? ibound : nullptr);
  if (rows <= 0 || columns <= 0) return;
  for (std::size_t q = 0; q < count; ++q) {
    const int kind = wanted[q].kind;
    for (int k = 0; k < layers; ++k) {
      const arrayrec* rec = mfGetLayerArrayRec(kind, 0, k);
      mfRealLayer& layer = (*wanted[q].arrays)[k];
      const bool ownValues = rec && recordCovers(*rec, rows, columns);
      // Transposes while copying: row 2, column 5 of the layer is values[4][1] of the record.
      if (ownValues)
        for (int i = 0; i < rows; ++i)
          for (int j = 0; j < columns; ++j) layer[i][j] = rec->values[j][i];
      // A constant record without usable values leaves the multiplier at 1. Applying its constant
      // as a multiplier would scale the cells' values by it a second time.
      if (rec && (ownValues || rec->kind != kArrayConstant)) (*wanted[q].multipliers)[k] = rec->value;
    }
  }
}
