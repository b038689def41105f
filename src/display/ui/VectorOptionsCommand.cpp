/*
 * Runs the vector options dialog as a transaction: the dialog edits its own options, and only an
 * accepted result replaces the shared ones. The command then marks the project, requests a redraw
 * and calls every registered invalidation in the order of registration.
 */
#include "display/ui/VectorOptionsCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "display/VectorOptions.h"
#include "display/ui/CDlgVectorOpts.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// "Vector Options..." of the TIN, 2D mesh, 2D grid, 3D mesh and 3D grid menus.
constexpr int kVectorOptionsCommands[] = {37657, 37161, 37143, 37224, 37201};
constexpr int kMainGraphicsWindow = 0;

// The function-local static is built on first use, so registering works however early it happens.
std::vector<std::function<void()>>& vectorListInvalidations() {
  static std::vector<std::function<void()>> invalidations;
  return invalidations;
}

bool editVectorOptions() {
  CDlgVectorOpts dialog(arGetVectorOptions());
  if (dialog.DoModal() != 1) return false;
  arGetVectorOptions() = dialog.m_options;
  return true;
}

}  // namespace

void arVectorOptions() {
  // The lambda reports OK as 1 and Cancel as 0; after Cancel nothing is marked, redrawn or
  // invalidated.
  if (!ouCallInGuiThread([] { return editVectorOptions() ? 1 : 0; })) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(kMainGraphicsWindow);
  for (const auto& invalidate : vectorListInvalidations()) invalidate();
}

void arAddVectorListInvalidation(std::function<void()> invalidate) {
  vectorListInvalidations().push_back(std::move(invalidate));
}

void arInstallVectorOptionsCommand() {
  for (int id : kVectorOptionsCommands) cmSetCommandHandler(id, arVectorOptions);
}
