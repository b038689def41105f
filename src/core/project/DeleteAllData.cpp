/*
 * Collects deletions by step and runs them all on request.
 */
#include "core/project/DeleteAllData.h"

#include <map>
#include <vector>

#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"

namespace {

// The map sorts by enumerator value, so the order of DeletionStep sets the order of running.
std::map<DeletionStep, std::vector<std::function<void(int)>>> deletions;

}  // namespace

void daRegisterDeletion(DeletionStep step, std::function<void(int passThrough)> deletion) {
  deletions[step].push_back(std::move(deletion));
}

void daDeleteAllData(int passThrough) {
  EWaitCursor wait;
  wait.Begin();
  for (const auto& [step, stepDeletions] : deletions)
    for (const auto& deletion : stepDeletions) deletion(passThrough);
  // Comes last, so flags set by the deletions themselves are cleared too.
  setProjectModifiedFlags(PM_ALL, 0);
}

void daResetDeletions() { deletions.clear(); }
