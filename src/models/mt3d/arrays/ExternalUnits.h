#pragma once
// The external array files of the transport package readers by unit number: an array record whose
// location names a unit other than its own file's is read from that unit's file, which the user names
// once; the answer stays while the transport simulation lives, so a later import does not ask again.
#include <string>
#include <vector>

#include "models/modflow/import/ExternalArrays.h"

std::vector<mfexternalarrayfile>& mtExternalUnits();
// The unit's index in the table, its file open for reading; -1 when the unit is one of the package
// units 1, 2, 3, 4 or 9 (after "Error: IREAD value inconsistent with unit numbers."), when the user
// cancels the file question or when the file does not open. A path of any length is kept whole.
int mtiResolveExternalUnit(int unit, const std::string& readFileName);
// Closes every open file of the table; the entries stay.
void mtCloseExternalUnitFiles();
// Closes the files and empties the table (the simulation is deleted).
void mtFreeExternalUnits();
