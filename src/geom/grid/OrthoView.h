#pragma once
// The ortho view of the 3D grid: in ortho mode one slice of the grid is shown straight on, a layer
// (constant k, direction 1), a row (constant i, 2) or a column (constant j, 3). Slices of a
// cell-centred grid are cell indices, those of a mesh-centred grid node planes (one more). The
// state is one per program; the drawing, labels and selection ask it what to restrict to.
#include <functional>
#include <string>

struct gridcellrec;
struct gridnoderec;

inline constexpr int kOrthoLayer = 1;
inline constexpr int kOrthoRow = 2;
inline constexpr int kOrthoColumn = 3;

// The view direction, made on first use and kept until the program ends.
class EOrthoViewDirection {
 public:
  int Get() const { return value_; }
  void Set(int direction) { value_ = direction; }

 private:
  int value_ = kOrthoLayer;
};
EOrthoViewDirection& oriGetViewDirectionObject();

int orGetOrthoMode();
// In ortho mode, what marks cells is drawn over the slice so its faces do not hide it: on switches
// the window layer to drawing on top, off back to the world. Outside ortho mode nothing changes.
void dpSetOrthoOverlay(bool on);
// Stores the mode when it changes and refreshes the Mini Grid.
void orSetOrthoMode(int mode);
int orGetViewDirection();
// No check, no side effect.
void orSetViewDirection(int direction);
int orGetCurrentSlice();
// Ignored unless 1 <= s <= orGetNumSlices() and s differs; otherwise remembers the slice left,
// stores s, redraws the slice and marks the grid's displays for rebuilding.
void orSetCurrentSlice(int s);
// The slice count of the view direction; -1 for a direction outside 1..3.
int orGetNumSlices();
std::string orGetSliceLabel();
void orResetRememberedSlices();
// Ortho mode is on and the 3D grid has cells.
bool orIsOrthoActive();
// The signed axis code of the index held constant: kAxis (layer), iAxis (row), jAxis (column).
int orGetDirectionAxis(int direction);
// The current slice's plane a x + b y + c z + d = 0 in world terms: a mesh-centred grid's node plane,
// the middle of a cell-centred grid's slab, both where the grid's edges place them (a layer that its
// elevations bend is taken flat). False when ortho mode is not active.
bool orGetSlicePlane(double plane[4]);

// Slice and cell index along the view direction (s -1: the current slice); equal on a cell-centred
// grid, shifted by one for some axis signs on a mesh-centred one. The caller clamps.
int orSliceToCellIndex(int s);
int orCellIndexToSlice(int c);
bool orCellInSlice(int cellId);
bool orIsNodeInSlice(int nodeId);
// Button 0 moves the slice against the physical axis of the direction, button 1 along it.
int orGetStepIncrement(int button);
bool orCanStep(int button);
// Stepping to the next or previous slice unselects everything; the selection layer installs how
// (until then only the 3D grid cells are unselected).
void orSetSliceStepUnselect(std::function<void()> unselect);
void orNextSlice();
void orPreviousSlice();
void orStepSlice(int button);
// The slice to show on entering ortho mode or changing direction: the first slice in walk order
// that holds a selected cell or node; else the remembered slice of the direction, or the first
// slice holding a visible active cell; 1 when none does.
int orChooseSlice();
void oriRememberSlice();
void oriSliceChanged();

// The direction a standard view looks along: 0 front, 1 side, 2 plan (others give layers).
int orDirectionForViewMode(int viewMode);
// The view angles (theta, alpha) looking straight at the direction's slices; returns the axis
// magnitude; a direction outside 1..3 leaves the angles untouched.
int oriGetDirectionViewAngles(int direction, double* alpha, double* theta);
// The first direction whose angles match the current view's; false when none does.
bool orDirectionFromView(int* direction);
// Turns the view to the current direction; true when the view changed.
bool orAlignViewToSlice();

// Refreshes the frame's Mini Grid from the ortho state.
void orUpdateMiniGrid();
// Resource bitmaps 302..307 of the step buttons, by the axis of the direction.
int orGetStepButtonBitmap(int button);
// 0 in general mode; 2 when i runs along x and j along y, else 1.
int orGetToolPaletteVariant();
