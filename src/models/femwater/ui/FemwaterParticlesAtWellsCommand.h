#pragma once
// FEMWATER > Particle Tracking > Generate particles at wells...: the count of particles per well,
// the kind of well and the radius, remembered for the next use, then the particles.
void fwGenerateParticlesAtWells();
