#pragma once
// What the grid models' select callbacks share: switching to a tool only when it is not current,
// and selecting the selectable cells of one id or of one layer.

void mcUseTool(int tool);
void mcSelectGridCell(int cellId);
// Every selectable cell of layer k (from 1), under the grid's own numbering.
void mcSelectGridLayer(int k);
