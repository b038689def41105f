#pragma once
// The transport simulation's cell records, kept by the transport model by 3D cell id (the grid
// cells carry none). A cell may hold no record; 2D cells and unnumbered cells never do. The records
// follow the grid's edits through the transport model's grid edit observer.
#include <memory>
#include <utility>
#include <vector>

#include "models/mt3d/TransportCellRecord.h"

struct gridcellrec;

// The cell's record; null for a null cell, a cell without one, a 2D or unnumbered cell.
mtcellrec* mtCellRecord(const gridcellrec* cell);
// Gives the 3D cell the record (null takes its record away).
void mtSetCellRecord(const gridcellrec* cell, std::unique_ptr<mtcellrec> record);
// Every record goes.
void mtClearCellRecords();
// The cells got new ids: oldIds[newId - 1] is the record's old id - 1, or -1 for a new cell, which
// starts without one.
void mtRenumberCellRecords(const std::vector<int>& oldIds);
