/*
 * Holds the callbacks that the frame and the ortho view install, and forwards requests to them on
 * the UI thread.
 */
#include "app/shell/FrameBars.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

std::function<std::optional<MiniGridSlice>()> g_source;
FrameBarRoutines g_routines;
MiniGridActions g_actions;

}  // namespace

void SetMiniGridSource(std::function<std::optional<MiniGridSlice>()> source) { g_source = std::move(source); }

void SetMiniGridActions(MiniGridActions actions) { g_actions = std::move(actions); }
const MiniGridActions& GetMiniGridActions() { return g_actions; }

// Asks the source anew each time; no source gives nullopt.
std::optional<MiniGridSlice> GetMiniGridSlice() { return g_source ? g_source() : std::nullopt; }

void SetFrameBarRoutines(FrameBarRoutines routines) { g_routines = std::move(routines); }

void SendRefreshMiniGrid() {
  ouRunInGuiThread([] {
    // Tested inside the posted call, so the routine used is the one installed when it runs.
    if (g_routines.refreshMiniGrid) g_routines.refreshMiniGrid();
  });
}

void SendShowPane(bool show, int which) {
  ouRunInGuiThread([show, which] {
    if (g_routines.showPane) g_routines.showPane(show, which);
  });
}
