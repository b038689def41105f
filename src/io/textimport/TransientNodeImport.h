#pragma once
// The importer of "Transient node data": each row gives, at a date and time, a head-stage and a
// bottom-elevation value of the node of the active coverage lying exactly at the row's X and Y;
// the values become points of that node's time series.
#include <string>

struct ETextImportMapping;

// True when the whole file was read. Rows at a location without a node are reported once per
// location; a bad line stops the import, keeping the lines read before it.
bool daImportTransientNodeData(const std::string& fileName, const ETextImportMapping& mapping);
