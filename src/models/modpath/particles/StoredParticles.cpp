#include <cmath>

#include "data/NodeList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modpath/particles/Particles.h"

namespace {

// Single-precision closeness: the mesh stores what the particle file wrote with fewer digits.
bool differs(double a, double b) { return std::fabs(a - b) > std::fabs(a + b) * 1.1920929e-7; }

}  // namespace

EParticle mpMakeStoredParticle(double x, double y, double z, int id, int face, unsigned char flags) {
  if (id >= 0) return EParticle(x, y, z, id, face, -1, flags);
  const int node = -id;
  EParticle particle(x, y, z, -1, face, node, flags);
  if (const noderec* n = noFindNodeById(&me3DMesh().nodes, node))
    if (differs(x, n->x) || differs(y, n->y) || differs(z, n->z)) particle.flags |= kParticleNearNode;
  return particle;
}
