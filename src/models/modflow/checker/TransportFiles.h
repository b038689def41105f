#pragma once
// The transport file the checker's package records feed: the MT3DMS/SEAM3D chemical reaction (RCT)
// package file.
#include <string>

// Writes the reaction package of the simulation's reaction record; 1 when written. 0 without
// species or a reaction record (no file made), or after the open error message.
int mtExportMt3dmsChemical(const std::string& fileName);
