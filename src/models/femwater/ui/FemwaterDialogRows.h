#pragma once
// The rows the FEMWATER model-control dialogs are made of: a label, a kit numeric edit and, for a
// quantity, its units label; a pair of radio buttons that are exclusive only with each other; and
// the exchange of a check box with a flag.
#include "uikit/ui/DataExchange.h"

class QGridLayout;
class QWidget;
class CRadioButtonZELT;

// Adds the row at the grid's next row; unitsId 0 for none. Returns the edit.
QWidget* fwAddRealRow(QGridLayout* grid, QWidget* dialog, const char* label, int id, int unitsId = 0, int labelId = 0);
QWidget* fwAddIntRow(QGridLayout* grid, QWidget* dialog, const char* label, int id, int unitsId = 0, int labelId = 0);
// Two radio buttons of the dialog grouped with each other alone.
void fwPairRadios(QWidget* dialog, CRadioButtonZELT* first, CRadioButtonZELT* second);
// A radio pair whose ids need not follow each other: value 0 for the first, 1 for the second.
void fwDDXRadioPair(CDataExchange& dx, int firstId, int secondId, int& value);
void fwDDXCheck(CDataExchange& dx, int id, bool& value);
