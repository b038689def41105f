// The LPF package file of a MODFLOW-2000 name file: the layer settings, the parameters with their
// clusters over the zone and multiplier arrays, and the property arrays no parameter defines.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/io/TokenReader.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/import/mf2k/ParameterClusters.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The property sets in the order of the layer items, with the parameter type that defines each.
enum lpfset { kSetHK, kSetHANI, kSetVKA, kSetSS, kSetSY, kSetWetDry, kSetCount };
constexpr int kSetKind[kSetCount] = {kArrayHorizontalK, kArrayHorizontalAnisotropy, kArrayVerticalK,
                                     kArraySpecificStorage, kArraySpecificYield, kArrayWetDry};

int setOfType(int type) {
  switch (type) {
    case kParamHK: return kSetHK;
    case kParamHANI: return kSetHANI;
    case kParamVK:
    case kParamVANI: return kSetVKA;
    case kParamSS: return kSetSS;
    case kParamSY: return kSetSY;
    default: return -1;
  }
}

struct propertyset {
  mfrealarray3d values;
  std::vector<double> multipliers;
  bool byParameters = false;
  std::vector<mf2kclusterlayer> clusters;  // per layer, what the parameters' clusters give the cells
};

struct lpfcluster {
  int layer = 0;
  std::string multiplierName, zoneName;
  std::vector<int> zones;
};

struct lpflayers {
  std::vector<double> chani;
  std::vector<int> laywet;
};

class lpfreader {
 public:
  lpfreader(mf2kpackagefile& in, EMfSimulation& simulation, mfbcfrec& bcf, EMfFileProgress& progress)
      : in_(in), simulation_(simulation), bcf_(bcf), progress_(progress) {
    const size_t layers = static_cast<size_t>(in.layers);
    for (propertyset& set : sets_) {
      set.values.assign(layers, layerOf(0.0));
      set.multipliers.assign(layers, 1.0);
    }
  }

  bool Read() {
    int parameters = 0;
    return item1(parameters) && layerItems() && wettingItem() && parameterItems(parameters) && arrayItems() &&
           store();
  }

 private:
  // A layer of the grid's rows and columns, every cell the value.
  mfRealLayer layerOf(double value) const {
    return mfRealLayer(static_cast<size_t>(in_.rows), std::vector<double>(static_cast<size_t>(in_.columns), value));
  }

  bool item1(int& parameters) {
    std::string line;
    int ilpfcb = 0;
    float hdry = 0.0f;
    if (!in_.line(line) || !ioReadInt(line, ilpfcb) || !ioReadFloat(line, hdry) || !ioReadInt(line, parameters) ||
        parameters > kMaxParameters)
      return false;
    // MODFLOW-2000 reads a negative NPLPF as no parameters.
    parameters = std::max(parameters, 0);
    bcf_.dryCellHead = hdry;
    bool correction = false;
    bcf_.verticalLeakanceCorrection = ioReadBool(line, correction) && correction;
    return true;
  }

  bool layerItems() {
    std::string lines[5];
    for (std::string& line : lines)
      if (!in_.line(line)) return false;
    const size_t layers = static_cast<size_t>(in_.layers);
    if (bcf_.layers.size() != layers && !mfInitializeBCFLayer(bcf_.layers, in_.layers)) return false;
    layers_.chani.assign(layers, 0.0);
    layers_.laywet.assign(layers, 0);
    for (size_t k = 0; k < layers; ++k) {
      int laytyp = 0, layavg = 0, chani = 0, layvka = 0;
      if (!ioReadInt(lines[0], laytyp) || !ioReadInt(lines[1], layavg) || !ioReadInt(lines[2], chani) ||
          !ioReadInt(lines[3], layvka) || !ioReadInt(lines[4], layers_.laywet[k]))
        return false;
      bcf_.layers[k].laytyp = laytyp;
      bcf_.layers[k].averaging = layavg;
      bcf_.layers[k].layvka = layvka != 0 ? 1 : 0;
      layers_.chani[k] = chani;
      if (std::abs(layers_.laywet[k]) > 0) wetting_ = true;
    }
    return true;
  }

