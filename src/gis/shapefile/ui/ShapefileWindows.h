#pragma once
// Installs the windows of the shapefile layers: the attribute table and the join set-up.
void giInstallShapefileWindows();
