/*
 * Keeps one set of callbacks per particle kind and forwards update and redraw requests to them.
 */
#include "geom/grid/CurrentParticleSets.h"

#include <utility>

namespace {

gdParticleContainer containers[2];

}  // namespace

void gdSetParticleContainer(gdParticleKind kind, gdParticleContainer container) {
  containers[static_cast<int>(kind)] = std::move(container);
}

void gdUpdateCurrentParticleSets() {
  // Calling an empty std::function throws, so both callbacks are tested before the count is asked
  // for.
  for (const gdParticleContainer& c : containers)
    if (c.numParticles && c.updateCurrentSet && c.numParticles() > 0) c.updateCurrentSet();
}

void gdMarkParticleDisplaysDirty() {
  for (const gdParticleContainer& c : containers)
    if (c.markDisplayDirty) c.markDisplayDirty();
}
