#pragma once
// The grid frame: a box placed over the map to say where a grid is to be built, by its first
// corner, its extents along its own x and y axes and along z, and its turn about the vertical.
// There is at most one; its tree item owns it, and the grid builders take their origin, lengths
// and rotation from it while it is shown.
#include <array>

#include "base/geom/Point3d.h"
#include "core/drawing/DispAtt.h"

class ECoordinateSystem;
class ETreeItem;

// Handle codes of the frame: corners 0..3 and edge midpoints 4..7 of the plan view, the bottom
// edge midpoints 8..11 of the other views, the outline (a move) and the rotation handle.
inline constexpr int kFrameHandleOutline = 1995;
inline constexpr int kFrameHandleRotate = 2002;

struct gridframerec {
  EDispAttLine line;
  Point3d origin;
  Point3d dimensions;
  double angle = 0.0;  // degrees, counter-clockwise about the vertical through the origin
  unsigned char selected = 0;
  ETreeItem* owner = nullptr;

  // The line attribute fresh; origin, dimensions and rotation zero.
  void Init();
  void SetOwner(ETreeItem* item) { owner = item; }
  void GetOrigin(double xyz[3]) const;
  void GetDimensions(double xyz[3]) const;
  // Points 0..3: the bottom corners counter-clockwise from the origin in the frame's axes; 4..7 the
  // same at the top; 8 the rotation handle, 1.02 times the x extent along the frame's x axis.
  std::array<Point3d, 9> GetCorners() const;
  // The owner's check mark follows the switch when apply is set (the drawing attribute is not
  // touched).
  void SetItemCheck(bool on, bool apply);
  // Runs the properties dialog; true on OK.
  bool EditProperties();
  // The display list "map_gridframe": rebuilt when the attribute is dirty or forced, shown while
  // the attribute is on.
  void BuildDisplayList(bool force, bool empty);

  // Whether the window point lies inside one of the six projected faces.
  bool HitTest(const IntPoint2d& point) const;
  // The handle within 8 pixels of the window point (the nearest), else the outline within 3 pixels
  // (kFrameHandleOutline); false for neither.
  bool FindHandle(const IntPoint2d& point, int* handle) const;
  // The face the orthogonal view looks at (plan 0-1-2-3, front 0-1-5-4, side 5-6-2-1), drawn
  // straight to the window; drawn twice in exclusive-or it leaves the picture as it was.
  void DrawOutline() const;
  // A move by a world step in x and y, and a turn that points the frame's x axis at (x, y).
  void Move(double dx, double dy);
  void RotateTowards(double x, double y);
  // Moves the frame to another coordinate system: its origin and the ends of its three axes are
  // converted, the extents follow the new axis lengths (a zero extent stays zero) and the turn the
  // new x axis. The display is rebuilt. False when a point could not be converted.
  bool ConvertCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to);

  // Resizing by a handle in the plan view: the corner opposite the handle stays, the dragged
  // corner (or edge) goes to the world point. A step that would give an extent of zero or less
  // along a moved axis is ignored; false then.
  bool ResizeInPlan(int handle, double x, double y);
  // Front and side views: handles below 8 move the top to z, the others the bottom; ignored (false)
  // when z is not above the bottom (below the top).
  bool ResizeVertically(int handle, double z);
};

// The one attribute every grid frame is drawn with; its on switch is the frame's visibility.
extern EDispAttLine gdGridFrameDisp;

// The frame, when one exists and is shown; the grid builders use only such a frame.
const gridframerec* gdGetShownGridFrame();
gridframerec* gdGetGridFrame();

// The properties dialog on a copy of the frame; true on OK with the accepted values in it. The
// window layer installs it.
using GridFrameDialog = bool (*)(gridframerec& frame);
void gdSetGridFrameDialog(GridFrameDialog dialog);
