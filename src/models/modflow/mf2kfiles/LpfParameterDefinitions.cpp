#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PilotPointDefinitions.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Parameters.h"

namespace {

struct lpftype {
  const char* word;
  const char* arrayPrefix;
  int flag;
};
// By parameter type HK, HANI, VK, VANI, SS, SY.
constexpr lpftype kTypes[] = {{"HK", "KHLAY", kLpfFlagHK},     {"HANI", "HANILAY", kLpfFlagHANI},
                              {"VK", "KVLAY", kLpfFlagVK},     {"VANI", "VANILAY", kLpfFlagVANI},
                              {"SS", "SSLAY", kLpfFlagSS},     {"SY", "SYLAY", kLpfFlagSY}};

class ActiveCells {
 public:
  ActiveCells() { mfGetIboundVector(ibound_); }
  bool operator()(int row, int column, int layer) const {
    const gridcellrec* cell = geGet3DCell(row, column, layer);
    return cell && cell->id() >= 1 && cell->id() <= ibound_.size() && ibound_[cell->id() - 1] != 0;
  }

 private:
  std::vector<int32_t> ibound_;
};

bool convertible(int k) {
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k < static_cast<int>(bcf->layers.size()) && bcf->layers[static_cast<size_t>(k)].laytyp != 0;
}

// Per key array and key, the active cells of each layer whose value is the key: one pass over the
// cells for all the parameters, so that many parameters cost about what one does.
class KeyCounts {
 public:
  KeyCounts(const mfparameterlist& parameters, const mflpfkeyarrays& keys, int rows, int columns, int layers)
      : layers_(layers) {
    for (const EMf2kParam& p : parameters)
      if (p.type >= kParamHK && p.type <= kParamSY && keys[p.type])
        counts_[keys[p.type]].emplace(p.key, std::vector<int>(static_cast<size_t>(layers), 0));
    const ActiveCells active;
    for (auto& [array, byKey] : counts_) Count(*array, byKey, active, rows, columns);
  }
  // Null when the parameter's type has no key array.
  const std::vector<int>* Of(const mflpfkeyarrays& keys, const EMf2kParam& p) const {
    const auto array = counts_.find(keys[p.type]);
    if (array == counts_.end()) return nullptr;
    const auto key = array->second.find(p.key);
    return key == array->second.end() ? nullptr : &key->second;
  }

 private:
  void Count(const std::vector<mfRealLayer>& array, std::unordered_map<int, std::vector<int>>& byKey,
             const ActiveCells& active, int rows, int columns) const {
    for (int k = 0; k < layers_ && k < static_cast<int>(array.size()); ++k) {
      const mfRealLayer& layer = array[static_cast<size_t>(k)];
      for (int r = 0; r < rows && r < static_cast<int>(layer.size()); ++r)
        for (int c = 0; c < columns && c < static_cast<int>(layer[r].size()); ++c) {
          const double v = layer[r][c];
          // Keys are integers: only the nearest one can match.
          if (!(std::fabs(v) < 2.0e9)) continue;
          const auto found = byKey.find(static_cast<int>(std::lround(v)));
          if (found != byKey.end() && mfMatchesKeyValue(v, found->first) && active(r + 1, c + 1, k + 1))
            ++found->second[static_cast<size_t>(k)];
        }
    }
  }

  int layers_;
  std::unordered_map<const std::vector<mfRealLayer>*, std::unordered_map<int, std::vector<int>>> counts_;
};

// The layers (from 0) where the parameter's key is in an active cell, flagging the layers whose other
// cells need the catch-all. An HK scan leaves a layer at the cell after its first match, so an HK
// layer of more than one cell is always flagged; the other types flag a layer with any cell that is
// not an active one of the key.
std::vector<int> matchLayers(const EMf2kParam& p, const std::vector<int>& counts, mflpfcatchallflags& flags,
                             int cellsPerLayer) {
  std::vector<int> matched;
  const int flag = kTypes[p.type].flag;
  for (size_t k = 0; k < counts.size() && k < flags.size(); ++k) {
    if (p.type == kParamSY && !convertible(static_cast<int>(k))) continue;
    if (counts[k] > 0) matched.push_back(static_cast<int>(k));
    const bool other = p.type == kParamHK ? counts[k] == 0 || cellsPerLayer > 1 : counts[k] < cellsPerLayer;
    if (other) flags[k][flag] = 1;
  }
  return matched;
}

}  // namespace

int mfWriteLpfParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, mflpfcatchallflags& flags,
                                   const mflpfkeyarrays& keys, int rows, int columns, int layers,
                                   mfparameterarrays* zoneMult) {
  const KeyCounts counts(parameters, keys, rows, columns, layers);
  int written = 0;
  for (const EMf2kParam& p : parameters) {
    if (p.type < kParamHK || p.type > kParamSY || !keys[p.type]) continue;
    const std::vector<int>* layerCounts = counts.Of(keys, p);
    if (!layerCounts) continue;
    const std::vector<int> matched = matchLayers(p, *layerCounts, flags, rows * columns);
    const lpftype& type = kTypes[p.type];
    if (matched.empty()) {
      for (auto& layerFlags : flags) layerFlags[type.flag] = 0;
      continue;
    }
    if (p.usesPilotPoints) {
      if (p.type != kParamHK) continue;  // only hydraulic conductivity takes pilot points
      const int points = mfWritePilotPointDefinitions(p, zoneMult, [&](const std::string& name, double value) {
        std::fprintf(file, "%s HK %s %d\n", name.c_str(), mfFormatReal(value).c_str(),
                     static_cast<int>(matched.size()));
        for (int k : matched) std::fprintf(file, "%d %s KHLAY%d %d\n", k + 1, name.c_str(), k + 1, p.key);
      });
      if (points < 0) return -1;
      written += points;
      continue;
    }
    std::fprintf(file, "%s %s %s %d\n", p.name.c_str(), type.word, mfFormatReal(p.currentValue).c_str(),
                 static_cast<int>(matched.size()));
    for (int k : matched)
      std::fprintf(file, "%d %s%d %s%d %d\n", k + 1, type.arrayPrefix, k + 1, type.arrayPrefix, k + 1, p.key);
    ++written;
  }
  return written;
}
