#pragma once
// "Select Particle Starting Locations" of the 3D grid (MODFLOW particles) and of the 3D mesh
// (FEMWATER particles): click, drag box, Select With Poly, Select All and Unselect All.

// Registers the two tools with the tool dispatch and the Edit commands; once per program run.
void mpInstallParticleSelectTools();
