/*
 * Turns a MODFLOW record back into a grid selection. The code alone decides whether first is read
 * as a cell id or a layer number; the two code sets do not overlap, so their order of testing is
 * free.
 */
#include <initializer_list>

#include "core/shell/ToolIds.h"
#include "models/modflow/checker/GridCheckSelect.h"
#include "models/modflow/checker/ModflowChecks.h"

namespace {

bool namesCell(int code) {
  for (int c : {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27,  42, 44,
                47, 50, 53, 54, 58, 72, 73, 74, 75, 76, 77, 79, 81, 177, 811})
    if (c == code) return true;
  // From 83 to 110 the codes alternate: 95 is odd and names a cell, 96 is even and names a layer.
  return (code >= 32 && code <= 36) || (code >= 61 && code <= 64) || (code >= 67 && code <= 70) ||
         (code >= 83 && code <= 109 && code % 2 == 1);
}

bool namesLayer(int code) {
  for (int c : {2, 4, 6, 8, 12, 14, 16, 18, 20, 22, 24, 26, 28, 37})
    if (c == code) return true;
  return code >= 84 && code <= 110 && code % 2 == 0;
}

}  // namespace

bool mfSelectModflowCheckObjects(const mcErrorRecord* record) {
  if (!record || record->code < 0) return false;
  if (namesCell(record->code)) {
    mcUseTool(kToolSelect3DGridCells);
    mcSelectGridCell(record->first);
    return true;
  }
  if (namesLayer(record->code)) {
    mcUseTool(kToolSelect3DGridK);
    mcSelectGridLayer(record->first);
    return true;
  }
  if (record->code == 71) {
    mcSelectGridCell(record->first);
    mcSelectGridCell(record->second);
    return true;
  }
  return false;
}
