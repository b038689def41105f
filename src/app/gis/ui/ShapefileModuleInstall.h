#pragma once
// The shapefile layers of the GIS module in the running program: their commands and their windows.
void giInstallShapefileModule();
