#pragma once
// The MODPATH commands of the 3D Grid menu that this module handles, the particle-placement editor
// of the capture-zone analysis, the MODPATH data hooks and the particle-set commands.
void mpInstallModpathCommands();
// MODPATH > Generate Particles at Selected Cells.
void mpGenerateParticlesAtCellsCommand();
// MODPATH > Generate Particles at Wells...: rings of particles in the wells' cells of the chosen kind.
void mpGenerateParticlesAtWells();
