#pragma once
// The coverage's Map To > Delete 2D Subdomains (38643) and Snap Points/Nodes -> 2D Mesh (38704), and
// Snap 2DMesh -> Map (38706) of the Mesh and WASH123D menus, with the dialogs they ask.
void fmInstallMeshMapCommands();
