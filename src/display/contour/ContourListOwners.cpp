/*
 * Keeps one static table of routines, a row per owner kind and a column per action, and runs
 * either a single cell or a whole column in enumerator order. The set calls fill cells and the
 * free and mark calls look them up, so a kind has to register before a call can reach its objects.
 */
#include "display/contour/ContourListOwners.h"

#include <array>

namespace {

// Taken from the last enumerator: FlowLines is 6, which gives 7 rows. A kind or action appended
// behind the last one must be named here instead, or its index runs past the table.
constexpr int kOwnerCount = static_cast<int>(ContourListOwner::FlowLines) + 1;
constexpr int kActionCount = static_cast<int>(ContourOwnerAction::MarkForRebuild) + 1;

using OwnerRoutines = std::array<std::array<std::function<void()>, kActionCount>, kOwnerCount>;

OwnerRoutines& routines() {
  static OwnerRoutines table;
  return table;
}

void run(ContourListOwner owner, ContourOwnerAction action) {
  const std::function<void()>& routine = routines()[static_cast<int>(owner)][static_cast<int>(action)];
  // Calling an empty std::function throws, so a cell without a routine is skipped.
  if (routine) routine();
}

void runForAll(ContourOwnerAction action) {
  for (int owner = 0; owner < kOwnerCount; ++owner) run(static_cast<ContourListOwner>(owner), action);
}

}  // namespace

void cnSetContourOwnerAction(ContourListOwner owner, ContourOwnerAction action, std::function<void()> routine) {
  routines()[static_cast<int>(owner)][static_cast<int>(action)] = std::move(routine);
}

void cnSetContourListFreer(ContourListOwner owner, std::function<void()> freer) {
  cnSetContourOwnerAction(owner, ContourOwnerAction::FreeLists, std::move(freer));
}

void cnFreeAllContourLists() { runForAll(ContourOwnerAction::FreeLists); }

void cnFreeContourListsOf(ContourListOwner owner) { run(owner, ContourOwnerAction::FreeLists); }

void cnFreeAllTinContourLists() { cnFreeContourListsOf(ContourListOwner::Tins); }

void cnFreeAllXSectContourLists() { run(ContourListOwner::CrossSections, ContourOwnerAction::FreeLists); }

void cnFreeAllContourLabels() { runForAll(ContourOwnerAction::FreeLabels); }

void cnFreeAllXSectContourLabels() { run(ContourListOwner::CrossSections, ContourOwnerAction::FreeLabels); }

void cnMarkContoursForRebuild() { runForAll(ContourOwnerAction::MarkForRebuild); }

void cnResetContourListFreers() {
  for (auto& owner : routines()) owner.fill(nullptr);
}
