/*
 * Keeps the pairing between scatter datasets and MODFLOW layer arrays as three lists linked by
 * index. A mapped entry of arrays_ points into mapping_, and that mapping_ entry points to a
 * position in dataSets_. The constructor makes the pairs proposed by the names; later edits must
 * keep the indices in arrays_ in step with mapping_. Row numbers from the caller count only the
 * paired or only the unpaired arrays, in the order of arrays_.
 */
#include "app/scatter/ModflowLayerPairs.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 may become.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

layermaprec array(int kind, int layer, std::string name) {
  layermaprec a;
  a.arrayKind = kind, a.layer = layer, a.name = std::move(name);
  return a;
}

}  // namespace

// The tests run in order and the first hit decides: "Top of bottom 2" proposes the top of layer 1.
// A name with "bot" but no layer number in range proposes nothing.
layermaprec scProposeLayerArray(const std::string& dataSetName, int layers) {
  const std::string name = lower(dataSetName);
  layermaprec proposal;
  if (name.find("top") != std::string::npos) {
    proposal.arrayKind = kTopElevation, proposal.layer = 1;
  } else if (name.find("bot") != std::string::npos) {
    // The first layer whose number occurs in the name: bot12 of a 12-layer grid is layer 1.
    for (int j = 1; j <= layers; ++j)
      if (name.find(std::to_string(j)) != std::string::npos) {
        proposal.arrayKind = kBottomElevation, proposal.layer = j;
        break;
      }
  } else if (name.find("start") != std::string::npos && name.find("head") != std::string::npos) {
    proposal.arrayKind = kStartingHeads, proposal.layer = 0;
  }
  return proposal;
}

ModflowLayerPairs::ModflowLayerPairs(const std::vector<std::string>& dataSetNames, int layers) : layers_(layers) {
  for (const std::string& name : dataSetNames) {
    layermaprec entry = scProposeLayerArray(name, layers);
    entry.name = name;
    dataSets_.push_back(entry);
  }
  // This order fixes what the rows mean. For 3 layers it is top, bottom 3, bottom 2, bottom 1,
  // then the heads.
  arrays_.push_back(array(kTopElevation, 1, "Top Elevations Layer 1"));
  for (int k = layers; k >= 1; --k) arrays_.push_back(array(kBottomElevation, k, "Bottom Elevations Layer " + std::to_string(k)));
  AddHeadArrays();
  for (layermaprec& a : arrays_) {
    for (std::size_t d = 0; d < dataSets_.size(); ++d) {
      // A dataset without a proposal has kind -1, which no array has, so it never matches. When
      // two datasets propose the same array, the earlier one gets it.
      if (dataSets_[d].arrayKind != a.arrayKind || dataSets_[d].layer != a.layer) continue;
      a.mapped = 1;
      a.mapIndex = static_cast<int>(mapping_.size());
      layermaprec pair;
      pair.mapIndex = static_cast<int>(d);
      mapping_.push_back(pair);
      break;
    }
  }
}

void ModflowLayerPairs::AddHeadArrays() {
  if (!perLayerHeads) {
    arrays_.push_back(array(kStartingHeads, 0, "Starting Heads"));
    return;
  }
  for (int k = 1; k <= layers_; ++k) arrays_.push_back(array(kStartingHeads, k, "Starting Heads Layer " + std::to_string(k)));
}

std::vector<std::string> ModflowLayerPairs::UnpairedArrayNames() const {
  std::vector<std::string> names;
  for (const layermaprec& a : arrays_)
    if (!a.mapped) names.push_back(a.name);
  return names;
}

std::vector<std::string> ModflowLayerPairs::PairTexts() const {
  std::vector<std::string> texts;
  for (const layermaprec& a : arrays_)
    if (a.mapped) texts.push_back(dataSets_[static_cast<std::size_t>(mapping_[static_cast<std::size_t>(a.mapIndex)].mapIndex)].name + " => " + a.name);
  return texts;
}

bool ModflowLayerPairs::Map(int dataSet, int unpairedRow) {
  if (dataSet < 0 || dataSet >= static_cast<int>(dataSets_.size()) || unpairedRow < 0) return false;
  for (layermaprec& a : arrays_) {
    // The row counts down only on unpaired arrays, since the test for mapped short-circuits. With
    // the first of three arrays paired, row 1 passes the second array, dropping to 0, and picks
    // the third.
    if (a.mapped || unpairedRow-- > 0) continue;
    a.mapped = 1;
    a.mapIndex = static_cast<int>(mapping_.size());
    layermaprec pair;
    pair.mapIndex = dataSet;
    mapping_.push_back(pair);
    return true;
  }
  return false;
}

// Erasing shifts the later mapping entries down by one, so arrays pointing past the gap follow:
// after removing entry 1, an array at 2 points to 1.
void ModflowLayerPairs::RemoveMapping(int index) {
  mapping_.erase(mapping_.begin() + index);
  for (layermaprec& a : arrays_)
    if (a.mapped && a.mapIndex > index) --a.mapIndex;
}

bool ModflowLayerPairs::Unmap(int pairRow) {
  if (pairRow < 0) return false;
  for (layermaprec& a : arrays_) {
    if (!a.mapped || pairRow-- > 0) continue;
    // The index is saved first, because the next statement resets it in the array.
    const int index = a.mapIndex;
    a.mapped = 0, a.mapIndex = -1;
    RemoveMapping(index);
    return true;
  }
  return false;
}

void ModflowLayerPairs::SetPerLayerHeads(bool perLayer) {
  if (perLayer == perLayerHeads) return;
  perLayerHeads = perLayer;
  // RemoveMapping lowers the indices of arrays still to come, so each one is current when read:
  // heads at entries 2 and 3 are both removed as entry 2. The arrays are erased only after this
  // loop.
  for (const layermaprec& a : arrays_)
    if (a.arrayKind == kStartingHeads && a.mapped) RemoveMapping(a.mapIndex);
  std::erase_if(arrays_, [](const layermaprec& a) { return a.arrayKind == kStartingHeads; });
  AddHeadArrays();
}

// The front entry is the top of layer 1: the constructor adds it first, and only starting-head
// arrays are ever erased or appended.
bool ModflowLayerPairs::HeadChoiceEnabled() const { return arrays_.front().mapped || hasConstantHeadCells; }

void ModflowLayerPairs::CollectPairs(std::vector<int>& positions, std::vector<layermaprec>& arrays) const {
  positions.clear(), arrays.clear();
  for (const layermaprec& a : arrays_) {
    if (!a.mapped) continue;
    positions.push_back(mapping_[static_cast<std::size_t>(a.mapIndex)].mapIndex);
    arrays.push_back(a);
  }
}
