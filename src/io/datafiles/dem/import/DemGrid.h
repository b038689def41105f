#pragma once
// Building the DEM grid of the import state from every held DEM file: sized to the clip region,
// thinned, with what lies outside or is missing left without a value.

// thinning >= 1; elevationUnitsChoice 0 meters, 1 feet (USGS and SDTS only); type never 5.
// False with no DEM held, without memory for the grid, or when a data file can't be opened; true
// otherwise, also after a data error (which has cleared the state).
bool dmiReadDEMs(int thinning, int elevationUnitsChoice, int type);
