#pragma once
// The pairs of "Interpolate to MODFLOW Layers": scatter datasets on one side, the layer arrays they
// can fill on the other (top of layer 1, bottom of each layer, starting heads for all layers or per
// layer). Names propose pairs; the user maps and unmaps more. The dialog shows this model.
#include <string>
#include <vector>

enum LayerArrayKind : int { kLayerArrayNone = -1, kStartingHeads = 0, kTopElevation = 1, kBottomElevation = 2 };

struct layermaprec {
  int arrayKind = kLayerArrayNone;
  int layer = -1;     // 1..n; 0 for the one "Starting Heads" array
  int mapIndex = -1;  // array entry: its place in the mapping list; mapping entry: the dataset's position
  std::string name;
  unsigned char mapped = 0;
};

// The array a dataset's name proposes (kind and layer; -1 and -1 for none).
layermaprec scProposeLayerArray(const std::string& dataSetName, int layers);

class ModflowLayerPairs {
 public:
  // Entries for the datasets and arrays of a grid of the given layers, with the proposed pairs made.
  ModflowLayerPairs(const std::vector<std::string>& dataSetNames, int layers);

  const std::vector<layermaprec>& DataSets() const { return dataSets_; }
  const std::vector<layermaprec>& Arrays() const { return arrays_; }
  // The unpaired arrays' names and the pairs "dataset => array", both in array order.
  std::vector<std::string> UnpairedArrayNames() const;
  std::vector<std::string> PairTexts() const;

  // Pairs the dataset with the k-th unpaired array; false when either is out of range.
  bool Map(int dataSet, int unpairedRow);
  // Unpairs the array of the row of PairTexts; false when out of range.
  bool Unmap(int pairRow);
  // One starting-heads array per layer, or one for all; the starting-head pairs are dropped.
  void SetPerLayerHeads(bool perLayer);
  bool PerLayerHeads() const { return perLayerHeads; }

  // The starting-head choice matters once the top is paired or some cell has constant heads.
  bool HeadChoiceEnabled() const;
  // The paired arrays in array order, with the position of each one's dataset.
  void CollectPairs(std::vector<int>& positions, std::vector<layermaprec>& arrays) const;

  int applyToAllCells = 0;  // 1: starting heads on every cell, 0: on variable-head cells only
  bool hasConstantHeadCells = false;

 private:
  void AddHeadArrays();
  void RemoveMapping(int index);

  int layers_;
  bool perLayerHeads = false;
  std::vector<layermaprec> dataSets_, arrays_, mapping_;
};
