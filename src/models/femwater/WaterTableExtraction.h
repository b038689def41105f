#pragma once
// "Extract 2D Water Table Data Set": the water table under the pressure heads of the 3D mesh's active
// dataset, as the dataset "Water table" of the 2D mesh the 3D mesh was built from.

void fwExtractWaterTable();
