#pragma once
// The colours of the 3D grid's filled faces: by the cell-shading ranges of each cell's display value
// ("Fill Cells Type" Data) or by each cell's material (Material).
struct gridcellrec;

// Data: makes the display values current (false: nothing can be drawn) and recomputes automatic
// ranges; patterns off. Material: the first cell's material pattern, when it has one.
bool gdiBeginFaceColors(const gridcellrec* firstCell);
// Sets the cell's colour; false when the cell is left out (no display value, or none of the ranges
// holds it).
bool gdiSetCellFaceColor(const gridcellrec& cell);
// Switches a material pattern off again.
void gdiEndFaceColors();
