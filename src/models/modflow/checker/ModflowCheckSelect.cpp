#include <initializer_list>

#include "core/shell/CurrentModule.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/checker/ModflowChecks.h"

namespace {

constexpr int kSelectCellsTool = 34816, kSelectLayerTool = 34821;

bool namesCell(int code) {
  for (int c : {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27,  42, 44,
                47, 50, 53, 54, 58, 72, 73, 74, 75, 76, 77, 79, 81, 177, 811})
    if (c == code) return true;
  return (code >= 32 && code <= 36) || (code >= 61 && code <= 64) || (code >= 67 && code <= 70) ||
         (code >= 83 && code <= 109 && code % 2 == 1);
}

bool namesLayer(int code) {
  for (int c : {2, 4, 6, 8, 12, 14, 16, 18, 20, 22, 24, 26, 28, 37})
    if (c == code) return true;
  return code >= 84 && code <= 110 && code % 2 == 0;
}

void useTool(int tool) {
  if (tnGetCurrentTool() != tool) tnSetCurrentTool(tool);
}

void selectIfSelectable(int cellId) {
  if (seIsGridCellSelectable(cellId)) seSelectGridCell(cellId, false, true);
}

}  // namespace

bool mfSelectModflowCheckObjects(const mcErrorRecord* record) {
  if (!record || record->code < 0) return false;
  if (namesCell(record->code)) {
    useTool(kSelectCellsTool);
    selectIfSelectable(record->first);
    return true;
  }
  if (namesLayer(record->code)) {
    useTool(kSelectLayerTool);
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j)
        selectIfSelectable(geGet3DCellId(i, j, record->first, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder));
    return true;
  }
  if (record->code == 71) {
    selectIfSelectable(record->first);
    selectIfSelectable(record->second);
    return true;
  }
  return false;
}
