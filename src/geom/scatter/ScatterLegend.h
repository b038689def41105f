#pragma once
// The symbol legends of the scatter sets, one per dimension, in the right-hand legend column: one
// entry (the set's symbol and name) per visible set in list order, under the title "2D Scatter Pt
// Symbols" or "3D Scatter Pt Symbols". Nothing while the dimension's "Symbol legend" is off or no
// set of it is visible.
struct dpLegendPosition;

// Draws upwards from the position and moves its y past what was drawn.
void scDraw2DScatterLegend(dpLegendPosition& place);
void scDraw3DScatterLegend(dpLegendPosition& place);
// The scatter entry of the legend column (both dimensions in one list "Legend_Scatter").
void scInstallScatterLegend();
