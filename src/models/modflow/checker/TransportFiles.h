#pragma once
// The transport files the checker's package records feed: one layer array in the MT3DMS array-
// control form, and the MT3DMS/SEAM3D chemical reaction (RCT) package file.
#include <cstdio>
#include <string>

#include "models/modflow/griddata/ArrayRecords.h"

// Layer (from 1) of the record; species from 0, -1 for the layer quantities. A record without
// values is filled from the cells for the write and emptied again. A uniform array goes out as
// "%10d %s" with 0 and its value, followed by 30 blanks; else "%10d %s" with 100 and the multiplier
// 1, its format "(nG15.6)" right-aligned in 20 columns and the print code, then the rows, each
// starting a line, n = the columns up to 10 values a line.
void mtWriteLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int species);

// Writes the reaction package of the simulation's reaction record; 1 when written. 0 without
// species or a reaction record (no file made), or after the open error message.
int mtExportMt3dmsChemical(const std::string& fileName);
