// The select callbacks of the grid models beside MODFLOW: MT3D and MODPATH records name a cell or a
// layer.
#include <initializer_list>

#include "core/shell/ToolIds.h"
#include "models/modflow/checker/GridCheckSelect.h"
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

bool in(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

bool selectCell(int cellId) {
  mcUseTool(kToolSelect3DGridCells);
  mcSelectGridCell(cellId);
  return true;
}

bool selectLayer(int k) {
  mcUseTool(kToolSelect3DGridK);
  mcSelectGridLayer(k);
  return true;
}

}  // namespace

bool mtSelectMt3dCheckObjects(const mcErrorRecord* record) {
  if (!record || record->code < 0) return false;
  const int code = record->code;
  if (in(code, {0, 4, 9, 12, 14, 17, 18, 20, 21, 23, 24, 26, 27, 40}) || (code >= 79 && code <= 84))
    return selectCell(record->first);
  if (in(code, {1, 5, 10, 13, 15}) || (code >= 41 && code <= 51)) return selectLayer(record->first);
  return false;
}

bool mpSelectModpathCheckObjects(const mcErrorRecord* record) {
  if (!record || record->code < 0 || record->code > 30) return false;
  const int code = record->code;
  if (in(code, {1, 3, 5, 7, 13, 15, 16, 18, 23})) return selectLayer(record->first);
  if ((code >= 8 && code <= 11) || code == 26) return false;
  // The codes that name no cell carry -1: only the tool changes.
  return selectCell(record->first);
}
