/*
 * Holds one replaceable callback and passes it the 2D mesh nodes about to be deleted; callers must
 * tell it while those records still exist.
 */
#include "geom/mesh/record/NodeRemovalFollower.h"

#include <utility>

#include "geom/mesh/record/MeshRecord.h"

namespace {

std::function<void(const std::set<const noderec*>&)>& meshNodeRemovalFollower2D() {
  static std::function<void(const std::set<const noderec*>&)> follower;
  return follower;
}

}  // namespace

void meSet2DMeshNodeRemovalFollower(std::function<void(const std::set<const noderec*>&)> follower) {
  meshNodeRemovalFollower2D() = std::move(follower);
}

void meTell2DMeshNodeRemoval(const meshrec& mesh, const std::set<const noderec*>& nodes) {
  // Calling an empty std::function throws, so an uninstalled follower is tested for first.
  if (mesh.moduleKind == 3 && !nodes.empty() && meshNodeRemovalFollower2D()) meshNodeRemovalFollower2D()(nodes);
}
