#pragma once
// "Export UTEXAS..." of the project explorer: the pore pressures of a SEEP2D pore-pressure dataset, or
// the profile lines from the 2D mesh folder, each in the file type chosen in "Export UTEXAS Files".
void spInstallUtexasExportCommand();
