#pragma once
// The particle-set commands: New Particle Set and View Pathline Report of the explorer's particle-set
// menus, FEMWATER's Particle Tracking > Particle Sets..., and the dialog and export that the
// explorer nodes reach.
struct ParticleSetsDialogArgs;

void mpInstallParticleSetCommands();
// A new MODFLOW particle set with its explorer node, made active.
void mpNewParticleSet();
// Where a backward MODFLOW set starts by default: the last output time, in model time.
double mpModflowBackwardStart();
// What the particle sets dialog of a container is told of its flow simulation's times.
ParticleSetsDialogArgs mpParticleSetsDialogArgs(unsigned char kind);
