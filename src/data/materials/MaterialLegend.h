#pragma once
// The material legend of the graphics window: a "Materials" title over one colour box and name per
// material, the first material at the bottom.

// Draws the legend with its top left at (x, y) in window pixels (y up) and lowers y below it, so
// that the caller stacks further legends there. Nothing happens without materials.
void mlDrawMaterialLegend(int& x, int& y);
