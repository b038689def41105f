#pragma once
// The frame's bars as the procedural code reaches them without holding the frame: the "Dynamic
// Tools" tool bar, the Mini Grid bar and the Time Step Window pane. Each sender asks the frame to
// act on the UI thread and returns once it has (from either thread); without a frame it sends
// nothing and returns 0. The frame's answer is always 0. Also the slice facts the Mini Grid shows,
// which the 3D grid's ortho view supplies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The slice of the ortho view: its label ("Lay (k):"), the number of slices in the view direction
// and the current one (from 1).
struct MiniGridSlice {
  std::string label;
  int count = 1;
  int current = 1;
  // The pictures of step buttons 0 and 1 (302 down, 303 up, 304 left, 305 right, 306 receding,
  // 307 approaching): the way each moves the slice along the direction's axis.
  int stepBitmaps[2] = {302, 303};
};
// Installs the ortho view's reader; none (no 3D grid) leaves the Mini Grid's field disabled.
void SetMiniGridSource(std::function<std::optional<MiniGridSlice>()> source);
std::optional<MiniGridSlice> GetMiniGridSlice();

// One line of the Mini Grid's picture, in pixels with y growing downwards, in a standard colour.
struct MiniGridLine {
  int x0, y0, x1, y1;
  int colorIndex;
  bool dashed;
};

// What the Mini Grid's step buttons (0: the one against the slice axis, 1: along it) and its slice
// field do, and what its picture shows; the ortho view installs them. Out-of-range slices are
// ignored by setSlice.
struct MiniGridActions {
  std::function<bool(int button)> canStep;
  std::function<void(int button)> step;
  std::function<void(int slice)> setSlice;
  std::function<std::vector<MiniGridLine>()> picture;
};
void SetMiniGridActions(MiniGridActions actions);
const MiniGridActions& GetMiniGridActions();

// The bar number of ShowFrameBar for the Time Step Window; any other number (senders pass the Mini
// Grid's own, 685) means the Mini Grid.
constexpr int kTimeStepPane = 4533;

// What the frame does for each sender; installed by the frame with its identity, taken away (all
// empty, null frame) when it goes.
struct FrameBarRoutines {
  const void* frame = nullptr;
  std::function<void()> refreshMiniGrid;
  std::function<void()> redrawMiniGridPicture;
  std::function<void(bool show, int which)> showPane;
  std::function<void(int variant)> setGridToolBarVariant;
};
void SetFrameBarRoutines(FrameBarRoutines routines);

// The main frame window; null before the frame exists.
const void* GetMainFrameWindow();
// The ortho view code (0 off; 1 or 2 by the grid's numbering); the frame takes note of nothing.
int NotifyOrthoMode(int code);
// 1 or 2 reloads the dynamic tools bar with the 3D grid palette of that variant; other values
// change nothing.
int SetGridToolBarVariant(int variant);
// Repaints the Mini Grid's picture only; its label and field stay.
int RedrawMiniGridPicture();
// Reads the slice facts into the Mini Grid's label and field and repaints it.
int UpdateMiniGridBar();
// Shows (low byte of show not 0) or hides the Time Step Window (kTimeStepPane) or else the Mini Grid.
int ShowFrameBar(int show, int bar);
