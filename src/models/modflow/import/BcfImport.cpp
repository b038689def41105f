/*
 * Reads a block-centred flow file into its record and sets the cell widths of the grid on the way.
 * importBcf first settles which unit number the package has, because BcfReader needs it both for
 * its array input and to decide whether wetting values are present. The reader then takes the
 * options, the layer types, three one-dimensional arrays and finally the arrays of each layer. The
 * layer types must come before the layer arrays, since they decide which arrays the file holds.
 * Reversed axes are turned round once all widths are in.
 */
#include "models/modflow/import/BcfImport.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "data/tools/InactiveValues.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/BcfLayerItems.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kLayconPerLine = 40;

// The BCF unit: the first set BCF1, BCF2, BCF3 entry, which becomes the BCF3 entry alone.
int settleBcfUnit() {
  auto& basic = mfPackages().basic;
  if (!basic) return 0;
  const mfiunitslots& s = mfIunitSlots();
  int unit = 0;
  for (int slot : {s.bcf1, s.bcf2, s.bcf3})
    if (unit == 0) unit = basic->iunit[slot];
  // With 11 under BCF1 and the others 0, BCF3 becomes 11 and BCF1 becomes 0. Importing again finds
  // 11 under BCF3 and changes nothing.
  basic->iunit[s.bcf3] = unit;
  basic->iunit[s.bcf1] = basic->iunit[s.bcf2] = 0;
  return unit;
}

class BcfReader : public EMfiPackageReader {
 public:
  BcfReader(const std::string& path, std::FILE* file, bool freeFormat, int unit)
      : EMfiPackageReader(path, file, freeFormat), unit_(unit) {}

  bool read(mfbcfrec& record) {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    if (!next()) return fail(-1, "Cannot read line containing iss, ibcfcb.");
    int iss = 0, flag = 0;
    if (!readInt(iss)) return fail(line_, "Failed reading iss.");
    if (mfSimulation()) mfSimulation()->steadyState = iss != 0 ? 1 : 0;
    if (!readInt(flag)) return fail(line_, "Failed reading ibcfcb.");
    mfiSetBcfCellByCell(record, flag);
    // With unit 0 these values are not looked for, and the record's wetting fields keep what they
    // held.
    if (unit_ != 0) {
      // The wetting values are optional: what cannot be read is 0.
      double dry = 0.0, factor = 0.0;
      int wetting = 0, interval = 0, equation = 0;
      if (!readReal(dry)) dry = 0.0;
      if (!readInt(wetting)) wetting = 0;
      if (!readReal(factor)) factor = 0.0;
      if (!readInt(interval)) interval = 0;
      if (!readInt(equation)) equation = 0;
      record.dryCellHead = static_cast<float>(dry);
      // Registers the float as stored in the record, not the double read, so both hold the same
      // rounded value.
      fnAddInactiveValue(record.dryCellHead);
      record.wettingAllowed = wetting != 0;
      record.wettingFactor = factor;
      record.wettingInterval = interval;
      record.wettingEquation = equation;
    }
    // Layers are built anew only when their number differs; otherwise the present ones are
    // overwritten in place.
    if (record.layers.size() != static_cast<std::size_t>(layers) && !mfInitializeBCFLayer(record.layers, layers))
      return false;
    if (!readLayerTypes(record, layers)) return false;
    // One buffer serves three arrays in file order: a value per layer, a width per column, a width
    // per row. Each must be used up before the next read replaces it.
    std::vector<double> values;
    if (!mfRead1DFloatArray(arrays(), values, layers)) return false;
    for (int k = 0; k < layers; ++k) record.layers[static_cast<std::size_t>(k)].anisotropy = values[static_cast<std::size_t>(k)];
    if (!mfRead1DFloatArray(arrays(), values, columns)) return false;
    for (int j = 1; j <= columns; ++j) mfiAddGridAxisWidth(1, j, values[static_cast<std::size_t>(j - 1)]);
    if (!mfRead1DFloatArray(arrays(), values, rows)) return false;
    for (int i = 1; i <= rows; ++i) mfiAddGridAxisWidth(0, i, values[static_cast<std::size_t>(i - 1)]);
    const bool steady = iss != 0;
    for (int k = 1; k <= layers; ++k) {
      mfbcflayerrec& layer = record.layers[static_cast<std::size_t>(k - 1)];
      const bool wetting = unit_ != 0 && record.wettingAllowed;
      // The last layer has none below it and so reads no leakance. A steady simulation reads
      // neither storage array.
      for (int array : mfiBcfLayerArrays(layer.layerType, !steady, k < layers, wetting, true))
        if (!mfRead2DFloatArray(arrays(), layer.arrays[array], mfiBcfArrayKind(array), k, -1)) return false;
      advance();
    }
    // Must wait until all widths are added, because the flip measures from the far edge.
    mfiFlipReversedAxes(rows, columns, layers);
    // The new widths move the cells: the ortho edge lists and the grid frame are built again.
    ge3DGrid().geometryChanged = 1;
    ge3DGrid().boundaryListsCurrent = 0;
    return true;
  }

