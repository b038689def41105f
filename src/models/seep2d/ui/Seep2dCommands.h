#pragma once
// The SEEP2D menu's handlers and enabling, and the simulation's tie to the 2D mesh.
void spInstallSeep2DCommands();
