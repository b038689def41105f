#pragma once
// The group "Particles" of the project file: the MODFLOW and the FEMWATER particle sets.
// Registers its writer and reader with the project writer and reader.
void daInstallParticleGroups();
