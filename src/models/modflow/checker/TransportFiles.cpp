#include "models/modflow/checker/TransportFiles.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

bool uniform(const mfmatrix& values) {
  std::vector<double> all;
  for (const std::vector<double>& column : values) all.insert(all.end(), column.begin(), column.end());
  return mfIsUniformReal(all.data(), all.size());
}

void writeValues(std::FILE* file, const mfmatrix& values) {
  const int columns = static_cast<int>(values.size()), rows = columns > 0 ? static_cast<int>(values[0].size()) : 0;
  if (rows == 0) return;
  if (uniform(values)) {
    std::fprintf(file, "%10d %s%30s\n", 0, mfFormatReal(values[0][0], 9, -1).c_str(), "");
    return;
  }
  const int perLine = std::min(columns, 10);
  char format[32];
  std::snprintf(format, sizeof format, "(%dG15.6)", perLine);
  std::fprintf(file, "%10d %s%20s%10d\n", 100, mfFormatReal(1.0, 9, -1).c_str(), format, -1);
  for (int i = 0; i < rows; ++i) {
    std::string line;
    for (int j = 0; j < columns; ++j) {
      line += mfFormatReal(values[static_cast<size_t>(j)][static_cast<size_t>(i)], 15, 6);
      if ((j + 1) % perLine == 0 || j + 1 == columns) {
        line += '\n';
        std::fputs(line.c_str(), file);
        line.clear();
      }
    }
  }
}

// Makes room for one record per layer.
std::vector<arrayrec>& sized(std::vector<arrayrec>& records, int layers) {
  if (static_cast<int>(records.size()) < layers) records.resize(static_cast<size_t>(layers));
  return records;
}

double valueAt(const mtlayerspecies& values, int layer, int species) {
  if (layer >= static_cast<int>(values.size())) return 0.0;
  const std::vector<double>& row = values[static_cast<size_t>(layer)];
  return species < static_cast<int>(row.size()) ? row[static_cast<size_t>(species)] : 0.0;
}

}  // namespace

void mtWriteLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int species) {
  const bool filled = !rec.hasValues();
  if (filled && !mfFillArrayFromMaterials(rec, propertyCode, layer, species)) return;
  writeValues(file, rec.values);
  if (filled) mfFreeArrayRecValues(rec);
}

int mtExportMt3dmsChemical(const std::string& fileName) {
  const int numSpecies = static_cast<int>(mtSpeciesList().size());
  mtrctrec* rct = mtReactionRecord().get();
  if (numSpecies == 0 || !rct) return 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + fileName);
    return 0;
  }
  const int sorptionType = rct->sorptionType, kineticReaction = rct->kineticReaction;
  const int igetsc = (sorptionType >= 4 && sorptionType <= 6 && rct->specifyInitialPhase) ? 1 : 0;
  // IRCTOP 2: the reaction variables are given layer by layer as 3-D arrays.
  std::fprintf(file.get(), "%10d%10d%10d%10d\n", sorptionType, kineticReaction, 2, igetsc);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const bool layerForm = rct->cellByCell == 0;
  // In layer form the array takes the layer's size from the cells and the layer value everywhere.
  const auto write = [&](arrayrec& rec, int code, int k, int species, double layerValue) {
    if (layerForm && mfFillArrayFromMaterials(rec, code, k, species))
      for (std::vector<double>& column : rec.values) std::fill(column.begin(), column.end(), layerValue);
    mtWriteLayerArray(file.get(), rec, code, k, species);
  };
  const auto layerQuantity = [&](std::vector<arrayrec>& arrays, const std::vector<double>& values, int code) {
    sized(arrays, nk);
    for (int k = 1; k <= nk; ++k) {
      const size_t at = static_cast<size_t>(k - 1);
      write(arrays[at], code, k, -1, at < values.size() ? values[at] : 0.0);
    }
  };
  const auto speciesQuantity = [&](mtlayerarrays& arrays, const mtlayerspecies& values, int code) {
    if (static_cast<int>(arrays.size()) < numSpecies) arrays.resize(static_cast<size_t>(numSpecies));
    for (int s = 0; s < numSpecies; ++s) {
      std::vector<arrayrec>& layers = sized(arrays[static_cast<size_t>(s)], nk);
      for (int k = 1; k <= nk; ++k) write(layers[static_cast<size_t>(k - 1)], code, k, s, valueAt(values, k - 1, s));
    }
  };
  if (sorptionType > 0 && sorptionType != 5) layerQuantity(rct->bulkDensityArrays, rct->bulkDensity, kArrayBulkDensity);
  if (sorptionType == 5 || sorptionType == 6)
    layerQuantity(rct->immobilePorosityArrays, rct->immobilePorosity, kArrayImmobilePorosity);
  if (igetsc == 1) speciesQuantity(rct->initialPhaseConcArrays, rct->initialPhaseConc, kArrayInitialSorbed);
  if (sorptionType > 0) {
    speciesQuantity(rct->sorptionConst1Arrays, rct->sorptionConst1, kArrayFirstSorption);
    speciesQuantity(rct->sorptionConst2Arrays, rct->sorptionConst2, kArraySecondSorption);
  }
  if (kineticReaction > 0) {
    speciesQuantity(rct->rateConstDissolvedArrays, rct->rateConstDissolved, kArrayDissolvedRate);
    speciesQuantity(rct->rateConstSorbedArrays, rct->rateConstSorbed, kArraySorbedRate);
  }
  for (std::vector<arrayrec>* list : {&rct->bulkDensityArrays, &rct->immobilePorosityArrays})
    for (arrayrec& rec : *list) mfFreeArrayRecValues(rec);
  for (mtlayerarrays* arrays : {&rct->initialPhaseConcArrays, &rct->sorptionConst1Arrays, &rct->sorptionConst2Arrays,
                                &rct->rateConstDissolvedArrays, &rct->rateConstSorbedArrays})
    for (std::vector<arrayrec>& layers : *arrays)
      for (arrayrec& rec : layers) mfFreeArrayRecValues(rec);
  return 1;
}
