#pragma once
// The frame's Mini Grid bar and Time Step Window pane as the procedural code reaches them: requests
// from either thread that the frame carries out on the UI thread, and the slice facts the Mini Grid
// shows, which the 3D grid's ortho view supplies. Without a frame the requests do nothing.
#include <functional>
#include <optional>
#include <string>

// The slice of the ortho view: its label ("Lay (k):"), the number of slices in the view direction
// and the current one (from 1).
struct MiniGridSlice {
  std::string label;
  int count = 1;
  int current = 1;
};
// Installs the ortho view's reader; none (no 3D grid) leaves the Mini Grid's field disabled.
void SetMiniGridSource(std::function<std::optional<MiniGridSlice>()> source);
std::optional<MiniGridSlice> GetMiniGridSlice();

// What the Mini Grid's step buttons (0: the one against the slice axis, 1: along it) and its slice
// field do; the ortho view installs them. Out-of-range slices are ignored by setSlice.
struct MiniGridActions {
  std::function<bool(int button)> canStep;
  std::function<void(int button)> step;
  std::function<void(int slice)> setSlice;
};
void SetMiniGridActions(MiniGridActions actions);
const MiniGridActions& GetMiniGridActions();

// The pane number of the Time Step Window; any other number means the Mini Grid.
constexpr int kTimeStepPane = 4533;

struct FrameBarRoutines {
  std::function<void()> refreshMiniGrid;
  std::function<void(bool show, int which)> showPane;
};
void SetFrameBarRoutines(FrameBarRoutines routines);

// Reads the slice facts into the Mini Grid and repaints it.
void SendRefreshMiniGrid();
// Shows or hides the Time Step Window (kTimeStepPane) or else the Mini Grid.
void SendShowPane(bool show, int which);
