/*
 * Keeps one unowned particle set pointer for each of two modules, in static variables reached
 * through slot.
 */
#include "geom/animation/ParticleSets.h"

#include "core/shell/CurrentModule.h"

namespace {

EParticles*& slot(int module) {
  static EParticles* grid = nullptr;
  static EParticles* mesh = nullptr;
  static EParticles* none = nullptr;
  // Clears whatever a set for another module left here, so such a module reads as null.
  none = nullptr;
  if (module == MODULE_3DGRID) return grid;
  if (module == MODULE_3DMESH) return mesh;
  return none;
}

}  // namespace

void flSetParticleSets(int module, EParticles* sets) { slot(module) = sets; }

EParticles* flGetParticleSets(int module) { return slot(module); }
