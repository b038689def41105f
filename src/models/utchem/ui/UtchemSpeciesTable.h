#pragma once
// The species tables of the UTCHEM transport dialogs: one fixed header row and one fixed numbering
// column, the species name read-only in column 1, the values after it.
#include <string>
#include <vector>

class CSpreadSheetZELT;

// Sets the columns (one per header), a row per name numbered from 1, and the read-only names.
void chFillSpeciesTable(CSpreadSheetZELT* sheet, const std::vector<std::string>& headers,
                        const std::vector<std::string>& names);
