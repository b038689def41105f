#pragma once
// File > "Import from Database...": the wizard connects, runs a saved query and maps its result
// columns; the result file then goes to the text import's importer of the chosen kind.
#include <functional>
#include <string>
#include <vector>

#include "io/textimport/ImportMapping.h"

// True when the wizard finished; the project is then marked modified and the view framed.
bool odImportDatabaseFile();

// Imports the finished wizard's result file; called while the wizard (and so the file) still lives.
using DatabaseResultImport = std::function<void(const std::string& resultFile, const ETextImportMapping& mapping)>;
// Runs the wizard with the mapping page's kinds; false after Cancel. The window layer installs it;
// without one the command imports nothing.
using DatabaseImportSheet =
    std::function<bool(const std::vector<EImportDataType>& kinds, const DatabaseResultImport& import)>;
void odSetDatabaseImportSheet(DatabaseImportSheet sheet);

// The importer step of the command: the result file's first line is its heading row.
void odImportResultFile(const std::string& resultFile, ETextImportMapping mapping);