  bool wettingItem() {
    // Without a wet layer the file has no wetting, whatever an earlier import into the record had.
    if (!wetting_) {
      bcf_.wettingAllowed = false;
      return true;
    }
    std::string line;
    return in_.line(line) && ioReadDouble(line, bcf_.wettingFactor) && ioReadInt(line, bcf_.wettingInterval) &&
           ioReadInt(line, bcf_.wettingEquation);
  }

  bool parameterItems(int count) {
    for (int n = 0; n < count; ++n) {
      std::string line, name, partyp;
      double value = 0.0;
      int clusters = 0;
      if (!in_.line(line) || !ioReadToken(line, name) || !ioReadToken(line, partyp) || !ioReadDouble(line, value) ||
          !mf2kReadCount(line, clusters, kMaxClusters))
        return false;
      std::vector<lpfcluster> read(static_cast<size_t>(clusters));
      for (lpfcluster& c : read)
        if (!cluster(c)) return false;
      const int type = mfParamTypeFromName(partyp);
      const int set = setOfType(type);
      bool pinned = false;
      const std::optional<int> key = record(name, type, value, read, pinned);
      if (set >= 0) startFromModel(static_cast<lpfset>(set));
      for (const lpfcluster& c : read) {
        mf2kclusterlayer* layer = set >= 0 ? layerOf(static_cast<lpfset>(set), c.layer - 1) : nullptr;
        mf2kclusterlayer scratch = layer ? mf2kclusterlayer() : mf2kClusterLayer(in_.rows, in_.columns);
        if (!mf2kApplyCluster(simulation_, c.multiplierName, c.zoneName, value, c.zones, key, pinned,
                              layer ? *layer : scratch))
          return false;
      }
      progress_.Array();
    }
    return true;
  }

  // The clusters change the model's current values of the property; the cells they miss keep theirs.
  void startFromModel(lpfset set) {
    propertyset& s = sets_[set];
    if (s.byParameters) return;
    s.byParameters = true;
    s.clusters.assign(s.values.size(), mf2kClusterLayer(in_.rows, in_.columns));
    std::vector<mfRealLayer> current;
    std::vector<double> multipliers;
    mfGetImportedArrays(kSetKind[set], current, multipliers);
    for (size_t k = 0; k < current.size() && k < s.values.size(); ++k)
      if (current[k].size() == s.values[k].size()) s.values[k] = current[k];
  }

  // The clusters of layer (from 0) of the set; null for a layer the grid does not have.
  mf2kclusterlayer* layerOf(lpfset set, int layer) {
    std::vector<mf2kclusterlayer>& layers = sets_[set].clusters;
    return layer >= 0 && static_cast<size_t>(layer) < layers.size() ? &layers[static_cast<size_t>(layer)] : nullptr;
  }

  // One cluster line: layer, multiplier array, zone array and the cluster's own zone values.
  bool cluster(lpfcluster& c) {
    std::string line;
    return in_.line(line) && ioReadInt(line, c.layer) && ioReadToken(line, c.multiplierName) &&
           ioReadToken(line, c.zoneName) && mf2kReadClusterZones(line, c.zoneName, c.zones);
  }

  // The parameter's record, keyed by the first zone of its clusters that is not the catch-all; the
  // key its cells take, none when no record of the name holds it. Scaled parameters ("sc" names, the
  // pilot points) leave no record and pin their key in the cells, as array parameters do; of several
  // parameters with the same type and key the first keeps the record and the others' cells their
  // values.
  std::optional<int> record(const std::string& name, int type, double value, const std::vector<lpfcluster>& clusters,
                            bool& pinned) {
    std::optional<int> key;
    for (const lpfcluster& c : clusters)
      for (int z : c.zones)
        if (!key && z != -999) key = z;
    if (!key) return key;
    if (name.rfind("sc", 0) == 0) {
      pinned = true;
      return key;
    }
    for (const EMf2kParam& p : simulation_.parameters)
      if (p.type == type && p.key == *key) {
        if (!mfSameWord(p.name, name.c_str())) return std::nullopt;
        // An array parameter's multiplier is its data set, which the record keeps.
        pinned = p.arrayType != kArrayTypeNone;
        return key;
      }
    EMf2kParam::Append(simulation_.parameters, EMf2kParam(name, type, *key, value));
    return key;
  }

