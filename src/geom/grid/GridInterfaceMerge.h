#pragma once
// Merging a run of consecutive selected slices (rows, columns or layers) into one: the interfaces
// inside the run go, the last slice's cells stay under the first slice's index, the cells and node
// planes in between are freed and everything beyond moves down. The inverse of an insertion.

// Directions as for the insertion: 0 i, 1 j, 2 k.
// 3D: flags the index of every selected cell along the direction; a gap shows "Selected I regions
// must be consectutive to merge." (J, K), a single slice "More than one interface must be
// selected.". first and last get the run's ends.
bool geiOkToMerge(int direction, int* last, int* first);
// 2D: the line of cells along the direction through the first selected cell, with the row or
// column warnings.
bool geiOk2DToMerge(int direction, int* last, int* first);
// Merges slices first..last of the grid along the direction; false (the grid unchanged) when the
// run is shorter than two slices or memory runs out.
bool geiMergeGridSlices(bool is2D, int direction, int first, int last);

// The 3D cells of slices first..last - 1 (those a merge takes away) leave the MODFLOW model, and
// the models' observers let go of what those slices hold.
void geiRemoveMergedCellData(int direction, int first, int last);

bool geiMergeCellCenteredGridInterfaces(int direction);
bool geiMergeMeshCenteredGridInterfaces(int direction);
bool geiMergeCellCentered2DGridInterfaces(int direction);
bool geiMergeMeshCentered2DGridInterfaces(int direction);
// The first 2D cell in id order whose selected bit is set, or null.
struct gridcellrec;
gridcellrec* geFirstSelected2DCell();
