#pragma once
// The centre of every TIN: the mean of its vertices (0, 0, 0 without vertices). Recomputed after TINs
// are read or built; shown in the TIN properties and used as the place of the TIN's marker.
void dpComputeTinCentroids();
