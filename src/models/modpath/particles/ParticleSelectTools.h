#pragma once
// "Select Particle Starting Locations" of the 3D grid (MODFLOW particles) and of the 3D mesh
// (FEMWATER particles): click, drag box, Select With Poly, Select All, Unselect All and Delete.

#include <string>

class EParticles;

// Registers the two tools with the tool dispatch, the Edit commands and the selection information of
// the status line and coordinate bar; once per program run.
void mpInstallParticleSelectTools();

// What the status line says of the container's selected particles: the starting point, path length and
// tracking time of one, or the count with the range and mean of the lengths and times of several;
// empty when none is selected.
std::string mpParticleSelectionText(const EParticles& particles);
