/*
 * Writes the BCF6 package from the flow-package record, with the arrays the model holds taking
 * precedence over the record's own. The record is changed on the way: inactive cells lose their
 * wet/dry value before anything is written. The scalar line, the layer codes and the anisotropy
 * come first, then each layer's arrays in a fixed order that depends on its type and on the
 * transient and wetting switches. The reader derives the same selection from those codes, so the
 * conditions in the layer loop must agree with what was written above them.
 */
#include "models/modflow/mf2kfiles/BcfFile.h"

#include <cstdio>
#include <memory>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/mf2kfiles/RealFields.h"

namespace {

// The record's layer over rows x columns: its constant, or its values (held column by column).
mfRealLayer layerValues(const arrayrec& rec, int rows, int columns, double& multiplier) {
  mfRealLayer layer(rows, std::vector<double>(columns, rec.value));
  multiplier = 1.0;
  // A constant is spread over the cells and keeps multiplier 1.0; for a record with values, the
  // same field serves as their multiplier instead.
  if (rec.kind == kArrayConstant || !rec.hasValues()) return layer;
  multiplier = rec.value;
  // The record is indexed [column][row] and the layer [row][column], so the copy transposes. The
  // size checks allow for a record smaller than the grid.
  for (int j = 0; j < columns && j < static_cast<int>(rec.values.size()); ++j)
    for (int i = 0; i < rows && i < static_cast<int>(rec.values[j].size()); ++i) layer[i][j] = rec.values[j][i];
  return layer;
}

// Inactive cells keep no wetting threshold: their wet/dry value becomes 0.0, values made when the
// record held a constant.
void clearInactiveWetDry(mfbcfrec& record, const mfbcfexport& simulation) {
  for (std::size_t k = 0; k < record.layers.size() && k < simulation.ibound.size(); ++k) {
    arrayrec& wetDry = record.layers[k].arrays[kBcfWetDry];
    const mfIntLayer& ibound = simulation.ibound[k];
    bool anyInactive = false;
    for (const auto& row : ibound)
      for (int value : row) anyInactive = anyInactive || value == 0;
    // A fully active layer is left alone, so a constant stays a constant.
    if (!anyInactive) continue;
    // A constant cannot hold zeros for single cells, so it is expanded first. With 0.5, every cell
    // gets 0.5 and the multiplier becomes 1.0; leaving it at 0.5 would scale the cells to 0.25.
    if (wetDry.kind == kArrayConstant || !wetDry.hasValues()) {
      wetDry.values.assign(simulation.columns, std::vector<double>(simulation.rows, wetDry.value));
      wetDry.kind = kArrayUndefined;
      wetDry.value = 1.0;
    }
    for (int i = 0; i < simulation.rows && i < static_cast<int>(ibound.size()); ++i)
      for (int j = 0; j < simulation.columns && j < static_cast<int>(ibound[i].size()); ++j)
        if (ibound[i][j] == 0) wetDry.values[j][i] = 0.0;
  }
}

void writeAnisotropy(std::FILE* file, const std::vector<double>& trpy, int printCode) {
  if (trpy.empty() || mfIsUniformReal(trpy.data(), trpy.size())) {
    std::fprintf(file, "CONSTANT %s\n", mfFormatReal(trpy.empty() ? 1.0 : trpy[0]).c_str());
    return;
  }
  std::fprintf(file, "INTERNAL 1.0 (free) %d\n", printCode);
  // Ten values to a line: 12 layers give one line of ten and one of two. The last value ends its
  // line whatever its position.
  for (std::size_t k = 0; k < trpy.size(); ++k)
    std::fprintf(file, "%s %s", mfFormatReal(trpy[k]).c_str(), (k % 10 == 9 || k + 1 == trpy.size()) ? "\n" : "");
}

// Inactive cells of a layer the model holds write no wetting threshold either.
void clearInactiveCells(mfRealLayer& wetDry, const mfIntLayer& ibound) {
  for (std::size_t i = 0; i < wetDry.size() && i < ibound.size(); ++i)
    for (std::size_t j = 0; j < wetDry[i].size() && j < ibound[i].size(); ++j)
      if (ibound[i][j] == 0) wetDry[i][j] = 0.0;
}

}  // namespace

bool mfExportBCF(const std::string& baseName, mfbcfrec& record, const mfbcfexport& simulation) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(ioOpenRewrittenFile(baseName + ".bc6", "w"), &std::fclose);
  if (!file) return false;
  // Done after the file has been opened, so a failed open leaves the record untouched.
  clearInactiveWetDry(record, simulation);
  std::FILE* out = file.get();
  std::fprintf(out, "%d %s %d %s %d %d\n", simulation.saveCellByCell ? 40 : 0,
               mfFormatReal(record.dryCellHead).c_str(), record.wettingAllowed ? 1 : 0,
               mfFormatReal(record.wettingFactor).c_str(), record.wettingInterval, record.wettingEquation);
  const std::size_t n = record.layers.size();
  // The two codes share one number: averaging 1 with layer type 3 is written as 13. A line holds
  // at most 40 of them.
  for (std::size_t k = 0; k < n; ++k)
    std::fprintf(out, " %d%s", record.layers[k].averaging * 10 + record.layers[k].layerType,
                 (k % 40 == 39 || k + 1 == n) ? "\n" : "");
  std::vector<double> trpy;
  trpy.reserve(n);
  for (const mfbcflayerrec& layer : record.layers) trpy.push_back(layer.anisotropy);
  writeAnisotropy(out, trpy, simulation.printCode);

  // Runs on through all layers and rises only when an array is written, so side file names are
  // unique but the numbers do not identify a layer or a kind of array.
  int count = 0;
  auto write = [&](std::size_t k, int array) {
    double multiplier = 1.0;
    const auto& given = simulation.arrays[static_cast<std::size_t>(array)];
    mfRealLayer layer = layerValues(record.layers[k].arrays[array], simulation.rows, simulation.columns, multiplier);
    // The multiplier is replaced along with the values, since one is meaningless without the
    // other; multipliers must therefore be as long as arrays for each kind.
    if (k < given.size()) {
      layer = given[k];
      multiplier = simulation.multipliers[static_cast<std::size_t>(array)][k];
      // The earlier clearing reached only the record, not this copy from the model.
      if (array == kBcfWetDry && k < simulation.ibound.size()) clearInactiveCells(layer, simulation.ibound[k]);
    }
    mfWrite2DRealArray(out, layer, multiplier, simulation.binaryArrays, "bcf" + std::to_string(++count), true,
                       simulation.printCode, simulation.target);
  };
  for (std::size_t k = 0; k < n; ++k) {
    const mfbcflayerrec& layer = record.layers[k];
    // Types 1 and 3 take conductivity and, when wetting is on, wet/dry values; types 2 and 3 take
    // a secondary storage. Type 3 thus gets both sets, and type 0 neither.
    const bool conductivity = layer.layerType == 1 || layer.layerType == 3;
    const bool convertible = layer.layerType == 2 || layer.layerType == 3;
    if (simulation.transient) write(k, kBcfPrimaryStorage);
    write(k, conductivity ? kBcfHydraulicConductivity : kBcfTransmissivity);
    // Leakance links a layer to the one below, so the bottom layer has none.
    if (k + 1 < n) write(k, kBcfVerticalLeakance);
    if (simulation.transient && convertible) write(k, kBcfSecondaryStorage);
    if (record.wettingAllowed && conductivity) write(k, kBcfWetDry);
  }
  return ioCloseWrittenFile(file.release());
}
