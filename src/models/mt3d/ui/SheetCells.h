#pragma once
// Cell helpers the transport package sheets share: greyed read-only cells and "Edit..." buttons.
class CSpreadSheetZELT;

// An enabled cell is editable in the default colours; a disabled one read-only and greyed.
void mtiSetSheetCellEnabled(CSpreadSheetZELT* grid, int row, int column, bool on);
void mtiSetSheetButton(CSpreadSheetZELT* grid, int row, int column, const char* label);
