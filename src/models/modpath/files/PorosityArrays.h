#pragma once
// The MODPATH porosity as MODFLOW arrays, one per layer (main data and particle files): written from
// the porosity of the cells, which is what the cell properties, Map -> MODFLOW and the transport
// model set, and read back into those cells.
#include <cstdio>
#include <string>

#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"

// Every layer of the grid, layer 1 first, each with its array record's multiplier; binary writes
// side files named by the suffix and the layer number.
void mpWritePorosityArrays(std::FILE* file, bool binary, const std::string& suffix, const mfarraytarget& target);
// False when the array cannot be read; nothing is stored then. The layer's array record keeps no
// values of its own: a constant 1.0 again.
bool mpReadPorosityLayer(std::FILE* file, int layer, const mfarraysource& source);
// The cells of the layer (from 1) take the values, times the multiplier, as the field of the array
// kind: elevations (18 top, 15 bottom) or porosity (51, which the transport porosity follows).
void mpStoreLayerInCells(int kind, int layer, const mfRealLayer& values, double multiplier);
// Where the arrays of a MODPATH file at path may take their values from: the file itself for the
// main data unit, its folder, and the external files of the other units.
mfarraysource mpiArraySource(const std::string& path);