  // What the clusters gave the cells of the set, into its values.
  void resolveClusters(propertyset& s) {
    for (size_t k = 0; k < s.clusters.size() && k < s.values.size(); ++k)
      for (size_t r = 0; r < s.clusters[k].size() && r < s.values[k].size(); ++r)
        for (size_t c = 0; c < s.clusters[k][r].size() && c < s.values[k][r].size(); ++c)
          s.values[k][r][c] = mf2kClusterCellValue(s.clusters[k][r][c], s.values[k][r][c]);
  }

  bool layerArray(lpfset set, size_t k) {
    propertyset& s = sets_[set];
    if (s.byParameters) {
      std::string printCode;
      return in_.line(printCode);
    }
    return in_.realLayer(s.values[k], s.multipliers[k]);
  }

  bool arrayItems() {
    const bool steady = !simulation_.IsTransient();  // as the DIS file's periods say
    for (size_t k = 0; k < static_cast<size_t>(in_.layers); ++k) {
      if (!layerArray(kSetHK, k)) return false;
      if (layers_.chani[k] > 0.0) {
        // MODFLOW-2000 gives such a layer CHANI and applies no HANI parameter to it.
        propertyset& hani = sets_[kSetHANI];
        for (auto& row : hani.values[k]) std::fill(row.begin(), row.end(), layers_.chani[k]);
        if (k < hani.clusters.size()) hani.clusters[k] = mf2kClusterLayer(in_.rows, in_.columns);
      } else if (!layerArray(kSetHANI, k)) {
        return false;
      }
      if (!layerArray(kSetVKA, k)) return false;
      if (!steady) {
        if (!layerArray(kSetSS, k)) return false;
        if (bcf_.layers[k].laytyp != 0 && !layerArray(kSetSY, k)) return false;
      }
      if (std::abs(layers_.laywet[k]) > 0) {
        if (!in_.realLayer(sets_[kSetWetDry].values[k], sets_[kSetWetDry].multipliers[k])) return false;
        bcf_.wettingAllowed = true;
      }
      progress_.Array();
    }
    return true;
  }

  void storeSet(lpfset set) {
    mfStoreImportedRealArray(kSetKind[set], sets_[set].values, sets_[set].multipliers, 0, true);
  }

  bool store() {
    // The parameters' key values go in first; the arrays read afterwards replace the rest.
    for (int set = kSetHK; set <= kSetSY; ++set)
      if (sets_[static_cast<size_t>(set)].byParameters) {
        resolveClusters(sets_[static_cast<size_t>(set)]);
        storeSet(static_cast<lpfset>(set));
      }
    if (!sets_[kSetHK].byParameters) storeSet(kSetHK);
    bool chaniGiven = false;
    for (double c : layers_.chani) chaniGiven = chaniGiven || c > 1e-6;
    if (!sets_[kSetHANI].byParameters || chaniGiven) storeSet(kSetHANI);
    if (!sets_[kSetVKA].byParameters) storeSet(kSetVKA);
    if (simulation_.IsTransient()) {
      if (!sets_[kSetSS].byParameters) storeSet(kSetSS);
      if (!sets_[kSetSY].byParameters) storeSet(kSetSY);
    }
    if (bcf_.wettingAllowed) storeSet(kSetWetDry);
    return true;
  }

  mf2kpackagefile& in_;
  EMfSimulation& simulation_;
  mfbcfrec& bcf_;
  EMfFileProgress& progress_;
  lpflayers layers_;
  bool wetting_ = false;
  propertyset sets_[kSetCount];
};

}  // namespace

bool EMfSimulation::ImportLPF(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "LPF")) return false;
  EMfFileProgress progress(entry.file.get());
  if (!mfBcfRecord() && !mfInitializeBCF()) return false;
  mf2kpackagefile in(table, entry);
  lpfreader reader(in, *this, *mfBcfRecord(), progress);
  if (!reader.Read()) return false;
  usesLpf = true;
  usesHuf = false;
  progress.Finish();
  return true;
}
