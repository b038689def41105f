#pragma once
// The MODFLOW records of the 3D grid's cells, kept by the MODFLOW model in one array by cell id (the
// grid cells carry none). A cell may hold no record; 2D and unnumbered cells never do. The records
// follow the grid's edits through the MODFLOW model's grid edit observer; the grid reads and makes
// them through the access installed here.
#include <vector>

#include "geom/mesh/ElementRecords.h"

// Gives the grid its access to the records; installed with the grid edit observer and by every
// record made.
void mfInstallCellRecordAccess();
// The cell's record; null for a null, 2D or unnumbered cell, or a cell without one. A record stays
// where it is until a record is made for a higher id or the records are renumbered.
mfcellrec* mfCellRecord(const gridcellrec* cell);
// Gives the cell a new record with the initial values in place of any it had; null for a null, 2D
// or unnumbered cell. Throws std::bad_alloc when the array cannot grow.
mfcellrec* mfNewCellRecord(const gridcellrec* cell);
// Makes room for the records of cell ids up to count at once, so that making them moves none.
void mfReserveCellRecords(int count);
// The cell's record goes.
void mfDeleteCellRecord(const gridcellrec* cell);
// Every record goes.
void mfClearCellRecords();
// The cells got new ids: oldIds[newId - 1] is the record's old id - 1, or -1 for a new cell, which
// starts without one.
void mfRenumberCellRecords(const std::vector<int>& oldIds);
