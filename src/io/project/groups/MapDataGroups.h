#pragma once
// The map's coverages in projects: the "Map Data" group of the HDF5 project file, written and read
// with the program's coverage list, and the "maph5" card of a text project, which names a separate
// HDF5 file holding that group.
void daInstallMapDataGroups();
