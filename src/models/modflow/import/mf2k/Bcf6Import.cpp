// The BCF6 package file of a MODFLOW-2000 name file: the options, the layer types with their
// averaging methods, TRPY, and the layers' arrays, handed to the cells once the whole file has read.
#include <algorithm>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/BcfLayerItems.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kTypesPerLine = 40, kTypeWidth = 2, kFieldWidth = 10;
// The layer arrays a BCF6 file holds, in the order they are handed over.
constexpr int kFileArrays[] = {kBcfPrimaryStorage,        kBcfSecondaryStorage, kBcfTransmissivity,
                               kBcfHydraulicConductivity, kBcfVerticalLeakance, kBcfWetDry};

// One layer array of the file: every layer's values and multiplier, 0.0 where the layer reads none.
struct layerarrays {
  mfrealarray3d values;
  std::vector<double> multipliers;
};

class bcf6reader {
 public:
  bcf6reader(const mf2kpackagefile& in, mfbcfrec& bcf, bool freeFormat, bool transient)
      : in_(in), bcf_(bcf), free_(freeFormat), transient_(transient) {
    const size_t layers = static_cast<size_t>(in.layers);
    for (int array : kFileArrays) {
      layerarrays& set = sets_[array];
      set.values.assign(layers, mfRealLayer(static_cast<size_t>(in.rows),
                                            std::vector<double>(static_cast<size_t>(in.columns), 0.0)));
      set.multipliers.assign(layers, 0.0);
    }
  }

  // False after the warning, except for a fixed-format first line that is missing.
  bool Read() {
    if (!(free_ ? freeOptions() : fixedOptions())) return false;
    if (bcf_.layers.size() != static_cast<size_t>(in_.layers) && !mfInitializeBCFLayer(bcf_.layers, in_.layers))
      return false;
    if (!(free_ ? freeLayerTypes() : fixedLayerTypes()) || !anisotropy() || !layerArrays()) return problem();
    return true;
  }

  // Storage only when the simulation is not flagged steady, wetting thresholds only with wetting on.
  void HandOver(bool steadyFlag) const {
    for (int array : kFileArrays) {
      const bool storage = array == kBcfPrimaryStorage || array == kBcfSecondaryStorage;
      if ((storage && steadyFlag) || (array == kBcfWetDry && !bcf_.wettingAllowed)) continue;
      mfStoreImportedRealArray(mfiBcfArrayKind(array), sets_[array].values, sets_[array].multipliers, -1, true);
    }
  }

 private:
  static bool problem() {
    utMessage(MSG_WARNING, "Problem reading BCF file");
    return false;
  }

  // Item 1 as blank-separated values; the first that does not read ends it, the rest keep theirs.
  bool freeOptions() {
    std::string line;
    if (!in_.line(line)) return problem();
    int ibcfcb = 0, wetting = 0;
    if (!ioReadInt(line, ibcfcb)) return true;
    mfiSetBcfCellByCell(bcf_, ibcfcb);
    if (!ioReadFloat(line, bcf_.dryCellHead) || !ioReadInt(line, wetting)) return true;
    bcf_.wettingAllowed = wetting != 0;
    if (ioReadDouble(line, bcf_.wettingFactor) && ioReadInt(line, bcf_.wettingInterval))
      ioReadInt(line, bcf_.wettingEquation);
    return true;
  }

  // Item 1 in six fields of ten columns, each read by itself.
  bool fixedOptions() {
    std::string line;
    if (!in_.line(line)) return false;
    const auto integer = [&line](int n, int& value) {
      return ioReadFixedInt(line, n * kFieldWidth, n * kFieldWidth + kFieldWidth - 1, value);
    };
    const auto real = [&line](int n, double& value) {
      return ioReadFixedDouble(line, n * kFieldWidth, n * kFieldWidth + kFieldWidth - 1, value);
    };
    int number = 0;
    double value = 0.0;
    if (integer(0, number)) mfiSetBcfCellByCell(bcf_, number);
    if (real(1, value)) bcf_.dryCellHead = static_cast<float>(value);
    if (integer(2, number)) bcf_.wettingAllowed = number != 0;
    if (real(3, value)) bcf_.wettingFactor = value;
    if (integer(4, number)) bcf_.wettingInterval = number;
    if (integer(5, number)) bcf_.wettingEquation = number;
    return true;
  }

  // Ltype: units digit the layer type (LAYCON), tens digit the averaging method (LAYAVG).
  void setLayerType(int k, long ltype) {
    mfbcflayerrec& layer = bcf_.layers[static_cast<size_t>(k)];
    layer.layerType = static_cast<int>(ltype % 10);
    layer.averaging = static_cast<int>(ltype / 10);
  }

  // Free format: two-column fields after blanks, running on over as many lines as they need.
  bool freeLayerTypes() {
    std::string line;
    if (!ioReadLine(line, in_.file())) return false;
    for (int k = 0; k < in_.layers; ++k) {
      long ltype = 0;
      for (;;) {
        line.erase(0, std::min(line.size(), line.find_first_not_of(" \t")));
        if (ioReadFixedLong(line, kTypeWidth, ltype)) break;
        if (!ioReadLine(line, in_.file())) return false;
      }
      setLayerType(k, ltype);
    }
    return true;
  }

  // Fixed format: forty two-column fields a line. A field without a number is a read failure: the
  // layer would otherwise get a type the file does not give.
  bool fixedLayerTypes() {
    std::string line;
    for (int k = 0; k < in_.layers; ++k) {
      if (k % kTypesPerLine == 0 && !ioReadLine(line, in_.file())) return false;
      int ltype = 0;
      if (!ioReadFixedInt(line, kTypeWidth, ltype)) return false;
      setLayerType(k, ltype);
    }
    return true;
  }

  // TRPY as read: its multiplier is not applied.
  bool anisotropy() {
    std::vector<double> trpy;
    double multiplier = 1.0;
    if (!in_.realValues(trpy, in_.layers, multiplier) || trpy.size() < static_cast<size_t>(in_.layers)) return false;
    for (int k = 0; k < in_.layers; ++k) bcf_.layers[static_cast<size_t>(k)].anisotropy = trpy[static_cast<size_t>(k)];
    return true;
  }

  bool layerArrays() {
    for (int k = 0; k < in_.layers; ++k) {
      const size_t layer = static_cast<size_t>(k);
      const int type = bcf_.layers[layer].layerType;
      for (int array : mfiBcfLayerArrays(type, transient_, k + 1 < in_.layers, bcf_.wettingAllowed, false))
        if (!in_.realLayer(sets_[array].values[layer], sets_[array].multipliers[layer])) return false;
    }
    return true;
  }

  const mf2kpackagefile& in_;
  mfbcfrec& bcf_;
  bool free_, transient_;
  layerarrays sets_[kBcfNumLayerArrays];
};

}  // namespace

bool EMfSimulation::ImportBCF6(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "BCF6")) return false;
  EMfFileProgress progress(entry.file.get());
  if (!mfBcfRecord() && !mfInitializeBCF()) return false;
  const mf2kpackagefile in(table, entry);
  bcf6reader reader(in, *mfBcfRecord(), mfiFreeFormat() != 0, IsTransient());
  if (!reader.Read()) return false;
  reader.HandOver(steadyState != 0);
  usesLpf = false;
  usesHuf = false;
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().bcf3] = 1;
  progress.Finish();
  return true;
}
