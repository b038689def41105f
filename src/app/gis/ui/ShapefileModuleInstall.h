#pragma once
// The shapefile layers of the GIS module in the running program: their commands and their windows,
// and the attribute table window of the GIS map's raster layers.
void giInstallShapefileModule();
