/*
 * Writes the reaction record as an MT3DMS chemical reaction package file. A header line gives the
 * sorption type, reaction type and options, and the arrays follow in the order the format expects,
 * each layer by layer. Every array is filled just before it is written, from the cells or from one
 * value per layer, and the values are freed at the end because the array records belong to the
 * reaction record and outlive the call.
 */
#include "models/modflow/checker/TransportFiles.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// Makes room for one record per layer; a new record multiplies its values by 1.
std::vector<arrayrec>& sized(std::vector<arrayrec>& records, int layers) {
  while (static_cast<int>(records.size()) < layers) mtSetDefaultArrayRecord(records.emplace_back(), kRealArray);
  return records;
}

// A layer or species without a stored value is written as 0.0.
double valueAt(const mtlayerspecies& values, int layer, int species) {
  if (layer >= static_cast<int>(values.size())) return 0.0;
  const std::vector<double>& row = values[static_cast<size_t>(layer)];
  return species < static_cast<int>(row.size()) ? row[static_cast<size_t>(species)] : 0.0;
}

}  // namespace

int mtExportMt3dmsChemical(const std::string& fileName) {
  const int numSpecies = static_cast<int>(mtSpeciesList().size());
  mtrctrec* rct = mtReactionRecord().get();
  if (numSpecies == 0 || !rct) return 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + fileName);
    return 0;
  }
  const int sorptionType = rct->sorptionType, kineticReaction = rct->kineticReaction;
  // Initial sorbed concentrations are announced only for sorption types 4 to 6: type 3 gives 0
  // even with the option set. The same flag decides below whether the arrays are written, so
  // header and contents agree.
  const int igetsc = (sorptionType >= 4 && sorptionType <= 6 && rct->specifyInitialPhase) ? 1 : 0;
  // IRCTOP 2: the reaction variables are given layer by layer as 3-D arrays.
  std::fprintf(file.get(), "%10d%10d%10d%10d\n", sorptionType, kineticReaction, 2, igetsc);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const bool layerForm = rct->cellByCell == 0;
  // In layer form the array takes the layer's size from the cells and the layer value everywhere.
  const auto write = [&](arrayrec& rec, int code, int k, int species, double layerValue) {
    // The fill comes first because it gives the array its size; the layer value then replaces what
    // it loaded. When the fill fails, the record is written as it stands.
    if (layerForm && mfFillArrayFromMaterials(rec, code, k, species))
      for (std::vector<double>& column : rec.values) std::fill(column.begin(), column.end(), layerValue);
    mtWriteLayerArray(file.get(), rec, code, k, species);
  };
  const auto layerQuantity = [&](std::vector<arrayrec>& arrays, const std::vector<double>& values, int code) {
    sized(arrays, nk);
    for (int k = 1; k <= nk; ++k) {
      const size_t at = static_cast<size_t>(k - 1);
      // Layers count from 1 in the writer and from 0 in the vectors. Species -1 marks a quantity
      // that does not depend on species.
      write(arrays[at], code, k, -1, at < values.size() ? values[at] : 0.0);
    }
  };
  const auto speciesQuantity = [&](mtlayerarrays& arrays, const mtlayerspecies& values, int code) {
    // The list only grows, and entries beyond the current species count are not written. All
    // layers of one species come before the next species.
    if (static_cast<int>(arrays.size()) < numSpecies) arrays.resize(static_cast<size_t>(numSpecies));
    for (int s = 0; s < numSpecies; ++s) {
      std::vector<arrayrec>& layers = sized(arrays[static_cast<size_t>(s)], nk);
      for (int k = 1; k <= nk; ++k) write(layers[static_cast<size_t>(k - 1)], code, k, s, valueAt(values, k - 1, s));
    }
  };
  // The reader takes the arrays by position, so these blocks must keep their order and conditions.
  // Type 5 writes immobile porosity without bulk density, type 6 writes both, and types 1 to 4
  // write bulk density only.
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
  // The release gives up ownership so that the unique_ptr does not close the file a second time. A
  // failure in finishing the file makes the export return 0.
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}
