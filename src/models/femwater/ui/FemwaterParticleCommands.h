#pragma once
// FEMWATER > Particle Tracking... and the items of the 3D mesh's Particle Tracking menu that place
// particles at the selection, ask for new pathlines and open the particle display options.
void fwInstallParticleCommands();
