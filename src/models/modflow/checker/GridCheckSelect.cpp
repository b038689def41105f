/*
 * Switches tools only on a real change and passes a cell on for selection only if it is
 * selectable; selecting a layer repeats that cell step over all its i and j.
 */
#include "models/modflow/checker/GridCheckSelect.h"

#include "core/shell/CurrentModule.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"

void mcUseTool(int tool) {
  if (tnGetCurrentTool() != tool) tnSetCurrentTool(tool);
}

void mcSelectGridCell(int cellId) {
  if (seIsGridCellSelectable(cellId)) seSelectGridCell(cellId, false, true);
}

void mcSelectGridLayer(int k) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j)
      mcSelectGridCell(geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder));
}
