#pragma once
// The FEMWATER menu's handlers and enabling, and the simulation's hooks into the mesh and the times.
void fwInstallFemwaterCommands();
// "Material Properties...": the material editor on its FEMWATER page; the view is redrawn after OK,
// so the elements show the edited materials.
void fwEditMaterialProperties();
