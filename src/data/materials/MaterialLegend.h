#pragma once
// The material legend of the graphics window: a "Materials" title over one colour box and name per
// material, the first material at the bottom.

// Draws the legend upwards from (x, y) in window pixels (y down), the first material lowest, and
// leaves y above the title, where the caller stacks the next legend. Nothing happens without
// materials.
void mlDrawMaterialLegend(int& x, int& y);
