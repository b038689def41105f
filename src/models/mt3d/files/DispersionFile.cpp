/*
 * Moves the simulation's dispersion record to and from its package file. Both directions keep one
 * order: an optional keyword line, the longitudinal arrays layer by layer, the two ratio lists,
 * then the diffusion coefficients, either as one list over the layers or, with the multidiffusion
 * keyword, as an array per mobile species and layer. Whether diffusionArrays is empty carries that
 * choice from import to export.
 */
#include "models/mt3d/files/DispersionFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/files/BasicTransportFile.h"

namespace {


constexpr const char* kMultiDiffusion = "MULTIDIFFUSION";

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r\n") == std::string::npos; }

// Blank and "#" lines may lead the file, then a "$" line of keywords; false after the report of a
// keyword the simulator does not know. The file is left at the first array record.
bool readKeywords(const std::string& path, std::FILE* file, int& line, bool& multiDiffusion) {
  multiDiffusion = false;
  std::string text;
  // The position is taken before each line is read, so that the first line that is no keyword line
  // can be given back to the array reader.
  for (long at = std::ftell(file); ioReadLine(text, file); at = std::ftell(file)) {
    // blank must be tested first: for a line of blanks find_first_not_of yields npos, which is no
    // index into text.
    if (blank(text) || text[text.find_first_not_of(" \t")] == '#') {
      ++line;
      continue;
    }
    if (text[0] != '$') {
      // The line goes back without being counted, since it will be read again as the first array
      // record.
      std::fseek(file, at, SEEK_SET);
      return true;
    }
    ++line;
    text.erase(0, 1);
    for (std::string word; ioReadToken(text, word);) {
      if (utUpperCase(word) != kMultiDiffusion) {
        mfiReportReadError(path, line, "Invalid dispersion package input keyword " + word + ".");
        return false;
      }
      multiDiffusion = true;
    }
    // One keyword line at most is taken; whatever follows it belongs to the arrays.
    return true;
  }
  return true;
}

bool readDispersion(const std::string& path, std::FILE* file, dispersionrec& rec) {
  int line = 0;
  bool multiDiffusion = false;
  if (!readKeywords(path, file, line, multiDiffusion)) return false;
  // The array reader gets the address of line, so its count goes on from the lines readKeywords
  // has passed.
  const mfiarrayinput input{path, file, &line, mtPackageUnit("DSP"), mtiResolveExternalUnit, &mtExternalUnits()};
  const int nlay = mtGetNumTransportLayers();
  // A record set up for another number of layers is laid out again, since the loops below index
  // one entry per transport layer.
  if (static_cast<int>(rec.layers.size()) != nlay) mtiInitDispersionLayers(rec.layers, nlay);
  for (int k = 1; k <= nlay; ++k)
    if (!mfRead2DFloatArray(input, rec.layers[static_cast<std::size_t>(k - 1)].longDispersivity,
                            kArrayLongDispersivity, k, -1))
      return false;
  std::vector<double> values;
  for (double dispersionlayerrec::*field : {&dispersionlayerrec::trpt, &dispersionlayerrec::trvt}) {
    if (!mfRead1DFloatArray(input, values, nlay)) return false;
    for (int k = 0; k < nlay; ++k) rec.layers[static_cast<std::size_t>(k)].*field = values[static_cast<std::size_t>(k)];
  }
  // Cleared in both cases, as arrays left from before would make the export write the keyword and
  // skip the single list.
  rec.diffusionArrays.clear();
  if (!multiDiffusion) {
    if (!mfRead1DFloatArray(input, values, nlay)) return false;
    for (int k = 0; k < nlay; ++k) rec.layers[static_cast<std::size_t>(k)].dmcoef = values[static_cast<std::size_t>(k)];
    return true;
  }
  // One array per mobile species and layer, held as read.
  rec.diffusionArrays.resize(static_cast<std::size_t>(std::max(mtGetNumMobileSpecies(), 1)));
  for (std::vector<arrayrec>& layers : rec.diffusionArrays) {
    layers.resize(static_cast<std::size_t>(nlay));
    for (int k = 1; k <= nlay; ++k) {
      arrayrec& array = layers[static_cast<std::size_t>(k - 1)];
      mtSetDefaultArrayRecord(array, kRealArray);
      if (!mfRead2DFloatArray(input, array, 0, k, -1)) return false;
    }
  }
  return true;
}

// One DMCOEF array per mobile species and layer, as the simulator reads them: a species or layer
// added since the file was read takes the layer's single DMCOEF everywhere.
void writeDiffusionArrays(std::FILE* file, dispersionrec& rec, int nlay) {
  int rows = 0, columns = 0;
  geGet3DGridDimensions(&rows, &columns, nullptr);
  const std::size_t species = static_cast<std::size_t>(std::max(mtGetNumMobileSpecies(), 1));
  for (std::size_t s = 0; s < species; ++s)
    for (int k = 1; k <= nlay; ++k) {
      const std::size_t at = static_cast<std::size_t>(k - 1);
      // If arrays were read for two species and three are mobile now, s = 0 and 1 are written as
      // read, and s = 2 falls through to a constant array made from the layer's dmcoef.
      if (s < rec.diffusionArrays.size() && at < rec.diffusionArrays[s].size()) {
        mtWriteLayerArray(file, rec.diffusionArrays[s][at], 0, k, -1);
        continue;
      }
      arrayrec layerValue;
      layerValue.kind = kArrayConstant;
      layerValue.value = rec.layers[at].dmcoef;
      layerValue.printCode = -1;
      // The outer vector runs over columns and the inner one over rows: 4 columns and 3 rows give
      // 4 vectors of three ones.
      layerValue.values.assign(static_cast<std::size_t>(std::max(columns, 1)),
                               std::vector<double>(static_cast<std::size_t>(std::max(rows, 1)), 1.0));
      mtWriteLayerArray(file, layerValue, 0, k, -1);
    }
}

}  // namespace

