#include "models/modpath/files/PorosityArrays.h"

#include <string>
#include <vector>

#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/NameFileImport.h"

void mpWritePorosityArrays(std::FILE* file, bool binary, const std::string& suffix, const mfarraytarget& target) {
  std::vector<mfRealLayer> layers;
  std::vector<double> multipliers;
  mfGetImportedArrays(kArrayAquiferPorosity, layers, multipliers);
  // A side file per layer: one shared name would leave every layer with the last one's values.
  for (std::size_t k = 0; k < layers.size(); ++k)
    mfWrite2DRealArray(file, layers[k], multipliers[k], binary, suffix + std::to_string(k + 1), true, 0, target);
}

bool mpReadPorosityLayer(std::FILE* file, int layer, const mfarraysource& source) {
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  mfRealLayer values;
  double multiplier = 1.0;
  if (!mf2kRead2DRealArray(file, values, nrow, ncol, multiplier, source)) return false;
  mpLayerData* data = mpGetLayerData();
  if (data && layer >= 1 && layer <= static_cast<int>(data->porosity.size()))
    mfInitConstantArrayRec(data->porosity[static_cast<size_t>(layer - 1)], kRealArray);
  mpStoreLayerInCells(kArrayAquiferPorosity, layer, values, multiplier);
  return true;
}

void mpStoreLayerInCells(int kind, int layer, const mfRealLayer& values, double multiplier) {
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  for (int i = 1; i <= nrow && i <= static_cast<int>(values.size()); ++i)
    for (int j = 1; j <= ncol && j <= static_cast<int>(values[i - 1].size()); ++j)
      if (gridcellrec* cell = geGet3DCell(i, j, layer))
        mfSetCellValueOfKind(cell, kind, -1, values[i - 1][j - 1] * multiplier);
}

mfarraysource mpiArraySource(const std::string& path) {
  mfarraysource source;
  source.ownUnit = mpGetFileData() ? mpGetFileData()->mainUnit : 0;
  // An array on the file's own unit holds its values on the lines that follow it: no external file
  // is looked for, and the unit is not taken for one that collides with a MODPATH unit.
  source.unitPath = [path, own = source.ownUnit](int unit) {
    if (unit == own) return path;
    const int index = mpiGetExternalFile(unit);
    return index < 0 ? std::string() : mpExternalFiles()[static_cast<size_t>(index)].path;
  };
  source.folder = ouGetFilePath(path);
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  source.maxRepeat = ncol;
  return source;
}