 private:
  mfiarrayinput arrays() { return {path_, file_, &line_, unit_, nullptr, nullptr}; }

  // LAYCON, 40 to a line: units digit the layer type, tens digit the averaging method.
  bool readLayerTypes(mfbcfrec& record, int layers) {
    for (int k = 0; k < layers; ++k) {
      // A new line is taken at the 1st, 41st and 81st layer and so on; the values between them
      // come from the same text.
      if (k % kLayconPerLine == 0 && !next()) return fail(-1, "Failed reading laycon array.");
      int laycon = 0;
      if (!(free_ ? ioReadInt(text_, laycon) : ioReadFixedInt(text_, 2, laycon)))
        return fail(line_, "Failed reading laycon value.");
      // 23 gives type 3 and averaging 2; a plain 2 gives type 2 and leaves the averaging as it
      // was. 14 is refused because its type would be 4, and a negative value is refused whole.
      const int type = laycon > 3 ? laycon % 10 : laycon;
      if (laycon < 0 || type > 3) {
        utMessage(MSG_ERROR, "Invalid value of laycon encountered (" + std::to_string(laycon < 0 ? laycon : type) +
                                 "). BCF import aborted.");
        return false;
      }
      mfbcflayerrec& layer = record.layers[static_cast<std::size_t>(k)];
      layer.layerType = type;
      if (laycon > 3) layer.averaging = laycon / 10 % 10;
    }
    return true;
  }

  int unit_;
};

int importBcf(const std::string& path, mfbcfrec& record, bool freeFormat) {
  if (mfSimulation()) mfSimulation()->usesLpf = false;
  const int unit = settleBcfUnit();
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  record.fileName = ouGetFileName(path);
  BcfReader reader(path, file, freeFormat, unit);
  reader.beginProgress("Reading MODFLOW BCF File (%s)");
  const bool read = reader.read(record);
  std::fclose(file);
  return read ? 1 : 0;
}

}  // namespace

void mfiFlipReversedAxes(int rows, int columns, int layers) {
  gridrec& grid = ge3DGrid();
  // The size of a code picks the axis, 1 for x, 2 for y and otherwise z; its sign gives the
  // direction.
  const int codes[3] = {grid.iAxis, grid.jAxis, grid.kAxis};
  const int counts[3] = {rows, columns, layers};
  for (int d = 0; d < 3; ++d) {
    if (codes[d] >= 0) continue;
    std::vector<double>* edges = std::abs(codes[d]) == 1 ? &grid.edgesX : std::abs(codes[d]) == 2 ? &grid.edgesY : &grid.edgesZ;
    const int n = counts[d];
    // n cells need n + 1 edges; a shorter list is left as it is.
    if (static_cast<int>(edges->size()) < n + 1) continue;
    // The copy is needed because the loop reads from the far end what it has already overwritten.
    // Edges 0, 10, 30, 60 become 0, 30, 50, 60: the widths 10, 20, 30 now run 30, 20, 10.
    const std::vector<double> old = *edges;
    for (int k = 0; k <= n; ++k) (*edges)[static_cast<std::size_t>(k)] = old[static_cast<std::size_t>(n)] - old[static_cast<std::size_t>(n - k)];
  }
}

int mfiImportFormattedBCF(const std::string& path, mfbcfrec& record) { return importBcf(path, record, false); }
int mfiImportFreeFormattedBCF(const std::string& path, mfbcfrec& record) { return importBcf(path, record, true); }
