#pragma once
// The selections of the grids: 2D and 3D grid cells and nodes. The selected bit of a record (0x4 of
// a cell's grid flags, of a node's flags) is the selection itself: the grids free and rebuild their
// records as a whole, so no list could outlive them. The collectors walk the records in id order.
// A change of mark draws the entity's highlight once in exclusive-or on the window and sets the
// selection-changed flag.
#include <vector>

struct gridcellrec;
struct gridnoderec;

// The selected bit of a grid cell's grid flags.
inline constexpr unsigned char GRID_CELL_SELECTED = 0x04;

// --- 2D grid cells
// A shown cell that is active, or whose grid shows its inactive cells.
bool seIs2DGridCellEligible(const gridcellrec& cell);
// Toggles the cell of that id (from 1), when it is eligible. A selected cell stays selected unless
// mayUnselect; true when the mark changed.
bool seToggle2DGridCell(int cellId, bool mayUnselect);
void seClearSelected2DGridCells();
int seCountSelected2DGridCells();
gridcellrec* seGetFirstSelected2DGridCell();
std::vector<gridcellrec*> seGetSelected2DGridCells();

// Marks the unselected ones of the cells (of the 2D or 3D grid, eligibility already tested) and
// draws their highlights in one go.
void seSelectGridCells(const std::vector<gridcellrec*>& cells, bool is2D);

// --- 3D grid cells
// Toggles any cell of the 3D grid; draws only when asked.
bool seToggleGridCell(int cellId, bool mayUnselect, bool draw);
// Selects the cell (clears it instead when toggle is set and it is selected), draws it when asked and
// marks the selection changed.
bool seSelectGridCell(int cellId, bool toggle, bool draw);
// While set, the selection test below also admits cells that are not drawn, so that the inactive
// cells a model checker's message names can be selected; the checker window clears it on closing.
extern unsigned char mcAllowHiddenCellSelection;
// A cell the select tools may take: shown and drawn (or any, while hidden cells are admitted), and
// in the shown slice in ortho mode. Defined beside the picking tests.
bool seIsGridCellSelectable(int cellId);
void seClearSelectedGridCells(bool draw);
int seCountSelectedGridCells();
std::vector<gridcellrec*> seGetSelectedGridCells();
// Selects the 3D grid cells whose entry in the per-cell marks (by cell id - 1, as the groundwater
// model builds them) is non-zero; marks beyond the grid's cells are ignored.
void seSelectMarked3DGridCells(const std::vector<unsigned char>& marks);

// --- Grid nodes of the 2D grid (grid code 4) or the 3D grid (grid code 7)
// As the vertex toggle (SE_MAY_UNSELECT, SE_NO_DRAW); unselecting draws only in the 2D grid.
bool seInsertGridNodeIntoSelecteds(gridnoderec* node, int flags, int gridCode);
void seClearSelectedGridNodes(bool noDraw, int gridCode);
int seCountSelected2DGridNodes();
int seCountSelectedGridNodes();
std::vector<gridnoderec*> seGetSelected2DGridNodes();
std::vector<gridnoderec*> seGetSelectedGridNodes();

// --- The grid frame: its selected byte; the frame's own display shows it at the next redraw.
void seClearSelectedGridFrame(bool noDraw);

// Installs the drawing of the grid selections into the selection drawing; start-up calls it.
void seInstallGridSelectionHighlights();
