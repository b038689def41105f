#pragma once
// The world range that the window shows in plan, front or side view, as the Window Bounds dialog
// edits it: left and right along the screen's x axis, bottom and top along its y axis.

// Which range the user gives; the other follows from the window's shape unless both are given.
enum maBoundsChoice { kBoundsHorizontal = 0, kBoundsVertical = 1, kBoundsBoth = 2 };

struct maBoundsRange {
  double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
};

// The choice is one setting of the program, shared by every opening of the dialog; initially 2.
int maGetWindowBoundsChoice();
void maSetWindowBoundsChoice(int choice);

// The current view's range in the given mode; false (bounds untouched) outside plan, front and side.
bool maReadWindowBounds(int mode, maBoundsRange* bounds);
// Swaps reversed edges, derives the free edge for choice 0 or 1 from the window's height over
// width (a z range counted as magnified, so the picture keeps its shape), writes the range into
// the view's extents (the third axis keeps its extents) and fits the view to it without aspect
// correction. Returns the bounds as applied.
maBoundsRange maApplyWindowBounds(int mode, int choice, maBoundsRange bounds);
