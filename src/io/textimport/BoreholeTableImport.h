#pragma once
// The "Borehole data" and "Borehole sample data" importers: the mapped file read with the wizard's
// options and handed to the borehole module's table imports.
#include <string>

struct ETextImportMapping;

// True when boreholes were added.
bool bhImportBoreholeDataTable(const std::string& fileName, const ETextImportMapping& mapping);
bool bhImportSampleDataTable(const std::string& fileName, const ETextImportMapping& mapping);
