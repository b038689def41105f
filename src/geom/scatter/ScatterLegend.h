#pragma once
// The symbol legends of the scatter sets, one per dimension, in the right-hand legend column: one
// entry (the set's symbol and name) per visible set in list order, under the title "2D Scatter Pt
// Symbols" or "3D Scatter Pt Symbols". Nothing while the dimension's "Symbol legend" is off or no
// set of it is visible. The data colours of each dimension's active set have a colour bar in the
// left-hand column ("Legend_2DScatterData", "Legend_3DScatterData") while its points are shown and
// coloured by its active dataset: the specified range or the dataset's range at the current step,
// titled with the dataset's name.
struct dpLegendPosition;

// Draws upwards from the position and moves its y past what was drawn.
void scDraw2DScatterLegend(dpLegendPosition& place);
void scDraw3DScatterLegend(dpLegendPosition& place);
// The scatter entry of the legend column (both dimensions in one list "Legend_Scatter") and the two
// data colour legends.
void scInstallScatterLegend();
