#include "models/modflow/mf2kfiles/ImportedArrays.h"

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"

namespace {

bool cellsHoldKind(int kind) { return kind != kArrayHorizontalAnisotropy; }

bool recordCovers(const arrayrec& rec, int rows, int columns) {
  if (static_cast<int>(rec.values.size()) < columns) return false;
  for (int j = 0; j < columns; ++j)
    if (static_cast<int>(rec.values[j].size()) < rows) return false;
  return true;
}

}  // namespace

void mfGetImportedArrays(int kind, std::vector<mfRealLayer>& arrays, std::vector<double>& multipliers) {
  mfImportedArrays one{kind, &arrays, &multipliers};
  mfGetImportedArrays(&one, 1);
}

void mfGetImportedArrays(mfImportedArrays* wanted, std::size_t count, std::vector<mfIntLayer>* ibound) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  if (ibound) ibound->assign(layers, mfIntLayer(rows, std::vector<int>(columns, 1)));
  for (std::size_t q = 0; q < count; ++q) {
    wanted[q].arrays->assign(layers, mfRealLayer(rows, std::vector<double>(columns, 0.0)));
    wanted[q].multipliers->assign(layers, 1.0);
  }
  if (rows <= 0 || columns <= 0) return;
  // The cells' values go straight into the layers, every kind in one pass over the cells, each
  // kind's field found once: a large grid's write spends its time reaching each cell's record.
  struct target {
    double mfcellrec::*field;
    int kind;
    std::vector<mfRealLayer>* arrays;
  };
  std::vector<target> targets;
  for (std::size_t q = 0; q < count; ++q)
    if (cellsHoldKind(wanted[q].kind))
      targets.push_back({mfCellArrayField(wanted[q].kind), wanted[q].kind, wanted[q].arrays});
  if (!targets.empty() || ibound)
    for (const gridcellrec* cell : ge3DGrid().cells) {
      const mfcellrec* mf = cell->data ? cell->data->modflow.get() : nullptr;
      const auto k = static_cast<std::size_t>(cell->k - 1), i = static_cast<std::size_t>(cell->i - 1),
                 j = static_cast<std::size_t>(cell->j - 1);
      if (!mf || k >= static_cast<std::size_t>(layers) || i >= static_cast<std::size_t>(rows) ||
          j >= static_cast<std::size_t>(columns))
        continue;
      for (const target& t : targets) (*t.arrays)[k][i][j] = t.field ? mf->*t.field : mfCellArrayValue(*mf, t.kind);
      if (ibound) (*ibound)[k][i][j] = mf->ibound;
    }
  for (std::size_t q = 0; q < count; ++q) {
    const int kind = wanted[q].kind;
    for (int k = 0; k < layers; ++k) {
      const arrayrec* rec = mfGetLayerArrayRec(kind, 0, k);
      mfRealLayer& layer = (*wanted[q].arrays)[k];
      const bool ownValues = rec && recordCovers(*rec, rows, columns);
      if (ownValues || !cellsHoldKind(kind))
        for (int i = 0; i < rows; ++i)
          for (int j = 0; j < columns; ++j) layer[i][j] = ownValues ? rec->values[j][i] : rec ? rec->value : 1.0;
      if (rec && (ownValues || (cellsHoldKind(kind) && rec->kind != kArrayConstant)))
        (*wanted[q].multipliers)[k] = rec->value;
    }
  }
}
