// The state-plane projection of the zone set up last, per direction.
#include <array>

#include "gis/coords/ProjectionFormulas.h"

namespace {

using ProjectionStep = bool (*)(double, double, double&, double&);

struct ProjectionPair {
  ProjectionStep forward;
  ProjectionStep inverse;
};

// By projection id - 1.
constexpr std::array<ProjectionPair, 4> kProjections = {{{csTMForward, csTMInverse},
                                                         {csLCCForward, csLCCInverse},
                                                         {csPolyconicForward, csPolyconicInverse},
                                                         {csOMForward, csOMInverse}}};

// 0 means no zone has been set up; projectionOf() then finds no pair and the conversion returns
// false.
int forwardId = 0;
int inverseId = 0;

// The range check must come before the index: id 3 reads entry 2, and an id outside 1..4 gives
// null.
const ProjectionPair* projectionOf(int id) {
  return id >= CS_SPC_TM && id <= CS_SPC_OBLIQUE_MERCATOR ? &kProjections[static_cast<std::size_t>(id - 1)] : nullptr;
}

}  // namespace

// Only selects the projection. Its parameters must come from the initialiser of the same
// direction, and the id is not checked until a point is converted.
void csSetStatePlaneProjectionId(bool forward, int id) { (forward ? forwardId : inverseId) = id; }

bool csStatePlaneForward(double lon, double lat, double& x, double& y) {
  const ProjectionPair* p = projectionOf(forwardId);
  // Without a pair x and y are left untouched.
  return p && p->forward(lon, lat, x, y);
}

bool csStatePlaneInverse(double x, double y, double& lon, double& lat) {
  const ProjectionPair* p = projectionOf(inverseId);
  return p && p->inverse(x, y, lon, lat);
}
