// The pathlines of the 3D mesh particle sets, computed by the particle tracker over the mesh
// callbacks the FEMWATER interface installs.
#include <cfloat>
#include <exception>
#include <vector>

#include "base/Messages.h"
#include "models/modpath/particles/Particle.h"
#include "models/modpath/particles/ParticleSet.h"
#include "models/modpath/particles/ParticleTracker.h"
#include "models/modpath/particles/Particles.h"
#include "platform/BusyState.h"

namespace {

// The length counts the closing zero, so a text of more than 2999 characters arrives cut.
constexpr int32_t kErrorTextLength = 3000;

ptcallbacks& installedCallbacks() {
  static ptcallbacks callbacks;
  return callbacks;
}

// Serves error codes and run handles alike, since ERROR_STRING takes both through the same
// argument. The returned string ends at the first zero in the buffer.
std::string errorText(int32_t code) {
  std::vector<char> buffer(kErrorTextLength, '\0');
  ptrack::ERROR_STRING(&code, buffer.data(), &kErrorTextLength);
  return buffer.data();
}

}  // namespace

// Only stores a copy of the table; the tracker receives it when ComputePathlines next passes it to
// SET_CALLBACKS.
void mpSetTrackingCallbacks(const ptcallbacks& callbacks) { installedCallbacks() = callbacks; }

bool EParticle::BuildPath(double duration, int direction, std::string& errorTextOut) {
  // A duration of 0 means no time limit, so the path runs until another stop reason ends it.
  const double limit = duration == 0.0 ? DBL_MAX : duration;
  const int32_t forwardOrBack = direction;
  // The particle's cell goes into just one of the two arguments, the other being 0: a node
  // particle offers it as nodeCell, which the tracker reads when the start cell is 0.
  const int32_t nodeCell = (flags & kParticleAtNode) ? cell : 0;
  const int32_t startCell = (flags & kParticleAtNode) ? 0 : cell;
  const int32_t reserved = 0, capacityIn = kTrackedPathPoints;
  int32_t n = 0, lastElement = 0, lastFace = 0, reason = 0, entered = 0, steps = 0, error = 0;
  std::vector<double> xs(kTrackedPathPoints), ys(kTrackedPathPoints), zs(kTrackedPathPoints),
      ts(kTrackedPathPoints);
  ptrack::BUILD_PATH(&x, &y, &z, &limit, &forwardOrBack, &nodeCell, &startCell, &reserved, &capacityIn, &n,
                     xs.data(), ys.data(), zs.data(), ts.data(), &lastElement, &lastFace, &reason, &entered, &steps,
                     &error);
  if (error != 0) errorTextOut = errorText(error);
  // The new path replaces the earlier one, which is let go first.
  path.reset();
  path = n > 0 ? std::make_unique<mpPathPoint[]>(static_cast<size_t>(n)) : nullptr;
  for (int i = 0; i < n; ++i) path[static_cast<size_t>(i)] = {xs[i], ys[i], zs[i], ts[i]};
  // Set after a failed path too, so the points written before the failure stay usable although the
  // result is false.
  numPoints = capacity = n;
  return error == 0;
}

void EParticleSet::ComputePathlines(bool& abort) {
  const ptcallbacks& c = installedCallbacks();
  ptrack::SET_CALLBACKS(c.elementCount, c.nodeCount, c.elementNodes, c.nodeCoordinates, c.nodeVelocity,
                        c.faceNeighbour, c.nodeElements, c.edgeElements);
  int32_t run = 0;
  ptrack::PTRACE_INIT(&run);
  const double limit = trackingTimeMode == 1 ? duration : 0.0;
  // A set stopped before its last particle is not current, so that the next update tracks it again.
  size_t tracked = 0;
  try {
    for (EParticle& p : particles) {
      if (abort) break;
      std::string ignored;
      // The text can be dropped here because the tracker also collects each failure under the run
      // handle, read after the loop.
      p.BuildPath(limit, direction, ignored);
      ++tracked;
      abort = ouEscapePressed() != 0;
    }
  } catch (const std::exception& failure) {
    utMessage(MSG_WARNING, failure.what());
  }
  // Has to come before PTRACE_FINISH, which forgets the failures of the run.
  const std::string failures = errorText(run);
  if (failures.empty()) {
    pathlinesCurrent = tracked == particles.size();
  } else {
    utShowErrorList(failures, "Pathline Errors", "The following errors were reported while trying to create pathlines.");
  }
  // Paths may have been replaced even when the run was stopped or failed, so the display is
  // rebuilt in every case.
  dirty |= kSetDirtyAll;
  ptrack::PTRACE_FINISH(&run);
}

void EParticles::ComputePathlines(bool& abort, int index) {
  if (EParticleSet* set = find(index)) set->ComputePathlines(abort);
}
