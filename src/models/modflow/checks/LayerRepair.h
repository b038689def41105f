#pragma once
// Thin cells of the 3D grid and their repair. MODFLOW needs every active cell to be thicker than a
// minimum; a cell is thin when minimum - thickness exceeds |thickness + minimum| x 2^-23. Activity is
// the cells' IBOUND (0 inactive); inactive cells are neither counted nor changed by the layer fixes,
// so every count can reach 0. Layers are numbered from 1, top down. A minimum of 0 or below would turn
// an average repair upside down (top below bottom): every routine refuses it and changes nothing.

// The settings that outlive the repair dialog; they change only through its OK.
struct mfLayerRepairSettings {
  double minimumThickness = 0.1;
  bool inactivateThinCells = true;
  int method = 0;  // mfRepairMethod
};
enum mfRepairMethod { kRepairAverage = 0, kRepairPreserveTop = 1, kRepairPreserveBottom = 2, kRepairTruncate = 3 };

mfLayerRepairSettings& mfLayerRepair();
// Back to 0.1, true and Average (a new project).
void mfResetLayerRepair();
double mfGetMinLayerThickness();

// The model checker's flag, 1 while no layer elevation error is known: the basic-package check
// clears it, the repair's list sets it when it finds no thin cell left, closing the checker sets it.
void mcSetNoLayerErrors(unsigned char value);
unsigned char mcNoLayerErrors();

// Active thin cells of layer k; in layer 1 a cell's thickness is its top minus its bottom, below it
// the bottom of the cell above minus the cell's own bottom. 0 without a simulation.
int mfCountThinCells(int k, double minimum);
// Average, Preserve top or Preserve bottom on the active thin cells of layer k (thickness: own top
// minus own bottom); the neighbours above and below follow the moved top and bottom. When a cell
// changed, the grid nodes are placed again, the display refreshed and MODFLOW marked modified.
void mfFixThinCellsInLayer(int k, double minimum, int method);
// Down each column, a cell whose top lies less than the minimum above the bedrock (the bottom of
// the column's lowest cell) becomes inactive; any other cell reaching below the bedrock ends at it.
// Tops then follow the bottoms above, the nodes are placed again and the display refreshed.
void mfTruncateToBedrock(double minimum);
// With the setting on: down each column, thin active cells become inactive until the first active
// cell that is not thin; MODFLOW is marked modified when a cell changed.
void mfInactivateThinCells();

// The 3D grid's caches, the MODFLOW drawing and the window after a repair.
void mfRefreshAfterLayerRepair();
// Gives the grid's section drawing the minimum thickness.
void mfInstallLayerRepair();
