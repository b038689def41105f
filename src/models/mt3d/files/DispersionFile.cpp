#include "models/mt3d/files/DispersionFile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/files/BasicTransportFile.h"

namespace {

constexpr int kDispersionUnit = 3;

bool readDispersion(const std::string& path, std::FILE* file, dispersionrec& rec) {
  int line = 0;
  const mfiarrayinput input{path, file, &line, kDispersionUnit, mtiResolveExternalUnit, &mtExternalUnits()};
  const int nlay = mtGetNumTransportLayers();
  if (static_cast<int>(rec.layers.size()) != nlay) mtiInitDispersionLayers(rec.layers, nlay);
  for (int k = 1; k <= nlay; ++k)
    if (!mfRead2DFloatArray(input, rec.layers[static_cast<std::size_t>(k - 1)].longDispersivity,
                            kArrayLongDispersivity, k, -1))
      return false;
  std::vector<double> values;
  for (double dispersionlayerrec::*field : {&dispersionlayerrec::trpt, &dispersionlayerrec::trvt,
                                            &dispersionlayerrec::dmcoef}) {
    if (!mfRead1DFloatArray(input, values, nlay)) return false;
    for (int k = 0; k < nlay; ++k) rec.layers[static_cast<std::size_t>(k)].*field = values[static_cast<std::size_t>(k)];
  }
  return true;
}

}  // namespace

int mtExportDispersion(const std::string& path) {
  mtsimulationrec& sim = mtSimulation();
  if (!sim.dispersion) return 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  if (sim.useMaterials) mtAssignMaterialPropertyToCells("LONGDISP");
  const int nlay = mtGetNumTransportLayers();
  std::vector<dispersionlayerrec>& layers = sim.dispersion->layers;
  if (static_cast<int>(layers.size()) != nlay) mtiInitDispersionLayers(layers, nlay);
  for (int k = 1; k <= nlay; ++k)
    mtWriteLayerArray(file.get(), layers[static_cast<std::size_t>(k - 1)].longDispersivity, kArrayLongDispersivity, k, -1);
  std::vector<double> values(static_cast<std::size_t>(nlay));
  for (double dispersionlayerrec::*field : {&dispersionlayerrec::trpt, &dispersionlayerrec::trvt,
                                            &dispersionlayerrec::dmcoef}) {
    for (int k = 0; k < nlay; ++k) values[static_cast<std::size_t>(k)] = layers[static_cast<std::size_t>(k)].*field;
    mtWriteRealArray(file.get(), values.data(), nlay);
  }
  return 1;
}

int mtImportDispersion(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  if (!mtInitializeDispersion()) return 0;
  if (readDispersion(path, file.get(), *mtSimulation().dispersion)) {
    mtSimulation().dispersion->isDefault = 0;
    return 1;
  }
  mtDeleteDispersion();
  mtInitializeDispersion();
  return 0;
}
