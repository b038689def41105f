#pragma once
// The MODFLOW symbols drawn at cells of the 3D grid: list-type boundary conditions, constant heads,
// lake cells and lake ids, and the barrier walls between cells. Every routine draws through the
// drawing callbacks into the list being recorded; ids outside the grid's cells are passed over.
#include <cstdint>
#include <vector>

class EDispAttSymbol;
struct gridcellrec;

// List-type boundary-condition kinds as the model data numbers them.
enum mfBcKind { kBcRiver = 0, kBcDrain = 1, kBcGeneralHead = 2, kBcWell = 3, kBcStream = 4, kBcSpecifiedHead = 5 };

// The 3D grid's cell of the id; null outside 1..n.
gridcellrec* mfCellById(int id);
bool mfIsCellVisible(const gridcellrec& cell);
// Outside ortho view every cell passes; in it the cell must lie in the shown layer, row or column.
bool mfPassesSliceFilter(const gridcellrec& cell);
// Cells of the kind in the model data (0 without one).
int mfNumBcCells(int kind);

// A symbol at each visible, active cell of the kind that passes the slice filter, in list order.
void mfDrawBcSymbols(int kind, const EDispAttSymbol& att);
// A symbol at each visible, active cell of negative IBOUND that passes the slice filter.
void mfDrawConstantHeadSymbols();
// Some cell of negative IBOUND is active and visible (no slice filter).
bool mfAnyConstantHeadCellShown(const std::vector<int32_t>& ibound);
// Each barrier as a filled wall between its two cells.
void mfDrawBarriers();
// The lake-cell symbol, and the lake id as text, at the cells of a lake (lake id above 0) that pass
// the slice filter.
void mfDrawLakeCells();
void mfDrawLakeIds();
