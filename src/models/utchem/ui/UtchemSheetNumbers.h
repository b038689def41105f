#pragma once
// Numbers in the UTCHEM dialogs' tables: shown with up to 15 significant digits, read back only when
// the whole cell is a number (anything else leaves the value as it was).
#include <string>

std::string chSheetReal(double value);
// True, with the value, when the text is a number and nothing else but blanks.
bool chReadSheetReal(const std::string& text, double& value);
