#pragma once
// The species tables of the UTCHEM dialogs: one fixed header row and one fixed numbering column, the
// species name read-only in column 1, the values after it; the current row is marked in one column.
#include <string>
#include <vector>

class CSpreadSheetZELT;

// Sets the columns (one per header), a row per name numbered from 1, and the read-only names.
void chFillSpeciesTable(CSpreadSheetZELT* sheet, const std::vector<std::string>& headers,
                        const std::vector<std::string>& names);
// The grid has no pictures: the current row's cell in the column is marked by its colour, the
// other data rows' cells lose the mark. Row 0 marks none.
void chMarkCurrentRow(CSpreadSheetZELT* sheet, int column, int row);
