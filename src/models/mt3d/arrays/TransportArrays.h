#pragma once
// Arrays of the transport package files with their array-control records, in the transport
// orientation (rows, columns, layers of the 3D grid as geGet3DGridDimensions gives them). A constant
// array is one line "%10d %s" with location 0 and its value, then 30 blanks; any other has the
// control line (location 100, multiplier, format right-aligned in 20 columns, print code) and its
// values, each row of a layer starting a line. Constant means every value x has
// |x - f| <= |f + x| x 2^-23 against the first value f.
#include <cstdio>

#include "models/modflow/griddata/ArrayRecords.h"

// The layer count of the 3D grid, the NLAY of the package files.
int mtGetNumTransportLayers();
// A list of count reals (one per layer, column or row) as one array: "(nG15.6)", n = min(count, 10),
// multiplier 1, print code 0.
void mtWriteRealArray(std::FILE* file, const double* values, int count);
// One layer (from 1) of a real record; species from 0, -1 for the layer quantities. A record without
// values is filled from the cells' values of the property code for the write and emptied again. The
// constant line carries multiplier x first value; otherwise the control line carries the multiplier
// and the record's print code, the values follow unmultiplied, min(columns, 10) to a line.
void mtWriteLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int species);
// The same for an integer record: "%10d%10d" fields, "(nI3)" with n = min(columns, 30), values
// "%3d"; values and multiplier are truncated toward zero.
void mtWriteIntLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer);
