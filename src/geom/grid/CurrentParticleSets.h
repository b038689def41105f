#pragma once
// The two particle containers shown on the grids (MODPATH and FEMWATER particles), as the
// particle-tracking modules hand them in: how many particles each holds and the update of its
// current particle set. A container not handed in holds none.
#include <functional>

struct gdParticleContainer {
  std::function<int()> numParticles;
  std::function<void()> updateCurrentSet;
  std::function<void()> markDisplayDirty;
};

enum class gdParticleKind { Modpath, Femwater };
void gdSetParticleContainer(gdParticleKind kind, gdParticleContainer container);
// Before the particles are drawn: each container that holds particles updates its current set.
void gdUpdateCurrentParticleSets();
// The particle sets are drawn again: the grid they sit in or its display changed.
void gdMarkParticleDisplaysDirty();
