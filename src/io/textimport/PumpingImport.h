#pragma once
// The importer of "Pumping data": a pumping row is one dated flow rate of the well of that name, so
// the file is handed, with two column types renamed, to the importer of transient polygon data.
#include <string>

struct ETextImportMapping;

// Renames "Flow Rate" to "Flow rate TS" and "Well Name" to "Name" in the mapping (in place, for the
// file's columns) and returns the transient polygon importer's answer; false after a message when
// the file cannot be opened.
bool daImportPumpingData(const std::string& fileName, ETextImportMapping& mapping);
