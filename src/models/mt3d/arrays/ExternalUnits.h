#pragma once
// The external array files of the transport package readers by unit number: an array record whose
// location names a unit other than its own file's is read from that unit's file, which the user names
// once; the answer stays while the transport simulation lives, so a later import does not ask again.
#include <string>
#include <vector>

#include "models/modflow/import/ExternalArrays.h"

std::vector<mfexternalarrayfile>& mtExternalUnits();
// The unit a package file is read on: the one a name file gave its type ("BTN", "DSP", ...), else the
// program's own (BTN 1, ADV 2, DSP 3, SSM 4, RCT 9, GCG 9). An array record naming the package's own
// unit reads on in the package's file, as the simulator does.
int mtPackageUnit(const std::string& type);
void mtSetPackageUnit(const std::string& type, int unit);
// Back to the program's own units (an import of a super file, which names none).
void mtResetPackageUnits();
// The unit's index in the table, its file open for reading; -1 when the unit is one of the package
// units (after "Error: IREAD value inconsistent with unit numbers."), when the user cancels the file
// question or when the file does not open. A path of any length is kept whole.
int mtiResolveExternalUnit(int unit, const std::string& readFileName);
// Closes every open file of the table; the entries stay.
void mtCloseExternalUnitFiles();
// Closes the files and empties the table (the simulation is deleted).
void mtFreeExternalUnits();
