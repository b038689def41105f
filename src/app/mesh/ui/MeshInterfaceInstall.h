#pragma once
// The mesh modules with their windows: everything meInstallMeshModule installs, and the commands
// that open dialogs (2D Mesh Settings..., the Data menu's calculator and contour options).
void meInstallMeshInterface();
