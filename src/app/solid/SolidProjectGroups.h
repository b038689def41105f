#pragma once
// The solids' part of HDF5 projects: the writer of "SolidModule" and the reader of the object groups
// whose kind is "Solid".
void daInstallSolidProjectGroups();
