#pragma once
// The material table of the mesh wizard: a maximum layer thickness and a layer count per material of
// the chosen boreholes' contacts and horizon TINs.
#include "app/horizons/HorizonsOptions.h"

// One row per material id met (ascending, existing materials only). A material the options do not know
// yet gets one layer and its default thickness: the first contact interval of its HGU, 20.0 for a
// TIN's material; a known one keeps its values.
void bhiFillMaterialTable(EHorizonsOptions& options);
