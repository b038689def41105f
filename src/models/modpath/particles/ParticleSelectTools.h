#pragma once
// "Select Particle Starting Locations" of the 3D grid (MODFLOW particles) and of the 3D mesh
// (FEMWATER particles): click, drag box, Select With Poly, Select All, Unselect All and Delete.

// Registers the two tools with the tool dispatch and the Edit commands; once per program run.
void mpInstallParticleSelectTools();
