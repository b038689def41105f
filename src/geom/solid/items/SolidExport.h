#pragma once
// Exporting solids to a SOLID card file (".sol") chosen by the user.
#include <string>
#include <vector>

struct solidrec;

// Asks for the file ("Export Solids", the default name followed by ".sol") and writes the solids;
// nothing is written for an empty list or when the user cancels.
void soExportSolids(const std::string& defaultName, const std::vector<solidrec*>& solids);
