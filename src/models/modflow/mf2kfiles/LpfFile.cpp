#include "models/modflow/mf2kfiles/LpfFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "geom/grid/GridQueries.h"
#include "geom/scatter/ScatterSet.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/mf2kfiles/RealizationMultArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

enum { kHK, kHANI, kVK, kVANI, kSS, kSY, kNumLpfTypes };
constexpr int kFlagOfType[] = {kLpfFlagHK, kLpfFlagHANI, kLpfFlagVK, kLpfFlagVANI, kLpfFlagSS, kLpfFlagSY};
// The per-layer multiplier and zone array names of each kind.
constexpr const char* kLayerArrayNames[] = {"KHLAY%d", "HANILAY%d", "KVLAY%d", "VANILAY%d", "SSLAY%d", "SYLAY%d"};
// Item 1 is rewritten in place once the default parameters are counted: it keeps at least this width.
constexpr std::size_t kItem1Width = 29;

struct lpflayers {
  int count = 0;
  std::vector<int> laytyp, layavg, layvka;
};

// The property arrays of every layer by kind, [layer][row][column], with the layers' multipliers.
struct lpfarrays {
  std::array<std::vector<mfRealLayer>, kNumLpfTypes> values;
  std::array<std::vector<double>, kNumLpfTypes> multipliers;
  std::vector<mfRealLayer> wetDry;
  std::vector<double> wetDryMultipliers;

  // VANI reads the one vertical array of VK, Kv or anisotropy by LAYVKA.
  const std::vector<mfRealLayer>& Values(int t) const { return values[t == kVANI ? kVK : t]; }
  double Multiplier(int t, int k) const { return multipliers[t == kVANI ? kVK : t][k]; }
};

int arrayKindOf(int type) {
  switch (type) {
    case kHK: return kArrayHorizontalK;
    case kHANI: return kArrayHorizontalAnisotropy;
    case kVK:
    case kVANI: return kArrayVerticalK;
    case kSS: return kArraySpecificStorage;
    default: return kArraySpecificYield;
  }
}

// The arrays the file takes from the cells: one per property type (VANI reads VK's), and the
// wetting values only where wetting is allowed.
std::vector<mfImportedArrays> wantedArrays(lpfarrays& a, const mfbcfrec* bcf) {
  std::vector<mfImportedArrays> wanted;
  for (int t = 0; t < kNumLpfTypes; ++t)
    if (t != kVANI) wanted.push_back({arrayKindOf(t), &a.values[t], &a.multipliers[t]});
  if (!bcf || bcf->wettingAllowed) wanted.push_back({kArrayWetDry, &a.wetDry, &a.wetDryMultipliers});
  return wanted;
}

lpfarrays fillArrays(const mfbcfrec* bcf) {
  lpfarrays a;
  const bool fromMaterials = bcf && bcf->dataArraysOrMaterials != 0;
  mfintarray3d ids;
  if (fromMaterials) {
    ids = mfNewIntArray3D(0);
    mfFillIntArray3DFromCells(kArrayMaterialIds, ids, false);
  }
  std::vector<mfImportedArrays> wanted = wantedArrays(a, bcf);
  mfGetImportedArrays(wanted.data(), wanted.size());
  for (int t = 0; t < kNumLpfTypes; ++t) {
    if (t == kVANI || !fromMaterials) continue;
    mfrealarray3d byColumn = mfNewRealArray3D(0.0);
    mfFillRealArray3DFromMaterials(arrayKindOf(t), ids, byColumn);
    for (std::size_t k = 0; k < a.values[t].size(); ++k) {
      a.multipliers[t][k] = 1.0;
      for (std::size_t i = 0; i < a.values[t][k].size(); ++i)
        for (std::size_t j = 0; j < a.values[t][k][i].size(); ++j) a.values[t][k][i][j] = byColumn[k][j][i];
    }
  }
  return a;
}

// What the file needs of a flow-property parameter; the one place that reads the parameter list.
struct lpfparameter {
  std::string name;
  int type = 0;
  double key = 0.0, value = 1.0;
  int definitions = 1;  // an HK parameter with pilot points defines one parameter per point
};

int definitionsOf(const EMf2kParam& p) {
  if (!p.usesPilotPoints || p.type != kHK) return 1;
  const scatterrec* set = mfFindPilotPointSet(p);
  return set ? std::max(set->points.count, 1) : 1;
}

std::vector<lpfparameter> lpfParameters(const EMfSimulation& s) {
  std::vector<lpfparameter> list;
  for (const EMf2kParam& p : s.parameters)
    if (p.type >= 0 && p.type < kNumLpfTypes)
      list.push_back({p.name, p.type, static_cast<double>(p.key), p.currentValue, definitionsOf(p)});
  return list;
}

bool isKey(double v, const lpfparameter& p) { return mfMatchesKeyValue(v, p.key); }

// Every cell of the layer holds a key of one of the parameters of the type.
bool layerCovered(const mfRealLayer& layer, const std::vector<const lpfparameter*>& params) {
  for (const auto& row : layer)
    for (double v : row) {
      bool keyed = false;
      for (const lpfparameter* p : params) keyed = keyed || isKey(v, *p);
      if (!keyed) return false;
    }
  return true;
}

