#pragma once
// The remembered creation parameters and the type and directions of the two grid records, kept
// in the settings store. Type 0: built-in defaults, then the stored values read (the grid records
// are emptied too); 1: written; 2: built-in defaults only.
#include "geom/grid/GridCreate.h"

gridcreaterec& fdiRememberedCreateParams();
void fdiExchangeCreateGridDefaults(int type);
void fdiExchange2DGridDefaults(int type);
void fdiExchange3DGridDefaults(int type);
// Frees the grid's cell and node records and resets the record (the datasets are forgotten,
// not deleted: the deletion routines delete them first).
void fdiResetGrid(bool is2D);
