#pragma once
// The 2D grid's labels: every shown cell or node, placed a few pixels from its point on the screen.
// Each runs inside its display list, which applies the label attribute's colour first.

// "%d" with the number of every active shown cell, centred on its centre.
void gdDisplayAll2DCellNumbers();
// "%d" with the id of every active shown node, centred on it.
void gdDisplayAll2DNodeNumbers();
// The cells' "(i,j)" (cell-centred grid), then the nodes'.
void gdDisplayAll2DOrientationIndices();
void gdiDisplayAllCellCentered2DOrientationIndices();
void gdiDisplayAll2DNodeOrientationIndices();
// The values of the active scalar dataset: at every shown cell of a cell-centred grid, else at every
// shown node; inactive ones only while inactive cells are drawn.
void dpDrawGridScalarValues();
