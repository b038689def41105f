/*
 * Keeps one vector of routines per step, indexed by the step's enum value, and walks a range of
 * steps in enum order.
 */
#include "display/SceneSteps.h"

#include <array>
#include <vector>

#include "display/DisplayListBuild.h"

namespace {

std::array<std::vector<dpSceneRoutine>, static_cast<size_t>(dpSceneStep::Count)> steps;

}  // namespace

void dpAddSceneStep(dpSceneStep step, dpSceneRoutine routine) {
  if (routine) steps[static_cast<size_t>(step)].push_back(std::move(routine));
}

void dpRunSceneSteps(dpSceneStep first, dpSceneStep last, unsigned char force, bool pollEscape) {
  // Both ends are included: first equal to last runs a single step.
  for (size_t i = static_cast<size_t>(first); i <= static_cast<size_t>(last); ++i) {
    if (steps[i].empty()) continue;
    for (const dpSceneRoutine& routine : steps[i]) routine(force);
    // Polled once per non-empty step, after the last of its routines.
    if (pollEscape) dpCheckEscape();
  }
}

void dpResetSceneSteps() {
  for (auto& routines : steps) routines.clear();
}
