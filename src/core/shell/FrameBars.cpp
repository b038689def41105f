/*
 * Passes requests about the frame's bars to callbacks that the frame has installed. Each sender
 * wraps its work in a small function for sendToFrame, which calls it with the routines on the UI
 * thread; a routine left empty is skipped. The slice source, by contrast, runs directly on the
 * caller's thread.
 */
#include "core/shell/FrameBars.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

std::function<std::optional<MiniGridSlice>()> g_source;
FrameBarRoutines g_routines;
MiniGridActions g_actions;

// Runs the frame's part on the UI thread when there is a frame; the frame's answer is 0 either way.
int sendToFrame(const std::function<void(const FrameBarRoutines&)>& act) {
  if (!g_routines.frame) return 0;
  // The frame is tested again inside, since it may have gone between the first test and this call.
  // Capturing act by reference relies on the call returning only after the function has run.
  ouRunInGuiThread([&act] {
    if (g_routines.frame) act(g_routines);
  });
  return 0;
}

}  // namespace

void SetMiniGridSource(std::function<std::optional<MiniGridSlice>()> source) { g_source = std::move(source); }

void SetMiniGridActions(MiniGridActions actions) { g_actions = std::move(actions); }
const MiniGridActions& GetMiniGridActions() { return g_actions; }

std::optional<MiniGridSlice> GetMiniGridSlice() { return g_source ? g_source() : std::nullopt; }

void SetFrameBarRoutines(FrameBarRoutines routines) { g_routines = std::move(routines); }

const void* GetMainFrameWindow() { return g_routines.frame; }

int NotifyOrthoMode(int) {
  return sendToFrame([](const FrameBarRoutines&) {});
}

int SetGridToolBarVariant(int variant) {
  return sendToFrame([variant](const FrameBarRoutines& frame) {
    if ((variant == 1 || variant == 2) && frame.setGridToolBarVariant) frame.setGridToolBarVariant(variant);
  });
}

int RedrawMiniGridPicture() {
  return sendToFrame([](const FrameBarRoutines& frame) {
    if (frame.redrawMiniGridPicture) frame.redrawMiniGridPicture();
  });
}

int UpdateMiniGridBar() {
  return sendToFrame([](const FrameBarRoutines& frame) {
    if (frame.refreshMiniGrid) frame.refreshMiniGrid();
  });
}

// A show of 0x100 hides the pane because its low byte is 0, while 0x101 shows it.
int ShowFrameBar(int show, int bar) {
  // Only the flag's low byte travels with the request.
  const bool visible = (show & 0xFF) != 0;
  return sendToFrame([visible, bar](const FrameBarRoutines& frame) {
    if (frame.showPane) frame.showPane(visible, bar);
  });
}
