/*
 * Builds, copies and compares reaction parameters so that their layer records fit the current
 * grid, as given by an installed maker function. Construction and copying call the maker afresh,
 * while assignment works with the layers the target already has.
 */
#include "map/conmod/records/ReactionParameterRecord.h"

#include <algorithm>
#include <utility>

namespace {

ReactionParameterLayerMaker& layerMaker() {
  static ReactionParameterLayerMaker maker = nullptr;
  return maker;
}

std::vector<arrayrec> defaultLayers() { return layerMaker() ? layerMaker()() : std::vector<arrayrec>{}; }

}  // namespace

void fcSetReactionParameterLayerMaker(ReactionParameterLayerMaker maker) { layerMaker() = maker; }

EMtReactionParameter::EMtReactionParameter() : layerArrays(defaultLayers()) {}

EMtReactionParameter::EMtReactionParameter(std::string n, unsigned char varied, double v)
    : layerArrays(defaultLayers()), name(std::move(n)), spatiallyVaried(varied), value(v) {}

EMtReactionParameter::EMtReactionParameter(const EMtReactionParameter& source)
    : name(source.name), spatiallyVaried(source.spatiallyVaried), value(source.value) {
  // Tested before the maker, so an empty source stays empty even when the grid has layers.
  if (source.layerArrays.empty()) return;
  if (!layerMaker()) {
    layerArrays = source.layerArrays;
    return;
  }
  layerArrays = defaultLayers();
  // With 3 current layers, a source of 5 gives its first 3, and a source of 2 leaves the third at
  // its default.
  const std::size_t both = std::min(layerArrays.size(), source.layerArrays.size());
  std::copy_n(source.layerArrays.begin(), both, layerArrays.begin());
}

EMtReactionParameter& EMtReactionParameter::operator=(const EMtReactionParameter& source) {
  if (this == &source) return *this;
  // Swapping with a temporary empties the value array of every target layer, also of those beyond
  // the source's last record.
  for (arrayrec& layer : layerArrays) mfmatrix().swap(layer.values);
  name = source.name;
  spatiallyVaried = source.spatiallyVaried;
  value = source.value;
  const std::size_t both = std::min(layerArrays.size(), source.layerArrays.size());
  std::copy_n(source.layerArrays.begin(), both, layerArrays.begin());
  return *this;
}

bool operator==(const EMtReactionParameter& a, const EMtReactionParameter& b) {
  return a.name == b.name && a.spatiallyVaried == b.spatiallyVaried && a.value == b.value &&
         std::equal(a.layerArrays.begin(), a.layerArrays.end(), b.layerArrays.begin(), b.layerArrays.end(),
                    mfArrayRecEquals);
}