std::string layerArrayName(int type, int layer) {
  char name[32];
  std::snprintf(name, sizeof name, kLayerArrayNames[type], layer);
  return name;
}

std::string item1(int ilpfcb, float hdry, int nplpf, int noCorrection, std::size_t width) {
  char line[128];
  std::snprintf(line, sizeof line, "%d   %s   %d   %d", ilpfcb, mfFormatReal(hdry).c_str(), nplpf, noCorrection);
  std::string text = line;
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

class lpfwriter {
 public:
  lpfwriter(std::FILE* f, const EMfSimulation& s, const std::string& baseName, const mfbcfrec& bcf,
            mfparameterarrays* zoneMult, int runIndex)
      : f_(f), s_(s), target_{baseName}, bcf_(bcf), zoneMult_(zoneMult), arrays_(fillArrays(&bcf)),
        parameters_(lpfParameters(s)) {
    for (const lpfparameter& p : parameters_) params_[p.type].push_back(&p);
    layers_ = static_cast<int>(std::min(bcf.layers.size(), arrays_.values[kHK].size()));
    if (zoneMult_ && ParameterDefined(kHK)) hkValues_ = mfRealizationKeyValues(s, runIndex > 0 ? runIndex - 1 : 0);
  }

  int CountParameters() const {
    int n = 0;
    for (const lpfparameter& p : parameters_) n += p.definitions;
    return n;
  }

  // The user's parameters, each with a cluster per layer where its key is in an active cell, then
  // the default parameters of the layers the definitions flag or that the parameters leave
  // uncovered. Returns the number of parameters written; -1 when a definition failed.
  int WriteParameters() {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    mflpfcatchallflags flags(static_cast<size_t>(layers_), std::array<int, kLpfNumFlags>{});
    mflpfkeyarrays keys{};
    // Without their arrays storage parameters of a steady simulation have nothing to scale: they are
    // not defined.
    for (int t = 0; t < kNumLpfTypes; ++t) keys[t] = Applies(t) ? &arrays_.Values(t) : nullptr;
    int written = mfWriteLpfParameterDefinitions(s_.parameters, f_, flags, keys, rows, columns, layers_, zoneMult_);
    if (written < 0) return -1;
    for (int t = 0; t < kNumLpfTypes; ++t) {
      std::vector<int> needing;
      for (int k = 0; k < layers_; ++k)
        if (NeedsDefault(t, k) || (Applies(t) && LayerTakes(t, k) && flags[k][kFlagOfType[t]])) needing.push_back(k + 1);
      if (needing.empty()) continue;
      std::fprintf(f_, "%s_999 %s 1.0 %d\n", mfGetParamTypeName(t), mfGetParamTypeName(t), static_cast<int>(needing.size()));
      for (int k : needing)
        std::fprintf(f_, "%d %s %s -999\n", k, layerArrayName(t, k).c_str(), layerArrayName(t, k).c_str());
      ++written;
    }
    return written;
  }

  void WriteLayerArrays() {
    int n = 1;
    for (int k = 0; k < layers_; ++k) {
      const bool convertible = bcf_.layers[k].laytyp != 0;
      Write(kHK, k, ParameterDefined(kHK), n);
      Write(kHANI, k, ParameterDefined(kHANI), n);
      const int vertical = bcf_.layers[k].layvka != 0 ? kVANI : kVK;
      Write(vertical, k, ParameterDefined(kVK) || ParameterDefined(kVANI), n);
      if (s_.IsTransient()) {
        Write(kSS, k, ParameterDefined(kSS), n);
        if (convertible) Write(kSY, k, ParameterDefined(kSY), n);
      }
      if (bcf_.wettingAllowed && convertible && k < static_cast<int>(arrays_.wetDry.size()))
        mfWrite2DRealArray(f_, arrays_.wetDry[k], arrays_.wetDryMultipliers[k], s_.useBinary, Plain(n), true, -1,
                           target_);
    }
  }

 private:
  bool ParameterDefined(int t) const { return !params_[t].empty(); }
  // Storage kinds are written only when some period is transient: MODFLOW-2000 reads them only then,
  // and would take them for the next layer's arrays otherwise.
  bool Applies(int t) const { return s_.IsTransient() || (t != kSS && t != kSY); }
  // Whether layer k (from 0) reads the kind's array at all.
  bool LayerTakes(int t, int k) const {
    const mfbcflayerrec& layer = bcf_.layers[k];
    if (t == kVK) return layer.layvka == 0;
    if (t == kVANI) return layer.layvka != 0;
    if (t == kSY) return layer.laytyp != 0;
    return true;
  }
  bool NeedsDefault(int t, int k) const {
    if (!Applies(t) || !LayerTakes(t, k)) return false;
    if (t == kVK || t == kVANI) {
      if (!ParameterDefined(kVK) && !ParameterDefined(kVANI)) return false;
      const int other = t == kVK ? kVANI : kVK;
      return ParameterDefined(other) || !layerCovered(arrays_.Values(t)[k], params_[t]);
    }
    return ParameterDefined(t) && !layerCovered(arrays_.Values(t)[k], params_[t]);
  }
  std::string Plain(int& n) const { return "lpf" + std::to_string(n++); }

  void Write(int t, int k, bool byParameters, int& n) {
    const mfRealLayer& layer = arrays_.Values(t)[k];
    if (!byParameters) {
      mfWrite2DRealArray(f_, layer, arrays_.Multiplier(t, k), s_.useBinary, Plain(n), true, -1, target_);
      return;
    }
    std::fprintf(f_, "20\n");
    if (zoneMult_) {
      mfparamkeymap keys;
      s_.GetArrayTypesByKey(t, keys);
      const std::string name = layerArrayName(t, k + 1);
      // The HK cells of array parameters take their dataset's values, and the layer's keys are kept
      // for the realisations of a stochastic run.
      const mfparamkeyvalues values =
          t == kHK && !hkValues_.empty() ? mfLayerKeyValues(hkValues_, k + 1, static_cast<int>(layer.size()),
                                                            layer.empty() ? 0 : static_cast<int>(layer[0].size()))
                                         : mfparamkeyvalues{};
      WriteMultArray(*zoneMult_, layer, name, keys, name, values.empty() ? nullptr : &values, false);
      WriteZoneArray(*zoneMult_, layer, name, keys, name);
    }
    n += 2;
  }

  std::FILE* f_;
  const EMfSimulation& s_;
  mfarraytarget target_;  // where binary side files go
  const mfbcfrec& bcf_;
  mfparameterarrays* zoneMult_;
  lpfarrays arrays_;
  std::vector<lpfparameter> parameters_;
  std::array<std::vector<const lpfparameter*>, kNumLpfTypes> params_;
  int layers_ = 0;
  mfparamkeyvalues hkValues_;  // key to one value per grid cell: the HK parameters with array values
};

}  // namespace

