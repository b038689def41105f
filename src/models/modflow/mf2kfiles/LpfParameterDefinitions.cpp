#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"

#include <string>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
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
  ActiveCells() { mfCollectCellIbounds(ibound_); }
  bool operator()(int row, int column, int layer) const {
    const gridcellrec* cell = geGet3DCell(row, column, layer);
    return cell && cell->id >= 1 && cell->id <= ibound_.size() && ibound_[cell->id - 1] != 0;
  }

 private:
  std::vector<int32_t> ibound_;
};

bool convertible(int k) {
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k < static_cast<int>(bcf->layers.size()) && bcf->layers[static_cast<size_t>(k)].laytyp != 0;
}

// The layers (from 0) where the parameter's key is in an active cell, flagging the layers' other
// cells for the catch-all. HK leaves a layer at the first cell after its match, the other types scan
// every cell.
std::vector<int> scanLayers(const EMf2kParam& p, const std::vector<mfRealLayer>& keys, mflpfcatchallflags& flags,
                            const ActiveCells& active, int rows, int columns, int layers) {
  std::vector<int> matched;
  const int flag = kTypes[p.type].flag;
  for (int k = 0; k < layers && k < static_cast<int>(keys.size()); ++k) {
    if (p.type == kParamSY && !convertible(k)) continue;
    bool layerMatched = false;
    int& layerFlag = flags[static_cast<size_t>(k)][flag];
    const mfRealLayer& layer = keys[static_cast<size_t>(k)];
    for (int r = 0; r < rows && r < static_cast<int>(layer.size()); ++r) {
      for (int c = 0; c < columns && c < static_cast<int>(layer[r].size()); ++c) {
        const bool match = mfMatchesKeyValue(layer[r][c], p.key) && active(r + 1, c + 1, k + 1);
        if (match && !layerMatched) {
          layerMatched = true;
          matched.push_back(k);
        } else if (!match || p.type == kParamHK) {
          layerFlag = 1;
        }
        if (p.type == kParamHK && layerMatched && layerFlag) break;
      }
      if (p.type == kParamHK && layerMatched && layerFlag) break;
    }
  }
  return matched;
}

}  // namespace

int mfWriteLpfParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, mflpfcatchallflags& flags,
                                   const mflpfkeyarrays& keys, int rows, int columns, int layers) {
  const ActiveCells active;
  int written = 0;
  for (const EMf2kParam& p : parameters) {
    if (p.type < kParamHK || p.type > kParamSY || !keys[p.type]) continue;
    if (p.usesPilotPoints && p.type == kParamHK && !const_cast<EMf2kParam&>(p).PilotPoints().FindScatterSet()) {
      utMessage(2, "Error in pilot point options. Aborting.");
      return -1;
    }
    const std::vector<int> matched = scanLayers(p, *keys[p.type], flags, active, rows, columns, layers);
    const lpftype& type = kTypes[p.type];
    if (matched.empty()) {
      for (auto& layerFlags : flags) layerFlags[type.flag] = 0;
      continue;
    }
    if (p.usesPilotPoints) continue;  // written as one parameter per point, which waits for the point weights
    std::fprintf(file, "%s %s %s %d\n", p.name.c_str(), type.word, mfFormatReal(p.currentValue).c_str(),
                 static_cast<int>(matched.size()));
    for (int k : matched)
      std::fprintf(file, "%d %s%d %s%d %d\n", k + 1, type.arrayPrefix, k + 1, type.arrayPrefix, k + 1, p.key);
    ++written;
  }
  return written;
}
