#pragma once
// The 3D grid's cell elevations and materials as they were before a conversion from solids changed
// them, so that a failed conversion can put them back. Mesh mode neither saves nor writes back.
struct mfcellrec;
struct gridcellrec;

bool goiCreateTemporaryElevationArrays(int cellCount);
// Writes the saved values back into the first cells (at most the count saved) and frees the arrays;
// nothing when none are saved.
void goiRestoreTemporaryElevationArrays(int cellCount = -1);
// After a successful conversion: the arrays go without being written back.
void goiFreeTemporaryElevationArrays();

// The cell's MODFLOW block (its top and bottom), made when it has none.
mfcellrec& goiCellModflow(gridcellrec& cell);

// The flow properties a solid's material gives a cell while solids are turned into layers, kept by
// cell index (from 0) at these slots until the saved arrays are freed.
enum CellPropertySlot : int { CELL_HORIZ_K = 0, CELL_VERT_K = 1, CELL_SPECIFIC_STORAGE = 2, CELL_SPECIFIC_YIELD = 3 };
inline constexpr int CELL_PROPERTY_SLOTS = 4;
// The value at the slot of the cell at the index; 0 for a value never set.
double goiCellProperty(int cell, int slot);
void goiSetCellProperty(int cell, int slot, double value);

// In a cell's gridFlags while solids are turned into layers: the top lies on a solid boundary (or an
// even subdivision), and the cell has a solid's material and properties.
inline constexpr unsigned char GRID_CELL_TOP_FIXED = 0x20;
inline constexpr unsigned char GRID_CELL_PROPERTIES_SET = 0x40;