std::vector<int> mfLpfArrayKinds() {
  lpfarrays none;
  std::vector<int> kinds;
  for (const mfImportedArrays& w : wantedArrays(none, mfBcfRecord().get())) kinds.push_back(w.kind);
  return kinds;
}

bool mfExportLPF(const EMfSimulation& s, const std::string& baseName, int runIndex, mfparameterarrays* zoneMult) {
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (!bcf) return false;
  FilePtr file(ioOpenRewrittenFile(baseName + ".lpf", "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  const mfoutputrec* output = mfPackages().output.get();
  const int ilpfcb = !output || output->saveCellByCell ? 40 : 0;
  const int noCorrection = bcf->verticalLeakanceCorrection ? 1 : 0;
  lpfwriter writer(f, s, baseName, *bcf, zoneMult, runIndex);
  int nplpf = writer.CountParameters();
  // Wide enough for the count with every default parameter, so the rewrite never runs into item 2;
  // it names only the parameters defined.
  const std::size_t width =
      std::max(kItem1Width, item1(ilpfcb, bcf->dryCellHead, nplpf + kNumLpfTypes, noCorrection, 0).size());
  std::fprintf(f, "%s\n", item1(ilpfcb, bcf->dryCellHead, nplpf, noCorrection, width).c_str());
  for (const auto& layer : bcf->layers) std::fprintf(f, "%d ", layer.laytyp);
  std::fprintf(f, "\n");
  for (const auto& layer : bcf->layers) std::fprintf(f, "%d ", layer.averaging);
  std::fprintf(f, "\n");
  for (std::size_t k = 0; k < bcf->layers.size(); ++k) std::fprintf(f, "-1.0 ");
  std::fprintf(f, "\n");
  for (const auto& layer : bcf->layers) std::fprintf(f, "%d ", layer.layvka);
  std::fprintf(f, "\n");
  for (const auto& layer : bcf->layers) std::fprintf(f, "%d ", layer.laytyp != 0 && bcf->wettingAllowed ? 1 : 0);
  std::fprintf(f, "\n");
  // MODFLOW-2000 reads the wetting line only when some layer is wettable: with every layer confined
  // it would take the line for the first array's.
  const bool wettable = bcf->wettingAllowed && std::any_of(bcf->layers.begin(), bcf->layers.end(),
                                                           [](const mfbcflayerrec& layer) { return layer.laytyp != 0; });
  if (wettable)
    std::fprintf(f, "%s   %d   %d\n", mfFormatReal(bcf->wettingFactor).c_str(), bcf->wettingInterval,
                 bcf->wettingEquation);
  if (nplpf > 0) {
    nplpf = writer.WriteParameters();
    if (nplpf < 0) return false;
  }
  writer.WriteLayerArrays();
  // The rewind would clear the mark of a failed write.
  if (!ioFinishWriting(f)) return false;
  std::rewind(f);
  std::fprintf(f, "%s", item1(ilpfcb, bcf->dryCellHead, nplpf, noCorrection, width).c_str());
  return ioCloseWrittenFile(file.release());
}
