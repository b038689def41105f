#pragma once
// The MODFLOW model's arrays as the rest of the program reads and writes them: IBOUND and the cell
// arrays by number (11 the starting heads), one value per 3D grid cell by cell id - 1, and the
// layer-geometry flag, and the 3D grid dataset holding the starting heads. The MODFLOW model
// installs its access; without it there is no model and every read fails.
#include <functional>
#include <vector>

class functionrec;

inline constexpr int kModflowStartingHeads = 11;

struct ModflowArrayAccess {
  // Whether the model exists now; without it, installed access counts as a model.
  std::function<bool()> exists;
  std::function<bool(std::vector<int>& ibound)> getIbound;
  std::function<bool(int array, std::vector<double>& values)> getArray;
  std::function<void(int array, const std::vector<double>& values)> setArray;
  // 0: each layer's top follows the bottom of the layer above.
  std::function<int()> layerGeometryFlag;
  std::function<functionrec*()> startingHeadsDataSet;
};
void mfSetArrayAccess(ModflowArrayAccess access);

bool mfModelExists();
bool mfGetIboundList(std::vector<int>& ibound);
bool mfGetArray(int array, std::vector<double>& values);
void mfSetArray(int array, const std::vector<double>& values);
// 1 without a model, so that nothing is changed on its behalf.
int mfGetLayerGeometryFlag();
// The 3D grid dataset that holds the starting heads; null without a model or without that dataset.
functionrec* mfGetStartingHeadsDataSet();
