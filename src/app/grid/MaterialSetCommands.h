#pragma once
// New Material Set of the 3D grid root and Create Probability Data Sets of the simulation folders.
void mlInstallMaterialSetCommands();
