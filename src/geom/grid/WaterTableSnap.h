#pragma once
// Showing the water table in an ortho row or column section under true layers: the top of the
// uppermost active cell of every column of an unconfined or convertible layer takes the MODFLOW
// head for one drawing, with the head solution's activity; a restore puts tops and activity back.
#include <functional>
#include <vector>

class functionrec;

// The head solution as the MODFLOW module gives it: one head per cell id and its activity (empty:
// none); false without a head dataset. The flow package's layer type of a layer. And the grid's
// head dataset itself (null: none).
struct WaterTableSource {
  std::function<bool(std::vector<float>& heads, std::vector<unsigned char>& activity)> heads;
  std::function<int(int layer)> layerType;
  std::function<functionrec*()> headDataSet{};
};
// The installed source's head dataset; null without one.
functionrec* gdGetHeadDataSet();
void gdSetWaterTableSource(WaterTableSource source);

// snap 1 snaps, anything else restores. False without MODFLOW, true-layer display or a row or
// column section, without a head solution, and for a snap while an earlier snap is not restored.
bool gdSnapTopLayerToWaterTable(int snap);
