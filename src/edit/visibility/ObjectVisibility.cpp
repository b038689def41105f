/*
 * Carries out Hide, Show and Isolate through a registry of object kinds kept sorted by their order
 * value. Hide runs through the whole registry, while Show and Isolate use the first kind that
 * lists the current tool. All three end in finish, which either clears the selection, redraws and
 * marks the project modified, or beeps and may warn.
 */
#include "edit/visibility/ObjectVisibility.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/TinSelections.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum class Command { Hide, Show, Isolate };

constexpr int kSelectVertices = 0x8100, kSelect2DScatterPoints = 0x8600, kSelect3DScatterPoints = 0x8900;

// The function-local static is built on first use, so kinds can be registered at any time, even
// during static initialization.
std::vector<dpVisibilityKind>& kinds() {
  static std::vector<dpVisibilityKind> registered;
  return registered;
}

// The pointer refers into the registry vector, so it must not be kept across a call that adds or
// clears kinds. Null means that no kind lists the tool.
const dpVisibilityKind* kindOfCurrentTool() {
  const int tool = tnGetCurrentTool();
  for (const dpVisibilityKind& kind : kinds())
    if (std::find(kind.tools.begin(), kind.tools.end(), tool) != kind.tools.end()) return &kind;
  return nullptr;
}

// Single points share one selection list and have no visibility of their own.
const char* pointWarning(Command command) {
  switch (tnGetCurrentTool()) {
    case kSelectVertices:
      return command == Command::Hide   ? "Individual vertices of TINs cannot be hidden."
             : command == Command::Show ? "Individual vertices of TINs can neither be hidden nor shown."
                                        : "Individual vertices of TINs cannot be isolated.";
    case kSelect2DScatterPoints:
      return command == Command::Hide   ? "Individual 2D scatter points cannot be hidden."
             : command == Command::Show ? "Individual 2D scatter points can neither be hidden nor shown"
                                        : "Individual 2D scatter points cannot be isolated.";
    case kSelect3DScatterPoints:
      return command == Command::Hide   ? "Individual 3D scatter points cannot be hidden."
             : command == Command::Show ? "Individual 3D scatter points can neither be hidden nor shown"
                                        : "Individual 3D scatter points cannot be isolated.";
    default:
      return nullptr;
  }
}

// For Isolate a failure gives only the beep, unless points are selected under a point tool; its
// warning about an empty selection has been shown by the caller before.
void finish(Command command, bool success, bool already) {
  if (success) {
    seUnselectAll();
    drRequestRedraw(0);
    setProjectModifiedFlags(PM_DATA, 1);
    return;
  }
  ouBeep();
  const char* points = seSelectedVertices().empty() ? nullptr : pointWarning(command);
  if (points) {
    utMessage(MSG_WARNING, points);
  } else if (command == Command::Hide) {
    // Already matters only when nothing was hidden: with one shown and one hidden object selected,
    // the command succeeds and no message appears.
    utMessage(MSG_WARNING, already ? "Object is already hidden." : "There are no selected objects to hide");
  } else if (command == Command::Show) {
    utMessage(MSG_WARNING, "No selected objects to show.");
  }
}

}  // namespace

void dpAddVisibilityKind(dpVisibilityKind kind) {
  auto& all = kinds();
  // Erasing first keeps each order value unique. With orders 10, 20 and 30 registered, a new 20
  // removes the old one and is inserted before 30.
  std::erase_if(all, [&](const dpVisibilityKind& k) { return k.order == kind.order; });
  all.insert(std::upper_bound(all.begin(), all.end(), kind.order,
                              [](int order, const dpVisibilityKind& k) { return order < k.order; }),
             std::move(kind));
}

void dpClearVisibilityKinds() { kinds().clear(); }

dpVisibilityMenu dpModuleVisibilityMenu(int module) {
  const int tool = tnGetCurrentTool();
  for (const dpVisibilityKind& kind : kinds()) {
    if (kind.module != module) continue;
    const bool picks = kind.anyToolOfModule || std::find(kind.tools.begin(), kind.tools.end(), tool) != kind.tools.end();
    if (!picks) continue;
    // The first matching kind in order decides alone; a later kind of the same module with the
    // same tool is not asked.
    if (kind.menu) return kind.menu();
    // Without a hasObjects callback the kind counts as having none, and all three commands are
    // disabled.
    const bool exists = kind.hasObjects && kind.hasObjects();
    return {exists, exists, exists};
  }
  return {};
}

// The busy cursor covers the changes only, so that the warnings that may follow reach the user.
void dpHideSelected() {
  dpHideOutcome outcome;
  {
    EWaitCursor wait;
    wait.Begin();
    for (const dpVisibilityKind& kind : kinds())
      if (kind.hideSelected) kind.hideSelected(outcome);
  }
  finish(Command::Hide, outcome.hidden, outcome.already);
}

void dpShowHidden() {
  const dpVisibilityKind* kind = kindOfCurrentTool();
  bool success = false;
  {
    EWaitCursor wait;
    wait.Begin();
    // A tool without a kind, or a kind without this callback, counts as failure and ends in the
    // warning path.
    success = kind && kind->showHidden && kind->showHidden();
  }
  finish(Command::Show, success, false);
}

void dpIsolateSelected() {
  const dpVisibilityKind* kind = kindOfCurrentTool();
  bool success = false;
  // A kind that registers no anySelected skips this test and goes straight to isolateSelected,
  // which then has to cope with an empty selection itself.
  if (kind && kind->anySelected && !kind->anySelected()) {
    if (!kind->isolateWithoutSelection.empty()) utMessage(MSG_WARNING, kind->isolateWithoutSelection);
  } else if (kind && kind->isolateSelected) {
    EWaitCursor wait;
    wait.Begin();
    success = kind->isolateSelected();
  }
  finish(Command::Isolate, success, false);
}
