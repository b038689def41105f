/*
 * Holds one rebuild function per step in an array indexed by the enum, so enum order decides, not
 * registration order.
 */
#include "data/tools/ElevationUpdates.h"

#include <array>

namespace {

std::array<std::function<void()>, static_cast<size_t>(ElevationUpdateStep::Count)> steps;

}  // namespace

void fnRegisterElevationUpdate(ElevationUpdateStep step, std::function<void()> update) {
  steps[static_cast<size_t>(step)] = std::move(update);
}

void fnUpdateElevationFunctions() {
  for (const auto& update : steps)
    if (update) update();
}
