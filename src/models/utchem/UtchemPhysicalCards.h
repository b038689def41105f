#pragma once
// The physical-property section of the UTCHEM input file: phase behaviour, interfacial tension,
// organic mass transfer, capillary desaturation, relative permeability, viscosity, density,
// compressibility, capillary pressure, diffusion, dispersivity, adsorption and tracer properties.
// Cards for gas, for two or more NAPL species and for tracers appear only for such simulations;
// UTCHEM variables the record does not hold are written as fixed values.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// Fits the relative-permeability and capillary-pressure arrays to the grid first; without grid cells
// it says so and writes the arrays as empty repeat groups.
void chiWritePhysicalProperties(std::FILE* file, chsimrec& sim);