int mtExportDispersion(const std::string& path) {
  mtsimulationrec& sim = mtSimulation();
  if (!sim.dispersion) return 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  if (sim.useMaterials) mtAssignMaterialPropertyToCells("LONGDISP");
  // Has to come ahead of the first array, the only place where readKeywords looks for it.
  if (!sim.dispersion->diffusionArrays.empty()) std::fputs("$ MultiDiffusion\n", file.get());
  const int nlay = mtGetNumTransportLayers();
  std::vector<dispersionlayerrec>& layers = sim.dispersion->layers;
  if (static_cast<int>(layers.size()) != nlay) mtiInitDispersionLayers(layers, nlay);
  for (int k = 1; k <= nlay; ++k)
    mtWriteLayerArray(file.get(), layers[static_cast<std::size_t>(k - 1)].longDispersivity, kArrayLongDispersivity, k, -1);
  std::vector<double> values(static_cast<std::size_t>(nlay));
  const bool multiDiffusion = !sim.dispersion->diffusionArrays.empty();
  for (double dispersionlayerrec::*field : {&dispersionlayerrec::trpt, &dispersionlayerrec::trvt,
                                            &dispersionlayerrec::dmcoef}) {
    // The arrays per species take the place of this list in the file; writing both would put the
    // reader out of step.
    if (multiDiffusion && field == &dispersionlayerrec::dmcoef) break;
    for (int k = 0; k < nlay; ++k) values[static_cast<std::size_t>(k)] = layers[static_cast<std::size_t>(k)].*field;
    mtWriteRealArray(file.get(), values.data(), nlay);
  }
  if (multiDiffusion) writeDiffusionArrays(file.get(), *sim.dispersion, nlay);
  // release gives up the handle so that the unique_ptr does not close it as well; the result of
  // the close decides between 1 and 0.
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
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
  // readDispersion fills the simulation's record in place, so a failure midway leaves part of the
  // file's values there; deleting and setting up anew drops them.
  mtDeleteDispersion();
  mtInitializeDispersion();
  return 0;
}
